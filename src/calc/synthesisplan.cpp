/*
 * Turns a synthesis problem into a plan by counting everything in whole powers of φ, then measures
 * finished teeth against that plan. planSynthesis runs the checks in a fixed order, since later
 * ones divide by, index with or enumerate what earlier ones have bounded. It then derives a range
 * of reductions per group, the splits that sum to gearSteps, and the split to build. The first
 * refusal stops the work and is kept in the plan's message, with the fields found so far left in
 * place. The nominal ratio functions read the chosen split, so they need a plan that got that far.
 * synthesisOfPlan must run before weighSpeeds, which takes the limit and the motor speeds from the
 * synthesis.
 */
#include "synthesisplan.h"

#include "designcheck.h"
#include "drivetext.h"
#include "formula.h"
#include "preferred.h"
#include "slidingblocks.h"
#include "synthesistext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace mirtal {

namespace {

// A half-integer within this much counts as a tie of two step counts: the
// input speeds are typed in decimals, so an exact half only comes from rounding.
constexpr Extended HalfStepTie = 1e-9L;

// The integer nearest x, the smaller of two equally near.
int nearestStepCount(Extended x) { return static_cast<int>(std::ceil(x - 0.5L - HalfStepTie)); }

// The powers e of φ whose ratio phase·φ^e stays within the box.
struct PowerRange {
    int lo = 0, hi = 0;
};

// Walks outward from power 0 one step at a time, then pulls the ends back in if the phase alone
// already breaks a limit. For limits 0.25 to 2, φ = 10^(4/40) ≈ 1.259 and phase 1, hi stops at 3
// (1.995) and lo at -6 (0.251). When no power fits, the result has hi below lo.
PowerRange powersWithin(const BoxLimits& limits, int ratioSteps, Extended phase)
{
    PowerRange range;
    while (phase * standardRatio((range.hi + 1) * ratioSteps) <= limits.hi)
        ++range.hi;
    while (phase * standardRatio((range.lo - 1) * ratioSteps) >= limits.lo)
        --range.lo;
    // A phase beyond a limit leaves no power at all on that side.
    while (range.hi >= range.lo && phase * standardRatio(range.hi * ratioSteps) > limits.hi)
        --range.hi;
    while (range.lo <= range.hi && phase * standardRatio(range.lo * ratioSteps) < limits.lo)
        ++range.lo;
    return range;
}

// The ranges of every group, or why one group or the total cannot be made.
std::optional<Text> reductionRanges(const SynthesisProblem& problem, const SynthesisSettings& settings,
                                    SynthesisPlan& plan)
{
    int lowest = 0, highest = 0;
    for (std::size_t g = 0; g < problem.groups.size(); ++g) {
        const GroupShape& shape = problem.groups[g];
        // The phase shifts only the first group's ratios, and only when no constant pair or belt
        // is there to absorb it; other groups sit on exact powers of φ.
        const Extended phase = g == 0 && plan.phaseInGroup1 ? plan.phase : 1;
        const PowerRange powers = powersWithin(plan.limits, plan.ratioSteps, phase);
        // Pair 0 has power -r and the last pair -r + (pairs - 1)·x, so the lower limit caps r and
        // the upper limit sets its minimum. With powers -6 to 3, a group of 3 pairs and
        // characteristic 1 may take r from -1 to 6. A group spanning more than those 9 powers gets
        // an empty range.
        const ReductionRange range{(shape.pairs - 1) * shape.characteristic - powers.hi, -powers.lo};
        if (range.empty())
            return groupTooWideProblem(static_cast<int>(g) + 1, shape, std::max(0, powers.hi - powers.lo),
                                       settings.box);
        lowest += range.lo;
        highest += range.hi;
        plan.ranges.push_back(range);
    }
    // Each range is an unbroken run of integers, so any total between the two sums can be split.
    // Passing this test is what guarantees that listSplits finds something and that the fallback
    // default split exists.
    if (gearSteps(plan) < lowest || gearSteps(plan) > highest)
        return stepsNotSplittableProblem(gearSteps(plan), lowest, highest, settings.box);
    return std::nullopt;
}

// The lexicographically smallest split, each reduction at least `floor`, or none.
std::optional<std::vector<int>> smallestSplit(const std::vector<ReductionRange>& ranges, int total, int floor)
{
    // Greedy from the first group: each takes the least reduction that still lets the later groups
    // absorb the remainder at their highest. For ranges -1 to 6 and 0 to 6, total 8 and floor 0,
    // the first takes max(0, 8 - 6) = 2 and the second 6.
    const std::size_t groups = ranges.size();
    std::vector<int> lows(groups), highs(groups);
    for (std::size_t g = 0; g < groups; ++g) {
        // The floor can only raise a range's low end; the smallest int as floor leaves the range
        // as it is, so the sums below stay small.
        lows[g] = std::max(ranges[g].lo, floor);
        highs[g] = ranges[g].hi;
        if (lows[g] > highs[g])
            return std::nullopt;
    }
    std::vector<int> split;
    int left = total;
    for (std::size_t g = 0; g < groups; ++g) {
        const int restLow = std::accumulate(lows.begin() + static_cast<long>(g) + 1, lows.end(), 0);
        const int restHigh = std::accumulate(highs.begin() + static_cast<long>(g) + 1, highs.end(), 0);
        const int r = std::max(lows[g], left - restHigh);
        if (r > highs[g] || left - r < restLow)
            return std::nullopt;
        split.push_back(r);
        left -= r;
    }
    return split;
}

// Collects the splits depth first in lexicographic order. Bounding each reduction by what the
// later groups can still take means every branch ends in a complete split, so no time goes into
// dead ends.
void listSplits(SynthesisPlan& plan)
{
    const std::vector<ReductionRange>& ranges = plan.ranges;
    // Suffix sums with one extra zero entry, so that the last group can look at g + 1 and finds
    // nothing left to share: its reduction is forced to equal the remainder.
    std::vector<int> restLow(ranges.size() + 1, 0), restHigh(ranges.size() + 1, 0);
    for (std::size_t g = ranges.size(); g-- > 0;) {
        restLow[g] = restLow[g + 1] + ranges[g].lo;
        restHigh[g] = restHigh[g + 1] + ranges[g].hi;
    }
    std::vector<int> split(ranges.size());
    auto walk = [&](auto&& self, std::size_t g, int left) -> void {
        if (plan.splitsTruncated)
            return;
        if (g == ranges.size()) {
            // The flag is raised only when one more split turns up after the list is full, so a
            // list of exactly MaxListedSplits is not reported as cut. Once set, it ends the whole
            // recursion.
            if (plan.splits.size() == MaxListedSplits) {
                plan.splitsTruncated = true;
                return;
            }
            plan.splits.push_back(split);
            return;
        }
        // For ranges -1 to 6 and 0 to 6 with 8 steps, the first group runs from max(-1, 8 - 6) = 2
        // to min(6, 8 - 0) = 6, which gives five splits, (2, 6) to (6, 2).
        const int from = std::max(ranges[g].lo, left - restHigh[g + 1]);
        const int to = std::min(ranges[g].hi, left - restLow[g + 1]);
        for (int r = from; r <= to; ++r) {
            split[g] = r;
            self(self, g + 1, left - r);
        }
    };
    walk(walk, 0, gearSteps(plan));
}

std::optional<Text> givenSplitProblem(const std::vector<int>& split, const SynthesisPlan& plan, GearboxKind box)
{
    // The count must be tested first, because the loop below indexes the ranges by the split's own
    // length.
    if (split.size() != plan.ranges.size())
        return splitGroupCountProblem(split, plan.ranges.size());
    for (std::size_t g = 0; g < split.size(); ++g)
        if (split[g] < plan.ranges[g].lo || split[g] > plan.ranges[g].hi)
            return splitOutOfRangeProblem(split, static_cast<int>(g) + 1, plan.ranges[g].lo, plan.ranges[g].hi, box);
    if (std::accumulate(split.begin(), split.end(), 0) != gearSteps(plan))
        return splitSumProblem(split, gearSteps(plan));
    return std::nullopt;
}

// Why the structure cannot give a series of speeds reaching every position,
// or nothing; a position reached more than once marks the plan overlapping.
std::optional<Text> structureProblem(const SynthesisProblem& problem, SynthesisPlan& plan)
{
    const std::vector<GroupShape> shapes = speedShapes(problem);
    // The electric group counts toward MaxGroups but cannot stand alone: at least one gear group
    // is required.
    if (problem.groups.empty() || shapes.size() > static_cast<std::size_t>(MaxGroups))
        return groupCountProblem();
    long long paths = 1;
    for (std::size_t g = 0; g < problem.groups.size(); ++g) {
        const GroupShape& shape = problem.groups[g];
        if (shape.pairs < 1 || shape.pairs > 9 || shape.characteristic < 1)
            return groupWithoutPairsProblem(static_cast<int>(g) + 1);
        paths *= shape.pairs;
        // Tested after each factor of at most 9, so the product cannot run away, and before
        // speedPositions builds a list with one entry per combination.
        if (paths > FormulaMostPaths)
            return tooManySpeedsProblem();
    }
    const int speeds = structureSpeeds(shapes);
    if (speeds > MaxSpeeds)
        return tooManySpeedsProblem();
    // The highest position is the sum of (pairs - 1)·x, which is speeds - 1, so every path indexes
    // inside this vector.
    std::vector<int> reached(static_cast<std::size_t>(speeds), 0);
    for (const SpeedPath& path : speedPositions(shapes))
        ++reached[static_cast<std::size_t>(path.position)];
    // A gap is refused, an overlap only noted. Pairs 2 and 2 with characteristics 1 and 3 reach 0,
    // 1, 3, 4 and miss 2. Pairs 3 and 2 with characteristics 1 and 2 reach 0 to 4, with 2 reached
    // twice.
    if (std::find(reached.begin(), reached.end(), 0) != reached.end())
        return speedsNotDistinctProblem(speeds);
    plan.overlapping = std::any_of(reached.begin(), reached.end(), [](int count) { return count > 1; });
    return std::nullopt;
}

// Whether a two-speed motor and the structure's electric group go together,
// and the group's share of the steps.
std::optional<Text> electricProblem(const SynthesisProblem& problem, const SynthesisSettings& settings,
                                    SynthesisPlan& plan)
{
    // A motor without an electric group and an electric group without a motor are both refused;
    // having neither leaves electricSteps at 0, so the gear groups take all the steps.
    const std::optional<MotorSpeeds>& motor = settings.drive.twoSpeed;
    if (!motor && !problem.electric)
        return std::nullopt;
    if (!motor)
        return electricWithoutMotorProblem(problem.electric->characteristic);
    if (!problem.electric)
        return twoSpeedWithoutElectricProblem();
    const ElectricStep step = electricStep(*motor, plan.standardRatio);
    // The limit is in percent and the step's deviation is a fraction, hence the division by 100:
    // at ratio 1.26 the limit is 2.6 percent, or 0.026 here.
    const Extended allowed = plan.limitPercent / 100 * (1 + LimitTolerance);
    if (step.characteristic < 1 || std::fabs(step.deviation) > allowed)
        return electricStepProblem(*motor, plan.standardRatio, step, plan.limitPercent);
    if (problem.electric->pairs != 2 || problem.electric->characteristic != step.characteristic)
        return electricMismatchProblem(*motor, step.characteristic, *problem.electric);
    plan.electricSteps = step.characteristic;
    // Zero when n_low/n_high is exactly φ^-x. For speeds 1440 and 2880, φ ≈ 1.259 and x = 3 it is
    // -0.6931 + 0.6908 ≈ -0.0024. The negative sign means the slow speed lies below its nominal
    // place.
    plan.electricLogError = std::log(motor->low / motor->high) + step.characteristic * plan.lnStep;
    return std::nullopt;
}

// NaN fails the first comparison and infinity the second, so the logarithms in planTargets get a
// finite positive quotient to work on.
bool usableSpeed(Extended speed) { return speed > 0 && std::isfinite(speed); }

// The targets: R40 values k steps apart from the one nearest the requested
// minimum speed, or that speed's own series nMin·Fi^(m - 1).
std::optional<Text> planTargets(const SynthesisProblem& problem, const SynthesisSettings& settings, int speeds,
                                SynthesisPlan& plan)
{
    // This can come back empty. That is a refusal for standard targets only; the other kind goes
    // on with the requested minimum speed as its base.
    const std::optional<std::vector<Extended>> standard = standardSpeeds(problem.minSpeed, plan.ratioSteps, speeds);
    if (settings.targets == SynthesisTargets::Standard) {
        if (!standard)
            return noStandardSpeedProblem(problem.minSpeed);
        plan.targets = *standard;
    } else {
        Extended target = problem.minSpeed;
        for (int m = 0; m < speeds; ++m, target *= problem.ratio)
            plan.targets.push_back(target);
    }
    // The steps count from the standard first target for both kinds, so that
    // the splits do not change with the kind of target.
    const Extended first = standard ? standard->front() : problem.minSpeed;
    // For input 1440, first target 31.5 and φ ≈ 1.259 the quotient is about 16.6, which gives T =
    // 17. An exact 16.5 would give 16.
    plan.reductionSteps = nearestStepCount(std::log(problem.inputSpeed / first) / plan.lnStep);
    // What whole steps could not cover, measured from the actual first target. In the same example
    // it is 31.5·50.12/1440 ≈ 1.096. For a non-standard series it also holds the gap between the
    // requested minimum and the standard value used for T.
    plan.phase = std::exp(std::log(plan.targets.front()) + plan.reductionSteps * plan.lnStep -
                          std::log(problem.inputSpeed));
    return std::nullopt;
}

// The ratio, the structure, the speeds and the targets; nothing for a plan
// that can go on to the splits.
std::optional<Text> planBasics(const SynthesisProblem& problem, const SynthesisSettings& settings,
                               SynthesisPlan& plan)
{
    // The order matters: the structure is bounded before speeds are counted for the targets, the
    // electric check needs lnStep and limitPercent, and planTargets needs both speeds proven
    // positive.
    if (auto why = synthesisSettingsProblem(settings))
        return why;
    const std::optional<int> steps = standardRatioSteps(problem.ratio);
    if (!steps)
        return ratioNotStandardProblem(problem.ratio, nearestStandardRatio(problem.ratio));
    plan.ratioSteps = *steps;
    plan.standardRatio = standardRatio(*steps);
    plan.lnStep = std::log(plan.standardRatio);
    plan.limitPercent = 10 * (problem.ratio - 1);
    plan.limits = limitsOf(settings.box);
    if (auto why = structureProblem(problem, plan))
        return why;
    if (!usableSpeed(problem.inputSpeed) || !usableSpeed(problem.minSpeed))
        return speedsNotPositiveProblem();
    if (auto why = electricProblem(problem, settings, plan))
        return why;
    const int speeds = structureSpeeds(speedShapes(problem));
    if (auto why = planTargets(problem, settings, speeds, plan))
        return why;
    // Set before the ranges are tried, so it stays true when a later step finds that the steps
    // cannot be split.
    plan.targetsReady = true;
    return std::nullopt;
}

}  // namespace

