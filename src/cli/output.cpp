/*
 * Turns a finished run into what the user reads, either plain text with aligned columns or one
 * JSON object. resultText and resultJson take the same FreshRun and optional SynthesisAnswer and
 * walk them section by section, calling checkDesign on the way when the gear check is asked for.
 * In the JSON half the order of calls is the order of keys, so a new field goes where its name
 * sorts. In the text half the tables, messages and check come back as whole lines ending in a
 * newline, and the caller adds the blank lines between sections.
 */
#include "output.h"

#include "calc/designcheck.h"
#include "calc/designchecktext.h"
#include "answer.h"
#include "calc/drivetext.h"
#include "calc/sizingtext.h"
#include "calc/synthesistext.h"
#include "drivejson.h"
#include "sizingjson.h"
#include "platform/language.h"
#include "platform/qt/qttext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mirtal::cli {

namespace {

// A table without columns has nothing to find, so each of its rows counts as empty and
// alignedTable prints none of them.
bool rowEmpty(const StringTable& table, int row)
{
    for (int col = 0; col < table.colCount(); ++col)
        if (!table.cell(col, row).empty())
            return false;
    return true;
}

}  // namespace

std::string messageLines(const Text& message) { return toUtf8(withLineBreaks(message, U'\n')) + "\n"; }

// The first row of the grid sets the column count. An empty grid has no first row to ask, so it
// becomes a table without columns and ends up as an empty string.
std::string alignedTable(const TextGrid& grid)
{
    MemoryTable table(grid.empty() ? 0 : static_cast<int>(grid.front().size()), 0);
    fillTable(table, grid);
    return alignedTable(table, 0);
}

// Prints the rows from first on. Empty rows at the end are dropped, while an empty row between
// filled ones stays as a blank line. With nothing left to print the result is an empty string.
std::string alignedTable(const StringTable& table, int first)
{
    int last = table.rowCount() - 1;
    // Stops at first, so if all the rows asked for are empty, last ends at first - 1 and the
    // printing loop does not run.
    while (last >= first && rowEmpty(table, last))
        --last;
    std::vector<std::size_t> widths(static_cast<std::size_t>(table.colCount()), 0);
    // Measures from row 0 and not from first, so rows that are not printed still widen the
    // columns. Widths count characters of Text, not UTF-8 bytes; otherwise Cyrillic cells, at two
    // bytes a letter, would throw the columns out of line.
    for (int row = 0; row <= last; ++row)
        for (int col = 0; col < table.colCount(); ++col)
            widths[static_cast<std::size_t>(col)] =
                std::max(widths[static_cast<std::size_t>(col)], table.cell(col, row).size());
    std::string out;
    for (int row = first; row <= last; ++row) {
        Text line;
        for (int col = 0; col < table.colCount(); ++col) {
            Text cell = table.cell(col, row);
            // The gap of two spaces is part of the padding: a column whose longest cell has 4
            // characters takes 6. The last column needs none.
            if (col + 1 < table.colCount())
                cell.resize(widths[static_cast<std::size_t>(col)] + 2, U' ');
            line += cell;
        }
        // Where the last cells of a row are empty, the padding of the earlier ones would be left
        // at the end of the line.
        while (!line.empty() && line.back() == U' ')
            line.pop_back();
        out += toUtf8(line) + "\n";
    }
    return out;
}

