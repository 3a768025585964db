#include "calc/preferred.h"
#include "calc/steps.h"
#include "calc/structure.h"
#include "calc/synthesis.h"
#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace mirtal {
namespace {

// The problem a set of inputs poses, as a run of Calculate sees it: the
// structure, the steps and the lowest speed of its series.
SynthesisProblem problemOf(Extended nIn, Extended nMin, Extended Fi, const Text& decomposition, const Text& variant)
{
    TCalcState state;
    ParseStructure(decomposition, variant, state);
    state.Fi = Fi;
    Extended n = 0;
    EXPECT_TRUE(stepSearch(nIn, nMin, n, state));
    splitReductions(state);
    SynthesisProblem problem;
    problem.inputSpeed = nIn;
    problem.lowestSpeed = n * Fi;
    problem.ratio = Fi;
    problem.totalSteps = state.TotalSteps;
    for (int i = 1; i <= state.GroupCount; ++i) {
        problem.groups.push_back({state.GroupSize[i], state.GroupChar[i]});
        problem.runSplit.push_back(state.GroupReduction[i]);
    }
    return problem;
}

SynthesisProblem workedExample() { return problemOf(1450, 100, 1.26L, U"3x2x2", U"1-3-2"); }

// --- The standard series -------------------------------------------------

struct R40Case {
    int index;
    Extended value;
};

class R40Values : public ::testing::TestWithParam<R40Case> {};

TEST_P(R40Values, AreTheTableTimesPowersOfTen)
{
    EXPECT_EQ(r40Value(GetParam().index), GetParam().value);
    EXPECT_EQ(nearestR40Index(GetParam().value), GetParam().index);
}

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
}

TEST(R40Series, GivesNoStandardValueOutsideItsRange)
{
    for (const Extended value : {0.0099L, 1.01e6L, 0.0L, -5.0L, std::numeric_limits<Extended>::quiet_NaN(),
                                 std::numeric_limits<Extended>::infinity()})
        EXPECT_FALSE(nearestR40Index(value)) << static_cast<double>(value);
}

struct RatioCase {
    Extended item;
    std::optional<int> steps;
};

class StandardRatios : public ::testing::TestWithParam<RatioCase> {};

TEST_P(StandardRatios, StandForAWholeNumberOfR40Steps) { EXPECT_EQ(standardRatioSteps(GetParam().item), GetParam().steps); }

INSTANTIATE_TEST_SUITE_P(ListItems, StandardRatios,
                         ::testing::Values(RatioCase{1.06L, 1}, RatioCase{1.12L, 2}, RatioCase{1.26L, 4},
                                           RatioCase{1.41L, 6}, RatioCase{1.56L, 8}, RatioCase{1.58L, 8},
                                           RatioCase{1.78L, 10}, RatioCase{1.10L, std::nullopt},
                                           RatioCase{2.0L, std::nullopt}));

TEST(StandardRatio, MakesTheTextbookCubeAndSixthPowerHold)
{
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
    EXPECT_EQ(got.lowestSpeed, expected.lowestSpeed);
    EXPECT_EQ(got.ratio, expected.ratio);
    EXPECT_EQ(got.totalSteps, expected.totalSteps);
    ASSERT_EQ(got.groups.size(), expected.groups.size());
    for (std::size_t i = 0; i < got.groups.size(); ++i) {
        EXPECT_EQ(got.groups[i].pairs, expected.groups[i].pairs) << i;
        EXPECT_EQ(got.groups[i].characteristic, expected.groups[i].characteristic) << i;
    }
    EXPECT_EQ(got.runSplit, expected.runSplit);
}

TEST(SynthesisProblemOfARun, IsTheStructureStepsAndLowestSpeedOfTheCompletedRun)
{
    const Design result = calculate(workedRequest(U"1-3-2"));
    ASSERT_TRUE(result.completed);
    const auto problem = synthesisProblem(result);
    ASSERT_TRUE(problem);
    expectSameProblem(*problem, workedExample());
    EXPECT_EQ(problem->lowestSpeed, result.speeds.front());
}

TEST(SynthesisProblemOfARun, IsPosedAlsoWhenTheRunsOwnToothFitFailed)
{
    const Design result = calculate(workedRequest(U"1-2-3"));
    ASSERT_FALSE(result.completed);
    ASSERT_EQ(result.message, RatioLimitError);
    const auto problem = synthesisProblem(result);
    ASSERT_TRUE(problem);
    expectSameProblem(*problem, problemOf(1450, 100, 1.26L, U"3x2x2", U"1-2-3"));
    EXPECT_TRUE(synthesize(*problem, {}).built());
}

