#include "output.h"

#include "platform/qt/qttext.h"

#include <QJsonArray>

#include <algorithm>

namespace mirtal::cli {

namespace {

QJsonValue optionalText(const std::optional<Text>& text)
{
    return text ? QJsonValue(toQString(*text)) : QJsonValue(QJsonValue::Null);
}

QJsonArray groupArray(const GroupArray& values, int count)
{
    QJsonArray array;
    for (int i = 1; i <= count; ++i)
        array.append(values[i]);
    return array;
}

QJsonArray tableJson(const StringTable& table)
{
    QJsonArray rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QJsonArray cells;
        for (int col = 0; col < table.colCount(); ++col)
            cells.append(toQString(table.cell(col, row)));
        rows.append(cells);
    }
    return rows;
}

bool rowEmpty(const StringTable& table, int row)
{
    for (int col = 0; col < table.colCount(); ++col)
        if (!table.cell(col, row).empty())
            return false;
    return true;
}

// Columns padded to their widest cell; rows from `first` up to the last one
// that holds anything.
std::string alignedTable(const StringTable& table, int first)
{
    int last = table.rowCount() - 1;
    while (last >= first && rowEmpty(table, last))
        --last;
    std::vector<std::size_t> widths(static_cast<std::size_t>(table.colCount()), 0);
    for (int row = 0; row <= last; ++row)
        for (int col = 0; col < table.colCount(); ++col)
            widths[static_cast<std::size_t>(col)] =
                std::max(widths[static_cast<std::size_t>(col)], table.cell(col, row).size());
    std::string out;
    for (int row = first; row <= last; ++row) {
        Text line;
        for (int col = 0; col < table.colCount(); ++col) {
            Text cell = table.cell(col, row);
            if (col + 1 < table.colCount())
                cell.resize(widths[static_cast<std::size_t>(col)] + 2, U' ');
            line += cell;
        }
        while (!line.empty() && line.back() == U' ')
            line.pop_back();
        out += toUtf8(line) + "\n";
    }
    return out;
}

std::string messageLines(const Text& message)
{
    Text text = message;
    std::replace(text.begin(), text.end(), U'\r', U'\n');
    return toUtf8(text) + "\n";
}

}  // namespace

QJsonObject resultJson(const FreshRun& run)
{
    QJsonArray warnings;
    for (const Text& warning : run.warnings)
        warnings.append(toQString(warning));
    const TCalcState& s = run.state;
    return QJsonObject{
        {"marker", run.marker},
        {"message", optionalText(run.message)},
        {"error", optionalText(run.error)},
        {"warnings", warnings},
        {"edits", QJsonObject{{"in", toQString(run.editIn)}, {"min", toQString(run.editMin)}}},
        {"state", QJsonObject{{"GroupCount", s.GroupCount},
                              {"GroupSize", groupArray(s.GroupSize, s.GroupCount)},
                              {"GroupChar", groupArray(s.GroupChar, s.GroupCount)},
                              {"GroupReduction", groupArray(s.GroupReduction, s.GroupCount)},
                              {"TotalSteps", s.TotalSteps},
                              {"SpeedCount", s.SpeedCount}}},
        {"speeds_table", tableJson(run.speedsTable)},
        {"tooth_table", tableJson(run.toothTable)},
    };
}

std::string resultText(const FreshRun& run)
{
    std::string out = "Частоты вращения:\n" + alignedTable(run.speedsTable, 0) +
                      "\nЧисла зубьев для зубчатых колес:\n" + alignedTable(run.toothTable, 0);
    if (run.message)
        out += "\n" + messageLines(*run.message);
    if (run.error)
        out += "\n" + messageLines(*run.error);
    for (const Text& warning : run.warnings)
        out += "\n" + messageLines(warning);
    return out;
}

}  // namespace mirtal::cli