namespace {

// JSON has no infinity or NaN: a value without a number is null.
void writeNumber(JsonWriter& w, Extended value)
{
    if (std::isfinite(value))
        w.value(static_cast<double>(value));
    else
        w.null();
}

// Groups are numbered from 1, so element 0 is skipped and count is the last index read. It must
// not exceed the array's upper bound.
void writeGroupArray(JsonWriter& w, const GroupArray& values, int count)
{
    w.beginArray();
    for (int i = 1; i <= count; ++i)
        w.value(static_cast<int>(values[i]));
    w.endArray();
}

// One inner array per row, with the cells in column order. Empty rows at the end are kept, unlike
// in the text form, so the array has as many rows as the table.
void writeTable(JsonWriter& w, const MemoryTable& table)
{
    w.beginArray();
    for (int row = 0; row < table.rowCount(); ++row) {
        w.beginArray();
        for (int col = 0; col < table.colCount(); ++col)
            w.value(table.cellText(col, row));
        w.endArray();
    }
    w.endArray();
}

void writeSpeeds(JsonWriter& w, const std::vector<Extended>& speeds)
{
    w.beginArray();
    for (const Extended speed : speeds)
        w.value(static_cast<double>(speed));
    w.endArray();
}

// The text shaftsText gives, without a string of its own for every pair.
void writeShafts(JsonWriter& w, int group)
{
    // An int takes at most 11 characters with its sign. The first number is held to 11, the dash
    // takes one, and the 12 left are enough for the second. Group 3 gives "3-4": a group joins the
    // shaft of its own number to the next one.
    char text[24];
    char* end = std::to_chars(text, text + 11, group).ptr;
    *end++ = '-';
    end = std::to_chars(end, text + sizeof text, group + 1).ptr;
    w.value(std::string_view(text, static_cast<std::size_t>(end - text)));
}

// Pairs come out in the order they are stored, each with its group number, so a reader need not
// work the group out from the position.
void writePairs(JsonWriter& w, const std::vector<GearPair>& pairs)
{
    w.beginArray();
    for (const GearPair& p : pairs) {
        w.beginObject();
        w.key("group").value(p.group);
        w.key("power").value(static_cast<int>(p.power));
        w.key("ratio").value(static_cast<double>(p.ratio));
        w.key("shafts");
        writeShafts(w, p.group);
        w.key("sum").value(static_cast<int>(p.sum));
        w.key("z1").value(static_cast<int>(p.z1));
        w.key("z2").value(static_cast<int>(p.z2));
        w.endObject();
    }
    w.endArray();
}

void writeInts(JsonWriter& w, const std::vector<int>& values)
{
    w.beginArray();
    for (const int value : values)
        w.value(value);
    w.endArray();
}

// Writes exactly one value, an object or null, because the caller has already written the key.
// Null means checkDesign had no check to give for this design, which differs from a check with
// empty lists of findings.
void writeCheck(JsonWriter& w, const Design& design)
{
    const std::optional<DesignCheck> check = checkDesign(design);
    if (!check) {
        w.null();
        return;
    }
    w.beginObject();
    w.key("limit_percent").value(static_cast<double>(check->limitPercent));
    w.key("narrow_blocks");
    w.beginArray();
    for (const NarrowTripleBlock& b : check->narrowBlocks) {
        w.beginObject();
        w.key("larger").value(b.larger);
        w.key("pairs");
        writeInts(w, b.pairs);
        w.key("shafts").value(b.shafts);
        w.key("smaller").value(b.smaller);
        w.endObject();
    }
    w.endArray();
    w.key("speeds");
    w.beginArray();
    for (const CheckedSpeed& s : check->speeds) {
        w.beginObject();
        w.key("actual");
        writeNumber(w, s.actual);
        w.key("deviation_percent");
        writeNumber(w, s.deviationPercent);
        w.key("nominal");
        writeNumber(w, s.nominal);
        w.key("number").value(s.number);
        w.key("standard");
        writeNumber(w, s.standard);
        w.key("within_limit").value(s.withinLimit);
        w.endObject();
    }
    w.endArray();
    w.key("too_many_combinations").value(check->tooManyCombinations);
    w.key("undercut");
    w.beginArray();
    for (const UndercutGear& g : check->undercut) {
        w.beginObject();
        w.key("gear").value(g.gear);
        w.key("row").value(g.row);
        w.key("shafts").value(g.shafts);
        w.key("teeth").value(g.teeth);
        w.endObject();
    }
    w.endArray();
    w.key("wide_groups");
    w.beginArray();
    for (const WideGroup& g : check->wideGroups) {
        w.beginObject();
        w.key("range").value(static_cast<double>(g.range));
        w.key("shafts").value(g.shafts);
        w.endObject();
    }
    w.endArray();
    w.endObject();
}

// Also used for a synthesis that built nothing. The keys stay the same then, but the limit, the
// total sum and the worst deviation are null, so that leftover figures cannot be taken for
// results.
void writeSynthesis(JsonWriter& w, const Synthesis& s)
{
    const bool built = s.built();
    w.beginObject();
    w.key("broken_rules");
    w.beginArray();
    for (const Text& rule : s.brokenRules)
        w.value(rule);
    w.endArray();
    // This call, like writeDrive and writeFormula below, gets the writer inside the open object
    // with no key written, so the helper brings its own keys. Moving the call would move those
    // keys out of their order.
    writeCoincident(w, s);
    w.key("constant_pair");
    if (s.constantPair) {
        w.beginObject();
        w.key("z1").value(s.constantPair->z1);
        w.key("z2").value(s.constantPair->z2);
        w.endObject();
    } else {
        w.null();
    }
    w.key("default_split");
    writeInts(w, s.defaultSplit);
    writeDrive(w, s);
    w.key("exact").value(s.exact);
    writeFormula(w, s);
    w.key("given").value(s.given);
    w.key("groups");
    w.beginArray();
    // The index starts at 0 but shafts are numbered from 1, hence the + 1 below: groups[0] is
    // written as "1-2".
    for (std::size_t g = 0; g < s.groups.size(); ++g) {
        w.beginObject();
        w.key("blocks");
        w.beginArray();
        for (const std::vector<int>& block : s.groups[g].blocks)
            writeInts(w, block);
        w.endArray();
        w.key("pairs");
        w.beginArray();
        for (const SynthesisPair& p : s.groups[g].pairs) {
            w.beginObject();
            w.key("power").value(p.power);
            w.key("z1").value(p.z1);
            w.key("z2").value(p.z2);
            w.endObject();
        }
        w.endArray();
        w.key("shafts");
        writeShafts(w, static_cast<int>(g) + 1);
        w.key("sum").value(s.groups[g].sum);
        w.endObject();
    }
    w.endArray();
    // What nothing was built for has no figures.
    w.key("limit_percent");
    built ? writeNumber(w, s.limitPercent) : w.null();
    w.key("message").value(s.message);
    w.key("run_split_feasible").value(s.runSplitFeasible);
    w.key("speeds");
    w.beginArray();
    for (const SynthesisSpeed& speed : s.speeds) {
        w.beginObject();
        w.key("actual");
        writeNumber(w, speed.actual);
        w.key("deviation_percent");
        writeNumber(w, speed.deviationPercent);
        w.key("number").value(speed.number);
        w.key("target");
        writeNumber(w, speed.target);
        w.key("within_limit").value(speed.withinLimit);
        w.endObject();
    }
    w.endArray();
    w.key("split");
    writeInts(w, s.split);
    w.key("splits");
    w.beginArray();
    for (const std::vector<int>& split : s.splits)
        writeInts(w, split);
    w.endArray();
    w.key("targets");
    w.beginArray();
    for (const Extended target : s.targets)
        writeNumber(w, target);
    w.endArray();
    w.key("total_sum");
    built ? w.value(s.totalSum) : w.null();
    // A boolean even when nothing was built: it is false then, whatever the field holds, so a
    // reader can test it without looking for null first.
    w.key("within_limit").value(built && s.withinLimit);
    w.key("worst_deviation_percent");
    built ? writeNumber(w, s.worstDeviationPercent) : w.null();
    w.endObject();
}

// The text form of what writeCheck puts into JSON: the speeds, the limit, then three kinds of
// findings. When there is no check, one line says so in place of all of it.
std::string checkText(const Design& design)
{
    const std::optional<DesignCheck> check = checkDesign(design);
    if (!check)
        return toUtf8(CheckUnavailable) + "\n";
    std::string out = toUtf8(CheckTitle) + "\n";
    // The line takes the place of the speed table alone. The limit and the findings below are
    // printed in both cases.
    if (check->tooManyCombinations) {
        out += toUtf8(tooManyCombinationsLine(*check)) + "\n";
    } else {
        out += alignedTable(checkTable(*check));
    }
    out += toUtf8(limitLine(*check)) + "\n";
    // Appends one section to out. An empty list still gets its heading, with NothingFound on the
    // same line, so the user sees that the point was checked.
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
    // The same vector serves all three sections. Without clearing it the undercut wheels would
    // appear again under the wide groups.
    lines.clear();
    for (const WideGroup& g : check->wideGroups)
        lines.push_back(wideGroupText(g));
    findings(WideGroupsHeading, lines);
    lines.clear();
    for (const NarrowTripleBlock& b : check->narrowBlocks)
        lines.push_back(narrowBlockText(b));
    findings(narrowBlocksHeading(), lines);
    return out;
}

// The settings and rules come first and are printed even when nothing was built, so the user can
// see what the message that follows applies to.
std::string synthesisText(const SynthesisAnswer& answer)
{
    const Synthesis& s = answer.synthesis;
    std::string out = toUtf8(answer.settings.teeth ? GivenTeethTitle : SynthesisTitle) + "\n";
    std::vector<Text> lines = synthesisSettingsLines(answer.settings);
    for (const Text& line : synthesisRuleLines(answer.settings))
        lines.push_back(line);
    for (const Text& line : lines)
        out += toUtf8(line) + "\n";
    // The message is dereferenced without a test, so a synthesis that is not built must carry one.
    // The tables below are reached by a built synthesis alone.
    if (!s.built())
        return out + messageLines(*s.message);
    out += toUtf8(splitLine(s)) + "\n";
    for (const Text& line : driveLines(s))
        out += toUtf8(line) + "\n";
    out += "\n";
    out += alignedTable(synthesisToothTable(s)) + "\n" + alignedTable(synthesisSpeedsTable(s));
    out += toUtf8(worstDeviationLine(s)) + "\n" + toUtf8(verdictLine(s)) + "\n";
    if (const std::optional<Text> limit = searchLimitLine(s))
        out += toUtf8(*limit) + "\n";
    // The rules get a section when s.given is set. With no broken rule the heading line is the
    // whole section, as the loop has nothing to add.
    if (s.given) {
        out += toUtf8(s.brokenRules.empty() ? NoRuleBroken : BrokenRulesHeading) + "\n";
        for (const Text& rule : s.brokenRules)
            out += "  " + toUtf8(rule) + "\n";
    }
    return out;
}

}  // namespace