TEST(SynthesisProblemOfARun, IsNotPosedByARunThatEndedBeforeTheTeeth)
{
    for (const RunRequest& request : {RunRequest{U"abc", U"100", Text(U"12"), Text(U"1,26"), Text(U"3x2x2"), Text(U"1-3-2")},
                                      RunRequest{U"1450", U"100", std::nullopt, Text(U"1,26"), Text(U"3x2x2"), Text(U"1-3-2")}}) {
        EXPECT_FALSE(synthesisProblem(calculate(request)));
    }
}

// --- Targets -------------------------------------------------------------

TEST(SynthesisTargets, StandardOnesAreEveryKthR40ValueFromTheOneNearestTheLowestSpeed)
{
    const Synthesis s = synthesize(workedExample(), {});
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    const std::vector<Extended> expected = {90, 112, 140, 180, 224, 280, 355, 450, 560, 710, 900, 1120};
    EXPECT_EQ(s.targets, expected);
    EXPECT_EQ(s.ratioSteps, 4);
}

TEST(SynthesisTargets, NominalOnesAreTheRunsOwnSeries)
{
    SynthesisSettings settings;
    settings.targets = SynthesisTargets::Nominal;
    const SynthesisProblem problem = workedExample();
    const Synthesis s = synthesize(problem, settings);
    ASSERT_TRUE(s.built());
    ASSERT_EQ(s.targets.size(), 12u);
    Extended speed = problem.lowestSpeed;
    for (const Extended target : s.targets) {
        EXPECT_EQ(target, speed);
        speed *= 1.26L;
    }
    EXPECT_NEAR(static_cast<double>(s.targets.front()), 90.5569, 1e-4);
    EXPECT_NEAR(static_cast<double>(s.targets.back()), 1150.7937, 1e-4);
}

// --- Splits --------------------------------------------------------------

TEST(SynthesisSplit, DefaultReducesLateWithoutAGroupThatOnlySpeedsUp)
{
    const Synthesis s = synthesize(workedExample(), {});
    ASSERT_TRUE(s.built());
    // Group 1 (characteristic 1) may take -1..6, group 2 (6) 3..6, group 3 (3) 0..6.
    EXPECT_EQ(s.defaultSplit, (std::vector<int>{0, 6, 6}));
    EXPECT_EQ(s.split, s.defaultSplit);
    EXPECT_EQ(s.splits.size(), 22u);
    EXPECT_EQ(s.splits.front(), (std::vector<int>{0, 6, 6}));
    EXPECT_EQ(s.splits.back(), (std::vector<int>{6, 6, 0}));
    EXPECT_TRUE(std::is_sorted(s.splits.begin(), s.splits.end()));
    for (const std::vector<int>& split : s.splits)
        EXPECT_EQ(std::accumulate(split.begin(), split.end(), 0), 12);
    EXPECT_TRUE(s.runSplitFeasible);  // Calculate's 5, 4, 3
    EXPECT_NE(std::find(s.splits.begin(), s.splits.end(), std::vector<int>{5, 4, 3}), s.splits.end());
}

TEST(SynthesisSplit, FallsBackToANegativeReductionOnlyWhenNoneIsWithout)
{
    // A minimum above the input speed is one step. At 1,41 a pair may speed up
    // two steps, so group 3 (characteristic 4) reduces at least 2: without a
    // negative reduction elsewhere one step cannot be reached.
    const SynthesisProblem problem = problemOf(1000, 2000, 1.41L, U"2x2x2", U"1-2-3");
    ASSERT_EQ(problem.totalSteps, 1);
    const Synthesis s = synthesize(problem, {});
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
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
    EXPECT_EQ(s.groups[0].pairs[0].power, -5);
    EXPECT_EQ(s.groups[1].pairs[1].power, 2);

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
    EXPECT_GT(feedBox.splits.size(), speed.splits.size());
}

// --- Teeth and quality ---------------------------------------------------

void expectTeethRules(const Synthesis& s, const SynthesisSettings& settings, Extended lo, Extended hi)
{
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
    expectTeethRules(s, settings, 0.2L, 2.8L);
}

