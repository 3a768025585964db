/*
 * Checks the speed-box calculation as a whole and in its single steps, both for completed designs
 * and for what a failed press leaves behind. The texts of a RunRequest go through calculate into a
 * Design; recordOver lays that over the earlier TCalcState, and showCalculation puts tables,
 * messages and marker into the controls. Tests of one press use runFresh, while Form keeps
 * controls, marker and record from press to press, which shows what survives a failure. The step
 * search and the split are also called directly, on a TCalcState whose input fields the test sets
 * first.
 */
#include "calc/steps.h"
#include "platform/convert.h"
#include "press/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mirtal {
namespace {

// A list item carries its number before the description, with a comma as the decimal sign. The run
// takes 1,26 from it, as the check of Fi against 1.26L shows.
const Text Universal = U"1,26 - универсальные";

RunRequest workedExample()
{
    // The variant gives the order in which the groups take their characteristics. With 3x2x2 and
    // 1-3-2, group 1 gets 1, group 3 is second and gets 3, and group 2 is last and gets 3·2 = 6.
    return {U"1450", U"100", Text(U"12"), Universal, Text(U"3x2x2"), Text(U"1-3-2")};
}

// Nine gear pairs: 46 steps of 1,06 as reductions 12, 12, 12, 10.
RunRequest twentyFourSpeeds()
{
    return {U"1450", U"100", Text(U"24"), Text(U"1,06 - вспомогательное"), Text(U"3x2x2x2"), Text(U"1-2-3-4")};
}

// Cells are addressed column first, then row; swapping the two would read across the wrong
// direction.
std::vector<Text> tableRow(const StringTable& table, int row)
{
    std::vector<Text> cells;
    for (int col = 0; col < table.colCount(); ++col)
        cells.push_back(table.cell(col, row));
    return cells;
}

std::vector<int> reductionsOf(const TCalcState& s)
{
    std::vector<int> v;
    // The groups of the record are numbered from 1, so entry 0 is passed over and the result is an
    // ordinary vector from zero.
    for (int i = 1; i <= s.GroupCount; ++i)
        v.push_back(s.GroupReduction[i]);
    return v;
}

// The window's controls in memory, for tests that run several commands in a row.
struct Form {
    MemoryEdit in, min;
    MemoryPickList speeds, ratio, decomposition, variant;
    // Six columns by four rows give room for 24 speeds. The tooth table starts with a header and
    // eight rows for pairs, one too few for the nine pairs of the 24-speed design, so that design
    // must make it grow.
    MemoryTable speedsTable{6, 4}, toothTable{6, 9};
    RecordingSink sink;
    // The marker: 1 after a completed press, 0 before the first one. It outlives a press, so tests
    // can tell a cleared marker from one left alone.
    std::int32_t tag = 0;
    int diagramsShown = 0;
    TCalcState state;

    // The header is written once, here. A press must therefore leave row 0 alone when it clears
    // old pairs.
    Form() { writeToothTableHeader(toothTable); }

    // Only the inputs change. Tables, marker, messages and record stay as the last press left
    // them, which the tests of several presses rely on.
    void set(const RunRequest& r)
    {
        in.setText(r.in);
        min.setText(r.min);
        auto pick = [](MemoryPickList& list, const std::optional<Text>& item) {
            // An absent item becomes a list without a selection. That differs from a selected
            // empty text: the first ends in a message, the second in a conversion error.
            list = item ? MemoryPickList::withSelected(*item) : MemoryPickList();
        };
        pick(speeds, r.speeds);
        pick(ratio, r.ratio);
        pick(decomposition, r.decomposition);
        pick(variant, r.variant);
    }

