// Any six input texts and any synthesis settings: the synthesis of the run
// terminates, and what it builds keeps every rule it promises (the least
// teeth, one sum per group within the largest, every ratio in the box, the
// gap of every triple block, every combination's speed once and equal to the
// product of its teeth, the worst deviation and the verdict as the speeds give
// them).
//
// Input: the six texts of the run separated by line feeds, as fuzz_run takes
// them (a lone NUL byte: a list without a selection), then the least teeth,
// the largest sum, a line of flags ('n' nominal targets, 'f' a feed box, 'c'
// without the constant pair, 's' the smallest size, a digit the block gap)
// and a split as "r1,r2,…" (empty: the default), then given teeth as the
// user types them ("50/53; 46/44, 51/39, 56/34; …"), weighed beside.

#include "invariant.h"
#include "runchecks.h"

#include "calc/giventeeth.h"
#include "calc/slidingblocks.h"
#include "calc/synthesisproblem.h"
#include "platform/convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

using namespace mirtal;
using mirtal::fuzz::require;

namespace {

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

SynthesisSettings settingsAt(const std::vector<std::string_view>& texts)
{
    SynthesisSettings settings;
    auto at = [&](std::size_t i) { return i < texts.size() ? texts[i] : std::string_view(); };
    if (auto zmin = wholeNumber(at(6)))
        settings.minTeeth = *zmin;
    if (auto sum = wholeNumber(at(7)))
        settings.maxToothSum = *sum;
    const std::string_view flags = at(8);
    settings.targets = flags.find('n') != std::string_view::npos ? SynthesisTargets::Nominal : SynthesisTargets::Standard;
    settings.box = flags.find('f') != std::string_view::npos ? GearboxKind::Feed : GearboxKind::Speed;
    settings.constantPair = flags.find('c') == std::string_view::npos;
    settings.objective = flags.find('s') != std::string_view::npos ? SynthesisObjective::Size : SynthesisObjective::Deviation;
    for (const char flag : flags)
        if (flag >= '0' && flag <= '9')
            settings.blockGap = flag - '0';
    if (const std::string_view split = at(9); !split.empty()) {
        std::vector<int> reductions;
        for (std::string_view piece : fuzz::splitInto(split, ',', 64))
            reductions.push_back(wholeNumber(piece).value_or(0));
        settings.split = reductions;
    }
    return settings;
}

bool ratioInBox(int z1, int z2, GearboxKind box)
{
    // 1/4 … 2 and 1/5 … 2,8, compared in whole numbers.
    return box == GearboxKind::Speed ? 4 * z1 >= z2 && z1 <= 2 * z2 : 5 * z1 >= z2 && 5 * z1 <= 14 * z2;
}

void checkSpeeds(const Synthesis& s, std::vector<Extended> speeds);

void checkBuilt(const Synthesis& s, const SynthesisProblem& problem, const SynthesisSettings& settings)
{
    require(s.groups.size() == problem.groups.size(), "a group of teeth for every group");
    require(std::accumulate(s.split.begin(), s.split.end(), 0) == s.reductionSteps,
            "the split takes every step down to the first target");
    require(!settings.split || s.split == *settings.split, "a given split is the one built");
    require(settings.constantPair || !s.constantPair, "no constant pair when none is allowed");
    int total = 0;
    Extended driving = problem.inputSpeed;
    if (s.constantPair) {
        const ConstantPair& c = *s.constantPair;
        require(c.z1 >= settings.minTeeth && c.z2 >= settings.minTeeth, "the constant pair has the least teeth");
        require(c.z1 + c.z2 <= settings.maxToothSum, "the constant pair keeps the largest sum");
        require(ratioInBox(c.z1, c.z2, settings.box), "the constant pair's ratio is in the box");
        total += c.z1 + c.z2;
        driving = driving * c.z1 / c.z2;
    }
    std::vector<Extended> speeds{driving};
    for (std::size_t g = 0; g < s.groups.size(); ++g) {
        const SynthesisGroup& group = s.groups[g];
        require(static_cast<int>(group.pairs.size()) == problem.groups[g].pairs, "a pair for every pair of the group");
        require(group.sum >= 2 * settings.minTeeth && group.sum <= settings.maxToothSum, "each sum within its bounds");
        total += group.sum;
        std::vector<Extended> next;
        std::vector<int> driving;
        for (const SynthesisPair& pair : group.pairs)
            driving.push_back(pair.z1);
        require(narrowTripleBlocks(driving, settings.blockGap).empty(), "every triple block keeps its gap");
        require(group.blocks == slidingBlocks(static_cast<int>(group.pairs.size())), "the blocks of the group's pairs");
        for (const SynthesisPair& pair : group.pairs) {
            require(pair.z1 + pair.z2 == group.sum, "every pair of a group has its sum");
            require(pair.z1 >= settings.minTeeth && pair.z2 >= settings.minTeeth, "every gear has the least teeth");
            require(ratioInBox(pair.z1, pair.z2, settings.box), "every ratio is in the box");
            for (const Extended speed : speeds)
                next.push_back(speed * pair.z1 / pair.z2);
        }
        speeds = std::move(next);
    }
    require(total == s.totalSum, "the total is the sum of the sums");
    checkSpeeds(s, speeds);
}

// The speeds as the teeth make them (`speeds`, one per combination of pairs,
// in any order), the worst deviation and the verdict as the speeds give them.
// Where the structure overlaps, a speed lists every combination's that makes
// it, and its own is the one farthest from the target.
void checkSpeeds(const Synthesis& s, std::vector<Extended> speeds)
{
    require(s.targets.size() == s.speeds.size(), "every speed against a target");
    std::sort(speeds.begin(), speeds.end());
    std::vector<Extended> made;
    Extended worst = 0;
    for (std::size_t m = 0; m < s.speeds.size(); ++m) {
        const SynthesisSpeed& speed = s.speeds[m];
        require(speed.number == static_cast<int>(m) + 1, "the speeds by number");
        require(speed.target == s.targets[m], "each speed against its own target");
        if (speed.actuals.empty()) {
            made.push_back(speed.actual);
        } else {
            require(speed.actuals.size() > 1, "a speed lists its combinations only when several make it");
            require(std::find(speed.actuals.begin(), speed.actuals.end(), speed.actual) != speed.actuals.end(),
                    "a coincident speed is one of its combinations'");
            for (const Extended actual : speed.actuals) {
                require(std::fabs(actual / speed.target - 1) <= std::fabs(speed.actual / speed.target - 1) + 1e-15L,
                        "a coincident speed shows its farthest combination");
                made.push_back(actual);
            }
        }
        worst = std::max(worst, std::fabs(speed.deviationPercent));
    }
    require(made.size() == speeds.size(), "every combination's speed once");
    std::sort(made.begin(), made.end());
    for (std::size_t m = 0; m < made.size(); ++m)
        require(std::fabs(made[m] / speeds[m] - 1) < 1e-12L, "each speed is the product of its teeth");
    require(worst == s.worstDeviationPercent, "the worst deviation is the largest of the speeds'");
    const bool allWithin = std::all_of(s.speeds.begin(), s.speeds.end(), [](const SynthesisSpeed& x) { return x.withinLimit; });
    require(allWithin == s.withinLimit, "within the limit exactly when every speed is");
}

// Given teeth are weighed whatever rules they break: each speed the product
// of the teeth given.
void checkGiven(const Synthesis& s, const SynthesisProblem& problem)
{
    require(s.given, "given teeth are marked so");
    require(s.groups.size() == problem.groups.size(), "a group of teeth for every group");
    Extended driving = problem.inputSpeed;
    if (s.constantPair)
        driving = driving * s.constantPair->z1 / s.constantPair->z2;
    std::vector<Extended> speeds{driving};
    for (const SynthesisGroup& group : s.groups) {
        std::vector<Extended> next;
        for (const SynthesisPair& pair : group.pairs)
            for (const Extended speed : speeds)
                next.push_back(speed * pair.z1 / pair.z2);
        speeds = std::move(next);
    }
    checkSpeeds(s, speeds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes = fuzz::bytesOf(data, size);
    if (!bytes.empty() && bytes.back() == '\n')
        bytes.remove_suffix(1);
    const std::vector<std::string_view> texts = fuzz::splitInto(bytes, '\n', 11);
    const RunRequest request = fuzz::requestAt(texts, 0);
    const SynthesisSettings settings = settingsAt(texts);
    const Design design = calculate(request);
    // A small budget: the fuzzer wants many inputs a second, and a cut
    // search keeps every rule all the same.
    SynthesisControl control;
    control.workBudget = 2'000'000;
    const Synthesis s = synthesizeRun(design, settings, control);
    const auto problem = synthesisProblem(design);
    require(problem.has_value() || !s.built(), "no synthesis without a problem");
    require(s.built() != s.message.has_value(), "built, or a reason");
    if (s.built())
        checkBuilt(s, *problem, settings);
    if (texts.size() > 10 && problem) {
        const Synthesis given = weighGivenTeeth(*problem, settings, fromUtf8(texts[10]));
        require(given.built() != given.message.has_value(), "weighed, or a reason");
        if (given.built())
            checkGiven(given, *problem);
    }
    return 0;
}