TEST(SynthesisQuality, TheWorkedExampleMeetsTheStandardWithinTheLimit)
{
    const Synthesis s = synthesize(workedExample(), {});
    ASSERT_TRUE(s.built());
    ASSERT_EQ(s.speeds.size(), 12u);
    EXPECT_EQ(s.limitPercent, 10 * (1.26L - 1));
    EXPECT_TRUE(s.withinLimit);
    Extended worst = 0;
    for (const SynthesisSpeed& speed : s.speeds) {
        EXPECT_TRUE(speed.withinLimit);
        EXPECT_EQ(speed.target, s.targets[static_cast<std::size_t>(speed.number - 1)]);
        EXPECT_EQ(speed.deviationPercent, (speed.actual / speed.target - 1) * 100);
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
                const int m = k1 * x[0] + k2 * x[1] + k3 * x[2];
                Extended n = 1450.0L * s.constantPair->z1 / s.constantPair->z2;
                for (const auto& [g, k] : {std::pair{0, k1}, std::pair{1, k2}, std::pair{2, k3}}) {
                    const SynthesisPair& pair = s.groups[static_cast<std::size_t>(g)].pairs[static_cast<std::size_t>(k)];
                    n = n * pair.z1 / pair.z2;
                }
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
    EXPECT_TRUE(s.groups.empty());
    EXPECT_TRUE(s.speeds.empty());
}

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

// --- Optimality ----------------------------------------------------------

// Every admissible choice, weighed the slow way: all roundings of every pair at
// every sum, every constant pair; the speeds multiplied out from the teeth.
struct Exhaustive {
    Extended worst = std::numeric_limits<Extended>::infinity();
    int total = 0;
};

Exhaustive exhaustive(const SynthesisProblem& problem, const SynthesisSettings& settings,
                      const std::vector<int>& split, const std::vector<Extended>& targets)
{
    const Extended step = standardRatio(*standardRatioSteps(problem.ratio));
    const Extended lo = settings.box == GearboxKind::Speed ? 0.25L : 0.2L;
    const Extended hi = settings.box == GearboxKind::Speed ? 2.0L : 2.8L;
    auto admissible = [&](int z1, int z2) {
        const Extended r = static_cast<Extended>(z1) / z2;
        return z1 >= settings.minTeeth && z2 >= settings.minTeeth && r >= lo && r <= hi;
    };
    struct Option {
        int sum;
        std::vector<Extended> ratios;
    };
    std::vector<std::vector<Option>> groups;
    for (std::size_t g = 0; g < problem.groups.size(); ++g) {
        const GroupShape& shape = problem.groups[g];
        std::vector<Option> options;
        for (int S = 2 * settings.minTeeth; S <= settings.maxToothSum; ++S) {
            std::vector<std::vector<int>> roundings;
            for (int k = 0; k < shape.pairs; ++k) {
                const Extended u = std::pow(step, static_cast<Extended>(-split[g] + k * shape.characteristic));
                const Extended y = S * u / (1 + u);
                std::vector<int> z1s;
                const int f = static_cast<int>(std::floor(y));
                for (const int z1 : {f - 1, f, f + 1, f + 2})
                    // the two integers nearest y (all three when y is whole)
                    if (std::fabs(z1 - y) < 1 + 1e-12L && admissible(z1, S - z1))
                        z1s.push_back(z1);
                roundings.push_back(z1s);
            }
            std::vector<std::size_t> pick(roundings.size(), 0);
            bool any = std::all_of(roundings.begin(), roundings.end(), [](const auto& r) { return !r.empty(); });
            while (any) {
                Option option{S, {}};
                for (std::size_t k = 0; k < pick.size(); ++k)
                    option.ratios.push_back(static_cast<Extended>(roundings[k][pick[k]]) / (S - roundings[k][pick[k]]));
                options.push_back(option);
                std::size_t k = pick.size();
                while (k > 0 && ++pick[k - 1] == roundings[k - 1].size())
                    pick[--k] = 0;
                if (k == 0)
                    break;
            }
        }
        groups.push_back(options);
    }
    std::vector<std::pair<Extended, int>> constants{{1, 0}};
    if (settings.constantPair) {
        constants.clear();
        for (int S = 2 * settings.minTeeth; S <= settings.maxToothSum; ++S)
            for (int z1 = 1; z1 < S; ++z1)
                if (admissible(z1, S - z1))
                    constants.push_back({static_cast<Extended>(z1) / (S - z1), S});
    }
    Exhaustive best;
    std::vector<std::size_t> pick(groups.size(), 0);
    std::vector<Extended> speeds;
    while (true) {
        // Speeds by position: every combination of one pair per group.
        speeds.assign(1, problem.inputSpeed);
        std::vector<int> positions{0};
        int groupsTotal = 0;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const Option& option = groups[g][pick[g]];
            groupsTotal += option.sum;
            std::vector<Extended> next;
            std::vector<int> nextPositions;
            for (std::size_t k = 0; k < option.ratios.size(); ++k)
                for (std::size_t i = 0; i < speeds.size(); ++i) {
                    next.push_back(speeds[i] * option.ratios[k]);
                    nextPositions.push_back(positions[i] + static_cast<int>(k) * problem.groups[g].characteristic);
                }
            speeds = next;
            positions = nextPositions;
        }
        for (const auto& [c, cSum] : constants) {
            Extended worst = 0;
            for (std::size_t i = 0; i < speeds.size(); ++i)
                worst = std::max(worst, std::fabs(c * speeds[i] / targets[static_cast<std::size_t>(positions[i])] - 1));
            const int total = groupsTotal + cSum;
            const bool first = best.worst == std::numeric_limits<Extended>::infinity();
            const bool tie = !first && std::fabs(worst - best.worst) <= 1e-12L * std::max(worst, best.worst) + 1e-15L;
            if (first || (tie ? total < best.total : worst < best.worst))
                best = {worst, total};
        }
        std::size_t g = pick.size();
        while (g > 0 && ++pick[g - 1] == groups[g - 1].size())
            pick[--g] = 0;
        if (g == 0)
            break;
    }
    return best;
}