BoxLimits limitsOf(GearboxKind box)
{
    // The fractions and the decimals state the same limits and must be changed together:
    // ratioAllowed reads the fractions, powersWithin the decimals.
    if (box == GearboxKind::Feed)
        return {1, 5, 14, 5, 0.2L, 2.8L};
    return {1, 4, 2, 1, 0.25L, 2.0L};
}

bool ratioAllowed(int z1, int z2, const BoxLimits& l)
{
    // Cross-multiplied, so a ratio exactly on a limit passes without rounding. At 1/4, teeth 18
    // and 72 give 72 >= 72 and are allowed; 17 and 72 give 68 and are not. Both tooth counts must
    // be positive.
    return z1 * l.loDen >= z2 * l.loNum && z1 * l.hiDen <= z2 * l.hiNum;
}

std::vector<GroupShape> speedShapes(const SynthesisProblem& problem)
{
    // The electric group goes last because through() recognises it by an index equal to the number
    // of gear groups.
    std::vector<GroupShape> shapes = problem.groups;
    if (problem.electric)
        shapes.push_back(*problem.electric);
    return shapes;
}

int structureSpeeds(const std::vector<GroupShape>& groups)
{
    // Summed in a wider type and capped at the largest int, so an oversized structure still fails
    // the MaxSpeeds test instead of wrapping round to a small number.
    long long speeds = 1;
    for (const GroupShape& shape : groups)
        speeds += static_cast<long long>(shape.pairs - 1) * shape.characteristic;
    return static_cast<int>(std::min<long long>(speeds, std::numeric_limits<int>::max()));
}

