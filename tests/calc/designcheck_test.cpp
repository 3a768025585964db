#include "calc/designcheck.h"
#include "calc/designchecktext.h"
#include "calc/freshrun.h"

#include <gtest/gtest.h>

#include <cmath>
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
    int power;
    std::vector<int> rows;
    Extended nominal, standard, actual, deviationPercent;
    bool withinLimit;
    friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
};

void expectSpeed(const DesignCheck& check, const SpeedCase& c)
{
    ASSERT_GE(static_cast<int>(check.speeds.size()), c.number);
    const CheckedSpeed& s = check.speeds[static_cast<std::size_t>(c.number - 1)];
    EXPECT_EQ(s.number, c.number);
    EXPECT_EQ(s.power, c.power);
    EXPECT_EQ(s.rows, c.rows);
    EXPECT_NEAR(static_cast<double>(s.nominal), static_cast<double>(c.nominal), 5e-7);
    EXPECT_EQ(s.standard, c.standard);
    EXPECT_NEAR(static_cast<double>(s.actual), static_cast<double>(c.actual), 5e-7);
    EXPECT_NEAR(static_cast<double>(s.deviationPercent), static_cast<double>(c.deviationPercent), 5e-5);
    EXPECT_EQ(s.withinLimit, c.withinLimit);
}