struct OptimalityCase {
    const char* name;
    Extended nIn, nMin, Fi;
    const char32_t* decomposition;
    const char32_t* variant;
    SynthesisTargets targets;
    bool constantPair;
    int minTeeth, maxSum;
    std::vector<int> split;  // empty: the default
    friend void PrintTo(const OptimalityCase& c, std::ostream* os) { *os << c.name; }
};

class SynthesisOptimality : public ::testing::TestWithParam<OptimalityCase> {};

TEST_P(SynthesisOptimality, NoAdmissibleChoiceIsBetter)
{
    const OptimalityCase& c = GetParam();
    SynthesisSettings settings;
    settings.targets = c.targets;
    settings.constantPair = c.constantPair;
    settings.minTeeth = c.minTeeth;
    settings.maxToothSum = c.maxSum;
    if (!c.split.empty())
        settings.split = c.split;
    const SynthesisProblem problem = problemOf(c.nIn, c.nMin, c.Fi, c.decomposition, c.variant);
    const Synthesis s = synthesize(problem, settings);
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    const Exhaustive best = exhaustive(problem, settings, s.split, s.targets);
    const Extended found = s.worstDeviationPercent / 100;
    EXPECT_NEAR(static_cast<double>(found), static_cast<double>(best.worst), 1e-12 * static_cast<double>(best.worst) + 1e-15)
        << "found " << static_cast<double>(found) << ", exhaustive " << static_cast<double>(best.worst);
    EXPECT_EQ(s.totalSum, best.total);
}

using T = SynthesisTargets;
INSTANTIATE_TEST_SUITE_P(
    SmallDesigns, SynthesisOptimality,
    ::testing::Values(
        // Few steps and moderate ratios, so that small sums can make every pair
        // and the slow way stays quick.
        OptimalityCase{"OneGroupStandard", 1450, 1150, 1.26L, U"3", U"1", T::Standard, true, 12, 44, {}},
        OptimalityCase{"OneGroupNominalFixed", 1450, 913, 1.26L, U"4", U"1", T::Nominal, false, 12, 60, {}},
        OptimalityCase{"TwoGroupsStandardFixed", 1450, 725, 1.26L, U"2x2", U"1-2", T::Standard, false, 12, 48, {1, 2}},
        OptimalityCase{"TwoGroupsNominal", 1000, 357, 1.41L, U"3x2", U"2-1", T::Nominal, true, 12, 40, {2, 1}},
        OptimalityCase{"TwoGroupsFineRatio", 1000, 800, 1.06L, U"2x3", U"1-2", T::Standard, true, 12, 36, {}},
        OptimalityCase{"TwoGroupsCoarseRatio", 1000, 300, 1.78L, U"2x2", U"1-2", T::Standard, false, 14, 50, {1, 1}},
        OptimalityCase{"ThreeGroupsStandard", 1450, 575, 1.26L, U"2x2x2", U"1-2-3", T::Standard, true, 12, 34,
                       {1, 1, 2}},
        OptimalityCase{"ThreeGroupsStandardFixed", 1450, 575, 1.26L, U"2x2x2", U"2-1-3", T::Standard, false, 12, 36,
                       {1, 1, 2}},
        OptimalityCase{"ThreeGroupsNominal", 1450, 517, 1.41L, U"2x2x2", U"3-1-2", T::Nominal, true, 12, 37, {2, 0, 1}},
        OptimalityCase{"ThreeGroupsNominalFixed", 900, 572, 1.12L, U"2x2x2", U"1-2-3", T::Nominal, false, 12, 40,
                       {0, 1, 3}}),
    [](const auto& info) { return std::string(info.param.name); });


