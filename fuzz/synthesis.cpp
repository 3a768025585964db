// Any six input texts and any synthesis settings: the synthesis of the run
// terminates, and what it builds keeps every rule it promises (the least
// teeth, one sum per group within the largest, every ratio in the box, every
// speed once and equal to the product of its teeth, the worst deviation and
// the verdict as the speeds give them).
//
// Input: the six texts of the run separated by line feeds, as fuzz_run takes
// them (a lone NUL byte: a list without a selection), then the least teeth,
// the largest sum, a line of flags ('n' nominal targets, 'f' a feed box, 'c'
// without the constant pair) and a split as "r1,r2,…" (empty: the default).

#include "invariant.h"
#include "runchecks.h"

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

void checkBuilt(const Synthesis& s, const SynthesisProblem& problem, const SynthesisSettings& settings)
{
    require(s.groups.size() == problem.groups.size(), "a group of teeth for every group");
    require(std::accumulate(s.split.begin(), s.split.end(), 0) == problem.totalSteps,
            "the split takes every step of the run");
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
    require(s.speeds.size() == speeds.size() && s.targets.size() == speeds.size(), "every speed once");
    std::sort(speeds.begin(), speeds.end());
    std::vector<Extended> actual;
    Extended worst = 0;
    for (std::size_t m = 0; m < s.speeds.size(); ++m) {
        const SynthesisSpeed& speed = s.speeds[m];
        require(speed.number == static_cast<int>(m) + 1, "the speeds by number");
        require(speed.target == s.targets[m], "each speed against its own target");
        actual.push_back(speed.actual);
        worst = std::max(worst, std::fabs(speed.deviationPercent));
    }
    std::sort(actual.begin(), actual.end());
    for (std::size_t m = 0; m < actual.size(); ++m)
        require(std::fabs(actual[m] / speeds[m] - 1) < 1e-12L, "each speed is the product of its teeth");
    require(worst == s.worstDeviationPercent, "the worst deviation is the largest of the speeds'");
    const bool allWithin = std::all_of(s.speeds.begin(), s.speeds.end(), [](const SynthesisSpeed& x) { return x.withinLimit; });
    require(allWithin == s.withinLimit, "within the limit exactly when every speed is");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes = fuzz::bytesOf(data, size);
    if (!bytes.empty() && bytes.back() == '\n')
        bytes.remove_suffix(1);
    const std::vector<std::string_view> texts = fuzz::splitInto(bytes, '\n', 10);
    const RunRequest request = fuzz::requestAt(texts, 0);
    const SynthesisSettings settings = settingsAt(texts);
    const Design design = calculate(request);
    const Synthesis s = synthesizeRun(design, settings);
    const auto problem = synthesisProblem(design);
    require(problem.has_value() || !s.built(), "no synthesis without a problem");
    require(s.built() != s.message.has_value(), "built, or a reason");
    if (s.built())
        checkBuilt(s, *problem, settings);
    return 0;
}
