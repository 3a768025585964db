#pragma once
// Tooth synthesis: a second answer beside Calculate's tooth fit. For the same
// structure and number of steps it chooses how the reduction is split over the
// groups and the tooth numbers of every pair, so that every output speed lies
// as near its standard value as the integers allow.
//
// Data flows: the problem (input speed, the run's lowest speed, the ratio, the
// total steps, the groups' pair counts and characteristics) and the settings
// --> the feasible splits and the targets --> per group every tooth sum and
// rounding of each pair --> a branch-and-bound over the groups for the choice
// whose worst deviation from the targets is smallest --> the synthesis.

#include "calcstate.h"
#include "platform/text.h"

#include <optional>
#include <vector>

namespace mirtal {

enum class SynthesisTargets { Standard, Nominal };
enum class GearboxKind { Speed, Feed };

constexpr int MinTeethLowest = 12;
constexpr int MinTeethHighest = 40;
constexpr int MaxToothSumHighest = 200;
// More splits than this are not listed (the default and a given one are
// still found); a real gearbox has far fewer.
constexpr std::size_t MaxListedSplits = 10000;

struct SynthesisSettings {
    int minTeeth = 18;      // no gear has fewer teeth
    int maxToothSum = 120;  // no group's tooth sum is larger
    SynthesisTargets targets = SynthesisTargets::Standard;
    bool constantPair = true;  // a pair of any ratio before group 1, on a shaft 0 of its own
    GearboxKind box = GearboxKind::Speed;
    std::optional<std::vector<int>> split;  // the reductions r_1..r_G; none: the default

    bool operator==(const SynthesisSettings&) const = default;
};

// One transmission group in decomposition order.
struct GroupShape {
    int pairs = 0;
    int characteristic = 0;
};

struct SynthesisProblem {
    Extended inputSpeed = 0;
    Extended lowestSpeed = 0;  // n1 of the run's series, nIn / Fi^TotalSteps
    Extended ratio = 0;        // Fi of the list item, 1,26 for instance
    int totalSteps = 0;
    std::vector<GroupShape> groups;
    std::vector<int> runSplit;  // the run's reductions; empty when there are none
};

struct SynthesisPair {
    int power = 0;  // the pair's ratio is the standard ratio to this power
    int z1 = 0, z2 = 0;
};

struct SynthesisGroup {
    int sum = 0;
    std::vector<SynthesisPair> pairs;  // slowest first
};

struct ConstantPair {
    int z1 = 0, z2 = 0;
};

struct SynthesisSpeed {
    int number = 0;  // position in the series, from 1
    Extended target = 0;
    Extended actual = 0;
    Extended deviationPercent = 0;  // actual / target - 1, in percent
    bool withinLimit = false;
};

struct Synthesis {
    Extended inputSpeed = 0;
    int ratioSteps = 0;  // R40 steps of the standard ratio
    Extended standardRatio = 0;
    // The feasible splits in lexicographic order (the first MaxListedSplits).
    std::vector<std::vector<int>> splits;
    bool splitsTruncated = false;
    std::vector<int> defaultSplit;  // empty when no split is feasible
    bool runSplitFeasible = false;
    std::vector<int> split;  // the one synthesised
    std::vector<Extended> targets;
    SynthesisTargets targetKind = SynthesisTargets::Standard;  // what the targets are, for their texts
    std::optional<ConstantPair> constantPair;
    std::vector<SynthesisGroup> groups;  // in decomposition order; group i joins shafts i and i + 1
    std::vector<SynthesisSpeed> speeds;  // by number
    Extended worstDeviationPercent = 0;
    Extended limitPercent = 0;  // 10 · (Fi - 1)
    bool withinLimit = false;
    int totalSum = 0;  // of every group's sum and the constant pair's
    std::optional<Text> message;  // why nothing could be built; the rest is then empty

    bool built() const { return !message.has_value(); }
};

// Why the settings cannot be used, or nothing.
std::optional<Text> synthesisSettingsProblem(const SynthesisSettings& settings);

Synthesis synthesize(const SynthesisProblem& problem, const SynthesisSettings& settings);

}  // namespace mirtal