    // A press as the window makes it: the design, the record, then the controls.
    bool calculate()
    {
        // The form passes its own controls, so what showCalculation writes stays visible in the
        // members after the press. The callback stands in for showing the diagrams page and counts
        // the calls.
        CalcForm form{in, min, speeds, ratio, decomposition, variant, speedsTable, toothTable, sink, tag,
                      [this] { ++diagramsShown; }};
        // The qualification is needed because the member function of the same name hides the free
        // one.
        const Design design = mirtal::calculate(requestOf(form));
        // The record must be updated before the design is shown. A malformed item makes
        // showCalculation throw, and by then the record must already hold what the run wrote
        // before it stopped.
        state = recordOver(state, design);
        showCalculation(form, design);
        return design.completed;
    }
};

TEST(Run, WorkedExampleFillsBothTablesAndSetsTheMarker)
{
    const FreshRun run = runFresh(workedExample());
    // A design that stops carries either a message or an error; whichever is present is printed if
    // the run fails.
    ASSERT_TRUE(run.design.completed) << toUtf8(run.design.message.value_or(run.design.error.value_or(U"")));
    EXPECT_EQ(run.marker, 1);
    EXPECT_EQ(run.record.GroupCount, 3);
    EXPECT_EQ(run.record.TotalSteps, 12);
    EXPECT_EQ(run.record.SpeedCount, 12);
    EXPECT_EQ(run.record.Fi, 1.26L);
    EXPECT_EQ(reductionsOf(run.record), (std::vector<int>{5, 4, 3}));
    // The table shows three significant digits: 90,5569 appears as 90,6 and 1150,7937 as 1,15E3.
    // The finer values are therefore checked in the record further down.
    EXPECT_EQ(tableRow(run.speedsTable, 0),
              (std::vector<Text>{U"n1=90,6", U"n2=114,0", U"n3=144,0", U"n4=181,0", U"n5=228,0", U"n6=288,0"}));
    EXPECT_EQ(tableRow(run.speedsTable, 1),
              (std::vector<Text>{U"n7=362,0", U"n8=457,0", U"n9=575,0", U"n10=725,0", U"n11=913,0", U"n12=1,15E3"}));
    // Twelve speeds fill two rows of six, and the other two rows must be blank.
    EXPECT_EQ(tableRow(run.speedsTable, 2), std::vector<Text>(6));
    EXPECT_EQ(tableRow(run.speedsTable, 3), std::vector<Text>(6));
    EXPECT_NEAR(static_cast<double>(run.record.Speeds[1]), 90.5569, 5e-5);
    EXPECT_NEAR(static_cast<double>(run.record.Speeds[12]), 1150.7937, 5e-5);
    EXPECT_TRUE(run.design.warnings.empty());
    // Group 1 (powers -5, -4, -3), group 2 (-4, +2), group 3 (-3, 0): seven pairs.
    EXPECT_EQ(tableRow(run.toothTable, 0),
              (std::vector<Text>{U"Валы", U"Передат.отнош.", U"Степень fi", U"Z1", U"Z2", U"Сумма Z"}));
    // The lowest power of a group is minus its reduction, and each further pair adds the
    // characteristic. Group 2 has reduction 4 and characteristic 6, which gives -4 and +2; group 3
    // has 3 and 3, which gives -3 and 0.
    const int powers[] = {-5, -4, -3, -4, 2, -3, 0};
    const Text shafts[] = {U"1-2", U"1-2", U"1-2", U"2-3", U"2-3", U"3-4", U"3-4"};
    for (int row = 1; row <= 7; ++row) {
        EXPECT_EQ(run.toothTable.cell(0, row), shafts[row - 1]);
        EXPECT_EQ(run.toothTable.cell(2, row), intToText(powers[row - 1]));
        const int z1 = std::stoi(toUtf8(run.toothTable.cell(3, row)));
        const int z2 = std::stoi(toUtf8(run.toothTable.cell(4, row)));
        EXPECT_EQ(z1 + z2, std::stoi(toUtf8(run.toothTable.cell(5, row))));
        // The exact teeth are left open. What is held is that each ratio lies within 0,026 of its
        // power of 1,26, and that the sum column agrees with the two tooth counts.
        EXPECT_LE(std::fabs(static_cast<double>(z1) / z2 - std::pow(1.26, powers[row - 1])), 0.026);
    }
    EXPECT_EQ(tableRow(run.toothTable, 8), std::vector<Text>(6));
}

TEST(Run, ShowsTheDiagramsPageAfterSettingTheMarker)
{
    Form form;
    form.set(workedExample());
    // Neither 0 nor 1, so the test also fails if the callback never runs. The marker starts at 0,
    // so seeing 1 inside the callback proves that it was set first.
    int tagWhenShown = -1;
    // Built by hand because the callback of Form only counts calls and cannot look at the marker.
    CalcForm controls{form.in,          form.min,        form.speeds,    form.ratio,
                      form.decomposition, form.variant,  form.speedsTable, form.toothTable,
                      form.sink,        form.tag,        [&] { tagWhenShown = form.tag; }};
    const Design design = calculate(requestOf(controls));
    ASSERT_TRUE(design.completed);
    showCalculation(controls, design);
    EXPECT_EQ(tagWhenShown, 1);
}

struct StepCase {
    const char* name;
    Extended fi, nIn, nMin;
    int steps;
    friend void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }
};

class StepSearchTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepSearchTest, CountsTheStepsToTheNearestSpeed)
{
    const StepCase& c = GetParam();
    TCalcState state;
    // The search takes the ratio from the record, so Fi must be set before the call. The count
    // comes back in the record and the last quotient through n.
    state.Fi = c.fi;
    Extended n = 0;
    EXPECT_TRUE(stepSearch(c.nIn, c.nMin, n, state));
    EXPECT_EQ(state.TotalSteps, c.steps);
    Extended expected = c.nIn;
    // The division is repeated just as many times as in the search, not replaced by a power,
    // because the comparison below is exact and a power could round differently. For 1024 and
    // ratio 2 the count is 10 and n ends at 0,5.
    for (int k = 0; k <= c.steps; ++k)
        expected /= c.fi;
    EXPECT_EQ(n, expected);  // one division past the chosen speed
}

// For the worked example, 1450/1,26^11 = 114,1 and 1450/1,26^12 = 90,6; the second is nearer to
// 100, hence 12. At least one step is always counted, even when the minimum equals or exceeds the
// input speed.
INSTANTIATE_TEST_SUITE_P(
    Speeds, StepSearchTest,
    ::testing::Values(StepCase{"WorkedExample", 1.26L, 1450, 100, 12},
                      StepCase{"ChartExample", 1.06L, 1000, 890, 2},
                      StepCase{"MinimumEqualToInput", 1.26L, 1000, 1000, 1},
                      StepCase{"MinimumAboveInput", 1.26L, 1000, 5000, 1},
                      // 8/2 = 4 and 8/4 = 2 lie equally near 3: the lower speed wins.
                      StepCase{"EquallyNearTakesTheLowerSpeed", 2.0L, 8, 3, 2},
                      StepCase{"ExactPower", 2.0L, 1024, 1, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StepSearch, RejectsCountsOfNoRealisticSize)
{
    TCalcState state;
    state.Fi = 1.06L;
    Extended n = 0;
    // The value 1e-900 is far below the range of double, so the literal needs its L suffix and the
    // extended type.
    EXPECT_FALSE(stepSearch(1000, 1e-900L, n, state));  // beyond 32767 steps
    EXPECT_FALSE(stepSearch(1e300L, 1, n, state));      // first quotient more than 1e10 away
    // A refused search must leave the count as it was, here the initial 0.
    EXPECT_EQ(state.TotalSteps, 0);
}

struct SplitCase {
    int steps, groups;
    // May hold a negative entry: one step over three groups gives 1, 1 and -1, because the last
    // group takes whatever is left.
    std::vector<int> reductions;
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.steps << " over " << c.groups; }
};

class SplitReductionsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitReductionsTest, AddsOneBeforeTruncatingAndLeavesTheRestToTheLastGroup)
{
    const SplitCase& c = GetParam();
    TCalcState state;
    state.TotalSteps = static_cast<Int16>(c.steps);
    state.GroupCount = static_cast<Int16>(c.groups);
    // Each group but the last takes the steps still left, divided by the groups still left, plus
    // one, truncated. For 12 over 3: 12/3 + 1 = 5, then 7/2 + 1 = 4,5, cut to 4, and the last
    // takes 3. The entries add up to the total in every case.
    splitReductions(state);
    EXPECT_EQ(reductionsOf(state), c.reductions);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitReductionsTest,
                         ::testing::Values(SplitCase{7, 3, {3, 3, 1}}, SplitCase{12, 3, {5, 4, 3}},
                                           SplitCase{17, 3, {6, 6, 5}}, SplitCase{10, 4, {3, 3, 3, 1}},
                                           SplitCase{4, 2, {3, 1}}, SplitCase{1, 3, {1, 1, -1}},
                                           SplitCase{3, 1, {3}}, SplitCase{6, 3, {3, 2, 1}}),
                         [](const auto& info) {
                             // Test names must be letters and digits, so the two numbers are
                             // joined by words rather than by the text PrintTo gives.
                             return std::to_string(info.param.steps) + "StepsOver" +
                                    std::to_string(info.param.groups);
                         });

