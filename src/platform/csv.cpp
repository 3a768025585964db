/*
 * Builds the CSV text in layers: csvRows collects the cells of each table row, csvLine joins them
 * into a line, and csvField decides field by field whether quotes are needed.
 */
#include "csv.h"

#include <algorithm>

namespace mirtal {

Text csvField(const Text& text)
{
    if (text.find_first_of(U";\"\r\n") == Text::npos)
        return text;
    Text quoted = U"\"";
    for (const char32_t c : text) {
        // The inner quote goes in twice: a"b becomes "a""b".
        if (c == U'"')
            quoted += U'"';
        quoted += c;
    }
    return quoted + U"\"";
}

Text csvLine(const std::vector<Text>& fields)
{
    std::vector<Text> quoted;
    quoted.reserve(fields.size());
    for (const Text& field : fields)
        quoted.push_back(csvField(field));
    return joined(quoted, U";") + U"\r\n";
}

Text csvRows(const StringTable& table, int firstRow)
{
    Text text;
    // A negative firstRow starts at row 0.
    for (int row = std::max(firstRow, 0); row < table.rowCount(); ++row) {
        std::vector<Text> cells;
        for (int col = 0; col < table.colCount(); ++col)
            cells.push_back(table.cell(col, row));
        if (std::any_of(cells.begin(), cells.end(), [](const Text& cell) { return !cell.empty(); }))
            text += csvLine(cells);
    }
    return text;
}

}  // namespace mirtal