std::vector<SpeedPath> speedPositions(const std::vector<GroupShape>& groups)
{
    // Starts from one empty path, which each group multiplies by its pairs. Two groups of 2 pairs
    // with characteristics 1 and 2 give pairs (0,0), (1,0), (0,1), (1,1) at positions 0, 1, 2, 3.
    std::vector<SpeedPath> paths{{0, {}}};
    for (const GroupShape& shape : groups) {
        std::vector<SpeedPath> next;
        for (int k = 0; k < shape.pairs; ++k)
            for (const SpeedPath& path : paths) {
                next.push_back(path);
                next.back().position += k * shape.characteristic;
                next.back().pairs.push_back(k);
            }
        paths = std::move(next);
    }
    return paths;
}

SynthesisPlan planSynthesis(const SynthesisProblem& problem, const SynthesisSettings& settings)
{
    SynthesisPlan plan;
    // Must be settled before reductionRanges, which shifts the first group's range by the phase
    // when this is true.
    plan.phaseInGroup1 = !settings.constantPair && !settings.drive.belt;
    if (auto why = planBasics(problem, settings, plan)) {
        plan.message = why;
        return plan;
    }
    if (auto why = reductionRanges(problem, settings, plan)) {
        plan.message = why;
        return plan;
    }
    listSplits(plan);
    // Reduce late: the shafts near the input turn fastest and carry the least
    // torque, and no group only speeds up.
    if (auto split = smallestSplit(plan.ranges, gearSteps(plan), 0))
        plan.defaultSplit = *split;
    else
        plan.defaultSplit = smallestSplit(plan.ranges, gearSteps(plan), std::numeric_limits<int>::min()).value();
    // An empty run split, as a problem read from a formula has, counts as not feasible. An
    // unusable run split never stops the plan, unlike one given in the settings.
    plan.runSplitFeasible = !problem.runSplit.empty() && !givenSplitProblem(problem.runSplit, plan, settings.box);
    if (settings.split) {
        if (auto why = givenSplitProblem(*settings.split, plan, settings.box)) {
            plan.message = why;
            return plan;
        }
        plan.split = *settings.split;
    } else {
        plan.split = plan.defaultSplit;
    }
    return plan;
}