TEST(Run, NormalisesThePointInBothEditsAlsoWhenTheRunFails)
{
    RunRequest request = workedExample();
    request.in = U"31.5";
    // Not a number in either notation, so the run fails, yet the points must still come back as
    // commas in the edit.
    request.min = U"1.2.3";
    const FreshRun run = runFresh(request);
    EXPECT_EQ(run.design.editIn, U"31,5");
    EXPECT_EQ(run.design.editMin, U"1,2,3");
    EXPECT_EQ(run.design.message, SpeedInputError);
}

TEST(Run, APointSpeedCountsAsItsCommaValue)
{
    RunRequest request = workedExample();
    request.in = U"1450.0";
    request.min = U"100.0";
    const FreshRun run = runFresh(request);
    EXPECT_TRUE(run.design.completed);
    EXPECT_EQ(run.record.TotalSteps, 12);
}

struct SpeedErrorCase {
    const char* name;
    Text in, min;
    // The default lets most cases name only the two speeds. The step limit needs 1,06: from 1000
    // down to 1e-900 that takes about 35 700 steps, past 32767, while 1,26 would need only about
    // 9000.
    Text ratio = Universal;
    friend void PrintTo(const SpeedErrorCase& c, std::ostream* os) { *os << c.name; }
};

class SpeedInput : public ::testing::TestWithParam<SpeedErrorCase> {};