// Writes one object at the writer's current place and does not end the document, so a caller can
// put it inside something larger. The keys check, sizing and synthesis are left out, not null,
// when their part was not asked for. A null synthesis pointer means there was none.
void writeResultJson(JsonWriter& w, const FreshRun& run, bool withCheck, const SynthesisAnswer* synthesis)
{
    // The keys in QJsonObject's order, which is the order of their bytes.
    const Design& d = run.design;
    const TCalcState& s = run.record;
    w.beginObject();
    if (withCheck) {
        w.key("check");
        writeCheck(w, d);
    }
    w.key("edits");
    w.beginObject();
    w.key("in").value(d.editIn);
    w.key("min").value(d.editMin);
    w.endObject();
    w.key("error").value(d.error);
    w.key("marker").value(static_cast<int>(run.marker));
    w.key("message").value(d.message);
    w.key("pairs");
    writePairs(w, d.pairs);
    // The sizing belongs to the synthesis answer but is a key of the outer object, so its name
    // puts it here, well before "synthesis". It needs both a synthesis and a strength request.
    if (synthesis && synthesis->strength) {
        w.key("sizing");
        writeSizingJson(w, synthesis->sizing);
    }
    w.key("speeds");
    writeSpeeds(w, d.speeds);
    w.key("speeds_table");
    writeTable(w, run.speedsTable);
    w.key("state");
    w.beginObject();
    w.key("GroupChar");
    // GroupCount bounds these three arrays, so entries beyond the groups in use are not written.
    writeGroupArray(w, s.GroupChar, s.GroupCount);
    w.key("GroupCount").value(static_cast<int>(s.GroupCount));
    w.key("GroupReduction");
    writeGroupArray(w, s.GroupReduction, s.GroupCount);
    w.key("GroupSize");
    writeGroupArray(w, s.GroupSize, s.GroupCount);
    w.key("SpeedCount").value(static_cast<int>(s.SpeedCount));
    w.key("TotalSteps").value(static_cast<int>(s.TotalSteps));
    w.endObject();
    if (synthesis) {
        w.key("synthesis");
        writeSynthesis(w, synthesis->synthesis);
    }
    w.key("tooth_table");
    writeTable(w, run.toothTable);
    w.key("warnings");
    w.beginArray();
    for (const Text& warning : d.warnings)
        w.value(warning);
    w.endArray();
    w.endObject();
}

