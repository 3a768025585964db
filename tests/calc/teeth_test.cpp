/*
 * Checks how tooth numbers are found for the gear pairs of each group, from powers of Fi, through
 * fitting one pair to a sum of teeth, to the rows of a whole drive. stateWith turns a short list
 * of groups into input, calcTeethInto runs CalcTeeth and lays its rows out in a table, and rowOf
 * reads a row back for comparison. Within a group the first pair has the power minus reduction and
 * each next pair adds the characteristic, so {3, 1, 3} stands for -3, -2, -1. The pairs of a group
 * share one sum, searched from 40 upwards. A ratio outside 0,25 to 2 is reported through
 * RatioError in the state, not through the returned rows.
 */
#include "calc/teeth.h"
#include "platform/memorycontrols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace mirtal {
namespace {

using Row = std::vector<Text>;

// One group as the cases write it, in the order size, characteristic, reduction. A negative
// reduction is allowed and gives the first pair a positive power.
struct Group {
    Int16 size, characteristic, reduction;
};

// A state holding only what CalcTeeth reads.
TCalcState stateWith(Extended fi, const std::vector<Group>& groups, GroupArray& reductions)
{
    TCalcState state;
    state.Fi = fi;
    state.GroupCount = static_cast<Int16>(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The group arrays count from 1, so groups[0] goes to slot 1. Slots beyond GroupCount are
        // not set here.
        const int g = static_cast<int>(i) + 1;
        state.GroupSize[g] = groups[i].size;
        state.GroupChar[g] = groups[i].characteristic;
        // The reductions go to the caller's array and not into the state, because CalcTeeth takes
        // them as an argument of its own.
        reductions[g] = groups[i].reduction;
    }
    return state;
}

// The rows CalcTeeth finds, shown in a table as a run shows them.
std::vector<GroupWithoutExactSum> calcTeethInto(const GroupArray& reductions, StringTable& table, TCalcState& state)
{
    const ToothRows rows = CalcTeeth(reductions, state);
    for (const GearPair& pair : rows.pairs) {
        // Rows count from 0 and the pairs start at row 1, so a table of 9 rows has room for 8
        // pairs. The ninth pair, in row 9, raises the count to 10.
        if (pair.row >= table.rowCount())
            table.setRowCount(pair.row + 1);
        const std::vector<Text> cells = toothRowCells(pair);
        // The six columns are the two shafts, the ratio, the power of Fi, both tooth numbers and
        // their sum.
        for (int col = 0; col < 6; ++col)
            table.setCell(col, pair.row, cells[static_cast<std::size_t>(col)]);
    }
    return rows.withoutExactSum;
}

Row rowOf(const StringTable& table, int row)
{
    Row cells;
    for (int col = 0; col < 6; ++col)
        cells.push_back(table.cell(col, row));
    return cells;
}

TEST(Power, IsExactlyOneForExponentZeroAndMatchesTheRatiosOfTheTables)
{
    // The zero power is compared without a tolerance. The other powers only have to agree to half
    // a unit of the sixth decimal.
    EXPECT_EQ(Power(1.26L, 0), 1.0L);
    EXPECT_NEAR(static_cast<double>(Power(1.26L, -3)), 0.499906, 5e-7);
    EXPECT_NEAR(static_cast<double>(Power(1.26L, 2)), 1.5876, 5e-7);
    EXPECT_NEAR(static_cast<double>(Power(1.26L, -6)), 0.249906, 5e-7);
    EXPECT_NEAR(static_cast<double>(Power(1.26L, 3)), 2.000376, 5e-7);
}

// At sum 40 the ratio 0,62988 gives 15 and 25, and 15/25 = 0,6 is about 0,030 off, too much. At 41
// it gives 16 and 25, and 0,64 is only about 0,010 off. The numbers of the failed attempt are
// still stored, so a caller has to look at the result before using them.
TEST(FitTeeth, StoresBothNumbersAlsoWhenThePairDoesNotFit)
{
    TCalcState state;
    state.Fi = 1.26L;
    Int16 z1 = 0, z2 = 0;
    EXPECT_FALSE(FitTeeth(z1, z2, 40, Power(1.26L, -2), state));
    EXPECT_EQ(z1, 15);
    EXPECT_EQ(z2, 25);
    EXPECT_TRUE(FitTeeth(z1, z2, 41, Power(1.26L, -2), state));
    EXPECT_EQ(z1, 16);
    EXPECT_EQ(z2, 25);
}

TEST(FitTeeth, AcceptsADeviationEqualToTheTolerance)
{
    // Every value here is exact in binary: Fi 1,0390625 gives the tolerance
    // 1/256, and at S = 96 the ratio 0,5 + 1/256 gets 32/64, exactly 1/256 off.
    TCalcState state;
    state.Fi = 1.0390625L;
    Int16 z1 = 0, z2 = 0;
    EXPECT_TRUE(FitTeeth(z1, z2, 96, 0.5L + 1.0L / 256, state));
    EXPECT_EQ(z1, 32);
    EXPECT_EQ(z2, 64);
    // Adding 2^-20 to the ratio leaves the rounded teeth at 32 and 64 but moves the deviation just
    // past the tolerance, so the comparison has to include equality and nothing more.
    EXPECT_FALSE(FitTeeth(z1, z2, 96, 0.5L + 1.0L / 256 + 1.0L / (1 << 20), state));
    EXPECT_EQ(z1, 32);
    EXPECT_EQ(z2, 64);
}

// Half of 41 is 20,5 and gives 20, half of 43 is 21,5 and gives 22, so halves go to the even
// number. With 20 + 20 = 40 the ratio is exact, yet the pair is refused because its teeth do not
// add up to the 41 asked for.
TEST(FitTeeth, ARatioOfOneAtAnOddSumDoesNotFitBecauseItsTeethMissTheSum)
{
    TCalcState state;
    state.Fi = 1.26L;
    Int16 z1 = 0, z2 = 0;
    EXPECT_FALSE(FitTeeth(z1, z2, 41, 1.0L, state));
    EXPECT_EQ(z1, 20);
    EXPECT_EQ(z2, 20);
    EXPECT_FALSE(FitTeeth(z1, z2, 43, 1.0L, state));
    EXPECT_EQ(z1, 22);
    EXPECT_TRUE(FitTeeth(z1, z2, 42, 1.0L, state));
}

// At sum 40 the first pair fits with 13 + 27, but the second gets 15 + 25 and fails. The group
// starts again at 41, where all three pairs fit, and row 1 has to show 14 + 27, not the teeth of
// the abandoned sum.
TEST(CalcTeeth, WorkedExampleRetriesSumsAndOverwritesTheFirstRow)
{
    GroupArray reductions;
    TCalcState state = stateWith(1.26L, {{3, 1, 3}}, reductions);
    MemoryTable table(6, 9);
    EXPECT_TRUE(calcTeethInto(reductions, table, state).empty());
    EXPECT_FALSE(state.RatioError);
    EXPECT_EQ(rowOf(table, 1), (Row{U"1-2", U"0,5000", U"-3", U"14", U"27", U"41"}));
    EXPECT_EQ(rowOf(table, 2), (Row{U"1-2", U"0,6300", U"-2", U"16", U"25", U"41"}));
    EXPECT_EQ(rowOf(table, 3), (Row{U"1-2", U"0,7900", U"-1", U"18", U"23", U"41"}));
    // Row(6) is six empty cells: nothing is written below the last pair.
    EXPECT_EQ(rowOf(table, 4), Row(6));
}

// Rows run on through the groups while pair numbers start again in each: the third pair of group 2
// is in row 4, after the single row of group 1. Each group also has its own sum, here 40 and 41.
TEST(CalcTeeth, GivesEachPairAsTheValuesOfItsRow)
{
    GroupArray reductions;
    TCalcState state = stateWith(1.26L, {{1, 1, 0}, {3, 1, 3}}, reductions);
    const ToothRows rows = CalcTeeth(reductions, state);
    ASSERT_EQ(rows.pairs.size(), 4u);
    const GearPair& first = rows.pairs[0];
    EXPECT_EQ((std::vector<int>{first.group, first.pair, first.row, first.power, first.z1, first.z2, first.sum}),
              (std::vector<int>{1, 1, 1, 0, 20, 20, 40}));
    EXPECT_EQ(first.ratio, 1.0L);
    const GearPair& last = rows.pairs[3];
    EXPECT_EQ((std::vector<int>{last.group, last.pair, last.row, last.power, last.z1, last.z2, last.sum}),
              (std::vector<int>{2, 3, 4, -1, 18, 23, 41}));
    EXPECT_EQ(last.ratio, Power(1.26L, -1));
}

TEST(CalcTeeth, OnePairOfRatioOneFitsAtTheFirstSum)
{
    GroupArray reductions;
    TCalcState state = stateWith(1.26L, {{1, 1, 0}}, reductions);
    MemoryTable table(6, 9);
    calcTeethInto(reductions, table, state);
    EXPECT_EQ(rowOf(table, 1), (Row{U"1-2", U"1,0000", U"0", U"20", U"20", U"40"}));
}

// The marked cell shows that a run without groups neither clears nor resizes the table.
TEST(CalcTeeth, NoGroupsLeavesTheTableUntouched)
{
    GroupArray reductions;
    TCalcState state = stateWith(1.26L, {}, reductions);
    MemoryTable table(6, 9);
    table.setCell(2, 3, U"x");
    calcTeethInto(reductions, table, state);
    EXPECT_FALSE(state.RatioError);
    EXPECT_EQ(table.cell(2, 3), U"x");
    EXPECT_EQ(table.rowCount(), 9);
}

TEST(CalcTeeth, AGroupWithRatioOneSkipsAnOddSumItsTeethCannotMake)
{
    // Powers -2 and 0 at Fi 1,26: 41 fits both ratios but splits the pair of
    // ratio 1 into 20 + 20; the group's shared sum is then 42.
    GroupArray reductions;
    TCalcState state = stateWith(1.26L, {{2, 2, 2}}, reductions);
    MemoryTable table(6, 9);
    calcTeethInto(reductions, table, state);
    EXPECT_EQ(rowOf(table, 1), (Row{U"1-2", U"0,6300", U"-2", U"16", U"26", U"42"}));
    EXPECT_EQ(rowOf(table, 2), (Row{U"1-2", U"1,0000", U"0", U"21", U"21", U"42"}));
}

// The range of powers one Fi may use. The ratio must lie within 0,25 to 2: at 1,26 the power -5
// gives 0,315 and passes, while -6 gives 0,249906 and fails; 2 gives 1,5876 and passes, while 3
// gives 2,000376 and fails.
struct LimitCase {
    const char* name;
    Extended fi;
    int lowest, highest;  // accepted powers of Fi
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class RatioLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RatioLimit, AcceptsExactlyThePowersWithinAQuarterAndTwo)
{
    const LimitCase& c = GetParam();
    // Runs one step past each end, so a limit that is too wide is noticed as well as one that is
    // too narrow.
    for (int power = c.lowest - 1; power <= c.highest + 1; ++power) {
        GroupArray reductions;
        // A single pair has the power minus reduction, so the sign is turned to get the wanted
        // power. The characteristic plays no part with one pair.
        TCalcState state = stateWith(c.fi, {{1, 1, static_cast<Int16>(-power)}}, reductions);
        MemoryTable table(6, 9);
        calcTeethInto(reductions, table, state);
        EXPECT_EQ(state.RatioError, power < c.lowest || power > c.highest) << "power " << power;
    }
}

INSTANTIATE_TEST_SUITE_P(OfferedRatios, RatioLimit,
                         ::testing::Values(LimitCase{"Fi1_06", 1.06L, -23, 11}, LimitCase{"Fi1_12", 1.12L, -12, 6},
                                           LimitCase{"Fi1_26", 1.26L, -5, 2}, LimitCase{"Fi1_41", 1.41L, -4, 2},
                                           LimitCase{"Fi1_56", 1.56L, -3, 1}, LimitCase{"Fi1_78", 1.78L, -2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalcTeeth, ARatioOutsideTheLimitInGroupTwoKeepsGroupOneAndTheRowsBeforeIt)
{
    // Group 2: powers -1, +2, +5 at Fi 1,26; the third is beyond 2.
    GroupArray reductions;
    TCalcState state = stateWith(1.26L, {{3, 1, 3}, {3, 3, 1}}, reductions);
    MemoryTable table(6, 9);
    calcTeethInto(reductions, table, state);
    // The error does not undo earlier work: rows 1 to 3 of group 1 and rows 4 and 5 of group 2
    // stay, and only the pair with power 5, about 3,18, gets no row.
    EXPECT_TRUE(state.RatioError);
    EXPECT_EQ(rowOf(table, 3), (Row{U"1-2", U"0,7900", U"-1", U"18", U"23", U"41"}));
    EXPECT_EQ(table.cell(0, 4), U"2-3");
    EXPECT_EQ(table.cell(2, 5), U"2");
    EXPECT_EQ(table.cell(0, 6), U"");
}

TEST(CalcTeeth, RaisesTheRowCountOneRowAtATime)
{
    // 12 pairs in four groups of 3 with ratios 1, 1,26^-1, 1,26^-2.
    GroupArray reductions;
    TCalcState state = stateWith(1.26L, {{3, 1, 2}, {3, 1, 2}, {3, 1, 2}, {3, 1, 2}}, reductions);
    MemoryTable table(6, 9);
    calcTeethInto(reductions, table, state);
    // The last pair is in row 12, so the table ends with exactly 13 rows, none to spare.
    EXPECT_EQ(table.rowCount(), 13);
    EXPECT_EQ(table.cell(0, 12), U"4-5");
}

TEST(CalcTeeth, AGroupNoSumFitsTakesTheSumWithTheSmallestWorstDeviation)
{
    // 20 speeds as 5 x 4 at Fi 1,06: the group of 4 pairs has characteristic 5
    // and reduction 4, powers -4, 1, 6, 11.
    GroupArray reductions;
    TCalcState state = stateWith(1.06L, {{5, 1, 5}, {4, 5, 4}}, reductions);
    MemoryTable table(6, 9);
    const auto fallbacks = calcTeethInto(reductions, table, state);
    // Missing an exact sum is not an error. The group still gets its rows, and the group, the sum
    // used and its worst deviation are returned beside them.
    EXPECT_FALSE(state.RatioError);
    ASSERT_EQ(fallbacks.size(), 1u);
    EXPECT_EQ(fallbacks[0].group, 2);
    EXPECT_EQ(fallbacks[0].sum, 177);
    EXPECT_NEAR(static_cast<double>(fallbacks[0].deviation), 0.006138, 5e-7);
    // Group 1 takes rows 1 to 5, so the four pairs of group 2 are in rows 6 to 9, all with the one
    // fallback sum.
    for (int row = 6; row <= 9; ++row) {
        EXPECT_EQ(table.cell(0, row), U"2-3");
        EXPECT_EQ(table.cell(5, row), U"177");
    }
    EXPECT_EQ(table.cell(2, 9), U"11");
    EXPECT_EQ(table.rowCount(), 10);
}

TEST(CalcTeeth, AGroupNoSumFitsStillReportsAPairBeyondTheRatioLimit)
{
    // At Fi 1,06 the powers -4, 1, 6, 11, 16: 16 is beyond 2, but no sum ever
    // lets the search reach that pair.
    GroupArray reductions;
    TCalcState state = stateWith(1.06L, {{5, 5, 4}}, reductions);
    MemoryTable table(6, 9);
    // With a ratio beyond the limit the group gets no fallback sum, so the error is the only
    // report. The limit has to be checked for every pair, apart from the search for a sum.
    EXPECT_TRUE(calcTeethInto(reductions, table, state).empty());
    EXPECT_TRUE(state.RatioError);
}

// The powers are multiples of 6561, and the sixth pair already has 32805, above the 16-bit maximum
// of 32767. Fi is so close to 1 that even the ninth pair, with 52488, would have a ratio of about
// 1,005, so the error comes from the size of the power and not from the ratio.
TEST(CalcTeeth, APowerBeyondSixteenBitsIsOutsideTheRatioLimit)
{
    GroupArray reductions;
    TCalcState state = stateWith(1.0000001L, {{9, 6561, 0}}, reductions);
    MemoryTable table(6, 9);
    calcTeethInto(reductions, table, state);
    EXPECT_TRUE(state.RatioError);
}

}  // namespace
}  // namespace mirtal
