// The synthesis against an exhaustive search written here on its own: every
// admissible choice of every group, every constant pair, every pair of
// standard pulleys, the speeds multiplied out from the teeth, for both
// objectives, with and without the triple-block gap and the constant pair
// (group 1 then takes the phase, unless a belt does), with one-pair groups,
// a belt, a two-speed motor and an overlapping structure.

#include "calc/preferred.h"
#include "calc/synthesis.h"
#include "calc/synthesisproblem.h"
#include "platform/convert.h"
#include "synthesisproblems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

namespace mirtal {
namespace {

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

// The block sizes of a group by its pair count, as the textbooks build them.
const std::map<int, std::vector<int>> BlockSizes = {{1, {1}},    {2, {2}},       {3, {3}},       {4, {2, 2}},   {5, {3, 2}},
                                                    {6, {3, 3}}, {7, {3, 2, 2}}, {8, {3, 3, 2}}, {9, {3, 3, 3}}};

bool keepsGap(const std::vector<int>& z1, int gap)
{
    std::size_t start = 0;
    for (const int size : BlockSizes.at(static_cast<int>(z1.size()))) {
        if (size == 3 && gap > 0) {
            std::vector<int> block(z1.begin() + static_cast<long>(start), z1.begin() + static_cast<long>(start) + 3);
            std::sort(block.begin(), block.end());
            if (block[1] - block[0] < gap || block[2] - block[1] < gap)
                return false;
        }
        start += static_cast<std::size_t>(size);
    }
    return true;
}

struct Option {
    int sum;
    std::vector<Extended> ratios;  // by pair
};

struct Brute {
    const SynthesisProblem& problem;
    const SynthesisSettings& settings;
    const Synthesis& s;  // its split, targets, steps and phase

    bool admissible(int z1, int z2) const
    {
        const Extended r = static_cast<Extended>(z1) / z2;
        const bool speed = settings.box == GearboxKind::Speed;
        return z1 >= settings.minTeeth && z2 >= settings.minTeeth && r >= (speed ? 0.25L : 0.2L) &&
               r <= (speed ? 2.0L : 2.8L);
    }

    // Every sum, and at each sum the two integers nearest S·u/(1 + u) for
    // every pair (all three when it is whole), u = phase·φ^(-r + k·x).
    std::vector<Option> options(std::size_t g) const
    {
        const GroupShape& shape = problem.groups[g];
        const Extended phase = g == 0 && !settings.constantPair && !settings.drive.belt ? s.phase : 1;
        std::vector<Option> all;
        for (int S = 2 * settings.minTeeth; S <= settings.maxToothSum; ++S) {
            std::vector<std::vector<int>> roundings;
            for (int k = 0; k < shape.pairs; ++k) {
                const Extended u = phase * std::pow(s.standardRatio, static_cast<Extended>(-s.split[g] + k * shape.characteristic));
                const Extended y = S * u / (1 + u);
                std::vector<int> z1s;
                const int f = static_cast<int>(std::floor(y));
                for (const int z1 : {f - 1, f, f + 1, f + 2})
                    if (std::fabs(z1 - y) < 1 + 1e-12L && admissible(z1, S - z1))
                        z1s.push_back(z1);
                roundings.push_back(z1s);
            }
            if (!std::all_of(roundings.begin(), roundings.end(), [](const auto& r) { return !r.empty(); }))
                continue;
            std::vector<std::size_t> pick(roundings.size(), 0);
            while (true) {
                std::vector<int> z1;
                for (std::size_t k = 0; k < pick.size(); ++k)
                    z1.push_back(roundings[k][pick[k]]);
                if (keepsGap(z1, settings.blockGap)) {
                    Option option{S, {}};
                    for (const int z : z1)
                        option.ratios.push_back(static_cast<Extended>(z) / (S - z));
                    all.push_back(option);
                }
                std::size_t k = pick.size();
                while (k > 0 && ++pick[k - 1] == roundings[k - 1].size())
                    pick[--k] = 0;
                if (k == 0)
                    break;
            }
        }
        return all;
    }

