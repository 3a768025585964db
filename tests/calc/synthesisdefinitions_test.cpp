// The definitions of the synthesis, each a table of rows worked by hand:
// the targets from the request, the steps T and the phase, the sliding
// blocks and their gap, what is optimised, the limit and the ties.

#include "calc/giventeeth.h"
#include "calc/preferred.h"
#include "calc/slidingblocks.h"
#include "calc/synthesis.h"
#include "calc/synthesisplan.h"
#include "platform/convert.h"
#include "synthesisproblems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace mirtal {
namespace {

using Speeds = std::vector<Extended>;

// --- Targets from the request ------------------------------------------------

struct TargetCase {
    const char* name;
    // Input speed, requested lowest speed and requested ratio between neighbouring speeds, handed
    // to problemOf in this order.
    Extended nIn, nMin, Fi;
    const char32_t* decomposition;
    const char32_t* variant;
    SynthesisTargets kind;
    // Expected targets from the slowest up, one for each output speed: 3x2x2 needs 3·2·2 = 12 of
    // them, 3x3x2 needs 18.
    Speeds targets;
    int steps;  // T
    friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class SynthesisTargetsOfTheRequest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(SynthesisTargetsOfTheRequest, StartAtTheRequestedMinimum)
{
    const TargetCase& c = GetParam();
    SynthesisSettings settings;
    settings.targets = c.kind;
    const Synthesis s = synthesize(problemOf(c.nIn, c.nMin, c.Fi, c.decomposition, c.variant), settings);
    // The message is read only when the assertion fails, so a synthesis that was built needs none.
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    // This must stop the test on a mismatch, because the loop below indexes both vectors with the
    // same m.
    ASSERT_EQ(s.targets.size(), c.targets.size());
    for (std::size_t m = 0; m < c.targets.size(); ++m)
        EXPECT_NEAR(static_cast<double>(s.targets[m]), static_cast<double>(c.targets[m]), 1e-9) << m;
    EXPECT_EQ(s.reductionSteps, c.steps);
    // The split holds the steps each group reduces by, so its parts must add up to T whatever way
    // they are shared out; the test leaves the sharing itself open.
    EXPECT_EQ(std::accumulate(s.split.begin(), s.split.end(), 0), c.steps);
}

// T is counted from the first target, not from the requested minimum. In NearestR40Value the
// request of 1150 becomes 1180, so T = ln(1450/1180) / 0,230259 = 0,89 -> 1, and every 4th R40
// value after 1180 gives 1500 and 1900. Nominal targets skip this rounding and keep the minimum
// and the products as they are.
INSTANTIATE_TEST_SUITE_P(
    WorkedRequests, SynthesisTargetsOfTheRequest,
    ::testing::Values(
        // 100 is itself an R40 value; every 4th after it is R10.
        // T = ln(1450/100) / ln 10^(4/40) = 11,61 -> 12.
        TargetCase{"WorkedExample", 1450, 100, 1.26L, U"3x2x2", U"1-3-2", SynthesisTargets::Standard,
                   {100, 125, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250}, 12},
        // The standard spindle series 31,5 … 1600; T = ln(1440/31,5) / 0,230259 = 16,60 -> 17.
        TargetCase{"SpindleSeries", 1440, 31.5L, 1.26L, U"3x3x2", U"1-2-3", SynthesisTargets::Standard,
                   {31.5L, 40, 50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600}, 17},
        // 1150 lies between 1120 and 1180, nearer 1180 by ratio (1,0261 against 1,0268).
        TargetCase{"NearestR40Value", 1450, 1150, 1.26L, U"3", U"1", SynthesisTargets::Standard, {1180, 1500, 1900}, 1},
        // nMin·Fi^(m - 1) of the list item's 1,26.
        TargetCase{"Nominal", 1450, 100, 1.26L, U"2x2", U"1-2", SynthesisTargets::Nominal,
                   {100, 126, 158.76L, 200.0376L}, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// The table above checks only what is aimed at; this checks that teeth found under the default
// settings reach all 18 targets closely enough. The limit is 10·(1,26 - 1) = 2,6 %.
TEST(SynthesisTargetsOfTheRequest, TheSpindleSeriesIsMetWithinTheLimit)
{
    const Synthesis s = synthesize(problemOf(1440, 31.5L, 1.26L, U"3x3x2", U"1-2-3"), {});
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    EXPECT_TRUE(s.withinLimit) << static_cast<double>(s.worstDeviationPercent);
}

struct StepsCase {
    const char* name;
    // The first target stays at 100, so this speed alone decides the number of steps.
    Extended nIn;  // against the first target 100 at 1,26
    int steps;
    friend void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }
};

class SynthesisSteps : public ::testing::TestWithParam<StepsCase> {};

// A tie has to go down: 12,5 steps give 12, where rounding halves up would give 13. The cases
// beside the tie are off by 4e-6/4 = 1e-6 of a step and must already count as above or below it,
// so a tolerance that absorbs rounding errors in the logarithm has to stay smaller than that.
TEST_P(SynthesisSteps, AreTheNearestWholeNumberTheSmallerOnATie)
{
    const Synthesis s = synthesize(problemOf(GetParam().nIn, 100, 1.26L, U"3x2x2", U"1-3-2"), {});
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    EXPECT_EQ(s.reductionSteps, GetParam().steps);
}

// ln(nIn/100) / ln 10^(4/40): 100·10^(50/40) = 1778,28 is exactly 12,5 steps.
INSTANTIATE_TEST_SUITE_P(
    Halves, SynthesisSteps,
    ::testing::Values(StepsCase{"ExactlyHalfway", 100 * std::pow(10.0L, 50.0L / 40), 12},
                      StepsCase{"JustAboveHalfway", 100 * std::pow(10.0L, (50.0L + 4e-6L) / 40), 13},
                      StepsCase{"JustBelowHalfway", 100 * std::pow(10.0L, (50.0L - 4e-6L) / 40), 12},
                      StepsCase{"Whole", 100 * std::pow(10.0L, 48.0L / 40), 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SynthesisPhase, IsTheFirstTargetOverTheSeriesThroughTheInputSpeed)
{
    // 100·10^(48/40) / 1450 = 1584,893 / 1450 = 1,093030.
    const Synthesis s = synthesize(workedExample(), {});
    ASSERT_TRUE(s.built());
    // The phase is what remains after T whole steps: 1450·1,0930 / 10^(48/40) = 1584,893 / 15,849
    // = 100, the first target.
    EXPECT_NEAR(static_cast<double>(s.phase), 1.0930298, 1e-7);
}

TEST(SynthesisPhase, WithoutAConstantPairGoesIntoGroupOnesNominalRatios)
{
    SynthesisSettings settings;
    // With no constant pair to carry the phase, the first group has to multiply it into the ratio
    // of each of its pairs.
    settings.constantPair = false;
    const SynthesisProblem problem = workedExample();
    const Synthesis s = synthesize(problem, settings);
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    // The expectations below hold only when the phase sits in group 1, so a constant pair here
    // ends the test.
    ASSERT_FALSE(s.constantPair);
    // Group 1 reduces 0 steps: its pairs near c, c·φ, c·φ² = 1,0930, 1,3761,
    // 1,7324, each within one tooth of S·u/(1 + u); group 2 near φ^-6, φ^0.
    const SynthesisGroup& first = s.groups[0];
    for (std::size_t k = 0; k < first.pairs.size(); ++k) {
        // standardRatio counts in fortieths of a decade and one step of 1,26 is four of them.
        // Group 1 has the characteristic 1, so pair k lies k steps, or 4·k fortieths, above the
        // first.
        const Extended u = s.phase * standardRatio(4 * static_cast<int>(k));
        // From z1/z2 = u and z1 + z2 = S follows z1 = S·u/(1 + u), seldom a whole number. At S =
        // 71 and u = 1,0930 it is 37,08, so 37 and 38 both pass: the search may take either
        // neighbour, not just the nearest.
        EXPECT_LE(std::fabs(first.pairs[k].z1 - first.sum * u / (1 + u)), 1) << k;
    }
    const SynthesisPair& slowest = s.groups[1].pairs[0];
    // Six steps down are 6·4 = 24 fortieths: 10^(-24/40) = 0,2512. The phase is left out, since
    // group 1 has already taken it.
    const Extended u = standardRatio(-24);
    EXPECT_LE(std::fabs(slowest.z1 - s.groups[1].sum * u / (1 + u)), 1);
    EXPECT_TRUE(s.withinLimit);
}

// --- Sliding blocks --------------------------------------------------------------

struct BlocksCase {
    int pairs;
    // Pair numbers counted from 1, one inner vector for each block.
    std::vector<std::vector<int>> blocks;
};

class SlidingBlocks : public ::testing::TestWithParam<BlocksCase> {};

TEST_P(SlidingBlocks, AreDoublesAndTriplesInPairOrder) { EXPECT_EQ(slidingBlocks(GetParam().pairs), GetParam().blocks); }

// Triples come first and doubles fill the rest, so that no pair is left alone: 4 splits as 2 + 2
// and not 3 + 1, and 7 as 3 + 2 + 2. The single block {1} belongs to a group of one pair.
INSTANTIATE_TEST_SUITE_P(
    PairCounts, SlidingBlocks,
    ::testing::Values(BlocksCase{1, {{1}}}, BlocksCase{2, {{1, 2}}}, BlocksCase{3, {{1, 2, 3}}},
                      BlocksCase{4, {{1, 2}, {3, 4}}}, BlocksCase{5, {{1, 2, 3}, {4, 5}}},
                      BlocksCase{6, {{1, 2, 3}, {4, 5, 6}}}, BlocksCase{7, {{1, 2, 3}, {4, 5}, {6, 7}}},
                      BlocksCase{8, {{1, 2, 3}, {4, 5, 6}, {7, 8}}}, BlocksCase{9, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}));

struct GapCase {
    const char* name;
    // Driving gears in pair order; the order matters, because it decides which gears share a
    // block.
    std::vector<int> teeth;
    int gap;
    // Each entry holds the block's pair numbers, then the tooth counts of the two gears that are
    // too close, the smaller first.
    std::vector<NarrowBlock> narrow;
    friend void PrintTo(const GapCase& c, std::ostream* os) { *os << c.name; }
};

class TripleBlockGap : public ::testing::TestWithParam<GapCase> {};

TEST_P(TripleBlockGap, NamesTheBlocksWhoseNeighbouringGearsAreTooClose)
{
    const GapCase& c = GetParam();
    EXPECT_EQ(narrowTripleBlocks(c.teeth, c.gap), c.narrow);
    // The yes-or-no check takes a bare pointer and a count and must agree with the list: it is
    // true exactly when the list is empty.
    EXPECT_EQ(tripleBlocksKeepGap(c.teeth.data(), static_cast<int>(c.teeth.size()), c.gap), c.narrow.empty());
}

// The gears of a triple are compared in order of size: 44, 36, 41 becomes 36, 41, 44 with
// differences 5 and 3, so at a gap of 4 the close pair is 41 and 44. A block is listed once even
// when both differences fail: 36, 40, 44 at a gap of 5 names only 36 and 40.
INSTANTIATE_TEST_SUITE_P(
    Blocks, TripleBlockGap,
    ::testing::Values(GapCase{"ExactlyTheGap", {36, 40, 44}, 4, {}},
                      GapCase{"OneToothShort", {36, 39, 44}, 4, {{{1, 2, 3}, 36, 39}}},
                      GapCase{"GapOfFiveAtFour", {36, 40, 44}, 5, {{{1, 2, 3}, 36, 40}}},
                      GapCase{"NeighboursBySizeNotByPair", {44, 36, 41}, 4, {{{1, 2, 3}, 41, 44}}},
                      GapCase{"ZeroTurnsTheRuleOff", {36, 36, 36}, 0, {}},
                      GapCase{"DoublesNeedNoGap", {36, 37, 50, 51}, 4, {}},
                      GapCase{"TripleBeforeDouble", {30, 33, 40, 50, 51}, 4, {{{1, 2, 3}, 30, 33}}},
                      GapCase{"SecondTriple", {20, 30, 40, 50, 52, 60}, 4, {{{4, 5, 6}, 50, 52}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TripleBlockGap, TheSynthesisKeepsItAndGivesEveryGroupsBlocks)
{
    // At 0 the rule is off and the list is empty by itself, so that round tests only the build and
    // the blocks.
    for (const int gap : {0, 4, 6}) {
        SynthesisSettings settings;
        settings.blockGap = gap;
        const Synthesis s = synthesize(workedExample(), settings);
        ASSERT_TRUE(s.built()) << gap << ": " << toUtf8(*s.message);
        // Only the first group is checked for the gap, as it alone has three pairs; the second
        // group's double is exempt.
        std::vector<int> driving;
        for (const SynthesisPair& pair : s.groups[0].pairs)
            driving.push_back(pair.z1);
        EXPECT_TRUE(narrowTripleBlocks(driving, gap).empty()) << gap;
        EXPECT_EQ(s.groups[0].blocks, (std::vector<std::vector<int>>{{1, 2, 3}}));
        EXPECT_EQ(s.groups[1].blocks, (std::vector<std::vector<int>>{{1, 2}}));
    }
}

TEST(TripleBlockGap, PinsTheWorkedExamplesFirstGroup)
{
    // At the gap of 4, 36/35, 40/31, 44/27 (sum 71). At 6 the block's driving
    // gears S·(0,5; 0,5573; 0,6131) first keep it at the sum 106: 53, 59, 65.
    SynthesisSettings settings;
    const Synthesis four = synthesize(workedExample(), settings);
    ASSERT_TRUE(four.built());
    // At the sum 71 the exact driving gears are 35,5, 39,57 and 43,53. Taken up to 36, 40 and 44
    // they are exactly 4 apart, which the default gap still allows.
    EXPECT_EQ(four.groups[0].sum, 71);
    EXPECT_EQ(four.groups[0].pairs[0].z1, 36);
    EXPECT_EQ(four.groups[0].pairs[2].z1, 44);
    settings.blockGap = 6;
    const Synthesis six = synthesize(workedExample(), settings);
    ASSERT_TRUE(six.built());
    // 106·(0,5; 0,5573; 0,6131) = 53; 59,07; 64,99, so the nearest whole numbers are exactly 6
    // apart.
    EXPECT_EQ(six.groups[0].sum, 106);
    EXPECT_EQ(six.groups[0].pairs[0].z1, 53);
    EXPECT_EQ(six.groups[0].pairs[1].z1, 59);
    EXPECT_EQ(six.groups[0].pairs[2].z1, 65);
}

struct GapSettingCase {
    int gap;
    bool usable;
};

class BlockGapSetting : public ::testing::TestWithParam<GapSettingCase> {};

TEST_P(BlockGapSetting, IsFromZeroToTen)
{
    SynthesisSettings settings;
    settings.blockGap = GetParam().gap;
    // An empty result means the settings are usable; otherwise it holds the text shown for the
    // problem.
    const std::optional<Text> why = synthesisSettingsProblem(settings);
    EXPECT_EQ(!why.has_value(), GetParam().usable);
    if (why) {
        EXPECT_EQ(*why, U"Разница зубьев соседних колёс тройного блока должна быть от 0 до 10.");
    }
}

// The values stand on both sides of each bound, so shifting either bound by one fails a case.
INSTANTIATE_TEST_SUITE_P(Bounds, BlockGapSetting,
                         ::testing::Values(GapSettingCase{-1, false}, GapSettingCase{0, true}, GapSettingCase{10, true},
                                           GapSettingCase{11, false}));

// --- What is optimised --------------------------------------------------------------

TEST(SynthesisObjective, SizeTakesTheSmallestTotalWithinTheLimit)
{
    SynthesisSettings settings;
    const Synthesis deviation = synthesize(workedExample(), settings);
    settings.objective = SynthesisObjective::Size;
    const Synthesis size = synthesize(workedExample(), settings);
    ASSERT_TRUE(deviation.built() && size.built());
    EXPECT_TRUE(size.withinLimit);
    EXPECT_LT(size.totalSum, deviation.totalSum);
    // The deviation objective already found the least worst deviation among the same choices, so
    // going for size can equal it but not beat it.
    EXPECT_GE(size.worstDeviationPercent, deviation.worstDeviationPercent);
    EXPECT_EQ(size.objective, SynthesisObjective::Size);
}

TEST(SynthesisObjective, SizeWithNothingWithinTheLimitIsTheSmallestDeviation)
{
    // At 1,06 (±0,6 %) 3x2x2 as 3-1-2 reaches 0,70 % at best.
    const SynthesisProblem problem = problemOf(1450, 100, 1.06L, U"3x2x2", U"3-1-2");
    SynthesisSettings settings;
    const Synthesis deviation = synthesize(problem, settings);
    settings.objective = SynthesisObjective::Size;
    const Synthesis size = synthesize(problem, settings);
    ASSERT_TRUE(deviation.built() && size.built());
    // Without this the test would prove nothing: the fallback is reached only when even the best
    // choice is beyond 10·(1,06 - 1) = 0,6 %.
    ASSERT_FALSE(deviation.withinLimit);
    // Compared without a tolerance, because the fallback has to end at the very same choice of
    // teeth.
    EXPECT_EQ(size.worstDeviationPercent, deviation.worstDeviationPercent);
    EXPECT_EQ(size.totalSum, deviation.totalSum);
}

TEST(SynthesisObjective, OfEqualWorstDeviationsTakesTheSmallerTotal)
{
    // 1000 -> 500 at 2,00 (nominal targets 500, 1000): 18/18 before the
    // group's 18/36 and 27/27 (sum 54) meets both exactly; so do 19/19 …
    // and 36/72 with 54/54. The smallest total, 36 + 54, is the one.
    SynthesisSettings settings;
    settings.targets = SynthesisTargets::Nominal;
    const Synthesis s = synthesize(problemOf(1000, 500, 2.0L, U"2", U"1"), settings);
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    EXPECT_EQ(s.worstDeviationPercent, 0);
    ASSERT_TRUE(s.constantPair);
    // This rests on the default least number of teeth: 17/17 would pass the speed on just as
    // exactly with a smaller sum.
    EXPECT_EQ(s.constantPair->z1, 18);
    EXPECT_EQ(s.constantPair->z2, 18);
    // The ratio 1/2 needs a sum divisible by 3 and the ratio 1 an even one, so exact sums are
    // multiples of 6; 54 is the first with no gear under 18 teeth.
    EXPECT_EQ(s.groups[0].sum, 54);
    EXPECT_EQ(s.groups[0].pairs[0].z1, 18);
    EXPECT_EQ(s.groups[0].pairs[1].z1, 27);
    EXPECT_EQ(s.totalSum, 90);
}

// --- The limit ---------------------------------------------------------------

struct LimitCase {
    const char* name;
    Extended nIn;  // through 20/50 to the target 100 at 1,26 (±2,6 %)
    bool within;
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }
};

class SynthesisLimit : public ::testing::TestWithParam<LimitCase> {};

// The limit itself counts as within. The cases just beyond miss it by a little: 256,55·0,4 =
// 102,62 is +2,62 % against 2,6 %. Any allowance for rounding in the comparison must stay well
// below that 0,02.
TEST_P(SynthesisLimit, HoldsADeviationOfExactlyTheLimit)
{
    SynthesisProblem problem;
    problem.inputSpeed = GetParam().nIn;
    problem.minSpeed = 100;
    problem.ratio = 1.26L;
    // One group with a single pair gives one output speed, so the worst deviation is that speed's
    // own.
    problem.groups = {{1, 1}};
    // The teeth are given, not searched for; a search could choose others and hide the deviation
    // that the input speed is meant to set.
    const Synthesis s = weighGivenTeeth(problem, {}, U"20/50");
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    EXPECT_EQ(s.withinLimit, GetParam().within) << static_cast<double>(s.worstDeviationPercent);
    EXPECT_EQ(s.speeds[0].withinLimit, GetParam().within);
}

// 256,5·20/50 = 102,6: +2,6 %; 243,5·0,4 = 97,4: -2,6 %.
INSTANTIATE_TEST_SUITE_P(Ends, SynthesisLimit,
                         ::testing::Values(LimitCase{"ExactlyAbove", 256.5L, true},
                                           LimitCase{"JustBeyondAbove", 256.55L, false},
                                           LimitCase{"ExactlyBelow", 243.5L, true},
                                           LimitCase{"JustBeyondBelow", 243.45L, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Speed positions ------------------------------------------------------------

TEST(SpeedPositions, TakeEveryPairOfEveryGroupTheFirstGroupFastest)
{
    // 3(1)·2(6)·2(3): pairs (k1, k2, k3) make position k1 + 6·k2 + 3·k3.
    const std::vector<SpeedPath> paths = speedPositions({{3, 1}, {2, 6}, {2, 3}});
    ASSERT_EQ(paths.size(), 12u);
    EXPECT_EQ(paths[0].pairs, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(paths[1].pairs, (std::vector<int>{1, 0, 0}));
    // The order of the list is not the order of the positions. The index is k1 + 3·k2 + 6·k3, but
    // the second group moves the position by 6 and the third by 3, so index 3 has the position 6.
    EXPECT_EQ(paths[3].pairs, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(paths[3].position, 6);
    EXPECT_EQ(paths[11].pairs, (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(paths[11].position, 11);
    std::vector<int> positions;
    for (const SpeedPath& path : paths)
        positions.push_back(path.position);
    // Once sorted, the twelve positions must read 0 to 11; a position reached twice would leave
    // another one out and show up as a mismatch.
    std::sort(positions.begin(), positions.end());
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(positions[static_cast<std::size_t>(m)], m);
}

}  // namespace
}  // namespace mirtal
