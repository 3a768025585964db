#include "output.h"

#include "calc/designcheck.h"
#include "calc/designchecktext.h"
#include "calc/synthesistext.h"
#include "platform/qt/qttext.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace mirtal::cli {

namespace {

bool rowEmpty(const StringTable& table, int row)
{
    for (int col = 0; col < table.colCount(); ++col)
        if (!table.cell(col, row).empty())
            return false;
    return true;
}

}  // namespace

std::string messageLines(const Text& message)
{
    return toUtf8(withLineBreaks(message, U'\n')) + "\n";
}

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

// JSON has no infinity or NaN: a value without a number is null.
QJsonValue number(Extended value)
{
    return std::isfinite(value) ? QJsonValue(static_cast<double>(value)) : QJsonValue(QJsonValue::Null);
}

QJsonArray speedsJson(const std::vector<Extended>& speeds)
{
    QJsonArray array;
    for (const Extended speed : speeds)
        array.append(static_cast<double>(speed));
    return array;
}

QJsonArray pairsJson(const std::vector<GearPair>& pairs)
{
    QJsonArray array;
    for (const GearPair& p : pairs)
        array.append(QJsonObject{{"group", p.group},
                                 {"shafts", toQString(shaftsText(p.group))},
                                 {"power", p.power},
                                 {"ratio", static_cast<double>(p.ratio)},
                                 {"z1", p.z1},
                                 {"z2", p.z2},
                                 {"sum", p.sum}});
    return array;
}

QJsonValue checkJson(const FreshRun& run)
{
    const std::optional<DesignCheck> check = checkDesign(run);
    if (!check)
        return QJsonValue(QJsonValue::Null);
    QJsonArray speeds;
    for (const CheckedSpeed& s : check->speeds)
        speeds.append(QJsonObject{{"number", s.number},
                                  {"nominal", number(s.nominal)},
                                  {"standard", number(s.standard)},
                                  {"actual", number(s.actual)},
                                  {"deviation_percent", number(s.deviationPercent)},
                                  {"within_limit", s.withinLimit}});
    QJsonArray undercut;
    for (const UndercutGear& g : check->undercut)
        undercut.append(QJsonObject{
            {"shafts", toQString(g.shafts)}, {"row", g.row}, {"gear", toQString(g.gear)}, {"teeth", g.teeth}});
    QJsonArray wideGroups;
    for (const WideGroup& g : check->wideGroups)
        wideGroups.append(QJsonObject{{"shafts", toQString(g.shafts)}, {"range", static_cast<double>(g.range)}});
    return QJsonObject{{"speeds", speeds},
                       {"too_many_combinations", check->tooManyCombinations},
                       {"limit_percent", static_cast<double>(check->limitPercent)},
                       {"undercut", undercut},
                       {"wide_groups", wideGroups}};
}

std::string checkText(const FreshRun& run)
{
    const std::optional<DesignCheck> check = checkDesign(run);
    if (!check)
        return toUtf8(CheckUnavailable) + "\n";
    std::string out = toUtf8(CheckTitle) + "\n";
    if (check->tooManyCombinations) {
        out += toUtf8(tooManyCombinationsLine(*check)) + "\n";
    } else {
        MemoryTable table(static_cast<int>(CheckColumns.size()), 1);
        writeCheckTable(*check, table);
        out += alignedTable(table, 0);
    }
    out += toUtf8(limitLine(*check)) + "\n";
    auto findings = [&](const Text& heading, const std::vector<Text>& lines) {
        if (lines.empty()) {
            out += toUtf8(heading + U" " + NothingFound) + "\n";
            return;
        }
        out += toUtf8(heading) + "\n";
        for (const Text& line : lines)
            out += "  " + toUtf8(line) + "\n";
    };
    std::vector<Text> lines;
    for (const UndercutGear& g : check->undercut)
        lines.push_back(undercutText(g));
    findings(UndercutHeading, lines);
    lines.clear();
    for (const WideGroup& g : check->wideGroups)
        lines.push_back(wideGroupText(g));
    findings(WideGroupsHeading, lines);
    return out;
}

QJsonArray intArray(const std::vector<int>& values)
{
    QJsonArray array;
    for (const int value : values)
        array.append(value);
    return array;
}