    // Every pair of the standard diameters within the limits, its ratio
    // with the slip within 1/4 … 2; the ratio 1 without a belt.
    std::vector<Extended> belts() const
    {
        const int pulleys[] = {63,  71,  80,  90,  100, 112, 125, 140, 160, 180, 200, 224, 250,
                               280, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000};
        if (!settings.drive.belt)
            return {1};
        std::vector<Extended> all;
        for (const int d1 : pulleys)
            for (const int d2 : pulleys) {
                const Extended u = d1 * (1 - settings.drive.slip) / d2;
                if (d1 >= settings.drive.pulleyMin && d2 <= settings.drive.pulleyMax && u >= 0.25L && u <= 2)
                    all.push_back(u);
            }
        return all;
    }

    std::vector<Option> constants() const
    {
        std::vector<Option> all;
        if (!settings.constantPair)
            return {{0, {1}}};
        for (int S = 2 * settings.minTeeth; S <= settings.maxToothSum; ++S)
            for (int z1 = 1; z1 < S; ++z1)
                if (admissible(z1, S - z1))
                    all.push_back({S, {static_cast<Extended>(z1) / (S - z1)}});
        return all;
    }
};

struct Best {
    Extended worst = Infinity;
    int total = 0;
};

bool tiedWorst(Extended a, Extended b) { return std::fabs(a - b) <= 1e-12L * std::max(a, b) + 1e-15L; }

// The best choice: the smallest worst deviation, a tie the smaller total; or,
// for size, the smallest total within the limit, a tie the smaller worst
// deviation, and the deviation's best when nothing is within.
Best exhaustive(const SynthesisProblem& problem, const SynthesisSettings& settings, const Synthesis& s)
{
    const Brute brute{problem, settings, s};
    std::vector<std::vector<Option>> groups;
    for (std::size_t g = 0; g < problem.groups.size(); ++g)
        groups.push_back(brute.options(g));
    std::vector<Option> constants;
    for (const Option& c : brute.constants())
        for (const Extended belt : brute.belts())
            constants.push_back({c.sum, {c.ratios[0] * belt}});
    const Extended limit = (10 * (problem.ratio - 1)) / 100 * (1 + 1e-9L);
    Best byDeviation, bySize;
    std::vector<std::size_t> pick(groups.size(), 0);
    while (true) {
        std::vector<Extended> speeds{problem.inputSpeed};
        std::vector<int> positions{0};
        if (problem.electric) {
            const MotorSpeeds& motor = *settings.drive.twoSpeed;
            speeds = {problem.inputSpeed * motor.low / motor.high, problem.inputSpeed};
            positions = {0, problem.electric->characteristic};
        }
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
        for (const Option& c : constants) {
            Extended worst = 0;
            for (std::size_t i = 0; i < speeds.size(); ++i)
                worst = std::max(worst, std::fabs(c.ratios[0] * speeds[i] / s.targets[static_cast<std::size_t>(positions[i])] - 1));
            const int total = groupsTotal + c.sum;
            const bool first = byDeviation.worst == Infinity;
            if (first || (tiedWorst(worst, byDeviation.worst) ? total < byDeviation.total : worst < byDeviation.worst))
                byDeviation = {worst, total};
            if (worst <= limit && (bySize.worst == Infinity || total < bySize.total ||
                                   (total == bySize.total && worst < bySize.worst - (1e-12L * bySize.worst + 1e-15L))))
                bySize = {worst, total};
        }
        std::size_t g = pick.size();
        while (g > 0 && ++pick[g - 1] == groups[g - 1].size())
            pick[--g] = 0;
        if (g == 0)
            break;
    }
    if (settings.objective == SynthesisObjective::Size && bySize.worst != Infinity)
        return bySize;
    return byDeviation;
}

void expectAsExhaustive(const SynthesisProblem& problem, const SynthesisSettings& settings, const std::string& name)
{
    const Synthesis s = synthesize(problem, settings);
    ASSERT_TRUE(s.built()) << name << ": " << toUtf8(*s.message);
    EXPECT_TRUE(s.exact) << name;
    const Best best = exhaustive(problem, settings, s);
    const Extended found = s.worstDeviationPercent / 100;
    EXPECT_NEAR(static_cast<double>(found), static_cast<double>(best.worst), 1e-12 * static_cast<double>(best.worst) + 1e-15)
        << name << ": found " << static_cast<double>(found) << ", exhaustive " << static_cast<double>(best.worst);
    EXPECT_EQ(s.totalSum, best.total) << name;
}

using T = SynthesisTargets;
using O = SynthesisObjective;

struct ExhaustiveCase {
    const char* name;
    Extended nIn, nMin, Fi;
    const char32_t* decomposition;
    const char32_t* variant;
    T targets;
    bool constantPair;
    int minTeeth, maxSum;
    std::vector<int> split;  // empty: the default
    O objective = O::Deviation;
    int blockGap = 0;
    friend void PrintTo(const ExhaustiveCase& c, std::ostream* os) { *os << c.name; }
};

class SynthesisExhaustive : public ::testing::TestWithParam<ExhaustiveCase> {};

TEST_P(SynthesisExhaustive, NoAdmissibleChoiceIsBetter)
{
    const ExhaustiveCase& c = GetParam();
    SynthesisSettings settings;
    settings.targets = c.targets;
    settings.constantPair = c.constantPair;
    settings.minTeeth = c.minTeeth;
    settings.maxToothSum = c.maxSum;
    settings.objective = c.objective;
    settings.blockGap = c.blockGap;
    if (!c.split.empty())
        settings.split = c.split;
    expectAsExhaustive(problemOf(c.nIn, c.nMin, c.Fi, c.decomposition, c.variant), settings, c.name);
}

// Few steps and moderate ratios, so that small sums can make every pair and
// the slow way stays quick.
INSTANTIATE_TEST_SUITE_P(
    SmallDesigns, SynthesisExhaustive,
    ::testing::Values(
        ExhaustiveCase{"OneGroupStandard", 1450, 1150, 1.26L, U"3", U"1", T::Standard, true, 12, 44, {}},
        ExhaustiveCase{"OneGroupNominalPhase", 1450, 913, 1.26L, U"4", U"1", T::Nominal, false, 12, 60, {}},
        ExhaustiveCase{"TwoGroupsStandardPhase", 1450, 725, 1.26L, U"2x2", U"1-2", T::Standard, false, 12, 48, {1, 2}},
        ExhaustiveCase{"TwoGroupsNominal", 1000, 357, 1.41L, U"3x2", U"2-1", T::Nominal, true, 12, 40, {2, 1}},
        ExhaustiveCase{"TwoGroupsFineRatio", 1000, 800, 1.06L, U"2x3", U"1-2", T::Standard, true, 12, 36, {}},
        ExhaustiveCase{"TwoGroupsCoarseRatio", 1000, 300, 1.78L, U"2x2", U"1-2", T::Standard, false, 14, 50, {1, 1}},
        ExhaustiveCase{"ThreeGroupsStandard", 1450, 575, 1.26L, U"2x2x2", U"1-2-3", T::Standard, true, 12, 34, {1, 1, 2}},
        ExhaustiveCase{"ThreeGroupsStandardPhase", 1450, 575, 1.26L, U"2x2x2", U"2-1-3", T::Standard, false, 12, 36,
                       {1, 1, 2}},
        ExhaustiveCase{"ThreeGroupsNominal", 1450, 517, 1.41L, U"2x2x2", U"3-1-2", T::Nominal, true, 12, 37, {2, 0, 1}},
        ExhaustiveCase{"ThreeGroupsNominalPhase", 900, 572, 1.12L, U"2x2x2", U"1-2-3", T::Nominal, false, 12, 40,
                       {0, 1, 3}},
        // The triple block's gap.
        ExhaustiveCase{"TripleBlockGap4", 1450, 1150, 1.26L, U"3", U"1", T::Standard, true, 12, 60, {}, O::Deviation, 4},
        // Pairs a step of 1,26 apart differ by 0,057·S in their driving
        // gears: a gap of 7 needs sums from about 122, of 5 from about 87.
        ExhaustiveCase{"TripleBlockGap7", 1450, 1150, 1.26L, U"3", U"1", T::Standard, false, 12, 140, {}, O::Deviation, 7},
        ExhaustiveCase{"TripleAndDoubleGap5", 1450, 575, 1.26L, U"3x2", U"1-2", T::Standard, false, 12, 100, {},
                       O::Deviation, 5},
        // The smallest gearbox within the limit.
        ExhaustiveCase{"SizeOneGroup", 1450, 1150, 1.26L, U"3", U"1", T::Standard, true, 12, 60, {}, O::Size, 4},
        ExhaustiveCase{"SizeTwoGroupsPhase", 1450, 725, 1.26L, U"2x2", U"1-2", T::Standard, false, 12, 60, {1, 2},
                       O::Size},
        ExhaustiveCase{"SizeThreeGroups", 1450, 575, 1.26L, U"2x2x2", U"1-2-3", T::Standard, true, 12, 34, {1, 1, 2},
                       O::Size},
        ExhaustiveCase{"SizeNominalPhase", 900, 572, 1.12L, U"2x2x2", U"1-2-3", T::Nominal, false, 12, 40, {0, 1, 3},
                       O::Size},
        // 1,06 allows ±0,6 %: at sums up to 36 nothing is within, so size
        // falls back to the smallest deviation.
        ExhaustiveCase{"SizeNothingWithin", 1000, 800, 1.06L, U"2x3", U"1-2", T::Standard, true, 12, 36, {}, O::Size},
        // One-pair groups shift every speed as the constant pair does.
        ExhaustiveCase{"OnePairGroupFirst", 1450, 575, 1.26L, U"1x2x2", U"1-2-3", T::Standard, true, 12, 40, {}},
        ExhaustiveCase{"OnePairGroupPhase", 1450, 575, 1.26L, U"2x1x2", U"1-2-3", T::Standard, false, 12, 44, {}},
        ExhaustiveCase{"OnePairGroupsSize", 1450, 700, 1.41L, U"1x2x1", U"1-2-3", T::Nominal, true, 12, 40, {},
                       O::Size}),
    [](const auto& info) { return std::string(info.param.name); });

// Three one-pair groups and the constant pair: more shifts than the table
// holds (about 41·41·41·180 sums at sums up to 44), so part of them is walked.
TEST(SynthesisExhaustive, ManyOnePairGroupsAreWalkedExactly)
{
    const SynthesisProblem problem = problemOf(1450, 1000, 1.12L, U"1x1x1", U"1-2-3");
    for (const O objective : {O::Deviation, O::Size}) {
        SynthesisSettings settings;
        settings.minTeeth = 12;
        settings.maxToothSum = 44;
        settings.objective = objective;
        expectAsExhaustive(problem, settings, objective == O::Size ? "size" : "deviation");
    }
}

// Beyond the table: seeded designs of one to three groups at every ratio, with
// a split drawn from the feasible ones, both targets, both objectives, either
// box, with and without the constant pair and the block gap.
TEST(SynthesisExhaustive, HoldsAcrossSeededSmallDesigns)
{
    const Extended ratios[] = {1.06L, 1.12L, 1.26L, 1.41L, 1.58L, 1.78L};
    const struct {
        const char32_t* decomposition;
        const char32_t* variant;
    } designs[] = {{U"2", U"1"},         {U"3", U"1"},         {U"2x2", U"1-2"},   {U"3x2", U"2-1"},
                   {U"2x3", U"1-2"},     {U"2x2x2", U"1-2-3"}, {U"2x2x2", U"3-1-2"}, {U"3x2x2", U"1-3-2"},
                   {U"1x2", U"1-2"},     {U"2x1x2", U"1-2-3"}};
    std::mt19937 random(20261222);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    int compared = 0;
    for (int trial = 0; trial < 300 && compared < 40; ++trial) {
        const Extended Fi = ratios[pick(std::size(ratios))];
        const auto& design = designs[pick(std::size(designs))];
        const Extended nIn = 1000 + static_cast<Extended>(pick(1000));
        const Extended nMin = nIn / std::pow(Fi, static_cast<Extended>(1 + pick(4)));
        SynthesisSettings settings;
        settings.targets = pick(2) ? SynthesisTargets::Standard : SynthesisTargets::Nominal;
        settings.constantPair = pick(2) == 1;
        settings.box = pick(3) == 0 ? GearboxKind::Feed : GearboxKind::Speed;
        settings.objective = pick(2) ? O::Size : O::Deviation;
        settings.blockGap = static_cast<int>(pick(3)) * 3;
        settings.minTeeth = 12 + static_cast<int>(pick(3));
        settings.maxToothSum = 2 * settings.minTeeth + 8 + static_cast<int>(pick(6));
        const SynthesisProblem problem = problemOf(nIn, nMin, Fi, design.decomposition, design.variant);
        const Synthesis splits = synthesize(problem, settings);
        if (splits.splits.empty())
            continue;
        settings.split = splits.splits[pick(splits.splits.size())];
        if (!synthesize(problem, settings).built())
            continue;  // no sum this small makes every pair of that split
        ++compared;
        expectAsExhaustive(problem, settings, "trial " + std::to_string(trial));
    }
    EXPECT_EQ(compared, 40);
}

struct DriveCase {
    const char* name;
    Extended nIn, nMin, Fi;
    const char32_t* formula;
    bool constantPair;
    bool belt;
    int pulleyMin, pulleyMax;
    Extended slip;
    int minTeeth, maxSum;
    O objective;
    std::optional<MotorSpeeds> motor;
    friend void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.name; }
};

class DriveExhaustive : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveExhaustive, NoAdmissibleChoiceIsBetter)
{
    const DriveCase& c = GetParam();
    SynthesisSettings settings;
    settings.constantPair = c.constantPair;
    settings.minTeeth = c.minTeeth;
    settings.maxToothSum = c.maxSum;
    settings.objective = c.objective;
    settings.blockGap = 0;
    settings.drive.belt = c.belt;
    settings.drive.pulleyMin = c.pulleyMin;
    settings.drive.pulleyMax = c.pulleyMax;
    settings.drive.slip = c.slip;
    settings.drive.twoSpeed = c.motor;
    const auto problem = formulaProblem(c.nIn, c.nMin, c.Fi, c.formula);
    ASSERT_TRUE(problem) << toUtf8(problem.why());
    expectAsExhaustive(*problem, settings, c.name);
}

