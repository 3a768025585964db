#pragma once
// What a synthesis builds toward before any tooth is chosen: the standard
// ratio φ of the list item, the targets from the requested minimum speed, the
// steps T of φ from the input speed down to the first target and the phase
// left over, the reductions each group can take within the box, and the
// feasible splits with the default one. The synthesis and the weighing of
// given teeth start from the same plan.

#include "synthesis.h"

#include <optional>
#include <vector>

namespace mirtal {

// A pair's ratio z1/z2 must lie within lo … hi, kept as fractions so the test is exact.
struct BoxLimits {
    int loNum = 1, loDen = 4, hiNum = 2, hiDen = 1;
    Extended lo = 0.25L, hi = 2.0L;
};

BoxLimits limitsOf(GearboxKind box);
bool ratioAllowed(int z1, int z2, const BoxLimits& limits);

// The reductions a group can take: every pair's nominal ratio within the box.
struct ReductionRange {
    int lo = 0, hi = -1;
    bool empty() const { return lo > hi; }
};

// Every way to take one pair of each group, the first group's pair changing
// fastest: the pairs taken (from 0) and the position in the series of the
// speed they make, Σ pair · characteristic (from 0).
struct SpeedPath {
    int position = 0;
    std::vector<int> pairs;
};
std::vector<SpeedPath> speedPositions(const std::vector<GroupShape>& groups);

// The groups as the speeds see them: the gear groups, then the electric
// group of a two-speed motor when there is one. Only the characteristics
// place a speed, so the electric group's place in the list does not matter.
std::vector<GroupShape> speedShapes(const SynthesisProblem& problem);

// The distinct speeds of a structure, Z = 1 + Σ (p_i - 1)·x_i.
int structureSpeeds(const std::vector<GroupShape>& groups);

struct SynthesisPlan {
    int ratioSteps = 0;  // k: φ = 10^(k/40)
    Extended standardRatio = 0;
    Extended lnStep = 0;  // ln φ
    int reductionSteps = 0;  // T
    Extended phase = 1;      // t_1·φ^T / nIn
    // Without a constant pair or a belt group 1 takes the phase into its nominal ratios.
    bool phaseInGroup1 = false;
    // A two-speed motor's electric group takes x of the T steps, fixed: the
    // gear groups' split sums to T - x. Its slow ratio n_low/n_high lies
    // this far from φs^-x, in logs.
    int electricSteps = 0;
    Extended electricLogError = 0;
    // More than one combination makes some speed.
    bool overlapping = false;
    std::vector<Extended> targets;
    bool targetsReady = false;  // the ratio, the structure and the targets are usable
    BoxLimits limits;
    Extended limitPercent = 0;  // 10 · (Fi - 1)
    std::vector<ReductionRange> ranges;
    std::vector<std::vector<int>> splits;
    bool splitsTruncated = false;
    std::vector<int> defaultSplit;
    bool runSplitFeasible = false;
    std::vector<int> split;  // the one to build
    std::optional<Text> message;  // why nothing can be built; what was found before stays
};

SynthesisPlan planSynthesis(const SynthesisProblem& problem, const SynthesisSettings& settings);

// The steps the gear groups' split sums to: T less the electric group's.
inline int gearSteps(const SynthesisPlan& plan) { return plan.reductionSteps - plan.electricSteps; }

// The nominal ratio of pair `pair` (from 0) of group `group` (from 0) under
// the plan's split, as a ratio and as its logarithm.
Extended nominalRatio(const SynthesisPlan& plan, const std::vector<GroupShape>& groups, std::size_t group, int pair);
Extended nominalLogRatio(const SynthesisPlan& plan, const std::vector<GroupShape>& groups, std::size_t group, int pair);
// The power of φ of that pair: -r_g + pair · x_g.
int nominalPower(const SynthesisPlan& plan, const std::vector<GroupShape>& groups, std::size_t group, int pair);

// A synthesis carrying what the plan found: steps, splits, or the reason.
// The plan's list of splits moves into it; the rest of the plan stays.
Synthesis synthesisOfPlan(const SynthesisProblem& problem, const SynthesisSettings& settings, SynthesisPlan& plan);

// The speeds the synthesis's teeth give against the plan's targets, each
// speed the product of its pairs' ratios: the speeds table, the worst
// deviation and the verdict, the total of the sums and the sliding blocks.
void weighSpeeds(const SynthesisProblem& problem, const SynthesisPlan& plan, Synthesis& s);

}  // namespace mirtal