std::string synthesisText(const SynthesisAnswer& answer)
{
    const Synthesis& s = answer.synthesis;
    std::string out = toUtf8(SynthesisTitle) + "\n";
    for (const Text& line : synthesisSettingsLines(answer.settings))
        out += toUtf8(line) + "\n";
    if (!s.built())
        return out + messageLines(*s.message);
    out += toUtf8(splitLine(s)) + "\n\n";
    MemoryTable teeth(static_cast<int>(SynthesisToothColumns.size()), 1);
    writeSynthesisToothTable(s, teeth);
    MemoryTable speeds(static_cast<int>(SynthesisToothColumns.size()), 1);
    writeSynthesisSpeedsTable(s, speeds);
    out += alignedTable(teeth, 0) + "\n" + alignedTable(speeds, 0);
    out += toUtf8(worstDeviationLine(s)) + "\n" + toUtf8(verdictLine(s)) + "\n";
    return out;
}

}  // namespace

QJsonObject synthesisJson(const Synthesis& s)
{
    QJsonArray splits;
    for (const std::vector<int>& split : s.splits)
        splits.append(intArray(split));
    QJsonArray targets;
    for (const Extended target : s.targets)
        targets.append(number(target));
    QJsonArray groups;
    for (std::size_t g = 0; g < s.groups.size(); ++g) {
        QJsonArray pairs;
        for (const SynthesisPair& p : s.groups[g].pairs)
            pairs.append(QJsonObject{{"power", p.power}, {"z1", p.z1}, {"z2", p.z2}});
        groups.append(QJsonObject{{"shafts", toQString(shaftsText(static_cast<int>(g) + 1))},
                                  {"sum", s.groups[g].sum},
                                  {"pairs", pairs}});
    }
    QJsonArray speeds;
    for (const SynthesisSpeed& speed : s.speeds)
        speeds.append(QJsonObject{{"number", speed.number},
                                  {"target", number(speed.target)},
                                  {"actual", number(speed.actual)},
                                  {"deviation_percent", number(speed.deviationPercent)},
                                  {"within_limit", speed.withinLimit}});
    const QJsonValue constant = s.constantPair ? QJsonValue(QJsonObject{{"z1", s.constantPair->z1}, {"z2", s.constantPair->z2}})
                                               : QJsonValue(QJsonValue::Null);
    const bool built = s.built();
    return QJsonObject{{"split", intArray(s.split)},
                       {"default_split", intArray(s.defaultSplit)},
                       {"splits", splits},
                       {"run_split_feasible", s.runSplitFeasible},
                       {"targets", targets},
                       {"constant_pair", constant},
                       {"groups", groups},
                       {"speeds", speeds},
                       {"worst_deviation_percent", built ? number(s.worstDeviationPercent) : QJsonValue(QJsonValue::Null)},
                       {"limit_percent", built ? number(s.limitPercent) : QJsonValue(QJsonValue::Null)},
                       {"within_limit", built && s.withinLimit},
                       {"total_sum", built ? QJsonValue(s.totalSum) : QJsonValue(QJsonValue::Null)},
                       {"message", optionalText(s.message)}};
}

QJsonObject resultJson(const FreshRun& run, bool withCheck, const SynthesisAnswer* synthesis)
{
    QJsonArray warnings;
    for (const Text& warning : run.warnings)
        warnings.append(toQString(warning));
    const TCalcState& s = run.state;
    QJsonObject result{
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
        {"speeds", speedsJson(run.speeds)},
        {"pairs", pairsJson(run.pairs)},
    };
    if (withCheck)
        result.insert("check", checkJson(run));
    if (synthesis)
        result.insert("synthesis", synthesisJson(synthesis->synthesis));
    return result;
}

std::string resultText(const FreshRun& run, bool withCheck, const SynthesisAnswer* synthesis)
{
    std::string out = "Частоты вращения:\n" + alignedTable(run.speedsTable, 0) +
                      "\nЧисла зубьев для зубчатых колес:\n" + alignedTable(run.toothTable, 0);
    if (run.message)
        out += "\n" + messageLines(*run.message);
    if (run.error)
        out += "\n" + messageLines(*run.error);
    for (const Text& warning : run.warnings)
        out += "\n" + messageLines(warning);
    if (withCheck)
        out += "\n" + checkText(run);
    if (synthesis)
        out += "\n" + synthesisText(*synthesis);
    return out;
}

}  // namespace mirtal::cli