int nominalPower(const SynthesisPlan& plan, const std::vector<GroupShape>& groups, std::size_t group, int pair)
{
    // A larger reduction slows every pair of the group alike. With reduction 2 and characteristic
    // 1, pairs 0, 1 and 2 have powers -2, -1 and 0, the last being a ratio of 1.
    return -plan.split[group] + pair * groups[group].characteristic;
}

Extended nominalRatio(const SynthesisPlan& plan, const std::vector<GroupShape>& groups, std::size_t group, int pair)
{
    const Extended ratio = standardRatio(nominalPower(plan, groups, group, pair) * plan.ratioSteps);
    return group == 0 && plan.phaseInGroup1 ? plan.phase * ratio : ratio;
}

Extended nominalLogRatio(const SynthesisPlan& plan, const std::vector<GroupShape>& groups, std::size_t group,
                         int pair)
{
    // Adds logarithms where nominalRatio multiplies; both must treat the phase in the same way or
    // they would describe different ratios.
    const Extended log = nominalPower(plan, groups, group, pair) * plan.lnStep;
    return group == 0 && plan.phaseInGroup1 ? log + std::log(plan.phase) : log;
}

Synthesis synthesisOfPlan(const SynthesisProblem& problem, const SynthesisSettings& settings, SynthesisPlan& plan)
{
    Synthesis s;
    s.inputSpeed = problem.inputSpeed;
    s.targetKind = settings.targets;
    s.objective = settings.objective;
    s.ratioSteps = plan.ratioSteps;
    s.standardRatio = plan.standardRatio;
    s.limitPercent = plan.limitPercent;
    s.reductionSteps = plan.reductionSteps;
    s.phase = plan.phase;
    s.splits = std::move(plan.splits);
    s.splitsTruncated = plan.splitsTruncated;
    s.defaultSplit = plan.defaultSplit;
    s.runSplitFeasible = plan.runSplitFeasible;
    s.split = plan.split;
    s.message = plan.message;
    s.motorPower = settings.drive.motorPower;
    s.twoSpeed = settings.drive.twoSpeed;
    s.electricCharacteristic = plan.electricSteps;
    s.formulaGiven = settings.formula.has_value();
    return s;
}

