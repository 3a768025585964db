#pragma once
// Tooth synthesis: a second answer beside Calculate's tooth fit. For the
// structure and the speeds the user asked for it chooses how the reduction is
// split over the groups and the tooth numbers of every pair, so that every
// output speed lies as near its target as the integers allow (or, asked for
// size, so that the gearbox is smallest within the limit). It also weighs
// tooth numbers the user gives, by the same measure.
//
// Data flows: the problem (input speed, requested minimum speed, ratio, the
// groups' pair counts and characteristics) and the settings --> the plan
// (synthesisplan.h: standard ratio, targets, steps, phase, splits) --> per
// group every tooth sum and rounding of each pair (teethoptions.h) --> a
// branch-and-bound over the groups of two or more pairs, the one-pair groups
// and the constant pair joining as shifts of every speed (teethsearch.h)
// --> the synthesis. Given teeth (giventeeth.h) skip the search.
//
// The drive (drive.h) joins the chain: speed = n_motor · u_b · (constant
// pair) · Π ratios. The belt's pulley ratios are one more common shift, as
// the constant pair's are; a two-speed motor's electric group is a group of
// one option without teeth that takes x of the steps; a structure typed as a
// formula (formula.h) may overlap, every combination then counting in the
// worst deviation.

#include "calcstate.h"
#include "drive.h"
#include "platform/text.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace mirtal {

enum class SynthesisTargets { Standard, Nominal };
enum class GearboxKind { Speed, Feed };
// Deviation: the smallest worst deviation, then the smaller total of the sums.
// Size: the smallest total of the sums within the limit, then the smaller
// worst deviation; as Deviation when nothing is within the limit.
enum class SynthesisObjective { Deviation, Size };

constexpr int MinTeethLowest = 12;
constexpr int MinTeethHighest = 40;
constexpr int MaxToothSumHighest = 200;
constexpr int DefaultBlockGap = 4;
constexpr int BlockGapHighest = 10;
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
    SynthesisObjective objective = SynthesisObjective::Deviation;
    // Neighbouring driving gears of a triple sliding block differ by at least
    // this many teeth, so that the block can shift past its mates; 0: no rule.
    int blockGap = DefaultBlockGap;
    // The user's own tooth numbers (giventeeth.h), weighed instead of
    // synthesised; none: the synthesis chooses them. Like a split, they are
    // of one structure.
    std::optional<Text> teeth;
    // The motor, a two-speed one's speeds, the belt (drive.h).
    DriveSettings drive;
    // A structure typed as a formula (formula.h) instead of the design's
    // decomposition and variant; its Z is then the number of speeds.
    std::optional<Text> formula;

    bool operator==(const SynthesisSettings&) const = default;
};

// One transmission group in decomposition order.
struct GroupShape {
    int pairs = 0;
    int characteristic = 0;
};

struct SynthesisProblem {
    Extended inputSpeed = 0;
    Extended minSpeed = 0;  // the requested minimum speed
    Extended ratio = 0;     // Fi of the list item, 1,26 for instance
    std::vector<GroupShape> groups;  // the gear groups in shaft order
    std::vector<int> runSplit;  // the run's reductions; empty when there are none
    // The group the structure puts at a two-speed motor, its electric group
    // 2эл(x): no teeth, ratios n_low/n_high and 1, its reduction x. The
    // input speed is then the motor's higher one.
    std::optional<GroupShape> electric;
};

// A synthesis that runs long can be watched and stopped from another thread.
// The work is counted in steps of the search, so a budget gives the same
// answer on every machine.
constexpr std::uint64_t DefaultSynthesisWork = 120'000'000;

struct SynthesisControl {
    const std::atomic<bool>* cancel = nullptr;  // set to true to stop as soon as possible
    std::function<void(double)> progress;       // the share done, 0 … 1, now and then
    std::uint64_t workBudget = DefaultSynthesisWork;
};

struct SynthesisPair {
    int power = 0;  // the pair's ratio is the standard ratio to this power
    int z1 = 0, z2 = 0;
};

struct SynthesisGroup {
    int characteristic = 0;
    int sum = 0;
    std::vector<SynthesisPair> pairs;  // slowest first
    // The sliding blocks of the driving gears, each its pair numbers from 1.
    std::vector<std::vector<int>> blocks;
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
    // In an overlapping structure, every combination's actual speed when
    // more than one makes this speed; actual and deviation are then those
    // of the one farthest from the target, since each counts.
    std::vector<Extended> actuals;
};

struct Synthesis {
    Extended inputSpeed = 0;
    int ratioSteps = 0;  // R40 steps of the standard ratio
    Extended standardRatio = 0;
    int reductionSteps = 0;  // T: steps of the standard ratio from the input speed down to the first target
    // The first target over the ideal series through the input speed,
    // t_1·φ^T / nIn: the constant pair's ratio, or group 1's share without one.
    Extended phase = 1;
    // The feasible splits in lexicographic order (the first MaxListedSplits).
    std::vector<std::vector<int>> splits;
    bool splitsTruncated = false;
    std::vector<int> defaultSplit;  // empty when no split is feasible
    bool runSplitFeasible = false;
    std::vector<int> split;  // the one synthesised
    std::vector<Extended> targets;
    SynthesisTargets targetKind = SynthesisTargets::Standard;  // what the targets are, for their texts
    SynthesisObjective objective = SynthesisObjective::Deviation;
    std::optional<ConstantPair> constantPair;
    std::vector<SynthesisGroup> groups;  // in decomposition order; group i joins shafts i and i + 1
    // The drive: the motor (inputSpeed its speed, the higher of two), the
    // electric group of a two-speed motor, the belt chosen with the teeth.
    Extended motorPower = DefaultMotorPower;
    std::optional<MotorSpeeds> twoSpeed;
    int electricCharacteristic = 0;  // x of 2эл(x); 0 without a two-speed motor
    std::optional<BeltDrive> belt;
    bool formulaGiven = false;  // the structure came from a typed formula
    std::vector<int> coincident;  // the numbers of the speeds more than one combination makes
    std::vector<SynthesisSpeed> speeds;  // by number
    Extended worstDeviationPercent = 0;
    Extended limitPercent = 0;  // 10 · (Fi - 1)
    bool withinLimit = false;
    int totalSum = 0;  // of every group's sum and the constant pair's
    // False when the work budget ran out first: the best choice found by then.
    bool exact = true;
    bool given = false;               // the user's own teeth, weighed, not synthesised
    std::vector<Text> brokenRules;    // of given teeth: every rule of the settings they break
    std::optional<Text> message;      // why nothing could be built; the rest is then empty
    bool cancelled = false;           // stopped through the control; message says so

    bool built() const { return !message.has_value(); }
};

// Why the settings cannot be used, or nothing.
std::optional<Text> synthesisSettingsProblem(const SynthesisSettings& settings);

Synthesis synthesize(const SynthesisProblem& problem, const SynthesisSettings& settings,
                     const SynthesisControl& control = {});

}  // namespace mirtal