const DesignCheck& workedExampleCheck()
{
    static const DesignCheck check = [] {
        const FreshRun run = runFresh(workedExample());
        EXPECT_TRUE(run.completed);
        return checkDesign(run).value();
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
// Nominal 1450 · 1,26^power; deviation (actual - nominal) / nominal · 100.
INSTANTIATE_TEST_SUITE_P(
    HandWorked, WorkedExampleSpeeds,
    ::testing::Values(
        // 1450 · 10/30 · 12/29 · 13/27 = 2600/27
        SpeedCase{"n1", 1, -12, {1, 4, 6}, 90.556882L, 90, 96.296296L, 6.3379L, false},
        // 1450 · 11/29 · 12/29 · 13/27 = 28600/261
        SpeedCase{"n2", 2, -11, {2, 4, 6}, 114.101671L, 112, 109.578544L, -3.9641L, false},
        // 1450 · 13/27 · 12/29 · 13/27 = 33800/243
        SpeedCase{"n3", 3, -10, {3, 4, 6}, 143.768106L, 140, 139.094650L, -3.2507L, false},
        // 1450 · 10/30 · 12/29 · 20/20 = 200
        SpeedCase{"n4", 4, -9, {1, 4, 7}, 181.147813L, 180, 200, 10.4071L, false},
        // 1450 · 11/29 · 12/29 · 20/20 = 6600/29
        SpeedCase{"n5", 5, -8, {2, 4, 7}, 228.246245L, 224, 227.586207L, -0.2892L, true},
        // 1450 · 13/27 · 12/29 · 20/20 = 2600/9
        SpeedCase{"n6", 6, -7, {3, 4, 7}, 287.590269L, 280, 288.888889L, 0.4516L, true},
        // 1450 · 10/30 · 25/16 · 13/27 = 235625/648
        SpeedCase{"n7", 7, -6, {1, 5, 6}, 362.363738L, 355, 363.618827L, 0.3464L, true},
        // 1450 · 11/29 · 25/16 · 13/27 = 89375/216
        SpeedCase{"n8", 8, -5, {2, 5, 6}, 456.578310L, 450, 413.773148L, -9.3752L, false},
        // 1450 · 13/27 · 25/16 · 13/27 = 3063125/5832
        SpeedCase{"n9", 9, -4, {3, 5, 6}, 575.288671L, 560, 525.227195L, -8.7020L, false},
        // 1450 · 10/30 · 25/16 · 20/20 = 18125/24
        SpeedCase{"n10", 10, -3, {1, 5, 7}, 724.863726L, 710, 755.208333L, 4.1863L, false},
        // 1450 · 11/29 · 25/16 · 20/20 = 6875/8
        SpeedCase{"n11", 11, -2, {2, 5, 7}, 913.328294L, 900, 859.375L, -5.9073L, false},
        // 1450 · 13/27 · 25/16 · 20/20 = 235625/216; 1180 is nearer than 1120
        SpeedCase{"n12", 12, -1, {3, 5, 7}, 1150.793651L, 1180, 1090.856481L, -5.2083L, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignCheck, MarksEveryGearBelowSeventeenTeethOfTheWorkedExample)
{
    std::vector<std::tuple<Text, int, Text, int>> marked;
    for (const UndercutGear& g : workedExampleCheck().undercut)
        marked.emplace_back(g.shafts, g.row, g.gear, g.teeth);
    const std::vector<std::tuple<Text, int, Text, int>> expected = {
        {U"1-2", 1, U"Z1", 10}, {U"1-2", 2, U"Z1", 11}, {U"1-2", 3, U"Z1", 13},
        {U"2-3", 4, U"Z1", 12}, {U"2-3", 5, U"Z2", 16}, {U"3-4", 6, U"Z1", 13}};
    EXPECT_EQ(marked, expected);
    EXPECT_TRUE(workedExampleCheck().wideGroups.empty());
    EXPECT_EQ(limitLine(workedExampleCheck()), U"Допустимое отклонение: ±2,6 %");
}

TEST(DesignCheck, WritesTheWorkedExampleAsATable)
{
    MemoryTable table(6, 1);
    writeCheckTable(workedExampleCheck(), table);
    ASSERT_EQ(table.rowCount(), 13);
    auto row = [&](int r) {
        std::vector<Text> cells;
        for (int col = 0; col < 6; ++col)
            cells.push_back(table.cell(col, r));
        return cells;
    };
    EXPECT_EQ(row(0), (std::vector<Text>{U"№", U"Номинальная", U"Стандартная", U"Фактическая", U"Отклонение, %",
                                         U"В допуске"}));
    EXPECT_EQ(row(1), (std::vector<Text>{U"1", U"90,56", U"90", U"96,30", U"6,34", U"нет"}));
    EXPECT_EQ(row(5), (std::vector<Text>{U"5", U"228,25", U"224", U"227,59", U"-0,29", U"да"}));
    EXPECT_EQ(row(12), (std::vector<Text>{U"12", U"1150,79", U"1180", U"1090,86", U"-5,21", U"нет"}));
    EXPECT_EQ(undercutText(workedExampleCheck().undercut[0]), U"валы 1-2, строка 1, Z1 = 10");
}

TEST(DesignCheck, TakesTheTeethOfAnOddToothSumAsTheyStand)
{
    // One group of three pairs at Fi 1,06, sum 65; limit ±0,6 %.
    const FreshRun run = runFresh({U"1450", U"900", Text(U"3"), Text(U"1,06"), Text(U"3"), Text(U"1")});
    ASSERT_TRUE(run.completed);
    ASSERT_EQ(run.toothTable.cell(5, 1), U"65");
    const DesignCheck check = checkDesign(run).value();
    ASSERT_EQ(check.speeds.size(), 3u);
    // 1450 · 25/40; 1450 · 26/39; 1450 · 27/38
    expectSpeed(check, {"n1", 1, -8, {1}, 909.747938L, 900, 906.25L, -0.3845L, true});
    expectSpeed(check, {"n2", 2, -7, {2}, 964.332815L, 950, 966.666667L, 0.2420L, true});
    expectSpeed(check, {"n3", 3, -6, {3}, 1022.192784L, 1000, 1030.263158L, 0.7895L, false});
    EXPECT_TRUE(check.undercut.empty());
    EXPECT_EQ(limitLine(check), U"Допустимое отклонение: ±0,6 %");
}

TEST(DesignCheck, ListsBothCombinationsOfAnOverlappingSpeedGroupOnesPairFirst)
{
    // Equal order numbers give both groups characteristic 1: 1-2: 16/25 (Fi^-2),
    // 18/23 (-1); 2-3: 24/24 (0), 27/21 (+1). Powers -2, -1, -1, 0.
    const FreshRun run = runFresh({U"1450", U"900", Text(U"4"), Universal, Text(U"2x2"), Text(U"1-1")});
    ASSERT_TRUE(run.completed);
    const DesignCheck check = checkDesign(run).value();
    ASSERT_EQ(check.speeds.size(), 4u);
    // 1450 · 16/25 · 24/24
    expectSpeed(check, {"n1", 1, -2, {1, 3}, 913.328294L, 900, 928, 1.6064L, true});
    // 1450 · 16/25 · 27/21
    expectSpeed(check, {"n2", 2, -1, {1, 4}, 1150.793651L, 1180, 1193.142857L, 3.6800L, false});
    // 1450 · 18/23 · 24/24
    expectSpeed(check, {"n3", 3, -1, {2, 3}, 1150.793651L, 1180, 1134.782609L, -1.3913L, true});
    // 1450 · 18/23 · 27/21; 1500 is nearer than 1400 by ratio, though not by difference
    expectSpeed(check, {"n4", 4, 0, {2, 4}, 1450, 1500, 1459.006211L, 0.6211L, true});
}

// A design written by hand: Fi 1,41, nIn 1000, every group with
// characteristic 1 and reduction 0, so pair k has the power k - 1; every pair
// 20/20 unless changed.
struct HandDesign {
    CalcResult result;

    explicit HandDesign(const std::vector<Int16>& sizes)
    {
        result.completed = true;
        result.inputSpeed = 1000;
        result.Fi = 1.41L;
        int row = 1;
        for (std::size_t g = 0; g < sizes.size(); ++g)
            for (int k = 1; k <= sizes[g]; ++k, ++row)
                result.pairs.push_back({static_cast<int>(g) + 1, k, row, static_cast<Int16>(k - 1),
                                        Power(1.41L, k - 1), 20, 20, 40});
    }

    GearPair& row(int r) { return result.pairs.at(static_cast<std::size_t>(r - 1)); }
};

TEST(DesignCheck, MarksSixteenTeethButNotSeventeenAndAGroupWiderThanEight)
{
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
    EXPECT_NEAR(static_cast<double>(check.wideGroups[0].range), 11.079848, 5e-6);
    EXPECT_EQ(wideGroupText(check.wideGroups[0]), U"валы 1-2: 11,08");
}

TEST(DesignCheck, MultipliesOutUpToTheBoundAndBeyondItChecksOnlyTheGears)
{
    const HandDesign atBound({8, 8, 8, 8});
    const DesignCheck full = checkDesign(atBound.result).value();
    EXPECT_FALSE(full.tooManyCombinations);
    EXPECT_EQ(full.speeds.size(), 4096u);
    EXPECT_EQ(full.speeds.back().power, 28);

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
    const DesignCheck before = checkDesign(run).value();
    // Whatever a table cell shows, the check goes by the run's values.
    run.toothTable.setCell(4, 7, U"");
    run.toothTable.setCell(3, 2, U"-13");
    run.toothTable.setCell(2, 5, U"3");
    run.toothTable.setCell(0, 4, U"1-2");
    const DesignCheck after = checkDesign(run).value();
    ASSERT_EQ(after.speeds.size(), before.speeds.size());
    for (std::size_t k = 0; k < after.speeds.size(); ++k)
        EXPECT_EQ(after.speeds[k].actual, before.speeds[k].actual);
    EXPECT_EQ(after.undercut.size(), before.undercut.size());
}

TEST(DesignCheck, GivesNoCheckOfARunThatEndedWithAMessage)
{
    RunRequest request = workedExample();
    request.ratio = Text(U"1,78 - простые станки");
    const FreshRun run = runFresh(request);
    ASSERT_FALSE(run.completed);
    EXPECT_FALSE(checkDesign(run).has_value());
    FreshRun withoutSpeed = runFresh(workedExample());
    withoutSpeed.inputSpeed = 0;
    EXPECT_FALSE(checkDesign(withoutSpeed).has_value());
}

struct PreferredCase {
    Extended value, nearest;
    Text text;
    friend void PrintTo(const PreferredCase& c, std::ostream* os) { *os << static_cast<double>(c.value); }
};

class PreferredNumber : public ::testing::TestWithParam<PreferredCase> {};

TEST_P(PreferredNumber, IsTheNearestByRatioInAnyDecade)
{
    EXPECT_EQ(nearestPreferredNumber(GetParam().value), GetParam().nearest);
    EXPECT_EQ(preferredNumberText(GetParam().nearest), GetParam().text);
}

// Between 100 and 106 the ratio midpoint is 102,956, the arithmetic one 103.
INSTANTIATE_TEST_SUITE_P(R40, PreferredNumber,
                         ::testing::Values(PreferredCase{112, 112, U"112"}, PreferredCase{102.95L, 100, U"100"},
                                           PreferredCase{102.98L, 106, U"106"},
                                           PreferredCase{0.10298L, 0.106L, U"0,106"},
                                           PreferredCase{1.0298e6L, 1.06e6L, U"1060000"},
                                           PreferredCase{9.748L, 10, U"10"}, PreferredCase{9.745L, 9.5L, U"9,5"},
                                           PreferredCase{11.3L, 11.2L, U"11,2"},
                                           PreferredCase{0.5L, 0.5L, U"0,5"}));

TEST(PreferredNumber, HasNoneForAValueThatIsNotPositive)
{
    EXPECT_TRUE(std::isnan(nearestPreferredNumber(0)));
    EXPECT_TRUE(std::isnan(nearestPreferredNumber(-90)));
    EXPECT_TRUE(std::isnan(nearestPreferredNumber(std::numeric_limits<Extended>::infinity())));
}

}  // namespace
}  // namespace mirtal
