/*
 * Runs sweeps over the structural variants of a speed gearbox and checks which designs come back,
 * in what order and with what figures or error text. A request goes through exploreVariants, which
 * returns one ExploredDesign per variant, best first, and the expectations were worked out by
 * hand. Two full sweeps of the 12-speed block, one plain and one with the synthesis, are computed
 * on first use and shared read-only, so the tests can run in any order. Where a real sweep does
 * not reach a ranking rule, small helpers build designs by hand and the ranking functions are
 * called on them directly.
 */
#include "calc/designchecktext.h"
#include "calc/explorer.h"
#include "calc/explorertext.h"
#include "calc/synthesisproblem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirtal {
namespace {

const Text Universal = U"1,26 - универсальные";
// The order within these lists matters: a design's sweepIndex counts through the variants as they
// stand here, and the expected indices and the order of tied and failed designs rest on it.
const std::vector<Text> TwoGroups = {U"1-2", U"2-1"};
const std::vector<Text> ThreeGroups = {U"1-2-3", U"1-3-2", U"2-1-3", U"2-3-1", U"3-1-2", U"3-2-1"};

// The 12-speed block of the shipped catalogue with the variants of its group counts.
ExploreRequest twelveSpeeds(Text in = U"1450", Text min = U"100")
{
    // These candidates make 2 + 2 + 3 · 6 = 22 designs. Counted from 0 in this order, 4x3 takes 0
    // and 1, 3x4 takes 2 and 3, 3x2x2 takes 4 to 9, 2x3x2 takes 10 to 15 and 2x2x3 takes 16 to 21.
    return {std::move(in),
            std::move(min),
            U"12",
            Universal,
            {{U"4x3", TwoGroups},
             {U"3x4", TwoGroups},
             {U"3x2x2", ThreeGroups},
             {U"2x3x2", ThreeGroups},
             {U"2x2x3", ThreeGroups}}};
}

const std::vector<ExploredDesign>& twelveSpeedDesigns()
{
    // A function-local static runs the sweep once, at the first call from a test, when Universal
    // and the variant lists have already been constructed. A namespace-scope object in another
    // source file would have no such guarantee.
    static const std::vector<ExploredDesign> designs = exploreVariants(twelveSpeeds());
    return designs;
}

// One expected line of the ranked sweep. It holds plain literals instead of Text, so the table
// needs no run-time construction before the parameterised tests are registered.
struct RankedRow {
    // Counted from 1, so the design sits at index rank - 1 of the sweep's result.
    int rank;
    const char* decomposition;
    const char* variant;
    const char32_t* formula;
    // False means that the run stopped with an error; formula and gears are still expected then,
    // since they follow from the structure alone.
    bool completed;
    int gears;
    const char* worstDeviation;  // two decimals; nullptr for a failed design
    bool withinLimit;
    // True when the characteristics in brackets do not fall from left to right: 3(1)·2(3)·2(6) is
    // fan-like, 3(1)·2(6)·2(3) is not.
    bool fan;
    // GoogleTest finds this by argument-dependent lookup and prints the row by its name in a
    // failure instead of dumping its bytes.
    friend void PrintTo(const RankedRow& r, std::ostream* os)
    {
        *os << "rank " << r.rank << ' ' << r.decomposition << ' ' << r.variant;
    }
};

// 1450 -> 100 rpm at 1,26 is 12 steps, split 5, 4, 3 over three groups and
// 7, 5 over two; the standard speeds are every fourth R40 value from 90.
// Checked by hand:
// - rank 1, 2x2x3 as 3-1-2: pairs 10/31 and 23/18; 11/29 and 13/27; 14/27,
//   18/23 and 23/18. Its worst speed is number 2, power -11, taken as
//   10/31 · 13/27 · 14/27: 1450 · 10/31 · 13/27 · 14/27 = 116,78 against 112,
//   +4,26 %.
// - rank 5, 3x2x2 as 1-3-2 (the worked example): speed 4, power -9, is
//   1450 · 10/30 · 12/29 · 20/20 = 200,00 against 180, +11,11 %.
// - ranks 2 and 3, and ranks 7 and 8, deviate by exactly the same amount (the
//   same teeth at the same speed) and keep catalogue order.
// - every two-group design fails: 4x3 as 1-2 needs 1,26^-7 = 0,198 in group 1;
//   every design whose last group has the characteristic 6 and reduction 3
//   needs 1,26^3 = 2,0004 there. Among them are all the fan-like ones.
// No design stays within ±2,6 % at these tooth sums, so all completed ones
// rank by their worst deviation.
const RankedRow TwelveSpeedRanking[] = {
    {1, "2x2x3", "3-1-2", U"12 = 2(6)·2(1)·3(2)", true, 14, "4,26", false, false},
    {2, "2x3x2", "3-1-2", U"12 = 2(6)·3(1)·2(3)", true, 14, "8,27", false, false},
    {3, "2x3x2", "3-2-1", U"12 = 2(6)·3(2)·2(1)", true, 14, "8,27", false, false},
    {4, "2x2x3", "3-2-1", U"12 = 2(6)·2(3)·3(1)", true, 14, "10,71", false, false},
    {5, "3x2x2", "1-3-2", U"12 = 3(1)·2(6)·2(3)", true, 14, "11,11", false, false},
    {6, "2x2x3", "2-3-1", U"12 = 2(3)·2(6)·3(1)", true, 14, "11,51", false, false},
    {7, "3x2x2", "2-3-1", U"12 = 3(2)·2(6)·2(1)", true, 14, "15,23", false, false},
    {8, "2x2x3", "1-3-2", U"12 = 2(1)·2(6)·3(2)", true, 14, "15,23", false, false},
    {9, "4x3", "1-2", U"12 = 4(1)·3(4)", false, 14, nullptr, false, true},
    {10, "4x3", "2-1", U"12 = 4(3)·3(1)", false, 14, nullptr, false, false},
    {11, "3x4", "1-2", U"12 = 3(1)·4(3)", false, 14, nullptr, false, true},
    {12, "3x4", "2-1", U"12 = 3(4)·4(1)", false, 14, nullptr, false, false},
    {13, "3x2x2", "1-2-3", U"12 = 3(1)·2(3)·2(6)", false, 14, nullptr, false, true},
    {14, "3x2x2", "2-1-3", U"12 = 3(2)·2(1)·2(6)", false, 14, nullptr, false, false},
    {15, "3x2x2", "3-1-2", U"12 = 3(4)·2(1)·2(2)", false, 14, nullptr, false, false},
    {16, "3x2x2", "3-2-1", U"12 = 3(4)·2(2)·2(1)", false, 14, nullptr, false, false},
    {17, "2x3x2", "1-2-3", U"12 = 2(1)·3(2)·2(6)", false, 14, nullptr, false, true},
    {18, "2x3x2", "1-3-2", U"12 = 2(1)·3(4)·2(2)", false, 14, nullptr, false, false},
    {19, "2x3x2", "2-1-3", U"12 = 2(3)·3(1)·2(6)", false, 14, nullptr, false, false},
    {20, "2x3x2", "2-3-1", U"12 = 2(2)·3(4)·2(1)", false, 14, nullptr, false, false},
    {21, "2x2x3", "1-2-3", U"12 = 2(1)·2(2)·3(4)", false, 14, nullptr, false, true},
    {22, "2x2x3", "2-1-3", U"12 = 2(2)·2(1)·3(4)", false, 14, nullptr, false, false},
};

// The row tests look up only the ranks in the table, so a design beyond the last row would go
// unnoticed without this count.
TEST(Explorer, SweepsAllTwentyTwoDesignsOfTwelveSpeeds)
{
    ASSERT_EQ(twelveSpeedDesigns().size(), std::size(TwelveSpeedRanking));
}

class TwelveSpeeds : public ::testing::TestWithParam<RankedRow> {};

TEST_P(TwelveSpeeds, RankAsCheckedByHand)
{
    const RankedRow& row = GetParam();
    // Stops before the indexing below if the sweep came back shorter than the table; an EXPECT
    // would carry on and read past the end.
    ASSERT_LE(static_cast<std::size_t>(row.rank), twelveSpeedDesigns().size());
    const ExploredDesign& d = twelveSpeedDesigns()[static_cast<std::size_t>(row.rank - 1)];
    EXPECT_EQ(toUtf8(d.decomposition), row.decomposition);
    EXPECT_EQ(toUtf8(d.variant.value_or(U"")), row.variant);
    // Both sides are turned into UTF-8 so that a mismatch prints as readable text and not as a
    // list of code points.
    EXPECT_EQ(toUtf8(d.formula), toUtf8(row.formula));
    EXPECT_EQ(d.completed, row.completed);
    EXPECT_EQ(d.gears, row.gears);
    // A null deviation in the row means the design must have none at all, which is different from
    // a deviation of zero. The ASSERT in the first branch guards the dereference after it.
    if (row.worstDeviation) {
        ASSERT_TRUE(d.worstDeviationPercent);
        // Compared as the two-decimal text the user sees, so rounding and the decimal comma are
        // checked too. The deviation carries no sign: rank 1 is +4,26 % and reads "4,26".
        EXPECT_EQ(toUtf8(deviationText(*d.worstDeviationPercent)), row.worstDeviation);
    } else {
        EXPECT_FALSE(d.worstDeviationPercent);
    }
    EXPECT_EQ(d.withinLimit, row.withinLimit);
    EXPECT_EQ(d.fan, row.fan);
    if (row.completed)
        EXPECT_FALSE(d.message);
    else
        EXPECT_EQ(d.message, RatioLimitError);
}

INSTANTIATE_TEST_SUITE_P(WorkedInputs, TwelveSpeeds, ::testing::ValuesIn(TwelveSpeedRanking),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so the dashes of the variant are replaced: rank 1
                             // becomes rank1_2x2x3_3_1_2. The rank in front keeps the names
                             // unique.
                             std::string name = "rank" + std::to_string(info.param.rank) + "_" +
                                                info.param.decomposition + "_" + info.param.variant;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

TEST(Explorer, ReadsTheToothTableOfACompletedDesign)
{
    // Rank 1 and the worked example, from their tooth tables.
    const ExploredDesign& first = twelveSpeedDesigns()[0];
    // One sum per group in the order of the decomposition, shared by the group's pairs: 10 + 31 =
    // 23 + 18 = 41, then 11 + 29 = 13 + 27 = 40, then 14 + 27 = 18 + 23 = 41.
    EXPECT_EQ(first.toothSums, (std::vector<int>{41, 40, 41}));
    EXPECT_EQ(first.maxTeeth, 31);  // z2 of 10/31
    // Counts gears, not pairs or groups; the gears with 18 teeth in this design are not among
    // them.
    EXPECT_EQ(first.undercut, 4);   // z1 = 10, 11, 13, 14
    const ExploredDesign& worked = twelveSpeedDesigns()[4];
    EXPECT_EQ(worked.toothSums, (std::vector<int>{40, 41, 40}));
    EXPECT_EQ(worked.maxTeeth, 30);
    EXPECT_EQ(worked.undercut, 6);
    EXPECT_TRUE(worked.warnings.empty());
}

TEST(Explorer, KeepsTheSweepOrderOfEachDesign)
{
    // The four decompositions before 2x2x3 hold 2 + 2 + 6 + 6 = 16 designs, and the fifth variant
    // adds 4, which gives 20. Ranking moves the design to the front but leaves this number alone.
    EXPECT_EQ(twelveSpeedDesigns()[0].sweepIndex, 20);  // 2x2x3 is the fifth decomposition, 3-1-2 its fifth variant
    EXPECT_EQ(twelveSpeedDesigns()[8].sweepIndex, 0);
}

TEST(Explorer, AFailedDesignCarriesItsReason)
{
    // Two variants of 3x2x2, one design standing for 3x4 although it has no variants, and one of
    // 4x3 make four results. Three of them fail, each at a different stage: reading the variant,
    // finding a variant, and the ratio limit.
    const ExploreRequest request{U"1450",
                                 U"100",
                                 U"12",
                                 Universal,
                                 {{U"3x2x2", {U"1-3-2", U"1-a-2"}}, {U"3x4", {}}, {U"4x3", {U"1-2"}}}};
    const std::vector<ExploredDesign> designs = exploreVariants(request);
    ASSERT_EQ(designs.size(), 4u);
    EXPECT_TRUE(designs[0].completed);
    // Failed designs follow in catalogue order, each with the run's own words.
    EXPECT_EQ(toUtf8(*designs[1].variant), "1-a-2");
    EXPECT_FALSE(designs[1].completed);
    // value() throws when there is no message, which fails the test here instead of reading an
    // empty optional. Only the offending part is searched for, so the rest of the wording may
    // change.
    EXPECT_NE(designs[1].message.value().find(U"«a»"), Text::npos);  // the conversion error
    // With an unreadable variant there is no structure to describe, hence no formula and no gears.
    // The 4x3 design below failed later, at the ratio limit, and so keeps its formula.
    EXPECT_EQ(designs[1].formula, Text());
    EXPECT_EQ(designs[1].gears, 0);
    EXPECT_FALSE(designs[2].variant);
    EXPECT_EQ(toUtf8(designs[2].message.value()),
              "В каталоге нет структурных вариантов для 2 групп разложения «3x4».");
    EXPECT_EQ(designs[3].message, RatioLimitError);
    EXPECT_EQ(designs[3].formula, U"12 = 4(1)·3(4)");
}

TEST(Explorer, ADecompositionOfAnotherNumberOfSpeedsCannotBeBuilt)
{
    // 2x2x2 as 1-2-3 would run as an eight-speed gearbox, all within the ratio limit.
    const ExploreRequest request{U"1450", U"100", U"12", Universal, {{U"2x2x2", {U"1-2-3"}}, {U"3x2x2", {U"1-3-2"}}}};
    // The wrong decomposition is listed first in the request and must still end up second, because
    // failing ranks it behind the completed design.
    const std::vector<ExploredDesign> designs = exploreVariants(request);
    ASSERT_EQ(designs.size(), 2u);
    EXPECT_EQ(toUtf8(designs[0].decomposition), "3x2x2");
    const ExploredDesign& wrong = designs[1];
    EXPECT_FALSE(wrong.completed);
    EXPECT_EQ(rankGroupOf(wrong), RankGroup::Failed);
    EXPECT_EQ(toUtf8(wrong.message.value()), "Ошибка! Разложение «2x2x2» даёт 8 скоростей, а не 12!");
    // The formula leads with the product of the groups, 2 · 2 · 2 = 8, and not with the 12 speeds
    // asked for, so the row shows the mismatch by itself.
    EXPECT_EQ(wrong.formula, U"8 = 2(1)·2(2)·2(4)");
    EXPECT_FALSE(wrong.worstDeviationPercent);
}

TEST(Explorer, AnEmptyDecompositionHasNoFormula)
{
    const std::vector<ExploredDesign> designs = exploreVariants({U"1450", U"100", U"12", Universal, {{U"", {U"1"}}}});
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_FALSE(designs[0].completed);
    // Only the presence of a message is checked, not its words.
    EXPECT_TRUE(designs[0].message);
    EXPECT_EQ(designs[0].formula, Text());
    EXPECT_FALSE(designs[0].fan);
}

// A bad speed comes back as the message of each design; exploreVariants does not throw for it.
TEST(Explorer, AnUnreadableSpeedFailsEveryDesignWithCalculatesMessage)
{
    for (const ExploredDesign& d : exploreVariants(twelveSpeeds(U"abc")))
        EXPECT_EQ(d.message, SpeedInputError);
}

TEST(Explorer, TakesAPointInASpeedForTheComma)
{
    const std::vector<ExploredDesign> designs = exploreVariants(twelveSpeeds(U"1450.0", U"100.0"));
    // Both spellings give the same numbers, so the deviations are compared exactly, without a
    // tolerance.
    EXPECT_EQ(designs[0].worstDeviationPercent, twelveSpeedDesigns()[0].worstDeviationPercent);
}

TEST(Explorer, MarksADesignCompletedWithASumOutsideTheTolerance)
{
    // At 1,06 and 9 steps the group of 4 pairs with the characteristic 5 fits no sum exactly.
    const std::vector<ExploredDesign> designs =
        exploreVariants({U"1450", U"858", U"20", U"1,06 - вспомогательное", {{U"5x4", {U"1-2"}}}});
    ASSERT_EQ(designs.size(), 1u);
    // A sum outside the tolerance is a warning and not a failure: the design stays completed with
    // no more than an asterisk in its cell, and the note names the sum that was taken.
    EXPECT_TRUE(designs[0].completed);
    ASSERT_EQ(designs[0].warnings.size(), 1u);
    EXPECT_EQ(designs[0].toothSums.back(), 177);
    const auto cells = explorerCells(designs[0], 1);
    EXPECT_EQ(toUtf8(cells[ExCompleted]), "да*");
    EXPECT_NE(cells[ExNote].find(U"взята сумма 177"), Text::npos);
}

struct FanCase {
    const char* name;
    const char32_t* decomposition;
    const char32_t* variant;
    const char32_t* formula;
    bool fan;
    friend void PrintTo(const FanCase& c, std::ostream* os) { *os << c.name; }
};

class Structure : public ::testing::TestWithParam<FanCase> {};

// Characteristics follow the order numbers of the variant: the group numbered 1 gets 1, and each
// later one the product of the pair counts numbered before it. For 3x2x2 as 3-2-1 the last group
// gets 1, the middle one 2 and the first 2 · 2 = 4, so they fall and the design is not fan-like.
TEST_P(Structure, GivesTheFormulaAndWhetherItIsFanLike)
{
    const FanCase& c = GetParam();
    const std::vector<ExploredDesign> designs =
        exploreVariants({U"1450", U"100", U"12", Universal, {{c.decomposition, {c.variant}}}});
    // Whether the design completed is left unchecked on purpose: "4" and 2x1x2 give 4 speeds
    // instead of 12, yet their formula and fan flag must still be there.
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(toUtf8(designs[0].formula), toUtf8(c.formula));
    EXPECT_EQ(designs[0].fan, c.fan);
}

INSTANTIATE_TEST_SUITE_P(
    Explorer, Structure,
    ::testing::Values(FanCase{"Rising", U"3x2x2", U"1-2-3", U"12 = 3(1)·2(3)·2(6)", true},
                      FanCase{"Falling", U"3x2x2", U"3-2-1", U"12 = 3(4)·2(2)·2(1)", false},
                      FanCase{"OneGroup", U"4", U"1", U"4 = 4(1)", true},
                      // A single pair adds no step: equal neighbours still count as rising.
                      FanCase{"EqualNeighbours", U"2x1x2", U"1-2-3", U"4 = 2(1)·1(2)·2(2)", true},
                      FanCase{"EqualOrderNumbers", U"3x2x2", U"1-1-2", U"12 = 3(1)·2(1)·2(6)", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Makes a design with just the values that the ranking tests vary; the other fields keep their
// defaults. The twelve-speed sweep cannot serve here, as its designs all have 14 gears and none
// stays within the limit.
ExploredDesign ranked(int sweepIndex, bool completed, bool within, int gears, std::optional<Extended> worst)
{
    ExploredDesign d;
    d.sweepIndex = sweepIndex;
    d.completed = completed;
    d.withinLimit = within;
    d.gears = gears;
    d.worstDeviationPercent = worst;
    return d;
}

TEST(Explorer, RanksWithinTheLimitThenBeyondThenFailedByGearsThenDeviation)
{
    std::vector<ExploredDesign> designs = {
        ranked(0, false, false, 10, std::nullopt),  // failed: last, in catalogue order
        ranked(1, true, false, 12, 1.0L),           // beyond the limit
        ranked(2, true, true, 16, 0.5L),            // within, but more gears
        ranked(3, true, true, 14, 2.0L),
        ranked(4, true, true, 14, 1.5L),
        ranked(5, false, false, 14, std::nullopt),
        ranked(6, true, true, 14, 1.5L),   // ties with 4: catalogue order
        ranked(7, true, false, 12, 0.7L),
        ranked(8, true, false, 12, std::nullopt),  // speeds not multiplied out: last of its gears
        ranked(9, true, false, 10, 9.0L),
    };
    // Gears count before the deviation within a group: design 3 with 14 gears and 2,0 % beats
    // design 2 with 16 gears and 0,5 %, and design 9 with 10 gears leads those beyond the limit in
    // spite of its 9,0 %. Failed designs ignore gears, so 0 and 5 simply keep their order.
    rankDesigns(designs);
    std::vector<int> order;
    for (const ExploredDesign& d : designs)
        order.push_back(d.sweepIndex);
    EXPECT_EQ(order, (std::vector<int>{4, 6, 3, 2, 9, 7, 1, 8, 0, 5}));
}

// --- The sweep with the synthesis --------------------------------------------

ExploreRequest synthesising(ExploreRequest request, SynthesisSettings settings = {})
{
    // Setting this optional is what switches the synthesis on, even with default settings. The
    // request was taken by value, so the caller's own stays without it.
    request.synthesis = settings;
    return request;
}

const std::vector<ExploredDesign>& synthesisedTwelveSpeedDesigns()
{
    // Cached like the plain sweep and likewise read-only, but ordered by what the synthesis built.
    // A position here and the same position in the plain sweep are different designs, so match
    // them by sweepIndex.
    static const std::vector<ExploredDesign> designs = exploreVariants(synthesising(twelveSpeeds()));
    return designs;
}

TEST(ExplorerSynthesis, IsLeftOutUnlessAskedFor)
{
    for (const ExploredDesign& d : twelveSpeedDesigns())
        EXPECT_FALSE(d.synthesis);
}

TEST(ExplorerSynthesis, SynthesisesEveryDesignAndBuildsTheFirstWithinTheLimit)
{
    const std::vector<ExploredDesign>& designs = synthesisedTwelveSpeedDesigns();
    ASSERT_EQ(designs.size(), std::size(TwelveSpeedRanking));
    for (const ExploredDesign& d : designs)
        ASSERT_TRUE(d.synthesis) << d.sweepIndex;
    // The targets are 100, 125 … 1250 from the requested 100. 3x2x2 as 2-1-3,
    // split 1, 5, 6, constant pair 59/57, sums 112, 88, 93: its worst speed
    // is number 9, 1450·59/57·62/50·22/66·47/46 = 633,85 against 630.
    const ExploredDesign& first = designs[0];
    EXPECT_EQ(synthesisRankGroupOf(first), SynthesisRankGroup::BuiltWithinLimit);
    EXPECT_EQ(toUtf8(first.decomposition), "3x2x2");
    EXPECT_EQ(toUtf8(*first.variant), "2-1-3");
    EXPECT_EQ(toUtf8(deviationText(*first.synthesis->worstDeviationPercent)), "0,61");
    // The total includes the constant pair, 59 + 57 = 116, besides the three groups: 116 + 112 +
    // 88 + 93 = 409.
    EXPECT_EQ(first.synthesis->totalSum, 116 + 112 + 88 + 93);
    EXPECT_FALSE(first.synthesis->message);
}

// Checks the order by comparing neighbours, key by key: rank group, deviation, tooth sum,
// sweepIndex. A strictly smaller key settles the pair and the loop moves on; only a tie lets the
// next key be looked at.
TEST(ExplorerSynthesis, RanksByWhatTheSynthesisBuiltOverTheWholeList)
{
    const std::vector<ExploredDesign>& designs = synthesisedTwelveSpeedDesigns();
    for (std::size_t k = 1; k < designs.size(); ++k) {
        const ExploredDesign& a = designs[k - 1];
        const ExploredDesign& b = designs[k];
        const SynthesisRankGroup ga = synthesisRankGroupOf(a), gb = synthesisRankGroupOf(b);
        // Relies on the enumerators standing from best to worst, so a new rank group has to be
        // placed by its rank.
        ASSERT_LE(ga, gb) << "rank " << k;
        if (ga != gb)
            continue;
        // Must come before the dereferences below: a design that was not built has no deviation or
        // sum, and sweepIndex alone orders it.
        if (ga == SynthesisRankGroup::NotBuilt) {
            EXPECT_LT(a.sweepIndex, b.sweepIndex) << "rank " << k;
            continue;
        }
        const Extended da = *a.synthesis->worstDeviationPercent, db = *b.synthesis->worstDeviationPercent;
        ASSERT_LE(da, db) << "rank " << k;
        if (da < db)
            continue;
        // The tooth sum breaks ties only within the limit. Beyond it, equal deviations go straight
        // to sweepIndex, whatever the sums are.
        if (ga == SynthesisRankGroup::BuiltWithinLimit) {
            ASSERT_LE(*a.synthesis->totalSum, *b.synthesis->totalSum) << "rank " << k;
            if (*a.synthesis->totalSum < *b.synthesis->totalSum)
                continue;
        }
        EXPECT_LT(a.sweepIndex, b.sweepIndex) << "rank " << k;
    }
}

TEST(ExplorerSynthesis, BuildsTheFanThatCalculateRefusesWithinTheLimit)
{
    const std::vector<ExploredDesign>& designs = synthesisedTwelveSpeedDesigns();
    // Looked up by structure and not by position, so that changes elsewhere in the ranking do not
    // break this test.
    const auto fan = std::find_if(designs.begin(), designs.end(), [](const ExploredDesign& d) {
        return d.decomposition == U"3x2x2" && d.variant == U"1-2-3";
    });
    ASSERT_NE(fan, designs.end());
    EXPECT_FALSE(fan->completed);
    EXPECT_EQ(fan->message, RatioLimitError);
    EXPECT_EQ(synthesisRankGroupOf(*fan), SynthesisRankGroup::BuiltWithinLimit);
    // As the synthesis of the design on its own gives it: 0, 6, 6 with the
    // constant pair 54/53 and sums 71, 112, 113 (the first group's triple
    // block 36, 40, 44 keeps the gap of 4), speed 10 at
    // 1450·54/53·36/35·38/74·57/56 = 794,25 against 800.
    EXPECT_EQ(toUtf8(deviationText(*fan->synthesis->worstDeviationPercent)), "0,72");
    // The constant pair adds 54 + 53 = 107, which brings the total to 403, the third cell below.
    // Speed 10 falls short of 800 by 5,75, and the 0,72 % is again shown without a sign.
    EXPECT_EQ(fan->synthesis->totalSum, 107 + 71 + 112 + 113);
    EXPECT_EQ(explorerSynthesisCells(*fan), (std::array<Text, ExplorerSynthesisColumnCount>{U"0,72", U"да", U"403", U"589,75"}));
}

TEST(ExplorerSynthesis, LeavesWhatCalculateMadeOfEachDesignAsItWas)
{
    for (const ExploredDesign& d : synthesisedTwelveSpeedDesigns()) {
        // The two sweeps are ranked by different rules, so each design is paired with its plain
        // counterpart by sweepIndex.
        const auto plain = std::find_if(twelveSpeedDesigns().begin(), twelveSpeedDesigns().end(),
                                        [&](const ExploredDesign& p) { return p.sweepIndex == d.sweepIndex; });
        ASSERT_NE(plain, twelveSpeedDesigns().end());
        EXPECT_EQ(d.completed, plain->completed);
        EXPECT_EQ(d.message, plain->message);
        EXPECT_EQ(d.toothSums, plain->toothSums);
        EXPECT_EQ(d.worstDeviationPercent, plain->worstDeviationPercent);
        EXPECT_EQ(d.withinLimit, plain->withinLimit);
    }
}

TEST(ExplorerSynthesis, ADesignItCannotBuildCarriesTheReason)
{
    SynthesisSettings split;
    // Reduction steps per group, 0 + 6 + 6 = 12 for the way from 1450 to 100. Three entries fit
    // 3x2x2 but not the two groups of 4x3, which provokes the last reason below.
    split.split = std::vector<int>{0, 6, 6};
    const std::vector<ExploredDesign> designs = exploreVariants(synthesising(
        {U"1450", U"100", U"12", Universal,
         {{U"3x2x2", {U"1-a-2", U"1-2-3"}}, {U"3x4", {}}, {U"4x3", {U"1-2"}}}},
        split));
    ASSERT_EQ(designs.size(), 4u);
    // The only design that can be built is second in the request, sweepIndex 1, and must move
    // ahead of the unreadable variant before it.
    EXPECT_EQ(toUtf8(*designs[0].variant), "1-2-3");
    EXPECT_TRUE(designs[0].synthesis->built());
    // Then catalogue order: two that never reached the tooth numbers, one
    // whose structure has two groups for the three reductions given.
    const int sweepIndices[] = {0, 2, 3};
    const std::string reasons[] = {toUtf8(SynthesisWithoutTeeth), toUtf8(SynthesisWithoutTeeth),
                                   "Распределение редукции «0, 6, 6» дано для групп: 3, а в структуре их 2."};
    // Starts at 1 to skip the built design, hence the k - 1 into the two arrays of expectations.
    for (std::size_t k = 1; k < designs.size(); ++k) {
        const ExploredSynthesis& s = designs[k].synthesis.value();
        EXPECT_EQ(designs[k].sweepIndex, sweepIndices[k - 1]);
        EXPECT_EQ(toUtf8(s.message.value_or(U"")), reasons[k - 1]);
        // A failed synthesis leaves its figures empty instead of zero, and the cells show that as
        // dashes.
        EXPECT_FALSE(s.worstDeviationPercent);
        EXPECT_FALSE(s.totalSum);
        EXPECT_FALSE(s.withinLimit);
        EXPECT_EQ(explorerSynthesisCells(designs[k]),
                  (std::array<Text, ExplorerSynthesisColumnCount>{U"—", U"—", U"—", U"—"}));
    }
    // The leading 4 is the place in the ranked list counted from 1, not the sweepIndex, which is 3
    // for this design.
    EXPECT_EQ(synthesisNotBuiltLines(designs).back(),
              U"4  4x3 / 1-2: Распределение редукции «0, 6, 6» дано для групп: 3, а в структуре их 2.");
}

// Designs explored one at a time, each on its own, then ranked are the sweep itself.
TEST(Explorer, ExploresEachDesignOnItsOwnAsTheSweepDoes)
{
    SynthesisSettings split;
    split.split = std::vector<int>{0, 6, 6};
    // Covers a plain sweep, one with the synthesis, and one whose designs fail in different ways,
    // since a failure must also come out the same when a design is explored alone.
    const ExploreRequest requests[] = {
        twelveSpeeds(), synthesising(twelveSpeeds()),
        synthesising({U"1450",
                      U"100",
                      U"12",
                      Universal,
                      {{U"3x2x2", {U"1-a-2", U"1-2-3"}}, {U"3x4", {}}, {U"4x3", {U"1-2"}}}},
                     split)};
    for (const ExploreRequest& request : requests) {
        const std::vector<ExploredDesign> swept = exploreVariants(request);
        ASSERT_EQ(exploreDesignCount(request), swept.size());
        // exploreDesign takes the place in the catalogue and the sweep is already ranked, so
        // sweepIndex is passed and not the loop position. The comparison is of whole designs,
        // messages included.
        for (const ExploredDesign& d : swept)
            EXPECT_EQ(exploreDesign(request, static_cast<std::size_t>(d.sweepIndex)), d) << d.sweepIndex;
        std::vector<ExploredDesign> alone;
        for (std::size_t i = 0; i < swept.size(); ++i)
            alone.push_back(exploreDesign(request, i));
        // The designs were collected in catalogue order, so equality with the sweep depends on
        // this call, which has to rank by the rules that suit the request.
        rankExplored(request, alone);
        EXPECT_EQ(alone, swept);
        // Valid indices run from 0 to the count less one; the first one past the end must throw
        // and not return an empty design.
        EXPECT_THROW(exploreDesign(request, swept.size()), std::out_of_range);
    }
}

// Makes a design with a chosen synthesis result. Without a deviation it counts as not built: it
// gets a message, and the values of within and totalSum are ignored.
ExploredDesign synthesised(int sweepIndex, bool completed, std::optional<Extended> worst, bool within, int totalSum)
{
    // Calculate's side is filled in from completed alone, so tests can set it against the
    // synthesis result and show that it has no say in the order.
    ExploredDesign d =
        ranked(sweepIndex, completed, completed, 14, completed ? std::optional<Extended>(1) : std::nullopt);
    ExploredSynthesis s;
    if (worst) {
        s.worstDeviationPercent = worst;
        s.withinLimit = within;
        s.totalSum = totalSum;
    } else {
        s.message = Text(U"нет");
    }
    d.synthesis = s;
    return d;
}

TEST(ExplorerSynthesis, RanksWithinTheLimitThenBeyondThenNotBuiltWhateverCalculateMade)
{
    std::vector<ExploredDesign> designs = {
        synthesised(0, true, std::nullopt, false, 0),  // not built: last, in catalogue order
        synthesised(1, false, 3.0L, false, 200),       // beyond the limit
        synthesised(2, false, 0.5L, true, 400),        // within, refused by Calculate
        synthesised(9, true, 0.5L, true, 300),         // same deviation, smaller sum
        synthesised(3, true, 0.5L, true, 300),         // ties with 9 in everything: catalogue order
        synthesised(4, true, 0.4L, true, 500),         // the smallest deviation comes before any sum
        synthesised(8, false, std::nullopt, false, 0),
        synthesised(7, true, 3.0L, false, 100),  // ties with 1 in deviation: the sum does not count here
        synthesised(5, true, 2.5L, false, 900),
        synthesised(6, true, std::nullopt, false, 0),
    };
    // Design 4 leads with 0,4 % despite its sum of 500; at 0,5 % the sum 300 comes before 400.
    // Design 9 is listed before 3 and 8 before 6 and 7, so a sort that merely kept the given order
    // for ties would fail: sweepIndex itself has to be compared.
    rankSynthesisedDesigns(designs);
    std::vector<int> order;
    for (const ExploredDesign& d : designs)
        order.push_back(d.sweepIndex);
    EXPECT_EQ(order, (std::vector<int>{4, 3, 9, 2, 5, 1, 7, 0, 6, 8}));
}

struct MissingCase {
    const char* name;
    const char32_t* in;
    const char32_t* min;
    // Whether the number of speeds and the ratio have been chosen; the two speeds are passed as
    // typed text instead.
    bool speeds, ratio;
    const char* message;  // nullptr when nothing is missing
    friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }
};

class MissingInputs : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingInputs, AreNamedInOneMessage)
{
    const MissingCase& c = GetParam();
    // Missing inputs are gathered into one message in a fixed order, and a text of blanks counts
    // as missing. Text that is there but unreadable, or a speed of zero, gives the input error
    // instead, and a decimal point is accepted.
    const auto problem = exploreInputsProblem(c.in, c.min, c.speeds, c.ratio);
    if (c.message)
        EXPECT_EQ(toUtf8(problem.value_or(U"")), c.message);
    else
        EXPECT_FALSE(problem);
}

INSTANTIATE_TEST_SUITE_P(
    Explorer, MissingInputs,
    ::testing::Values(
        MissingCase{"All", U"", U"", false, false,
                    "Ошибка! Для подбора варианта укажите: частоту вращения на входе, минимальную частоту вращения "
                    "на выходе, число скоростей, показатель геометрической прогрессии!"},
        MissingCase{"Ratio", U"1450", U"100", true, false,
                    "Ошибка! Для подбора варианта укажите: показатель геометрической прогрессии!"},
        MissingCase{"BlankMinimum", U"1450", U"  ", true, true,
                    "Ошибка! Для подбора варианта укажите: минимальную частоту вращения на выходе!"},
        MissingCase{"UnreadableSpeed", U"abc", U"100", true, true, "Ошибка ввода частоты вращения!"},
        MissingCase{"ZeroSpeed", U"1450", U"0", true, true, "Ошибка ввода частоты вращения!"},
        MissingCase{"PointForComma", U"1450.5", U"31.5", true, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });


// Adds a sizing result to a built design. The tooth sum is 300 throughout, so it cannot decide the
// order; a design that was built but given no total gets a sizing message in its place.
ExploredDesign sized(int sweepIndex, std::optional<Extended> worst, bool within, std::optional<Extended> total)
{
    ExploredDesign d = synthesised(sweepIndex, true, worst, within, 300);
    if (total)
        d.synthesis->totalCentreDistance = total;
    else if (worst)
        d.synthesis->sizingMessage = Text(U"Группа 1 (валы II-III): нужен модуль 21 мм");
    return d;
}

TEST(ExplorerSizing, RanksSizedWithinTheLimitThenBeyondByTheTotalThenNotSizedThenNotBuilt)
{
    std::vector<ExploredDesign> designs = {
        sized(0, std::nullopt, false, std::nullopt),  // not built: last
        sized(1, 0.5L, true, std::nullopt),           // built, not sized: after every sized one
        sized(2, 0.9L, true, 600),
        sized(3, 0.5L, true, 600.25L),                // a quarter of a millimetre more than 2
        sized(4, 3.0L, false, 400),                   // the smallest box, beyond the limit
        sized(5, 0.4L, true, 600),                    // ties with 2 in the total: the smaller deviation
        sized(6, 2.5L, false, 450),
        sized(7, 0.6L, true, 599.75L),                // a quarter less than 2
        sized(8, 4.0L, false, std::nullopt),          // beyond the limit and not sized: with 1, by deviation
    };
    // The total is compared without rounding: 599,75 comes before 600 and 600,25 after it, and the
    // tie at 600 goes to the smaller deviation. Designs 4 and 6 have smaller boxes but lie beyond
    // the limit, so they follow. Among the designs without a size the limit no longer separates
    // groups: 1 and 8 go by deviation.
    rankByCentreDistances(designs);
    std::vector<int> order;
    for (const ExploredDesign& d : designs)
        order.push_back(d.sweepIndex);
    EXPECT_EQ(order, (std::vector<int>{7, 5, 2, 3, 4, 6, 1, 8, 0}));
}

TEST(ExplorerSizing, SizesWhatTheSynthesisBuiltAndRanksByTheObjective)
{
    const std::vector<ExploreCandidate> candidates = {{U"3x2x2", {U"1-3-2", U"2-3-1"}}, {U"4x3", {U"2-1"}}};
    ExploreRequest request(U"1450", U"100", U"12", U"1,26 - универсальные", candidates, SynthesisSettings{});
    const std::vector<ExploredDesign> byDeviation = exploreVariants(request);
    // Only the objective changes between the two runs, so a different order can come from nothing
    // else. The first run used the default, which ranks by deviation.
    request.objective = ExploreObjective::CentreDistances;
    const std::vector<ExploredDesign> bySize = exploreVariants(request);
    std::vector<std::pair<int, Extended>> totals;
    for (const ExploredDesign& d : bySize)
        totals.emplace_back(d.sweepIndex, d.synthesis->totalCentreDistance.value_or(-1));
    // The sums of m·S/2 of each design's groups and constant pair.
    EXPECT_EQ(totals, (std::vector<std::pair<int, Extended>>{{2, 454.5L}, {1, 559.25L}, {0, 589.25L}}));
    std::vector<int> order;
    for (const ExploredDesign& d : byDeviation)
        order.push_back(d.sweepIndex);
    // By deviation 4x3, number 2, is last, while by size its 454,5 mm put it first; the sample is
    // chosen so that the two objectives disagree.
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2}));
}

}  // namespace
}  // namespace mirtal
