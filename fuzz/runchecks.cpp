/*
 * Turns fuzz texts into a calculation request and holds the outcome of a run against values worked
 * out again from its state, aborting at the first difference. checkRun is the way in: it tests
 * what holds for every run, then splits into completed runs, runs stopped by the input checks and
 * runs that failed later. A completed run has its state checked before its tables, because the
 * table checks index by the counts in that state and compute with its Fi. The expected texts go
 * through the same formatting functions wherever a cell shows a ratio or a speed.
 */
#include "runchecks.h"

#include "calc/teeth.h"
#include "invariant.h"
#include "platform/convert.h"
#include "platform/format.h"

#include <algorithm>
#include <cmath>

namespace mirtal::fuzz {

namespace {

std::optional<Text> listText(const std::vector<std::string_view>& texts, std::size_t i)
{
    // The length is given because the literal alone would end at its NUL and compare as empty. An
    // empty text is therefore a selection of an empty item, not a missing one.
    if (i >= texts.size() || texts[i] == std::string_view("\0", 1))
        return std::nullopt;
    return fromUtf8(texts[i]);
}

}  // namespace

// A missing edit becomes an empty text while a missing list becomes no selection, so a short input
// still makes a full request. With first = 6 the second press takes texts[6] to texts[11].
RunRequest requestAt(const std::vector<std::string_view>& texts, std::size_t first)
{
    auto edit = [&](std::size_t i) { return i < texts.size() ? fromUtf8(texts[i]) : Text(); };
    return {edit(first), edit(first + 1), listText(texts, first + 2), listText(texts, first + 3),
            listText(texts, first + 4), listText(texts, first + 5)};
}

namespace {

bool positiveReal(const Text& text) { return readSpeed(text).has_value(); }

// Reads a cell back as a number; a cell that is no integer aborts here, so callers can calculate
// with the result straight away.
std::int32_t integerCell(const StringTable& table, int col, int row)
{
    std::int32_t value = 0;
    require(tryStrToInt(table.cell(col, row), value), "a tooth table number cell holds an integer");
    return value;
}

void checkSpeedsTable(const FreshRun& run)
{
    const TCalcState& s = run.record;
    for (int b = 0; b < SpeedsTableRows; ++b) {
        for (int a = 0; a < SpeedsTableCols; ++a) {
            // Speeds fill the table row by row and count from 1: the first cell of the second row
            // holds speed SpeedsTableCols + 1. Cells past SpeedCount must be empty.
            const int k = SpeedsTableCols * b + a + 1;
            const Text expected = k <= s.SpeedCount ? U"n" + intToText(k) + U"=" + formatSpeed(s.Speeds[k]) : Text();
            require(run.speedsTable.cell(a, b) == expected, "the speeds table shows speeds 1 to SpeedCount");
        }
    }
}

void checkToothTable(const FreshRun& run)
{
    const TCalcState& s = run.record;
    const StringTable& table = run.toothTable;
    require(table.cell(0, 0) == U"Валы" && table.cell(5, 0) == U"Сумма Z", "the header row stays");
    // An absolute allowance on the ratio, the same for every pair: Fi = 1.26 allows 0.026.
    const Extended tolerance = (s.Fi - 1) / 10;
    int row = 1;
    int groupsOutsideTolerance = 0;
    for (int i = 1; i <= s.GroupCount; ++i) {
        bool outside = false;
        std::int32_t groupSum = 0;
        // `row` runs on across the groups, while k starts again at 1 in each; a group of size 0
        // takes no row.
        for (int k = 1; k <= s.GroupSize[i]; ++k, ++row) {
            require(row < table.rowCount(), "every gear pair has a row");
            require(table.cell(0, row) == intToText(i) + U"-" + intToText(i + 1), "a row names its two shafts");
            const std::int32_t power = integerCell(table, 2, row);
            // With a reduction of 4 and a characteristic of 3 the pairs have the powers -4, -1 and
            // 2.
            require(power == -(s.GroupReduction[i] - (k - 1) * s.GroupChar[i]),
                    "pair k of a group is GroupChar steps faster than pair k - 1");
            const Extended u = Power(s.Fi, power);
            require(u >= 0.25L && u <= 2.0L, "every pair of a completed run lies within the ratio limit");
            require(table.cell(1, row) == formatRatio(u), "the ratio cell shows Fi to the row's power");
            const std::int32_t z1 = integerCell(table, 3, row), z2 = integerCell(table, 4, row),
                               sum = integerCell(table, 5, row);
            require(z1 > 0 && z2 > 0, "tooth numbers are positive");
            require(z1 + z2 == sum, "z1 + z2 is the row's tooth sum");
            require(sum >= MinToothSum && sum <= MaxToothSum, "the tooth sum lies within 40 to 200");
            require(k == 1 || sum == groupSum, "all pairs of a group share one tooth sum");
            groupSum = sum;
            // The cast keeps z1 / z2 from being a whole-number division. One pair off is enough to
            // mark the group, and further ones add nothing, as warnings are counted by group.
            outside = outside || std::fabs(static_cast<Extended>(z1) / z2 - u) > tolerance;
        }
        groupsOutsideTolerance += outside ? 1 : 0;
    }
    // `row` now stands just past the last pair, so this covers whatever rows the table has beyond
    // the design.
    for (; row < table.rowCount(); ++row)
        for (int col = 0; col < table.colCount(); ++col)
            require(table.cell(col, row).empty(), "rows below the design's pairs are empty");
    require(static_cast<int>(run.design.warnings.size()) == groupsOutsideTolerance,
            "one warning for each group whose pairs miss the tolerance");
}

// The lowest speed is nIn divided TotalSteps times by Fi, and of the whole
// series nIn / Fi^k the one nearest to nMin (up to the rounding of the divisions).
void checkLowestSpeed(const FreshRun& run)
{
    const TCalcState& s = run.record;
    // The speeds come from the edits as the run left them, already normalised, not from the
    // request.
    const Extended nIn = strToFloat(run.design.editIn), nMin = strToFloat(run.design.editMin), lowest = s.Speeds[1];
    // Compared as logarithms, where the rounding of many divisions stays a small sum. The bound
    // grows with the size of the terms, and its + 1 keeps it above zero when nIn is 1.
    const Extended logError = std::fabs(std::log(lowest) - (std::log(nIn) - s.TotalSteps * std::log(s.Fi)));
    require(logError <= 1e-12L * (std::fabs(std::log(nIn)) + s.TotalSteps * std::log(s.Fi) + 1),
            "the lowest speed is nIn divided TotalSteps times by Fi");
    const Extended slack = 1e-12L * std::fmax(lowest, nMin);
    // For nIn = 1000, nMin = 30 and Fi = 2, five steps give 31.25, off by 1.25; a sixth gives
    // 15.625, off by 14.375, and four give 62.5, off by 32.5.
    require(std::fabs(lowest - nMin) <= std::fabs(lowest / s.Fi - nMin) + slack,
            "one step more would not come nearer to nMin");
    // A single step is exempt: a completed run has at least one, so nIn itself is no candidate
    // even if it lies nearer.
    require(s.TotalSteps == 1 || std::fabs(lowest - nMin) <= std::fabs(lowest * s.Fi - nMin) + slack,
            "one step fewer would not come nearer to nMin");
}

void checkCompleted(const FreshRun& run)
{
    const TCalcState& s = run.record;
    require(run.marker == 1, "a completed run sets the marker to 1");
    require(!run.design.message && !run.design.error, "a completed run shows no error");
    // The counts are bounded before the loops below use them as indexes, and Fi > 1 is settled
    // before checkLowestSpeed takes its logarithm.
    require(s.GroupCount >= 1 && s.GroupCount <= MaxGroups, "a completed run has 1 to 10 groups");
    require(s.SpeedCount >= 1 && s.SpeedCount <= MaxSpeeds, "a completed run has 1 to 50 speeds");
    require(s.TotalSteps >= 1, "a completed run has at least one step");
    require(s.Fi > 1, "a completed run has Fi above 1");
    require(!s.RatioError, "a completed run has no ratio error");
    int sum = 0;
    for (int i = 1; i <= s.GroupCount; ++i) {
        require(s.GroupSize[i] >= 0 && s.GroupSize[i] <= 9, "a group has 0 to 9 pairs");
        require(s.GroupChar[i] >= 0, "a characteristic is not negative");
        sum += s.GroupReduction[i];
    }
    require(sum == s.TotalSteps, "the reductions add up to TotalSteps");
    for (int k = 1; k <= s.SpeedCount; ++k) {
        require(std::isfinite(s.Speeds[k]) && s.Speeds[k] > 0, "every speed is finite and positive");
        // Exact equality on purpose: the series must be built by multiplying upwards from
        // Speeds[1], as computing each speed from a power could differ in the last bits. k == 1
        // comes first so that Speeds[0] is not read.
        require(k == 1 || s.Speeds[k] == s.Speeds[k - 1] * s.Fi, "each speed is the one before times Fi");
    }
    checkLowestSpeed(run);
    checkSpeedsTable(run);
    checkToothTable(run);
}

}  // namespace

// A list counts as selected whenever it has a value, even an empty text.
bool passesInputChecks(const RunRequest& request)
{
    return positiveReal(request.in) && positiveReal(request.min) && request.speeds &&
           request.ratio && request.decomposition && request.variant;
}

void checkRun(const RunRequest& request, const FreshRun& run)
{
    require(run.design.editIn == normalisedSpeedText(request.in) &&
                run.design.editMin == normalisedSpeedText(request.min),
            "both edits show their normalised texts");
    // Binds flag and marker both ways, so the branches below may rely on either.
    require(run.design.completed == (run.marker == 1), "the marker is 1 exactly after a completed run");
    if (run.design.completed) {
        checkCompleted(run);
        return;
    }
    require(run.marker == 0, "a failed run from a fresh start leaves the marker 0");
    // Unequal has_value() results mean exactly one is present; both or neither aborts.
    require(run.design.message.has_value() != run.design.error.has_value(),
            "a failed run ends with one message or one error");
    require(run.design.warnings.empty(), "a failed run gives no warning");
    if (run.design.error)
        require(!run.design.error->empty(), "a conversion error has a text");
    if (!passesInputChecks(request)) {
        // With an unreadable edit and an unselected list at once, SpeedInputError is the message
        // expected.
        require(run.design.message == (positiveReal(run.design.editIn) && positiveReal(run.design.editMin)
                                           ? ListSelectionError
                                           : SpeedInputError),
                "the speed check comes first, then the list check");
        require(run.record == TCalcState(), "a run stopped by the input checks leaves the state alone");
        return;
    }
    if (run.design.message)
        require(*run.design.message == SpeedInputError || *run.design.message == RatioLimitError,
                "a run past the input checks ends only with the speed or the ratio message");
    // Of the state only the speeds are tested here, since a run that failed past the input checks
    // may already have filled other fields.
    require(run.record.Speeds == TCalcState().Speeds, "a failed run writes no speed");
    for (int b = 0; b < SpeedsTableRows; ++b)
        for (int a = 0; a < SpeedsTableCols; ++a)
            require(run.speedsTable.cell(a, b).empty(), "a failed run writes no speeds table cell");
}

}  // namespace mirtal::fuzz