namespace {

// The speed after pair k of the groups as the speeds see them
// (speedShapes): the synthesis's teeth, then the electric group's
// n_low/n_high and 1. Multiplied, then divided, as every speed always was.
Extended through(const Synthesis& s, std::size_t g, int k, Extended speed)
{
    // Pair 0 of the electric group is the slow motor speed, matching its lower position in the
    // series. The chain starts from the high speed, so pair 1 changes nothing. This branch needs
    // twoSpeed to be set, which electricProblem ensures for a plan that passed.
    if (g == s.groups.size())
        return k == 0 ? speed * s.twoSpeed->low / s.twoSpeed->high : speed;
    const SynthesisPair& pair = s.groups[g].pairs[static_cast<std::size_t>(k)];
    return speed * pair.z1 / pair.z2;
}

}  // namespace

// Expects the synthesis's groups in the same order and number as the problem's, already filled
// with teeth. A belt scales the driving speed but adds nothing to the total of the sums.
void weighSpeeds(const SynthesisProblem& problem, const SynthesisPlan& plan, Synthesis& s)
{
    s.targets = plan.targets;
    s.totalSum = 0;
    Extended driving = problem.inputSpeed;
    if (s.belt)
        driving = driving * s.belt->ratio();
    if (s.constantPair) {
        driving = driving * s.constantPair->z1 / s.constantPair->z2;
        s.totalSum += s.constantPair->z1 + s.constantPair->z2;
    }
    for (std::size_t g = 0; g < s.groups.size(); ++g) {
        SynthesisGroup& group = s.groups[g];
        group.characteristic = problem.groups[g].characteristic;
        s.totalSum += group.sum;
        group.blocks = slidingBlocks(static_cast<int>(group.pairs.size()));
    }
    s.speeds.assign(s.targets.size(), {});
    s.coincident.clear();
    for (const SpeedPath& path : speedPositions(speedShapes(problem))) {
        Extended speed = driving;
        for (std::size_t g = 0; g < path.pairs.size(); ++g)
            speed = through(s, g, path.pairs[g], speed);
        SynthesisSpeed& at = s.speeds[static_cast<std::size_t>(path.position)];
        const Extended deviation = (speed / s.targets[static_cast<std::size_t>(path.position)] - 1) * 100;
        at.actuals.push_back(speed);
        // When several paths share a position, the one furthest from the target represents it. The
        // first path is taken unconditionally, since a deviation of exactly 0 would not beat the
        // initial value.
        if (at.actuals.size() == 1 || std::fabs(deviation) > std::fabs(at.deviationPercent)) {
            at.actual = speed;
            at.deviationPercent = deviation;
        }
        at.number = path.position + 1;
        at.target = s.targets[static_cast<std::size_t>(path.position)];
    }
    const Extended limit = s.limitPercent * (1 + LimitTolerance);
    Extended worst = 0;
    // The list of actual speeds is kept only where paths coincide; elsewhere it would merely
    // repeat the single actual speed.
    for (SynthesisSpeed& speed : s.speeds) {
        worst = std::max(worst, std::fabs(speed.deviationPercent));
        speed.withinLimit = std::fabs(speed.deviationPercent) <= limit;
        if (speed.actuals.size() > 1)
            s.coincident.push_back(speed.number);
        else
            speed.actuals.clear();
    }
    s.worstDeviationPercent = worst;
    s.withinLimit = worst <= limit;
}

}  // namespace mirtal