// The writer works on out by reference, so the document is ended and the writer finished before
// out is returned.
std::string resultJson(const FreshRun& run, bool withCheck, const SynthesisAnswer* synthesis, JsonLayout layout)
{
    std::string out;
    JsonWriter w(out, layout);
    writeResultJson(w, run, withCheck, synthesis);
    w.endDocument();
    w.finish();
    return out;
}

// The synthesis and, when asked for, the strength sizing of its box.
std::string synthesisAndSizingText(const SynthesisAnswer& synthesis)
{
    std::string out = synthesisText(synthesis);
    // The strength request is optional in the answer. When it is present, the sizing follows after
    // a blank line, even if the synthesis built nothing and its text ended with the message.
    if (synthesis.strength)
        out += "\n" + toUtf8(strengthText(synthesis.sizing, synthesis.strength->sizing));
    return out;
}

// Puts Calculate's own results first, then its message, error and warnings, then the check and the
// synthesis. An error does not cut the text short: the tables before it and the parts after it are
// still printed.
std::string resultText(const FreshRun& run, bool withCheck, const SynthesisAnswer* synthesis)
{
    // A formula needs no decomposition nor variant: where Calculate did not
    // start for want of them, the synthesis is the whole answer.
    if (synthesis && formulaAlone(run.design, synthesis->settings))
        return synthesisAndSizingText(*synthesis);
    // Both tables are printed from row 0, so their heading rows are included. A table with no
    // filled row leaves just its title.
    std::string out = toUtf8(TR("Cli", "Частоты вращения:")) + "\n" + alignedTable(run.speedsTable, 0) + "\n" +
                      toUtf8(TR("Cli", "Числа зубьев для зубчатых колес:")) + "\n" + alignedTable(run.toothTable, 0);
    const Design& d = run.design;
    if (d.message)
        out += "\n" + messageLines(*d.message);
    if (d.error)
        out += "\n" + messageLines(*d.error);
    for (const Text& warning : d.warnings)
        out += "\n" + messageLines(warning);
    if (withCheck)
        out += "\n" + checkText(d);
    if (synthesis) {
        // The blank line goes in before the test, so the synthesis is set apart whether or not the
        // explaining line is printed. That line needs both a calculation that did not complete and
        // a synthesis that was built, and its wording depends on whether the teeth were given.
        out += "\n";
        // A structure Calculate refuses may well be built by the synthesis:
        // the user should read on rather than stop at Calculate's error.
        if (!d.completed && synthesis->synthesis.built())
            out += toUtf8(synthesis->settings.teeth ? GivenTeethOfWhatCalculateRefuses
                                                    : SynthesisBuildsWhatCalculateRefuses) +
                   "\n";
        out += synthesisAndSizingText(*synthesis);
    }
    return out;
}

}  // namespace mirtal::cli
