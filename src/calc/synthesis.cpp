#include "synthesis.h"

#include "designcheck.h"
#include "formula.h"
#include "shifttable.h"
#include "slidingblocks.h"
#include "synthesisplan.h"
#include "synthesistext.h"
#include "teethoptions.h"
#include "teethsearch.h"

#include <algorithm>
#include <cmath>

namespace mirtal {

namespace {

// Splits the targets' offsets into a share for each pair of each group and a
// remainder: offset(m) = Σ_i share_i(k_i) + remainder(m) over the pairs k_i
// that make speed m. Any such share can go into the pairs' errors without
// changing a single speed's deviation, and the smaller the remainder, the
// tighter the search's bounds: nominal targets leave none, standard ones the
// part of the R40 rounding no pair can follow. The shares start as the means
// over the other groups' pairs and are then centred on the remainder's range.
std::vector<std::vector<Extended>> additiveShares(const std::vector<GroupShape>& groups, std::vector<Extended>& offsets)
{
    // The pair of every group at each speed.
    std::vector<std::vector<int>> pairAt(groups.size(), std::vector<int>(offsets.size()));
    for (const SpeedPath& path : speedPositions(groups))
        for (std::size_t i = 0; i < groups.size(); ++i)
            pairAt[i][static_cast<std::size_t>(path.position)] = path.pairs[i];
    std::vector<std::vector<Extended>> shares;
    for (const GroupShape& g : groups)
        shares.emplace_back(static_cast<std::size_t>(g.pairs), 0);
    auto takeShare = [&](std::size_t i, int k, Extended amount) {
        shares[i][static_cast<std::size_t>(k)] += amount;
        for (std::size_t m = 0; m < offsets.size(); ++m)
            if (pairAt[i][m] == k)
                offsets[m] -= amount;
    };
    // The overall mean goes to group 1, then each group's means.
    Extended mean = 0;
    for (const Extended o : offsets)
        mean += o;
    for (int k = 0; k < groups[0].pairs; ++k)
        takeShare(0, k, mean / static_cast<Extended>(offsets.size()));
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (int k = 0; k < groups[i].pairs; ++k) {
            Extended sum = 0;
            int count = 0;
            for (std::size_t m = 0; m < offsets.size(); ++m)
                if (pairAt[i][m] == k) {
                    sum += offsets[m];
                    ++count;
                }
            takeShare(i, k, sum / count);
        }
    for (int pass = 0; pass < 20; ++pass)
        for (std::size_t i = 0; i < groups.size(); ++i)
            for (int k = 0; k < groups[i].pairs; ++k) {
                Extended hi = -INFINITY, lo = INFINITY;
                for (std::size_t m = 0; m < offsets.size(); ++m)
                    if (pairAt[i][m] == k) {
                        hi = std::max(hi, offsets[m]);
                        lo = std::min(lo, offsets[m]);
                    }
                takeShare(i, k, (hi + lo) / 2);
            }
    return shares;
}

// offset(m): how far the target lies from the nominal series of the split,
// nIn·c·φ^(m - T) (c only where group 1 takes the phase), in logs.
std::vector<Extended> targetOffsets(const SynthesisProblem& problem, const SynthesisPlan& plan)
{
    Extended base = std::log(problem.inputSpeed) - plan.reductionSteps * plan.lnStep;
    if (plan.phaseInGroup1)
        base += std::log(plan.phase);
    std::vector<Extended> offsets;
    for (std::size_t m = 0; m < plan.targets.size(); ++m)
        offsets.push_back(std::log(plan.targets[m]) - static_cast<Extended>(m) * plan.lnStep - base);
    return offsets;
}

// What the search chooses among: the options of every group (the electric
// group last, of one option), the groups of one pair, the constant pair and
// the belt as shifts of every speed.
struct SearchSpace {
    std::vector<GroupOptions> options;     // every group as speedShapes lists them
    std::vector<std::size_t> multi;        // the groups of two or more pairs
    std::vector<std::size_t> single;       // the groups of one pair
    std::vector<ConstantOption> constants;  // none without a constant pair
    std::vector<BeltDrive> belts;          // none without a belt
    std::vector<Extended> offsets;
};

// The electric group's one option: no teeth, its slow ratio's error against
// φs^-x and the fast one's 1, each less its share.
GroupOptions electricOptions(const GroupShape& shape, Extended logError, const std::vector<Extended>& share)
{
    GroupOptions options;
    options.pairs = shape.pairs;
    options.characteristic = shape.characteristic;
    options.sums = {0};
    options.z1 = {0, 0};
    options.error = {logError - share[0], -share[1]};
    options.hi = {std::max(options.error[0], options.error[1])};
    options.lo = {std::min(options.error[0], options.error[1])};
    options.bySpread = options.bySum = {0};
    return options;
}

// Shares only split the offsets where each speed has one combination.
std::vector<std::vector<Extended>> sharesOf(const std::vector<GroupShape>& shapes, bool overlapping,
                                            std::vector<Extended>& offsets)
{
    if (!overlapping)
        return additiveShares(shapes, offsets);
    std::vector<std::vector<Extended>> none;
    for (const GroupShape& shape : shapes)
        none.emplace_back(static_cast<std::size_t>(shape.pairs), 0);
    return none;
}

std::optional<Text> buildSpace(const SynthesisProblem& problem, const SynthesisSettings& settings,
                               const SynthesisPlan& plan, SearchSpace& space)
{
    space.offsets = targetOffsets(problem, plan);
    const std::vector<GroupShape> shapes = speedShapes(problem);
    const std::vector<std::vector<Extended>> shares = sharesOf(shapes, plan.overlapping, space.offsets);
    const OptionRules rules = optionRulesOf(settings);
    for (std::size_t g = 0; g < problem.groups.size(); ++g) {
        const GroupShape& shape = problem.groups[g];
        std::vector<Extended> nominal, nominalLog;
        for (int k = 0; k < shape.pairs; ++k) {
            nominal.push_back(nominalRatio(plan, problem.groups, g, k));
            nominalLog.push_back(nominalLogRatio(plan, problem.groups, g, k));
        }
        space.options.push_back(groupOptions(shape, nominal, nominalLog, shares[g], rules));
        if (space.options.back().count() == 0)
            return noTeethProblem(static_cast<int>(g) + 1, settings, shape.pairs >= 3 ? settings.blockGap : 0);
        (shape.pairs >= 2 ? space.multi : space.single).push_back(g);
    }
    if (problem.electric) {
        space.options.push_back(electricOptions(*problem.electric, plan.electricLogError, shares.back()));
        space.multi.push_back(space.options.size() - 1);
    }
    if (settings.constantPair)
        space.constants = constantOptions(rules);
    if (settings.drive.belt)
        space.belts = beltChoices(settings.drive);
    return std::nullopt;
}

std::vector<ShiftSet> shiftSets(const SearchSpace& space)
{
    std::vector<ShiftSet> sets;
    for (const std::size_t g : space.single)
        sets.push_back({space.options[g].error, space.options[g].sums});
    if (!space.constants.empty()) {
        ShiftSet constant;
        for (const ConstantOption& c : space.constants) {
            constant.values.push_back(c.logRatio);
            constant.sums.push_back(c.sum);
        }
        sets.push_back(std::move(constant));
    }
    if (!space.belts.empty()) {
        ShiftSet belt;
        for (const BeltDrive& b : space.belts) {
            belt.values.push_back(std::log(b.ratio()));
            belt.sums.push_back(0);  // pulleys are no teeth: the size counts the gears
        }
        sets.push_back(std::move(belt));
    }
    return sets;
}

// The common shifts that can matter. Speed m's log deviation before the
// shift is Σ error - offset(m): at most the sum of the groups' largest errors
// less the smallest offset, at least the sum of the smallest errors less the
// largest. A best shift centres them, or, for the size, keeps them within
// the limit.
ShiftRange usefulShifts(const std::vector<GroupOptions>& multi, const std::vector<Extended>& offsets, Extended limit)
{
    Extended hi = -*std::min_element(offsets.begin(), offsets.end());
    Extended lo = -*std::max_element(offsets.begin(), offsets.end());
    for (const GroupOptions& g : multi) {
        hi += *std::max_element(g.hi.begin(), g.hi.end());
        lo += *std::min_element(g.lo.begin(), g.lo.end());
    }
    return {-hi + (limit < 1 ? std::log1p(-limit) : -INFINITY), -lo + std::log1p(limit)};
}

// The choice in the synthesis: each group's chosen option per group, the
// constant pair; the speeds follow from the teeth.
void takeChoice(const SearchSpace& space, const SearchChoice& choice, const SynthesisProblem& problem,
                const SynthesisPlan& plan, Synthesis& s)
{
    std::vector<std::size_t> picked(space.options.size(), 0);
    for (std::size_t i = 0; i < space.multi.size(); ++i)
        picked[space.multi[i]] = choice.options[i];
    for (std::size_t i = 0; i < space.single.size(); ++i)
        picked[space.single[i]] = choice.shifts[i];
    std::size_t shift = space.single.size();
    if (!space.constants.empty()) {
        const ConstantOption& c = space.constants[choice.shifts[shift++]];
        s.constantPair = ConstantPair{c.z1, c.z2};
    }
    if (!space.belts.empty())
        s.belt = space.belts[choice.shifts[shift]];
    // The electric group, last, has no teeth to take.
    for (std::size_t g = 0; g < problem.groups.size(); ++g) {
        const GroupOptions& opts = space.options[g];
        const std::size_t o = picked[g];
        const auto p = static_cast<std::size_t>(opts.pairs);
        SynthesisGroup group;
        group.sum = opts.sums[o];
        for (std::size_t k = 0; k < p; ++k) {
            const int z1 = opts.z1[o * p + k];
            group.pairs.push_back({nominalPower(plan, problem.groups, g, static_cast<int>(k)), z1, group.sum - z1});
        }
        s.groups.push_back(std::move(group));
    }
}

Synthesis cancelled(Synthesis s)
{
    s.message = SynthesisCancelled;
    s.cancelled = true;
    return s;
}

}  // namespace

std::optional<Text> synthesisSettingsProblem(const SynthesisSettings& settings)
{
    if (settings.minTeeth < MinTeethLowest || settings.minTeeth > MinTeethHighest)
        return minTeethRangeProblem();
    if (settings.maxToothSum < 2 * settings.minTeeth || settings.maxToothSum > MaxToothSumHighest)
        return maxSumRangeProblem(settings.minTeeth);
    if (settings.blockGap < 0 || settings.blockGap > BlockGapHighest)
        return blockGapRangeProblem();
    if (auto why = driveSettingsProblem(settings.drive))
        return why;
    if (settings.formula)
        if (const auto formula = readFormula(*settings.formula); !formula)
            return formula.why();
    return std::nullopt;
}

Synthesis synthesize(const SynthesisProblem& problem, const SynthesisSettings& settings,
                     const SynthesisControl& control)
{
    SynthesisPlan plan = planSynthesis(problem, settings);
    Synthesis s = synthesisOfPlan(problem, settings, plan);
    if (!s.built())
        return s;
    SearchSpace space;
    if (auto why = buildSpace(problem, settings, plan, space)) {
        s.message = why;
        return s;
    }
    std::vector<GroupOptions> multi;
    for (const std::size_t g : space.multi)
        multi.push_back(space.options[g]);
    SearchWork work(control);
    const Extended limit = plan.limitPercent / 100 * (1 + LimitTolerance);
    const ShiftTable shifts(shiftSets(space), usefulShifts(multi, space.offsets, limit), work);
    TeethSearch search(multi, space.offsets, shifts, work);
    SearchChoice choice = search.run(SynthesisObjective::Deviation, limit, {});
    if (settings.objective == SynthesisObjective::Size && choice.worst <= limit && !work.stopped())
        choice = search.run(SynthesisObjective::Size, limit, choice);
    if (work.cancelled())
        return cancelled(std::move(s));
    if (!choice.found()) {
        s.message = nothingWithinBudgetProblem();
        return s;
    }
    s.exact = !work.spent();
    takeChoice(space, choice, problem, plan, s);
    weighSpeeds(problem, plan, s);
    return s;
}

}  // namespace mirtal