// Narrow pulley limits keep the belt's ratios few, so that the slow way
// stays quick: 160 … 250 gives nine pairs, 200 … 250 four; at ε 0 the limits
// 100 … 400 keep both ends of the belt's range, 100/400 and 200/100.
constexpr std::optional<MotorSpeeds> OneSpeed;
constexpr Extended Slip = 0.02L;

INSTANTIATE_TEST_SUITE_P(
    Drives, DriveExhaustive,
    ::testing::Values(
        DriveCase{"BeltTakesThePhase", 1450, 1150, 1.26L, U"3(1)", false, true, 160, 250, Slip, 12, 60, O::Deviation, OneSpeed},
        DriveCase{"BeltAndConstantPair", 1450, 1150, 1.26L, U"2(1)", true, true, 200, 250, Slip, 12, 36, O::Deviation,
                  OneSpeed},
        DriveCase{"BeltTwoGroups", 1450, 725, 1.26L, U"2(1)·2(2)", false, true, 160, 250, Slip, 12, 48, O::Deviation,
                  OneSpeed},
        DriveCase{"BeltSize", 1450, 725, 1.26L, U"2(1)·2(2)", false, true, 160, 250, Slip, 12, 60, O::Size, OneSpeed},
        DriveCase{"BeltNoSlipEnds", 1000, 500, 1.41L, U"2(1)·2(2)", false, true, 100, 400, 0, 12, 44, O::Deviation,
                  OneSpeed},
        DriveCase{"Overlapping", 1450, 710, 1.26L, U"3(1)·2(3)·2(5)", false, false, 100, 400, Slip, 12, 40,
                  O::Deviation, OneSpeed},
        DriveCase{"OverlappingConstantPair", 1450, 1150, 1.26L, U"2(1)·2(1)·2(2)", true, false, 100, 400, Slip, 12, 34,
                  O::Deviation, OneSpeed},
        DriveCase{"OverlappingSize", 1450, 710, 1.26L, U"3(1)·2(3)·2(5)", false, false, 100, 400, Slip, 12, 44, O::Size,
                  OneSpeed},
        DriveCase{"TwoSpeedMotor", 2920, 1180, 1.26L, U"2эл(3)·3(1)", true, false, 100, 400, Slip, 12, 44, O::Deviation,
                  MotorSpeeds{1460, 2920}},
        DriveCase{"TwoSpeedMotorBelt", 2920, 1180, 1.26L, U"2эл(3)·3(1)", false, true, 160, 250, Slip, 12, 60,
                  O::Deviation, MotorSpeeds{1460, 2920}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirtal
