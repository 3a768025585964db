/*
 * Carries one calculation from the input controls to a request and from the finished design back
 * into the controls. Everything goes through the CalcForm references, so the same steps serve any
 * implementation of the controls. The tables are filled before an error is thrown or shown, so a
 * failed run still shows the part it reached.
 */
#include "press.h"

#include "platform/convert.h"

namespace mirtal {

namespace {

// Cells outside the grid keep what they had, so a caller that may write fewer rows than before has
// to empty the old ones first.
void writeRows(const TextGrid& grid, StringTable& table, int firstRow)
{
    for (std::size_t r = 0; r < grid.size(); ++r)
        for (std::size_t col = 0; col < grid[r].size(); ++col)
            table.setCell(static_cast<int>(col), firstRow + static_cast<int>(r), grid[r][col]);
}

}  // namespace

RunRequest requestOf(const CalcForm& form)
{
    // Keeps "nothing selected" apart from a selected item whose text is empty.
    auto item = [](const PickList& list) {
        return list.hasSelection() ? std::optional(list.selectedText()) : std::nullopt;
    };
    return {form.EdVhod.text(),    form.EdMinVyh.text(), item(form.CBNumbVel),
            item(form.CBGeomProg), item(form.CBStupen),  item(form.CBStructure)};
}

void showCalculation(CalcForm& form, const Design& design)
{
    form.EdVhod.setText(design.editIn);
    // A run that got no further than RunStage::Started leaves the marker of the previous press in
    // place.
    form.EdMinVyh.setText(design.editMin);
    // From the input checks on the marker is 0 until the run completes, so a
    // failed design is never shown as a result.
    if (design.reached > RunStage::Started)
        form.Tag = 0;
    writeResultTables(design, form.StringGrid1, form.StringGrid2);
    if (design.error)
        throw EConvertError(*design.error);
    if (design.message) {
        form.messages.showError(*design.message);
        return;
    }
    // Only a run with neither an error nor a message gets here.
    form.Tag = 1;
    // The callback may be empty, as in the in-memory session, and calling an empty std::function
    // would throw.
    if (form.showDiagrams)
        form.showDiagrams();
    for (const Text& warning : design.warnings)
        form.messages.showWarning(warning);
}

void clearTableRows(StringTable& table, int fromRow)
{
    for (int row = fromRow; row < table.rowCount(); ++row)
        for (int col = 0; col < table.colCount(); ++col)
            table.setCell(col, row, Text());
}

void writeToothTableHeader(StringTable& table) { writeRows({toothTableHeader()}, table, 0); }

void writeResultTables(const Design& design, StringTable& speedsTable, StringTable& toothTable)
{
    if (const std::optional<TextGrid> rows = toothRowTexts(design)) {
        // Rows below this design's pairs must not show an earlier, larger design.
        clearTableRows(toothTable, 1);
        // One more for the header in row 0: 9 pairs need 10 rows. The table grows when needed but
        // never shrinks.
        const int needed = static_cast<int>(rows->size()) + 1;
        if (toothTable.rowCount() < needed)
            toothTable.setRowCount(needed);
        writeRows(*rows, toothTable, 1);
    }
    if (const std::optional<TextGrid> speeds = speedsTableTexts(design))
        writeRows(*speeds, speedsTable, 0);
}

}  // namespace mirtal