TEST_P(SpeedInput, EndsTheRunWithTheSpeedMessage)
{
    RunRequest request = workedExample();
    request.in = GetParam().in;
    request.min = GetParam().min;
    request.ratio = GetParam().ratio;
    const FreshRun run = runFresh(request);
    EXPECT_FALSE(run.design.completed);
    EXPECT_EQ(run.design.message, SpeedInputError);
    // A bad speed is reported as a message to the user. The error field is the other channel, the
    // one malformed list items use, and must stay empty here.
    EXPECT_FALSE(run.design.error);
    EXPECT_EQ(run.marker, 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, SpeedInput,
                         ::testing::Values(SpeedErrorCase{"BothEmpty", U"", U""},
                                           SpeedErrorCase{"Letters", U"abc", U"100"},
                                           SpeedErrorCase{"MinimumMalformed", U"1450", U"1e"},
                                           SpeedErrorCase{"ZeroInput", U"0", U"100"},
                                           SpeedErrorCase{"NegativeMinimum", U"1450", U"-100"},
                                           SpeedErrorCase{"ZeroMinimum", U"1450", U"0"},
                                           SpeedErrorCase{"MoreThan32767Steps", U"1000", U"1e-900", U"1,06 - вспомогательное"},
                                           SpeedErrorCase{"NoStepWithin1e10", U"1e300", U"1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Run, BothEditsEmptyIsReportedBeforeTheListsAreChecked)
{
    // Here the lists have no selection either, so this also fixes the order of the checks: the
    // speeds are looked at first, and the record is not touched.
    const FreshRun run = runFresh(RunRequest{});
    EXPECT_EQ(run.design.message, SpeedInputError);
    EXPECT_EQ(run.design.editIn, U"");
    EXPECT_EQ(run.record, TCalcState());
}

TEST(Run, ListsWithoutSelectionGiveOneMessage)
{
    RunRequest request = workedExample();
    // Two lists are left without a selection, but the press must report one message, not one for
    // each list.
    request.speeds.reset();
    request.variant.reset();
    Form form;
    form.set(request);
    EXPECT_FALSE(form.calculate());
    EXPECT_EQ(form.sink.errors, std::vector<Text>{ListSelectionError});
    EXPECT_EQ(form.state, TCalcState());
}

TEST(Run, RatioLimitEndsTheRunAndClearsTheMarkerButKeepsTheEarlierSpeeds)
{
    Form form;
    form.set(workedExample());
    ASSERT_TRUE(form.calculate());
    // A copy, not a reference: the next press overwrites form.state, and the earlier speeds are
    // needed for comparison.
    const TCalcState before = form.state;
    const std::vector<Text> firstRow = tableRow(form.speedsTable, 0);

    RunRequest bad = workedExample();
    bad.ratio = U"1,78 - простые станки";  // powers down to -5: far below a quarter
    form.set(bad);
    EXPECT_FALSE(form.calculate());
    EXPECT_EQ(form.sink.errors.back(), RatioLimitError);
    EXPECT_EQ(form.tag, 0);
    // Still 1 from the first press; a failed press does not show the diagrams page again.
    EXPECT_EQ(form.diagramsShown, 1);
    EXPECT_EQ(tableRow(form.speedsTable, 0), firstRow);
    EXPECT_EQ(form.state.Speeds, before.Speeds);
    EXPECT_EQ(form.state.Fi, 1.78L);
    // The record now mixes two runs: ratio and steps from the failed one, speeds from the
    // completed one. The count is 5 because 1450/1,78^5 = 81,1 lies nearer to 100 than 1450/1,78^4
    // = 144,4.
    EXPECT_EQ(form.state.TotalSteps, 5);
}

TEST(Run, AFailureBeforeTheStructureKeepsTheMarker)
{
    Form form;
    form.set(workedExample());
    ASSERT_TRUE(form.calculate());
    // A speed that cannot be read stops the run before it reaches the structure, so the marker of
    // the earlier design stays at 1. Later failures clear it.
    form.in.setText(U"x");
    EXPECT_FALSE(form.calculate());
    EXPECT_EQ(form.tag, 1);
}

struct MalformedCase {
    const char* name;
    std::optional<Text> speeds, ratio, decomposition, variant;
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class MalformedItem : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedItem, RaisesAConversionErrorAndClearsTheMarker)
{
    const MalformedCase& c = GetParam();
    Form form;
    form.set(workedExample());
    // The first press must complete and set the marker to 1, or the check for 0 below would prove
    // nothing.
    ASSERT_TRUE(form.calculate());
    form.set({U"1450", U"100", c.speeds, c.ratio, c.decomposition, c.variant});
    EXPECT_THROW(form.calculate(), EConvertError);
    EXPECT_EQ(form.tag, 0);
    // The failure leaves as an exception, and nothing is sent to the message sink as well.
    EXPECT_TRUE(form.sink.errors.empty());
}

// Several cases sit just past a bound: 51 speeds, 0 speeds, eleven groups. In 9x9x9x9x9x2 the last
// characteristic would be 9^5 = 59049, more than 32767. A ratio of 1 is refused although it is a
// readable number, since dividing by it never lowers the speed.
INSTANTIATE_TEST_SUITE_P(
    Items, MalformedItem,
    ::testing::Values(MalformedCase{"LetterInDecomposition", U"12", Universal, U"3xax2", U"1-3-2"},
                      MalformedCase{"BlankInVariant", U"12", Universal, U"3x2x2", U"1- -2"},
                      MalformedCase{"SpeedsNotAnInteger", U"12a", Universal, U"3x2x2", U"1-3-2"},
                      MalformedCase{"SpeedsAboveFifty", U"51", Universal, U"3x2x2", U"1-3-2"},
                      MalformedCase{"SpeedsZero", U"0", Universal, U"3x2x2", U"1-3-2"},
                      MalformedCase{"ElevenGroups", U"12", Universal, U"1x1x1x1x1x1x1x1x1x1x2",
                                    U"1-2-3-4-5-6-7-8-9-0-1"},
                      MalformedCase{"TooFewOrderNumbers", U"12", Universal, U"3x2x2", U"1-2"},
                      MalformedCase{"CharacteristicAbove32767", U"12", Universal, U"9x9x9x9x9x2",
                                    U"1-2-3-4-5-6"},
                      MalformedCase{"EmptyDecomposition", U"12", Universal, U"", U"1"},
                      MalformedCase{"RatioNotANumber", U"12", U"abcd", U"3x2x2", U"1-3-2"},
                      MalformedCase{"RatioOne", U"12", U"1,00", U"3x2x2", U"1-3-2"}),
    [](const auto& info) { return std::string(info.param.name); });

// What a failed press leaves in the record, after a completed 24-speed design
// (3x2x2x2 at 1,06: characteristics 1, 3, 6, 12, reductions 12, 12, 12, 10,
// 46 steps): the fields the run wrote before it stopped, the others as they were.
struct RecordCase {
    const char* name;
    RunRequest request;
    int groupCount;
    // Expected entries of the record after the failure, which may still be those of the earlier
    // design if the run stopped before writing its own.
    std::vector<int> sizes, chars;  // entries 1..groupCount
    int totalSteps;
    Extended fi;
    int speedCount;
    bool ratioError;
    friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
};

class RecordAfterAFailure : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordAfterAFailure, KeepsWhatTheRunWroteBeforeItStopped)
{
    const RecordCase& c = GetParam();
    Form form;
    form.set(twentyFourSpeeds());
    ASSERT_TRUE(form.calculate());
    const TCalcState before = form.state;
    form.set(c.request);
    // Both ways of failing are accepted: a message makes calculate return false, a malformed item
    // throws. The record is examined after either.
    try {
        EXPECT_FALSE(form.calculate());
    } catch (const EConvertError&) {
    }
    const TCalcState& s = form.state;
    EXPECT_EQ(s.GroupCount, c.groupCount);
    for (int i = 1; i <= c.groupCount; ++i) {
        // The record counts groups from 1 and the expected vectors from 0, hence the shift.
        EXPECT_EQ(s.GroupSize[i], c.sizes[static_cast<std::size_t>(i - 1)]) << "group " << i;
        EXPECT_EQ(s.GroupChar[i], c.chars[static_cast<std::size_t>(i - 1)]) << "group " << i;
    }
    EXPECT_EQ(s.TotalSteps, c.totalSteps);
    EXPECT_EQ(s.Fi, c.fi);
    EXPECT_EQ(s.SpeedCount, c.speedCount);
    EXPECT_EQ(s.RatioError, c.ratioError);
    EXPECT_EQ(s.Speeds, before.Speeds);  // no failed run writes a speed
    EXPECT_EQ(s.GroupSize[4], 2);        // nor an entry above its own groups
}

RunRequest workedWith(std::optional<Text> speeds, std::optional<Text> ratio, std::optional<Text> decomposition,
                      std::optional<Text> variant)
{
    return {U"1450", U"100", speeds, ratio, decomposition, variant};
}

// Together the cases trace the order of writing: number of groups, then sizes and characteristics,
// TotalSteps set to 0, ratio, speed count, new step count. 2x2x3 is used because its sizes differ
// from the earlier 3, 2, 2, so old and new entries can be told apart; with 1-3-2 its
// characteristics are 1, 2·3 = 6 and 2. A ratio of 1,00 is stored before it is refused, while
// "abcd" leaves the old 1,06.
INSTANTIATE_TEST_SUITE_P(
    Failures, RecordAfterAFailure,
    ::testing::Values(
        RecordCase{"SpeedError",
                   {U"x", U"100", U"12", Universal, U"3x2x2", U"1-3-2"},
                   4,
                   {3, 2, 2, 2},
                   {1, 3, 6, 12},
                   46,
                   1.06L,
                   24,
                   false},
        RecordCase{"MalformedDecomposition",
                   workedWith(U"12", Universal, U"3xax2", U"1-3-2"),
                   4,
                   {3, 2, 2, 2},
                   {1, 3, 6, 12},
                   46,
                   1.06L,
                   24,
                   false},
        // The number of groups is stored before the variant is read.
        RecordCase{"MalformedVariant",
                   workedWith(U"12", Universal, U"2x2x3", U"1- -2"),
                   3,
                   {3, 2, 2},
                   {1, 3, 6},
                   46,
                   1.06L,
                   24,
                   false},
        // TotalSteps is cleared before the ratio is read.
        RecordCase{"RatioNotANumber",
                   workedWith(U"12", U"abcd", U"2x2x3", U"1-3-2"),
                   3,
                   {2, 2, 3},
                   {1, 6, 2},
                   0,
                   1.06L,
                   24,
                   false},
        RecordCase{
            "RatioOne", workedWith(U"12", U"1,00", U"2x2x3", U"1-3-2"), 3, {2, 2, 3}, {1, 6, 2}, 0, 1.0L, 24, false},
        RecordCase{"SpeedsNotAnInteger",
                   workedWith(U"12a", Universal, U"2x2x3", U"1-3-2"),
                   3,
                   {2, 2, 3},
                   {1, 6, 2},
                   0,
                   1.26L,
                   24,
                   false},
        RecordCase{"RatioLimit",
                   workedWith(U"12", U"1,78 - простые станки", U"3x2x2", U"1-3-2"),
                   3,
                   {3, 2, 2},
                   {1, 6, 3},
                   5,
                   1.78L,
                   12,
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calculate, GivesTheSameDesignWhateverWasCalculatedBefore)
{
    const Design first = calculate(workedExample());
    (void)calculate(twentyFourSpeeds());
    (void)calculate(workedWith(U"12", U"1,78 - простые станки", U"3x2x2", U"1-3-2"));
    // The two calls between, one completed and one stopped by the ratio limit, must leave nothing
    // that calculate picks up again. What carries over from press to press goes through
    // recordOver.
    EXPECT_EQ(calculate(workedExample()), first);
}

TEST(Run, ClearsRowsAnEarlierLargerDesignLeftInTheToothTable)
{
    Form form;
    form.set(twentyFourSpeeds());
    ASSERT_TRUE(form.calculate());
    // Nine pairs and the header: the table has grown by one row from its initial nine.
    ASSERT_EQ(form.toothTable.rowCount(), 10);
    ASSERT_FALSE(form.toothTable.cell(0, 9).empty());
    form.set(workedExample());
    ASSERT_TRUE(form.calculate());
    // The table keeps its ten rows. The smaller design has seven pairs, so rows 8 and 9 must be
    // emptied rather than removed.
    EXPECT_EQ(form.toothTable.rowCount(), 10);
    EXPECT_EQ(tableRow(form.toothTable, 8), std::vector<Text>(6));
    EXPECT_EQ(tableRow(form.toothTable, 9), std::vector<Text>(6));
    EXPECT_EQ(form.toothTable.cell(0, 0), U"Валы");
}

TEST(Run, TwelveSpeedsEmptyRowsThatAnEarlierRunFilled)
{
    Form form;
    form.set(twentyFourSpeeds());
    ASSERT_TRUE(form.calculate());
    // Column 5 of row 3 is the last of the 24 cells. Only the label is compared, because the point
    // is that the cell was filled before the smaller design.
    ASSERT_EQ(form.speedsTable.cell(5, 3).substr(0, 4), U"n24=");
    form.set(workedExample());
    ASSERT_TRUE(form.calculate());
    EXPECT_EQ(tableRow(form.speedsTable, 2), std::vector<Text>(6));
    EXPECT_EQ(tableRow(form.speedsTable, 3), std::vector<Text>(6));
}

TEST(Run, MoreThan24SpeedsAreAllComputedAndTheFirst24Shown)
{
    // 40 steps of 1,06 as reductions 11, 10, 10, 9; characteristics 1, 3, 9, 18.
    const FreshRun run = runFresh({U"1000", U"97,2", Text(U"36"), Text(U"1,06 - вспомогательное"), Text(U"3x3x2x2"),
                                   Text(U"1-2-3-4")});
    ASSERT_TRUE(run.design.completed) << toUtf8(run.design.message.value_or(run.design.error.value_or(U"")));
    EXPECT_EQ(run.speedsTable.cell(5, 3).substr(0, 4), U"n24=");
    EXPECT_EQ(run.record.TotalSteps, 40);
    // Each speed is the one before times the ratio, so the equality is exact. Speeds 25 to 36 have
    // no cell in the table and can be checked only in the record.
    EXPECT_EQ(run.record.Speeds[36], run.record.Speeds[35] * 1.06L);
}

TEST(Run, AGroupNoSumFitsCompletesWithAWarning)
{
    // 1000/1,06^9 = 591,9, so there are nine steps, split as 9/2 + 1 = 5,5, cut to 5, and 4 for
    // the rest.
    const FreshRun run = runFresh({U"1000", U"591,9", Text(U"20"), Text(U"1,06 - вспомогательное"), Text(U"5x4"),
                                   Text(U"1-2")});
    ASSERT_TRUE(run.design.completed) << toUtf8(run.design.message.value_or(run.design.error.value_or(U"")));
    EXPECT_EQ(run.record.TotalSteps, 9);
    EXPECT_EQ(reductionsOf(run.record), (std::vector<int>{5, 4}));
    // The design still completes. The warning names the shafts of the group and the sum that was
    // used in the end.
    ASSERT_EQ(run.design.warnings.size(), 1u);
    EXPECT_NE(run.design.warnings[0].find(U"2-3"), Text::npos);
    EXPECT_NE(run.design.warnings[0].find(U"177"), Text::npos);
    EXPECT_NE(run.design.warnings[0].find(U"0,006138"), Text::npos);
    // Row 0 is the header and rows 1 to 5 hold the first group, so the four pairs of the second
    // stand in rows 6 to 9. All four share the sum named in the warning.
    for (int row = 6; row <= 9; ++row)
        EXPECT_EQ(run.toothTable.cell(5, row), U"177");
}

TEST(Run, SpeedsBeyondTheExtendedRangeAreNoResult)
{
    // Fi 2 keeps every quotient exact: one step, then 49 doublings of 1e4930.
    const FreshRun run = runFresh({U"2e4930", U"1e4930", Text(U"50"), Text(U"2,00"), Text(U"2"), Text(U"1")});
    // The step count is stored before the speeds are computed, so it stands although the run
    // fails. The largest extended value is about 1,19e4932, and speed 8 would be 1e4930·2^7 =
    // 1,28e4932, so the overflow ends in the speed message.
    EXPECT_EQ(run.record.TotalSteps, 1);
    EXPECT_EQ(run.design.message, SpeedInputError);
    EXPECT_EQ(run.marker, 0);
}

}  // namespace
}  // namespace mirtal
