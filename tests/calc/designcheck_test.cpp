/*
 * Tests the check of a finished design: the tooth ratios multiplied out into speeds and held
 * against standard ones, and the warnings about small gears, wide groups and narrow triple blocks.
 * Designs come from two sources. `runFresh` carries a request through a whole run, whose teeth the
 * expected values were worked from, and `HandDesign` builds pairs directly so that a test can set
 * one boundary value. A check exists only for a completed run with an input speed, so the tests
 * assert completion before they read a run's speeds.
 */
#include "calc/designcheck.h"
#include "calc/designchecktext.h"
#include "calc/preferred.h"
#include "press/session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace mirtal {
namespace {

const Text Universal = U"1,26 - универсальные";

RunRequest workedExample()
{
    return {U"1450", U"100", Text(U"12"), Universal, Text(U"3x2x2"), Text(U"1-3-2")};
}

// One expected speed: which tooth-table row each group contributes and the
// values worked out by hand from those rows.
struct SpeedCase {
    const char* name;
    int number;
    // Exponent of Fi counted from the input speed, the sum of the powers of the pairs used: for n1
    // of the worked example -5 - 4 - 3 = -12, so the nominal speed is 1450 · 1,26^-12 = 90,56.
    int power;
    // Table rows in shaft order, one for each group. They are numbered through the whole table and
    // do not start again at each group: {1, 4, 6} is the first pair of all three groups.
    std::vector<int> rows;
    Extended nominal, standard, actual, deviationPercent;
    bool withinLimit;
    // googletest finds this overload by argument lookup and prints the case's name in a failure;
    // without it the parameter would be shown as raw bytes.
    friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
};

void expectSpeed(const DesignCheck& check, const SpeedCase& c)
{
    // Guards the index below, since numbers count from 1 and the vector from 0. A fatal failure
    // leaves only this helper; the calling test goes on.
    ASSERT_GE(static_cast<int>(check.speeds.size()), c.number);
    const CheckedSpeed& s = check.speeds[static_cast<std::size_t>(c.number - 1)];
    EXPECT_EQ(s.number, c.number);
    EXPECT_EQ(s.power, c.power);
    EXPECT_EQ(s.rows, c.rows);
    // The expected speeds are given to six decimals, so half a unit of the sixth is allowed. The
    // standard speed is compared exactly because it is a table value, and the deviation has four
    // decimals and its own tolerance of 5e-5.
    EXPECT_NEAR(static_cast<double>(s.nominal), static_cast<double>(c.nominal), 5e-7);
    EXPECT_EQ(s.standard, c.standard);
    EXPECT_NEAR(static_cast<double>(s.actual), static_cast<double>(c.actual), 5e-7);
    EXPECT_NEAR(static_cast<double>(s.deviationPercent), static_cast<double>(c.deviationPercent), 5e-5);
    EXPECT_EQ(s.withinLimit, c.withinLimit);
}

const DesignCheck& workedExampleCheck()
{
    // Run once and shared by the tests that only read it. The lambda returns a value, so it can't
    // use ASSERT_TRUE, which needs a void function; EXPECT_TRUE records an unfinished run instead.
    static const DesignCheck check = [] {
        const FreshRun run = runFresh(workedExample());
        EXPECT_TRUE(run.design.completed);
        return checkDesign(run.design).value();
    }();
    return check;
}

class WorkedExampleSpeeds : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(WorkedExampleSpeeds, AreTheProductsOfTheToothRatiosAgainstTheSeries)
{
    ASSERT_EQ(workedExampleCheck().speeds.size(), 12u);
    expectSpeed(workedExampleCheck(), GetParam());
}

// Tooth rows of the run: 1-2: 10/30 (Fi^-5), 11/29 (-4), 13/27 (-3);
// 2-3: 12/29 (-4), 25/16 (+2); 3-4: 13/27 (-3), 20/20 (0). Limit ±2,6 %.
// Nominal 1450 · 1,26^power; standard every fourth R40 value from 90, the one
// nearest n1 = 90,56; deviation actual / standard - 1.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, WorkedExampleSpeeds,
    ::testing::Values(
        // 1450 · 10/30 · 12/29 · 13/27 = 2600/27
        SpeedCase{"n1", 1, -12, {1, 4, 6}, 90.556882L, 90, 96.296296L, 6.9959L, false},
        // 1450 · 11/29 · 12/29 · 13/27 = 28600/261
        SpeedCase{"n2", 2, -11, {2, 4, 6}, 114.101671L, 112, 109.578544L, -2.1620L, true},
        // 1450 · 13/27 · 12/29 · 13/27 = 33800/243
        SpeedCase{"n3", 3, -10, {3, 4, 6}, 143.768106L, 140, 139.094650L, -0.6467L, true},
        // 1450 · 10/30 · 12/29 · 20/20 = 200
        SpeedCase{"n4", 4, -9, {1, 4, 7}, 181.147813L, 180, 200, 11.1111L, false},
        // 1450 · 11/29 · 12/29 · 20/20 = 6600/29
        SpeedCase{"n5", 5, -8, {2, 4, 7}, 228.246245L, 224, 227.586207L, 1.6010L, true},
        // 1450 · 13/27 · 12/29 · 20/20 = 2600/9
        SpeedCase{"n6", 6, -7, {3, 4, 7}, 287.590269L, 280, 288.888889L, 3.1746L, false},
        // 1450 · 10/30 · 25/16 · 13/27 = 235625/648
        SpeedCase{"n7", 7, -6, {1, 5, 6}, 362.363738L, 355, 363.618827L, 2.4278L, true},
        // 1450 · 11/29 · 25/16 · 13/27 = 89375/216
        SpeedCase{"n8", 8, -5, {2, 5, 6}, 456.578310L, 450, 413.773148L, -8.0504L, false},
        // 1450 · 13/27 · 25/16 · 13/27 = 3063125/5832
        SpeedCase{"n9", 9, -4, {3, 5, 6}, 575.288671L, 560, 525.227195L, -6.2094L, false},
        // 1450 · 10/30 · 25/16 · 20/20 = 18125/24
        SpeedCase{"n10", 10, -3, {1, 5, 7}, 724.863726L, 710, 755.208333L, 6.3674L, false},
        // 1450 · 11/29 · 25/16 · 20/20 = 6875/8
        SpeedCase{"n11", 11, -2, {2, 5, 7}, 913.328294L, 900, 859.375L, -4.5139L, false},
        // 1450 · 13/27 · 25/16 · 20/20 = 235625/216: 1120 of the series, though
        // 1180 is the R40 value nearest the nominal speed; just beyond the limit
        SpeedCase{"n12", 12, -1, {3, 5, 7}, 1150.793651L, 1120, 1090.856481L, -2.6021L, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignCheck, MarksEveryGearBelowSeventeenTeethOfTheWorkedExample)
{
    // Either gear of a pair can be the small one: row 5 is 25/16 and is marked for its Z2, the
    // others for Z1. Row 7, 20/20, has none. The list is compared in order, so the marks must come
    // row by row.
    std::vector<std::tuple<Text, int, Text, int>> marked;
    for (const UndercutGear& g : workedExampleCheck().undercut)
        marked.emplace_back(g.shafts, g.row, g.gear, g.teeth);
    const std::vector<std::tuple<Text, int, Text, int>> expected = {
        {U"1-2", 1, U"Z1", 10}, {U"1-2", 2, U"Z1", 11}, {U"1-2", 3, U"Z1", 13},
        {U"2-3", 4, U"Z1", 12}, {U"2-3", 5, U"Z2", 16}, {U"3-4", 6, U"Z1", 13}};
    EXPECT_EQ(marked, expected);
    EXPECT_TRUE(workedExampleCheck().wideGroups.empty());
    // Ten times Fi less one gives the limit in percent: 10 · (1,26 - 1) = 2,6 here, and 10 · (1,06
    // - 1) = 0,6 for the run at 1,06 further down.
    EXPECT_EQ(limitLine(workedExampleCheck()), U"Допустимое отклонение: ±2,6 %");
}

TEST(DesignCheck, WritesTheWorkedExampleAsATable)
{
    // Starts with a single row; filling must grow it to the heading and twelve speeds, thirteen in
    // all.
    MemoryTable table(6, 1);
    fillTable(table, checkTable(workedExampleCheck()));
    ASSERT_EQ(table.rowCount(), 13);
    // Cells are addressed by column first, then row. Row 0 is the heading, so row r holds speed
    // number r.
    auto row = [&](int r) {
        std::vector<Text> cells;
        for (int col = 0; col < 6; ++col)
            cells.push_back(table.cell(col, r));
        return cells;
    };
    EXPECT_EQ(row(0), (std::vector<Text>{U"№", U"Номинальная", U"Стандартная", U"Фактическая", U"Отклонение, %",
                                         U"В допуске"}));
    EXPECT_EQ(row(1), (std::vector<Text>{U"1", U"90,56", U"90", U"96,30", U"7,00", U"нет"}));
    EXPECT_EQ(row(5), (std::vector<Text>{U"5", U"228,25", U"224", U"227,59", U"1,60", U"да"}));
    // The verdict goes by the unrounded deviation: -2,6021 % is shown as -2,60, which looks to be
    // within ±2,6, and is still beyond the limit.
    EXPECT_EQ(row(12), (std::vector<Text>{U"12", U"1150,79", U"1120", U"1090,86", U"-2,60", U"нет"}));
    EXPECT_EQ(undercutText(workedExampleCheck().undercut[0]), U"валы 1-2, строка 1, Z1 = 10");
}

TEST(DesignCheck, TakesTheTeethOfAnOddToothSumAsTheyStand)
{
    // One group of three pairs at Fi 1,06, sum 65; limit ±0,6 %. n1 = 909,75
    // lies 1,08 % above its standard 900, so no speed can keep the limit.
    const FreshRun run = runFresh({U"1450", U"900", Text(U"3"), Text(U"1,06"), Text(U"3"), Text(U"1")});
    ASSERT_TRUE(run.design.completed);
    // Column 5 holds the tooth sum. 65 is odd, so no pair could have two equal gears; 25 + 40, 26
    // + 39 and 27 + 38 each give it.
    ASSERT_EQ(run.toothTable.cell(5, 1), U"65");
    const DesignCheck check = checkDesign(run.design).value();
    ASSERT_EQ(check.speeds.size(), 3u);
    // 1450 · 25/40; 1450 · 26/39; 1450 · 27/38
    expectSpeed(check, {"n1", 1, -8, {1}, 909.747938L, 900, 906.25L, 0.6944L, false});
    // The nominal speeds step by 1,06 and the standard ones go 900, 950, 1000, so the starting gap
    // of n1 is carried along: 966,67 / 950 is 1,75 % over, although the actual speed is only 0,24
    // % above its nominal.
    expectSpeed(check, {"n2", 2, -7, {2}, 964.332815L, 950, 966.666667L, 1.7544L, false});
    expectSpeed(check, {"n3", 3, -6, {3}, 1022.192784L, 1000, 1030.263158L, 3.0263L, false});
    EXPECT_TRUE(check.undercut.empty());
    EXPECT_EQ(limitLine(check), U"Допустимое отклонение: ±0,6 %");
}

TEST(DesignCheck, ListsBothCombinationsOfAnOverlappingSpeedGroupOnesPairFirst)
{
    // Equal order numbers give both groups characteristic 1: 1-2: 16/25 (Fi^-2),
    // 18/23 (-1); 2-3: 24/24 (0), 27/21 (+1). Powers -2, -1, -1, 0.
    const FreshRun run = runFresh({U"1450", U"900", Text(U"4"), Universal, Text(U"2x2"), Text(U"1-1")});
    ASSERT_TRUE(run.design.completed);
    const DesignCheck check = checkDesign(run.design).value();
    // Two combinations share the power -1, and both are kept as speeds of their own. Between them
    // the order follows the first group's row, {1, 4} before {2, 3}. They have the same nominal
    // and standard speed and differ in the actual one, so one is beyond the limit and the other
    // within it.
    ASSERT_EQ(check.speeds.size(), 4u);
    // 1450 · 16/25 · 24/24
    expectSpeed(check, {"n1", 1, -2, {1, 3}, 913.328294L, 900, 928, 3.1111L, false});
    // 1450 · 16/25 · 27/21
    expectSpeed(check, {"n2", 2, -1, {1, 4}, 1150.793651L, 1120, 1193.142857L, 6.5306L, false});
    // 1450 · 18/23 · 24/24
    expectSpeed(check, {"n3", 3, -1, {2, 3}, 1150.793651L, 1120, 1134.782609L, 1.3199L, true});
    // 1450 · 18/23 · 27/21; 1400 of the series, though 1500 is the R40 value nearest 1450
    expectSpeed(check, {"n4", 4, 0, {2, 4}, 1450, 1400, 1459.006211L, 4.2147L, false});
}

// A design written by hand: Fi 1,41, nIn 1000, every group with
// characteristic 1 and reduction 0, so pair k has the power k - 1; every pair
// 20/20 unless changed.
struct HandDesign {
    // Open to the tests, which change single fields after construction. Nothing is recomputed
    // then: a new power leaves the teeth and the ratio as they were.
    Design result;

    // Lays the pairs out group by group. The row number runs on across groups while k starts
    // again: sizes {2, 2} give rows 1 and 2 to group 1 and rows 3 and 4 to group 2, with the
    // powers 0, 1, 0, 1.
    explicit HandDesign(const std::vector<Int16>& sizes)
    {
        // Without the completed mark and a speed other than zero `checkDesign` gives no check at
        // all, so both are set for every hand design.
        result.completed = true;
        result.inputSpeed = 1000;
        result.Fi = 1.41L;
        int row = 1;
        for (std::size_t g = 0; g < sizes.size(); ++g)
            for (int k = 1; k <= sizes[g]; ++k, ++row)
                result.pairs.push_back({static_cast<int>(g) + 1, k, row, static_cast<Int16>(k - 1),
                                        Power(1.41L, k - 1), 20, 20, 40});
    }

    // Takes the table's row number, counted from 1. `at` throws for a row the design does not
    // have, so a mistyped number fails the test and does not write past the vector.
    GearPair& row(int r) { return result.pairs.at(static_cast<std::size_t>(r - 1)); }
};

TEST(DesignCheck, MarksSixteenTeethButNotSeventeenAndAGroupWiderThanEight)
{
    // The limits are met from both sides in one design: 16 teeth are marked and 17 are not, once
    // with the small gear as Z1 in the first row and once as Z2 in the last.
    HandDesign design({2, 2});
    design.row(2).power = 7;  // powers 0 and 7: 1,41^7 = 11,08
    design.row(1).z1 = 16;
    design.row(1).z2 = 17;
    design.row(4).z1 = 17;
    design.row(4).z2 = 16;
    const DesignCheck check = checkDesign(design.result).value();
    ASSERT_EQ(check.undercut.size(), 2u);
    EXPECT_EQ(undercutText(check.undercut[0]), U"валы 1-2, строка 1, Z1 = 16");
    EXPECT_EQ(undercutText(check.undercut[1]), U"валы 2-3, строка 4, Z2 = 16");
    ASSERT_EQ(check.wideGroups.size(), 1u);
    EXPECT_EQ(check.wideGroups[0].shafts, U"1-2");
    // The range comes from Fi and the spread of powers, 1,41^(7 - 0) = 11,08. The teeth of the
    // group, 16/17 and 20/20, would give only about 1,06, and the ratio of row 2 was left at 1,41.
    EXPECT_NEAR(static_cast<double>(check.wideGroups[0].range), 11.079848, 5e-6);
    EXPECT_EQ(wideGroupText(check.wideGroups[0]), U"валы 1-2: 11,08");
}

// A group's range is its fastest ratio over its slowest, wide beyond 8.
struct RangeCase {
    const char* name;
    Extended fi;
    Int16 power;  // of the group's second pair, the first at power 0
    bool wide;
    friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
};

class GroupRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(GroupRange, IsWideJustAboveEightAndNotJustBelow)
{
    // With the first pair at power 0, the range of the single group is simply fi^power: 1,26^9 =
    // 8,0045 lies just above the bound of 8, and 1,41^6, about 7,86, is the nearest whole step
    // below it at that ratio.
    HandDesign design({2});
    design.result.Fi = GetParam().fi;
    design.row(2).power = GetParam().power;
    // Kept in step with the new power, so that the pair's two descriptions of its ratio agree.
    design.row(2).ratio = Power(GetParam().fi, GetParam().power);
    EXPECT_EQ(checkDesign(design.result).value().wideGroups.size(), GetParam().wide ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Boundary, GroupRange,
                         ::testing::Values(RangeCase{"NineStepsOf126Give8_0045", 1.26L, 9, true},
                                           RangeCase{"SixStepsOf141Give7_8579", 1.41L, 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A triple block whose driving gears neighbouring in size are 3 teeth apart
// cannot shift past its mates; 4 apart it can. A double block has no such rule.
TEST(DesignCheck, NamesTheTripleBlocksCloserThanTheGap)
{
    // With Z1 of 20, 23 and 30 the neighbours differ by 3 and 7, and the 3 is too close; with 24
    // they differ by 4 and 6 and both pass. The double block in rows 4 and 5 has 20 and 21, one
    // tooth apart, and must stay unnamed in both rounds.
    for (const auto& [second, narrow] : {std::pair{23, true}, std::pair{24, false}}) {
        HandDesign design({3, 2});
        design.row(1).z1 = 20;
        design.row(2).z1 = static_cast<Int16>(second);
        design.row(3).z1 = 30;
        design.row(4).z1 = 20;
        design.row(5).z1 = 21;
        const DesignCheck check = checkDesign(design.result).value();
        ASSERT_EQ(check.narrowBlocks.size(), narrow ? 1u : 0u) << second;
        if (narrow) {
            EXPECT_EQ(narrowBlockText(check.narrowBlocks[0]), U"валы 1-2, пары 1, 2, 3: Z1 = 20 и 23");
        }
    }
}

TEST(DesignCheck, MultipliesOutUpToTheBoundAndBeyondItChecksOnlyTheGears)
{
    // Four groups of eight make 8^4 = 4096 combinations, exactly the bound, which is still
    // multiplied out.
    const HandDesign atBound({8, 8, 8, 8});
    const DesignCheck full = checkDesign(atBound.result).value();
    EXPECT_FALSE(full.tooManyCombinations);
    EXPECT_EQ(full.speeds.size(), 4096u);
    // Speeds are ordered by power, so the last one takes the top pair of each group: 4 · 7 = 28.
    EXPECT_EQ(full.speeds.back().power, 28);

    // 9^4 = 6561 combinations are past the bound. The speeds are then left out, but the checks
    // that need just the pairs still run; the ten-tooth gear is put in to show that for the
    // undercut list.
    HandDesign beyond({9, 9, 9, 9});
    beyond.row(1).z1 = 10;
    const DesignCheck partial = checkDesign(beyond.result).value();
    EXPECT_TRUE(partial.tooManyCombinations);
    EXPECT_EQ(partial.combinations, 6561);
    EXPECT_TRUE(partial.speeds.empty());
    EXPECT_EQ(partial.undercut.size(), 1u);
    EXPECT_EQ(partial.wideGroups.size(), 4u);  // 1,41^8 = 15,6
    EXPECT_EQ(tooManyCombinationsLine(partial),
              U"Сочетаний передач 6561, больше 4096: частоты вращения не проверены.");
}

TEST(DesignCheck, ReadsThePairsNotTheTextsOfTheirRows)
{
    FreshRun run = runFresh(workedExample());
    const DesignCheck before = checkDesign(run.design).value();
    // Whatever a table cell shows, the check goes by the run's values.
    run.toothTable.setCell(4, 7, U"");
    // The altered cells would change the result if they were read back: this one would give row 2
    // another power, and the others blank or replace texts of other rows.
    run.toothTable.setCell(3, 2, U"-13");
    run.toothTable.setCell(2, 5, U"3");
    run.toothTable.setCell(0, 4, U"1-2");
    const DesignCheck after = checkDesign(run.design).value();
    ASSERT_EQ(after.speeds.size(), before.speeds.size());
    // Compared without a tolerance: the same design values go through the same arithmetic, so the
    // speeds must agree to the last bit.
    for (std::size_t k = 0; k < after.speeds.size(); ++k)
        EXPECT_EQ(after.speeds[k].actual, before.speeds[k].actual);
    EXPECT_EQ(after.undercut.size(), before.undercut.size());
}

TEST(DesignCheck, GivesNoCheckOfARunThatEndedWithAMessage)
{
    RunRequest request = workedExample();
    // This ratio ends the run with a message for the worked example's other inputs, so the design
    // is left uncompleted.
    request.ratio = Text(U"1,78 - простые станки");
    const FreshRun run = runFresh(request);
    ASSERT_FALSE(run.design.completed);
    EXPECT_FALSE(checkDesign(run.design).has_value());
    FreshRun withoutSpeed = runFresh(workedExample());
    // Only the speed is cleared here and the rest of the finished run stays, so the zero speed
    // alone has to be enough for no check.
    withoutSpeed.design.inputSpeed = 0;
    EXPECT_FALSE(checkDesign(withoutSpeed.design).has_value());
}

// The standard column of a whole run and the deviation it gives, worked out
// from the tooth numbers the run chose.
struct StandardColumnCase {
    const char* name;
    RunRequest request;
    // Texts of the standard column, one for each speed; a dash where the ratio has no standard
    // series.
    std::vector<Text> standards;
    // Measured from the standard speed, or from the nominal one where the column shows a dash.
    // Must be as long as `standards`, since one index walks both.
    std::vector<Extended> deviationsPercent;
    friend void PrintTo(const StandardColumnCase& c, std::ostream* os) { *os << c.name; }
};

class StandardColumn : public ::testing::TestWithParam<StandardColumnCase> {};

TEST_P(StandardColumn, FollowsTheRatiosOwnSeriesAndMeasuresTheDeviationFromIt)
{
    const FreshRun run = runFresh(GetParam().request);
    ASSERT_TRUE(run.design.completed);
    const DesignCheck check = checkDesign(run.design).value();
    MemoryTable table(6, 1);
    fillTable(table, checkTable(check));
    ASSERT_EQ(check.speeds.size(), GetParam().standards.size());
    for (std::size_t k = 0; k < check.speeds.size(); ++k) {
        EXPECT_EQ(table.cell(2, static_cast<int>(k) + 1), GetParam().standards[k]) << "n" << k + 1;
        EXPECT_NEAR(static_cast<double>(check.speeds[k].deviationPercent),
                    static_cast<double>(GetParam().deviationsPercent[k]), 5e-5)
            << "n" << k + 1;
    }
}

// The R40 series has forty steps to a decade, so a ratio covers 40 · lg Fi of them: about 4,01 for
// 1,26 and 5,97 for 1,41, near enough to four and six, but 1,66 for 1,10, which fits no whole
// number.
INSTANTIATE_TEST_SUITE_P(
    Runs, StandardColumn,
    ::testing::Values(
        // Every fourth R40 value from 90, the one nearest n1 = 90,56; the
        // actual speeds are those of WorkedExampleSpeeds.
        StandardColumnCase{"WorkedExampleAt126",
                           workedExample(),
                           {U"90", U"112", U"140", U"180", U"224", U"280", U"355", U"450", U"560", U"710", U"900",
                            U"1120"},
                           {6.9959L, -2.1620L, -0.6467L, 11.1111L, 1.6010L, 3.1746L, 2.4278L, -8.0504L, -6.2094L,
                            6.3674L, -4.5139L, -2.6021L}},
        // n1 = 1450 · 1,41^-11 = 33,11, nearest 33,5, then every sixth R40
        // value. Rows 1-2: 8/32, 11/29; 2-3: 8/32, 13/27; 3-4: 11/30, 24/17;
        // n1 = 1450 · 8/32 · 8/32 · 11/30 = 1595/48 against 33,5: -0,81 %.
        StandardColumnCase{"SixR40StepsAt141",
                           {U"1450", U"31,5", Text(U"8"), Text(U"1,41 - универсальные"), Text(U"2x2x2"),
                            Text(U"1-2-3")},
                           {U"33,5", U"47,5", U"67", U"95", U"132", U"190", U"265", U"375"},
                           {-0.8085L, 6.1404L, -4.4822L, 2.2092L, -3.0749L, 2.1672L, -7.0169L, -0.3050L}},
        // 1,10 steps through R40 by no whole number: no standard speeds, the
        // deviation from the nominal 1450 · 1,1^power. Rows 16/26, 17/25, 18/24;
        // n1 = 11600/13 against 1450 · 1,1^-5 = 900,34.
        StandardColumnCase{"NoneAtANonStandardRatio",
                           {U"1450", U"900", Text(U"3"), Text(U"1,10"), Text(U"3"), Text(U"1")},
                           {U"—", U"—", U"—"},
                           {-0.8917L, -0.4412L, -0.1750L}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignCheck, GivesNoStandardSpeedToACombinationBeyondTheSeries)
{
    // Series 1000 · 1,41^0..3, standard 1000, 1400, 2000, 2800; the gap of
    // group 1 puts two combinations at powers 7 and 8, past its fourth place.
    HandDesign design({2, 2});
    // Moves the second pair of group 1 from power 1 to 7. With 0 and 1 in group 2 the sums are 0,
    // 1, 7 and 8, so the places 2 and 3 of the series stay unused.
    design.row(2).power = 7;
    design.row(3).z1 = 19;  // 1000 · 19/20 = 950
    // Four speeds, so the powers 0 to 3 have a standard value. The place is found by the power and
    // not by the position in the list: the third speed must not get 2000.
    design.result.speeds = {1000, 1410, 1988.1L, 2803.221L};
    const DesignCheck check = checkDesign(design.result).value();
    ASSERT_EQ(check.speeds.size(), 4u);
    std::vector<int> powers;
    for (const CheckedSpeed& s : check.speeds)
        powers.push_back(s.power);
    ASSERT_EQ(powers, (std::vector<int>{0, 1, 7, 8}));
    EXPECT_EQ(check.speeds[0].standard, 1000);
    EXPECT_NEAR(static_cast<double>(check.speeds[0].deviationPercent), -5, 1e-9);
    EXPECT_EQ(check.speeds[1].standard, 1400);
    EXPECT_NEAR(static_cast<double>(check.speeds[1].deviationPercent), 1000.0 / 1400 * 100 - 100, 1e-9);
    // 1000 · 19/20 against 1000 · 1,41^7 = 11079,85
    EXPECT_TRUE(std::isnan(check.speeds[2].standard));
    // Cell 2 is the standard column; a missing value is shown as the dash. The value itself is
    // NaN, which equals nothing, itself included, so the tests ask `isnan`.
    EXPECT_EQ(checkSpeedCells(check.speeds[2])[2], NoStandardValue);
    EXPECT_NEAR(static_cast<double>(check.speeds[2].deviationPercent), -91.4259, 5e-4);
    EXPECT_TRUE(std::isnan(check.speeds[3].standard));
}

struct PreferredCase {
    Extended value, nearest;
    Text text;
    friend void PrintTo(const PreferredCase& c, std::ostream* os) { *os << static_cast<double>(c.value); }
};

// The nearest number is judged by ratio, also across a decade. Between 9,5 and 10 the ratio
// midpoint is √95 = 9,7468, so 9,745 goes down and 9,748 up to 10, though the arithmetic midpoint
// 9,75 would send both down.
class PreferredNumber : public ::testing::TestWithParam<PreferredCase> {};

TEST_P(PreferredNumber, IsWrittenWithItsOwnDigitsInAnyDecade)
{
    // The search gives a place in the endless series, not a value, and `r40Value` turns it back
    // into the number that is compared and written.
    const std::optional<int> index = nearestR40Index(GetParam().value);
    ASSERT_TRUE(index);
    EXPECT_EQ(r40Value(*index), GetParam().nearest);
    EXPECT_EQ(preferredNumberText(r40Value(*index)), GetParam().text);
}

// Between 100 and 106 the ratio midpoint is 102,956, the arithmetic one 103.
INSTANTIATE_TEST_SUITE_P(R40, PreferredNumber,
                         ::testing::Values(PreferredCase{112, 112, U"112"}, PreferredCase{102.95L, 100, U"100"},
                                           PreferredCase{102.98L, 106, U"106"},
                                           PreferredCase{0.10298L, 0.106L, U"0,106"},
                                           PreferredCase{1.0298e5L, 1.06e5L, U"106000"},
                                           PreferredCase{9.748L, 10, U"10"}, PreferredCase{9.745L, 9.5L, U"9,5"},
                                           PreferredCase{11.3L, 11.2L, U"11,2"},
                                           PreferredCase{0.5L, 0.5L, U"0,5"}));

// Place 241 is six decades of forty and one step more: 10^6 · 1,06 = 1060000, written out in full
// without an exponent.
TEST(PreferredNumber, IsWrittenAlsoAboveAMillionAndIsADashForNone)
{
    // The series of an n1 up to 10^6 climbs past it.
    EXPECT_EQ(preferredNumberText(r40Value(241)), U"1060000");
    EXPECT_EQ(preferredNumberText(std::numeric_limits<Extended>::quiet_NaN()), U"—");
    EXPECT_EQ(preferredNumberText(0), U"—");
}

}  // namespace
}  // namespace mirtal
