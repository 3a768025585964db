/*
 * Reads a Design back out: recordOver lays it over a calculation record, and the table functions
 * turn its speeds and gear pairs into grids of text. What they give depends on how far the run
 * got, so an early failure can yield a partly changed record or no table. The Design itself is not
 * changed.
 */
#include "design.h"

#include "platform/format.h"
#include "platform/language.h"

#include <algorithm>
#include <array>

namespace mirtal {

// Its length is also the width of an empty row in toothRowTexts.
constexpr std::array<Phrase, 6> ToothTableHeader = {TR("ToothTable", "Валы"),       TR("ToothTable", "Передат.отнош."),
                                                    TR("ToothTable", "Степень fi"), TR("ToothTable", "Z1"),
                                                    TR("ToothTable", "Z2"),         TR("ToothTable", "Сумма Z")};

TCalcState recordOver(TCalcState record, const Design& d)
{
    // Relies on RunStage being declared in the order of the writes; a stage put elsewhere would
    // open the wrong blocks.
    const auto reached = [&](RunStage stage) { return d.reached >= stage; };
    if (reached(RunStage::GroupCount))
        record.GroupCount = d.groupCount;
    // Entries past the last group keep their old values: two groups laid over an earlier three
    // leave the third in place, so readers go by GroupCount.
    if (reached(RunStage::Structure))
        for (std::size_t g = 0; g < d.groups.size(); ++g) {
            record.GroupSize[static_cast<int>(g) + 1] = d.groups[g].size;
            record.GroupChar[static_cast<int>(g) + 1] = d.groups[g].characteristic;
        }
    if (reached(RunStage::StepsCleared))
        record.TotalSteps = 0;
    if (reached(RunStage::Ratio))
        record.Fi = d.Fi;
    if (reached(RunStage::SpeedCount))
        record.SpeedCount = d.speedCount;
    if (reached(RunStage::Steps))
        record.TotalSteps = d.totalSteps;
    if (reached(RunStage::Reductions))
        for (std::size_t g = 0; g < d.groups.size(); ++g)
            record.GroupReduction[static_cast<int>(g) + 1] = d.groups[g].reduction;
    if (reached(RunStage::Teeth))
        record.RatioError = d.ratioError;
    if (reached(RunStage::Speeds))
        for (std::size_t k = 0; k < d.speeds.size(); ++k)
            record.Speeds[static_cast<int>(k) + 1] = d.speeds[k];
    return record;
}

std::optional<TextGrid> speedsTableTexts(const Design& design)
{
    if (!design.completed)
        return std::nullopt;
    const int count = static_cast<int>(design.speeds.size());
    TextGrid grid(SpeedsTableRows, std::vector<Text>(SpeedsTableCols));
    for (int b = 0; b < SpeedsTableRows; ++b)
        for (int a = 0; a < SpeedsTableCols; ++a) {
            // Filled row by row: b = 1, a = 2 gives 6 * 1 + 2 + 1 = 9, the ninth speed.
            const int k = SpeedsTableCols * b + a + 1;
            if (k <= count) {
                // "n12=1,15E3", made in one piece: a batch writes a few hundred thousand.
                Text& cell = grid[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)];
                cell.reserve(16);
                cell += U'n';
                cell += intToText(k);
                cell += U'=';
                appendSpeed(cell, design.speeds[static_cast<std::size_t>(k - 1)]);
            }
        }
    return grid;
}

std::vector<Text> toothTableHeader() { return {ToothTableHeader.begin(), ToothTableHeader.end()}; }

std::optional<TextGrid> toothRowTexts(const Design& design)
{
    // Needs the teeth, not a completed run: after a ratio beyond the limit the rows written before
    // it are still given.
    if (!design.reachedTeeth())
        return std::nullopt;
    int lastRow = 0;
    for (const GearPair& pair : design.pairs)
        lastRow = std::max(lastRow, pair.row);
    // Rows count from 1, hence row - 1 below. No pairs give an empty grid, not nullopt.
    TextGrid grid(static_cast<std::size_t>(lastRow), std::vector<Text>(ToothTableHeader.size()));
    for (const GearPair& pair : design.pairs)
        grid[static_cast<std::size_t>(pair.row - 1)] = toothRowCells(pair);
    return grid;
}

}  // namespace mirtal