// Beyond the table: seeded designs of one to three groups at every ratio, with
// a split drawn from the feasible ones, both targets, either box, with and
// without the constant pair.
TEST(SynthesisOptimality, HoldsAcrossSeededSmallDesigns)
{
    const Extended ratios[] = {1.06L, 1.12L, 1.26L, 1.41L, 1.58L, 1.78L};
    const struct {
        const char32_t* decomposition;
        const char32_t* variant;
    } designs[] = {{U"2", U"1"},       {U"3", U"1"},       {U"2x2", U"1-2"},     {U"3x2", U"2-1"},
                   {U"2x3", U"1-2"},   {U"2x2x2", U"1-2-3"}, {U"2x2x2", U"3-1-2"}, {U"3x2x2", U"1-3-2"}};
    std::mt19937 random(20261222);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int compared = 0;
    for (int trial = 0; trial < 200 && compared < 30; ++trial) {
        const Extended Fi = ratios[pick(std::size(ratios))];
        const auto& design = designs[pick(std::size(designs))];
        const Extended nIn = 1000 + static_cast<Extended>(pick(1000));
        const Extended nMin = nIn / std::pow(Fi, static_cast<Extended>(1 + pick(4)));
        SynthesisSettings settings;
        settings.targets = pick(2) ? SynthesisTargets::Standard : SynthesisTargets::Nominal;
        settings.constantPair = pick(2) == 1;
        settings.box = pick(3) == 0 ? GearboxKind::Feed : GearboxKind::Speed;
        settings.minTeeth = 12 + static_cast<int>(pick(3));
        settings.maxToothSum = 2 * settings.minTeeth + 8 + static_cast<int>(pick(6));
        const SynthesisProblem problem = problemOf(nIn, nMin, Fi, design.decomposition, design.variant);
        const Synthesis splits = synthesize(problem, settings);
        if (splits.splits.empty())
            continue;
        settings.split = splits.splits[pick(splits.splits.size())];
        const Synthesis s = synthesize(problem, settings);
        if (!s.built())
            continue;  // no sum this small makes every pair of that split
        ++compared;
        const Exhaustive best = exhaustive(problem, settings, s.split, s.targets);
        EXPECT_NEAR(static_cast<double>(s.worstDeviationPercent / 100), static_cast<double>(best.worst),
                    1e-12 * static_cast<double>(best.worst) + 1e-15)
            << "trial " << trial;
        EXPECT_EQ(s.totalSum, best.total) << "trial " << trial;
    }
    EXPECT_EQ(compared, 30);
}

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

INSTANTIATE_TEST_SUITE_P(Shafts, ShaftNumerals,
                         ::testing::Values(NumeralCase{0, U"0"}, NumeralCase{1, U"I"}, NumeralCase{4, U"IV"},
                                           NumeralCase{9, U"IX"}, NumeralCase{14, U"XIV"}, NumeralCase{49, U"XLIX"},
                                           NumeralCase{3999, U"MMMCMXCIX"}, NumeralCase{4000, U"4000"},
                                           NumeralCase{-2, U"-2"}));

TEST(DrawingTexts, PairAndInputSpeedAsTheChartWritesThem)
{
    EXPECT_EQ(toothPairText(46, 44), U"46/44");
    EXPECT_EQ(inputSpeedText(1450), U"1450");
    EXPECT_EQ(inputSpeedText(1000.5L), U"1000,5");
    EXPECT_EQ(inputSpeedText(2.756L), U"2,76");
}

}  // namespace
}  // namespace mirtal
