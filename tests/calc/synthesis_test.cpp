/*
 * Follows a gearbox synthesis from the standard ratio series, through the problem taken from a
 * calculated run, to the split of the reduction, the teeth and the resulting speeds. Most tests
 * pass a problem and settings to synthesize and read the Synthesis it returns. A refusal is
 * reported in its message with built() false, so tests assert built() before they use groups or
 * speeds. The tests share no mutable state and can run in any order.
 */
#include "calc/preferred.h"
#include "calc/synthesis.h"
#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "platform/convert.h"
#include "synthesisproblems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <tuple>
#include <vector>

namespace mirtal {
namespace {

// --- The standard series -------------------------------------------------

struct R40Case {
    // Forty indexes make one decade and index 0 stands for 1, so 82 = 2·40 + 2 is 1,12·100 and -38
    // = -40 + 2 is 1,12/10.
    int index;
    Extended value;
};

class R40Values : public ::testing::TestWithParam<R40Case> {};

TEST_P(R40Values, AreTheTableTimesPowersOfTen)
{
    // The comparison is exact: the scaled table value must be the same Extended number as the
    // decimal literal, with no rounding left over.
    EXPECT_EQ(r40Value(GetParam().index), GetParam().value);
    EXPECT_EQ(nearestR40Index(GetParam().value), GetParam().index);
}

// Indexes -80 and 240 are the two ends of the range, 0,01 and 10^6.
INSTANTIATE_TEST_SUITE_P(Series, R40Values,
                         ::testing::Values(R40Case{0, 1}, R40Case{1, 1.06L}, R40Case{39, 9.5L}, R40Case{40, 10},
                                           R40Case{78, 90}, R40Case{82, 112}, R40Case{113, 670},
                                           R40Case{-1, 0.95L}, R40Case{-38, 0.112L}, R40Case{-80, 0.01L},
                                           R40Case{240, 1e6L}));

TEST(R40Series, TheNearestValueGoesByRatioAndTheLowerWinsATie)
{
    EXPECT_EQ(nearestR40Index(90.5569L), 78);  // 90, not 95
    EXPECT_EQ(nearestR40Index(1150.79L), 123);  // 1180: nearer than 1120 by ratio, not by difference
    // Between 100 and 106 the geometric mean 102,956 divides the two.
    EXPECT_EQ(nearestR40Index(102.95L), 80);
    EXPECT_EQ(nearestR40Index(102.96L), 81);
    // Exactly midway the lower wins, whatever the last digit of the logarithms.
    for (const auto& [lower, upper, index] : {std::tuple{100.0L, 106.0L, 80}, std::tuple{10000.0L, 10600.0L, 160},
                                              std::tuple{200.0L, 212.0L, 92}, std::tuple{90.0L, 95.0L, 78}}) {
        // The root is rounded, so it may fall slightly to either side of the true middle. The tie
        // margin must absorb that and still send a value one part in 10^9 higher to the upper
        // neighbour, as the next check demands.
        const Extended midway = std::sqrt(lower * upper);
        EXPECT_EQ(nearestR40Index(midway), index) << static_cast<double>(midway);
        EXPECT_EQ(nearestR40Index(midway * (1 + 1e-9L)), index + 1) << static_cast<double>(midway);
    }
}

TEST(R40Series, GivesNoStandardValueOutsideItsRange)
{
    // Values just past an end are not pulled back to it, and those without a usable logarithm give
    // an empty result too, instead of an arbitrary index.
    for (const Extended value : {0.0099L, 1.01e6L, 0.0L, -5.0L, std::numeric_limits<Extended>::quiet_NaN(),
                                 std::numeric_limits<Extended>::infinity()})
        EXPECT_FALSE(nearestR40Index(value)) << static_cast<double>(value);
}

struct RatioCase {
    const char* name;
    Extended item;
    // Empty means that the ratio stands for no whole number of steps from 1 to 12.
    std::optional<int> steps;
    friend void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.name; }
};

class StandardRatios : public ::testing::TestWithParam<RatioCase> {};

// The item 1,56 is a case of its own: it lies 1,57 % below 10^(8/40) = 1,5849, outside the 0,5 %,
// yet counts as eight steps, while 1,565 is refused.
TEST_P(StandardRatios, StandForAWholeNumberOfR40Steps) { EXPECT_EQ(standardRatioSteps(GetParam().item), GetParam().steps); }

// 10^(k/40) for k = 1 … 12 is 1,0593 1,1220 1,1885 1,2589 1,3335 1,4125
// 1,4962 1,5849 1,6788 1,7783 1,8836 1,9953; a ratio within 0,5 % of one
// stands for it. 10^(4/40)·1,005 = 1,26522 and ·0,995 = 1,25263.
INSTANTIATE_TEST_SUITE_P(
    Ratios, StandardRatios,
    ::testing::Values(RatioCase{"Item106", 1.06L, 1}, RatioCase{"Item112", 1.12L, 2}, RatioCase{"R119", 1.19L, 3},
                      RatioCase{"Item126", 1.26L, 4}, RatioCase{"R133", 1.33L, 5}, RatioCase{"Item141", 1.41L, 6},
                      RatioCase{"R150", 1.50L, 7}, RatioCase{"Item156StandsFor158", 1.56L, 8},
                      RatioCase{"R158", 1.58L, 8}, RatioCase{"R168", 1.68L, 9}, RatioCase{"Item178", 1.78L, 10},
                      RatioCase{"R188", 1.88L, 11}, RatioCase{"R200", 2.0L, 12},
                      RatioCase{"JustInsideAbove", 1.2652L, 4}, RatioCase{"JustOutsideAbove", 1.2653L, std::nullopt},
                      RatioCase{"JustInsideBelow", 1.2527L, 4}, RatioCase{"JustOutsideBelow", 1.2526L, std::nullopt},
                      RatioCase{"Between112And119", 1.15L, std::nullopt}, RatioCase{"R110", 1.10L, std::nullopt},
                      RatioCase{"NearTheItem156ButNotIt", 1.565L, std::nullopt},
                      RatioCase{"BeyondTwelveSteps", 2.02L, std::nullopt}, RatioCase{"One", 1.0L, std::nullopt},
                      RatioCase{"Zero", 0.0L, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StandardRatios, AnotherRatioIsRefusedNamingTheNearestStandardOne)
{
    SynthesisProblem problem = workedExample();
    problem.ratio = 1.10L;
    const Synthesis s = synthesize(problem, {});
    ASSERT_FALSE(s.built());
    // 1,10 / 1,1220 - 1 = -1,96 %; 1,10 / 1,0593 - 1 = +3,84 %.
    EXPECT_EQ(*s.message, U"Показатель прогрессии 1,10 не является стандартным: ближайший стандартный 1,12 "
                          U"(10^(2/40) = 1,1220) отличается от него на 1,96 %, а допускается не больше 0,5 %.");
}

TEST(StandardRatio, MakesTheTextbookCubeAndSixthPowerHold)
{
    // Four steps give 10^0,1 = 1,2589, whose cube is 1,9953 and whose power -6 is 0,2512, both
    // just inside the limits 2 and 1/4. The rounded 1,26 has the cube 2,0004 and misses.
    EXPECT_LE(std::pow(standardRatio(4), 3), 2.0L);
    EXPECT_GE(std::pow(standardRatio(4), -6), 0.25L);
    EXPECT_GT(std::pow(1.26L, 3), 2.0L);  // why the item's own ratio cannot be used
}

// --- The problem of a run ------------------------------------------------

RunRequest workedRequest(const Text& variant)
{
    return {U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"), variant};
}

void expectSameProblem(const SynthesisProblem& got, const SynthesisProblem& expected)
{
    EXPECT_EQ(got.inputSpeed, expected.inputSpeed);
    EXPECT_EQ(got.minSpeed, expected.minSpeed);
    EXPECT_EQ(got.ratio, expected.ratio);
    // This assertion protects the indexing below, but it returns from this helper only: the
    // calling test goes on, with runSplit left uncompared.
    ASSERT_EQ(got.groups.size(), expected.groups.size());
    for (std::size_t i = 0; i < got.groups.size(); ++i) {
        EXPECT_EQ(got.groups[i].pairs, expected.groups[i].pairs) << i;
        EXPECT_EQ(got.groups[i].characteristic, expected.groups[i].characteristic) << i;
    }
    EXPECT_EQ(got.runSplit, expected.runSplit);
}

TEST(SynthesisProblemOfARun, IsTheRequestedSpeedsAndTheStructureOfTheCompletedRun)
{
    const Design result = calculate(workedRequest(U"1-3-2"));
    // A completed run is required here; the next test covers a run that stopped at the teeth.
    ASSERT_TRUE(result.completed);
    const auto problem = synthesisProblem(result);
    ASSERT_TRUE(problem);
    expectSameProblem(*problem, workedExample());
    EXPECT_EQ(problem->minSpeed, 100);  // the request's, not the series' 90,56
}

TEST(SynthesisProblemOfARun, IsPosedAlsoWhenTheRunsOwnToothFitFailed)
{
    const Design result = calculate(workedRequest(U"1-2-3"));
    ASSERT_FALSE(result.completed);
    // The message is checked so that the run is known to have failed at the ratio limit and not
    // earlier, where no problem could be posed.
    ASSERT_EQ(result.message, RatioLimitError);
    const auto problem = synthesisProblem(result);
    ASSERT_TRUE(problem);
    expectSameProblem(*problem, problemOf(1450, 100, 1.26L, U"3x2x2", U"1-2-3"));
    // The same structure can be built here because the synthesis works with 10^(4/40) in place of
    // the item's 1,26.
    EXPECT_TRUE(synthesize(*problem, {}).built());
}

TEST(SynthesisProblemOfARun, IsNotPosedByARunThatEndedBeforeTheTeeth)
{
    // The first request fails on a speed that is not a number, the second on a missing number of
    // speeds.
    for (const RunRequest& request : {RunRequest{U"abc", U"100", Text(U"12"), Text(U"1,26"), Text(U"3x2x2"), Text(U"1-3-2")},
                                      RunRequest{U"1450", U"100", std::nullopt, Text(U"1,26"), Text(U"3x2x2"), Text(U"1-3-2")}}) {
        EXPECT_FALSE(synthesisProblem(calculate(request)));
    }
}

// --- Splits --------------------------------------------------------------

TEST(SynthesisSplit, DefaultReducesLateWithoutAGroupThatOnlySpeedsUp)
{
    const Synthesis s = synthesize(workedExample(), {});
    ASSERT_TRUE(s.built());
    // Group 1 (characteristic 1) may take -1..6, group 2 (6) 3..6, group 3 (3) 0..6.
    EXPECT_EQ(s.defaultSplit, (std::vector<int>{0, 6, 6}));
    // With no split in the settings the default one is used.
    EXPECT_EQ(s.split, s.defaultSplit);
    // The reductions must sum to 12. For group 2 at 3, 4, 5 and 6 the other two share 9, 8, 7 and
    // 6 steps with at most 6 each, in 4, 5, 6 and 7 ways: 22 together. A -1 in group 1 would leave
    // 13 to the others and cannot occur.
    EXPECT_EQ(s.splits.size(), 22u);
    EXPECT_EQ(s.splits.front(), (std::vector<int>{0, 6, 6}));
    EXPECT_EQ(s.splits.back(), (std::vector<int>{6, 6, 0}));
    // The order is lexicographic, so the splits that reduce least in the first group come first,
    // and here the default is the front one.
    EXPECT_TRUE(std::is_sorted(s.splits.begin(), s.splits.end()));
    for (const std::vector<int>& split : s.splits)
        EXPECT_EQ(std::accumulate(split.begin(), split.end(), 0), 12);
    EXPECT_TRUE(s.runSplitFeasible);  // Calculate's 5, 4, 3
    EXPECT_NE(std::find(s.splits.begin(), s.splits.end(), std::vector<int>{5, 4, 3}), s.splits.end());
}

TEST(SynthesisSplit, FallsBackToANegativeReductionOnlyWhenNoneIsWithout)
{
    // 1000 -> 710 is one step of 1,41 (ln(1000/710)/ln 10^(6/40) = 0,99). A
    // pair may speed up two steps, so group 3 (characteristic 4) reduces at
    // least 2: without a negative reduction elsewhere one step cannot be reached.
    const SynthesisProblem problem = problemOf(1000, 710, 1.41L, U"2x2x2", U"1-2-3");
    const Synthesis s = synthesize(problem, {});
    ASSERT_EQ(s.reductionSteps, 1);
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    // At 1,41 the groups span 1, 2 and 4 steps and may speed up 2, so they reduce at least -1, 0
    // and 2. These minimums already sum to the one step needed, which leaves no other split.
    EXPECT_EQ(s.defaultSplit, (std::vector<int>{-1, 0, 2}));
    EXPECT_EQ(s.defaultSplit, s.splits.front());
}

TEST(SynthesisSplit, BuildsTheFanStructureThatTheItemsOwnRatioRefuses)
{
    // 3(1)·2(3)·2(6): the last group spans 6 steps, from 1/4 up to 2 only
    // when φ³ <= 2, which holds for the standard ratio and not for 1,26.
    const Synthesis s = synthesize(problemOf(1450, 100, 1.26L, U"3x2x2", U"1-2-3"), {});
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    EXPECT_TRUE(s.withinLimit);
}

TEST(SynthesisSplit, AGivenSplitIsUsedAndAnInfeasibleOneSaysWhy)
{
    SynthesisSettings settings;
    settings.split = std::vector<int>{5, 4, 3};
    const Synthesis s = synthesize(workedExample(), settings);
    ASSERT_TRUE(s.built());
    EXPECT_EQ(s.split, (std::vector<int>{5, 4, 3}));
    ASSERT_EQ(s.groups.size(), 3u);
    // A split entry is the reduction of a group's slowest pair. Group 1 starts at -5; group 2
    // starts at -4 and its second pair lies 6 steps higher, at 2.
    EXPECT_EQ(s.groups[0].pairs[0].power, -5);
    EXPECT_EQ(s.groups[1].pairs[1].power, 2);

    // The first split sums to 12 but gives group 2 less than 3 and group 3 more than 6; the second
    // sums to 11; the third sums to 12 with one group left out.
    for (const std::vector<int>& wrong : {std::vector<int>{2, 2, 8}, std::vector<int>{5, 4, 2}, std::vector<int>{6, 6}}) {
        settings.split = wrong;
        const Synthesis t = synthesize(workedExample(), settings);
        ASSERT_FALSE(t.built());
        EXPECT_NE(t.message->find(U"Распределение редукции"), Text::npos) << toUtf8(*t.message);
    }
}

TEST(SynthesisSplit, AFeedBoxAllowsWiderGroups)
{
    // At 1,26 a speed box reduces 6 steps at most and speeds up 3; a feed box
    // speeds up 4 (φ⁴ <= 2,8), so every group may reduce one step less.
    const SynthesisProblem problem = problemOf(1450, 100, 1.26L, U"2x2x2", U"1-2-3");
    const Synthesis speed = synthesize(problem, {});
    SynthesisSettings feed;
    feed.box = GearboxKind::Feed;
    const Synthesis feedBox = synthesize(problem, feed);
    ASSERT_TRUE(feedBox.built()) << toUtf8(*feedBox.message);
    // By these limits the gain is the single split 6, 6, 0: group 3 spans four steps and must
    // reduce at least 4 - 3 = 1 in a speed box, but 4 - 4 = 0 in a feed box.
    EXPECT_GT(feedBox.splits.size(), speed.splits.size());
}

// --- Teeth and quality ---------------------------------------------------

void expectTeethRules(const Synthesis& s, const SynthesisSettings& settings, Extended lo, Extended hi)
{
    // The ratio is driving over driven teeth, so reductions lie below 1. The limits themselves are
    // allowed: 18/72 is exactly 0,25. The cast keeps the division from being done in integers.
    auto ratioWithin = [&](int z1, int z2) {
        const Extended r = static_cast<Extended>(z1) / z2;
        return r >= lo && r <= hi;
    };
    int total = 0;
    for (const SynthesisGroup& group : s.groups) {
        EXPECT_GE(group.sum, 2 * settings.minTeeth);
        EXPECT_LE(group.sum, settings.maxToothSum);
        total += group.sum;
        for (const SynthesisPair& pair : group.pairs) {
            EXPECT_EQ(pair.z1 + pair.z2, group.sum);
            EXPECT_GE(pair.z1, settings.minTeeth);
            EXPECT_GE(pair.z2, settings.minTeeth);
            EXPECT_TRUE(ratioWithin(pair.z1, pair.z2)) << pair.z1 << "/" << pair.z2;
        }
    }
    // The constant pair obeys the same rules as the groups and its teeth count in totalSum, so
    // leaving it out here would break the last check.
    if (s.constantPair) {
        const int sum = s.constantPair->z1 + s.constantPair->z2;
        EXPECT_GE(sum, 2 * settings.minTeeth);
        EXPECT_LE(sum, settings.maxToothSum);
        EXPECT_GE(s.constantPair->z1, settings.minTeeth);
        EXPECT_GE(s.constantPair->z2, settings.minTeeth);
        EXPECT_TRUE(ratioWithin(s.constantPair->z1, s.constantPair->z2));
        total += sum;
    }
    EXPECT_EQ(s.totalSum, total);
}

TEST(SynthesisTeeth, KeepEveryRuleOfTheSettings)
{
    for (const int zmin : {12, 18, 24})
        for (const int smax : {100, 120, 160})
            for (const bool constant : {true, false}) {
                SynthesisSettings settings;
                settings.minTeeth = zmin;
                settings.maxToothSum = smax;
                settings.constantPair = constant;
                const Synthesis s = synthesize(workedExample(), settings);
                // Some combinations may have no solution and are skipped: with 24 teeth at least
                // and a sum up to 100, no pair goes below 24/76 = 0,316. The test therefore checks
                // the rules of what was built, not that each combination builds.
                if (!s.built())
                    continue;
                EXPECT_EQ(s.constantPair.has_value(), constant);
                expectTeethRules(s, settings, 0.25L, 2.0L);
            }
}

TEST(SynthesisTeeth, AFeedBoxKeepsItsOwnLimits)
{
    SynthesisSettings settings;
    settings.box = GearboxKind::Feed;
    const Synthesis s = synthesize(problemOf(1450, 30, 1.41L, U"2x2x2", U"1-2-3"), settings);
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    // The feed limits 1/5 and 2,8 are passed in by hand, so they are checked independently of the
    // settings' box kind.
    expectTeethRules(s, settings, 0.2L, 2.8L);
}

TEST(SynthesisQuality, TheWorkedExampleMeetsTheStandardWithinTheLimit)
{
    const Synthesis s = synthesize(workedExample(), {});
    ASSERT_TRUE(s.built());
    ASSERT_EQ(s.speeds.size(), 12u);
    // The limit comes from the item's own 1,26 and is 2,6 %, although the speeds are laid out with
    // the standard ratio.
    EXPECT_EQ(s.limitPercent, 10 * (1.26L - 1));
    EXPECT_TRUE(s.withinLimit);
    Extended worst = 0;
    for (const SynthesisSpeed& speed : s.speeds) {
        EXPECT_TRUE(speed.withinLimit);
        // Speeds are numbered from 1, while the targets are indexed from 0.
        EXPECT_EQ(speed.target, s.targets[static_cast<std::size_t>(speed.number - 1)]);
        EXPECT_EQ(speed.deviationPercent, (speed.actual / speed.target - 1) * 100);
        // Deviations carry a sign, so a speed that is too low counts towards the worst by its
        // magnitude.
        worst = std::max(worst, std::fabs(speed.deviationPercent));
    }
    EXPECT_EQ(s.worstDeviationPercent, worst);
    EXPECT_LT(s.worstDeviationPercent, 1);
}

TEST(SynthesisQuality, EachSpeedIsTheProductOfItsPairs)
{
    const Synthesis s = synthesize(workedExample(), {});
    ASSERT_TRUE(s.built() && s.constantPair);
    // Speed m takes pair k_i of group i with m - 1 = Σ (k_i - 1)·x_i, x = 1, 6, 3.
    const int x[] = {1, 6, 3};
    for (int k1 = 0; k1 < 3; ++k1)
        for (int k2 = 0; k2 < 2; ++k2)
            for (int k3 = 0; k3 < 2; ++k3) {
                // The characteristics turn the pair choice into a place in the speed row: the
                // third pair of group 1 and the second of group 2 give 2·1 + 1·6 = 8, the ninth
                // speed. All twelve choices reach different places.
                const int m = k1 * x[0] + k2 * x[1] + k3 * x[2];
                Extended n = 1450.0L * s.constantPair->z1 / s.constantPair->z2;
                for (const auto& [g, k] : {std::pair{0, k1}, std::pair{1, k2}, std::pair{2, k3}}) {
                    const SynthesisPair& pair = s.groups[static_cast<std::size_t>(g)].pairs[static_cast<std::size_t>(k)];
                    // Multiplying first keeps the arithmetic in Extended; dividing the tooth
                    // counts first would be an integer division and turn 18/72 into 0.
                    n = n * pair.z1 / pair.z2;
                }
                // A small tolerance is needed because the factors may be multiplied in another
                // order, with other rounding.
                EXPECT_NEAR(static_cast<double>(s.speeds[static_cast<std::size_t>(m)].actual), static_cast<double>(n),
                            1e-9);
            }
}

// --- Nothing to build ----------------------------------------------------

struct RefusalCase {
    const char* name;
    Extended Fi;
    const char32_t* decomposition;
    const char32_t* variant;
    int minTeeth, maxSum;
    // A fragment of the message is enough, so the wording around it may change without breaking
    // the case.
    const char32_t* says;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class SynthesisRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SynthesisRefusals, SayWhichGroupAndWhy)
{
    const RefusalCase& c = GetParam();
    SynthesisSettings settings;
    settings.minTeeth = c.minTeeth;
    settings.maxToothSum = c.maxSum;
    const Synthesis s = synthesize(problemOf(1450, 100, c.Fi, c.decomposition, c.variant), settings);
    ASSERT_FALSE(s.built());
    EXPECT_NE(s.message->find(c.says), Text::npos) << toUtf8(*s.message);
    // A refusal must not leave half-built results that a caller could draw.
    EXPECT_TRUE(s.groups.empty());
    EXPECT_TRUE(s.speeds.empty());
}

// At 1,78 the second group spans 10^(6·10/40) = 31,6, more than the factor 8 between 1/4 and 2.
// With 40 teeth and a sum up to 90 the deepest ratio is 40/50. Order numbers 1-1-2 give
// characteristics 1, 1, 6 and just 8 different speeds out of 12. The least sum follows the teeth:
// 2·30 = 60, 2·18 = 36.
INSTANTIATE_TEST_SUITE_P(
    Cases, SynthesisRefusals,
    ::testing::Values(
        RefusalCase{"GroupWiderThanTheBox", 1.78L, U"3x2x2", U"1-3-2", 18, 120, U"Группа 2 (валы 2-3)"},
        RefusalCase{"NoSumForTheTeeth", 1.26L, U"3x2x2", U"1-3-2", 40, 90, U"ни при одной сумме зубьев"},
        RefusalCase{"RatioNotStandard", 1.10L, U"3x2x2", U"1-3-2", 18, 120, U"не является стандартным"},
        RefusalCase{"EqualOrderNumbers", 1.26L, U"3x2x2", U"1-1-2", 18, 120, U"разных скоростей"},
        RefusalCase{"MinTeethOutOfRange", 1.26L, U"3x2x2", U"1-3-2", 11, 120, U"от 12 до 40"},
        RefusalCase{"SumBelowTwiceMinTeeth", 1.26L, U"3x2x2", U"1-3-2", 30, 59, U"от 60 до 200"},
        RefusalCase{"SumAbove200", 1.26L, U"3x2x2", U"1-3-2", 18, 201, U"от 36 до 200"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The drawings' texts -------------------------------------------------

struct NumeralCase {
    int shaft;
    const char32_t* numeral;
};

class ShaftNumerals : public ::testing::TestWithParam<NumeralCase> {};

TEST_P(ShaftNumerals, AreRomanFromOneAndDigitsOtherwise)
{
    EXPECT_EQ(shaftNumeral(GetParam().shaft), GetParam().numeral);
}

// Roman numerals run from 1 to 3999; zero, negative numbers and 4000 fall back to digits.
INSTANTIATE_TEST_SUITE_P(Shafts, ShaftNumerals,
                         ::testing::Values(NumeralCase{0, U"0"}, NumeralCase{1, U"I"}, NumeralCase{4, U"IV"},
                                           NumeralCase{9, U"IX"}, NumeralCase{14, U"XIV"}, NumeralCase{49, U"XLIX"},
                                           NumeralCase{3999, U"MMMCMXCIX"}, NumeralCase{4000, U"4000"},
                                           NumeralCase{-2, U"-2"}));

TEST(DrawingTexts, PairAndInputSpeedAsTheChartWritesThem)
{
    EXPECT_EQ(toothPairText(46, 44), U"46/44");
    // At most two decimals are written and trailing zeros are dropped, so 1450 has no comma,
    // 1000,5 has one digit after it and 2,756 is rounded to 2,76.
    EXPECT_EQ(inputSpeedText(1450), U"1450");
    EXPECT_EQ(inputSpeedText(1000.5L), U"1000,5");
    EXPECT_EQ(inputSpeedText(2.756L), U"2,76");
}

}  // namespace
}  // namespace mirtal
