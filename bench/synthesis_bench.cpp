#include "shippedcatalogue.h"
#include "calc/structure.h"
#include "calc/synthesis.h"
#include "catalogue/explorecandidates.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

namespace mirtal {
namespace {

const std::array<Extended, 6> Ratios = {1.06L, 1.12L, 1.26L, 1.41L, 1.56L, 1.78L};

struct Design {
    Text name;
    SynthesisProblem problem;
};

// The problem a design poses for nIn -> nMin об/мин.
Design designOf(const Text& decomposition, const Text& variant, Extended Fi, Extended nIn = 1450, Extended nMin = 100)
{
    TCalcState state;
    ParseStructure(decomposition, variant, state);
    Design design{decomposition + U" " + variant, {}};
    design.problem.inputSpeed = nIn;
    design.problem.minSpeed = nMin;
    design.problem.ratio = Fi;
    for (int i = 1; i <= state.GroupCount; ++i)
        design.problem.groups.push_back({state.GroupSize[i], state.GroupChar[i]});
    return design;
}

std::vector<Design> catalogueDesigns(Extended Fi)
{
    std::vector<Design> designs;
    for (const Text speeds : {U"4", U"6", U"8", U"9", U"12", U"16", U"18", U"24"}) {
        const std::vector<ExploreCandidate> candidates = exploreCandidates(shippedCatalogue(), speeds).value();
        for (const ExploreCandidate& candidate : candidates)
            for (const Text& variant : candidate.variants)
                designs.push_back(designOf(candidate.decomposition, variant, Fi));
    }
    return designs;
}

// The worked example: 1450 -> 100, 12 speeds, 1,26, 3x2x2, 1-3-2, default settings.
void SynthesiseWorkedExample(benchmark::State& state)
{
    const Design design = designOf(U"3x2x2", U"1-3-2", 1.26L);
    for (auto _ : state) {
        const Synthesis s = synthesize(design.problem, {});
        benchmark::DoNotOptimize(s.worstDeviationPercent);
    }
}
BENCHMARK(SynthesiseWorkedExample)->Unit(benchmark::kMillisecond);

// Four one-pair groups before a group of two at 1,06: their ratios only
// shift both speeds, and the search once walked every combination of their
// some 170 options each below every choice of the others (108 s).
void SynthesiseOnePairGroupsAt106(benchmark::State& state)
{
    const Design design = designOf(U"1x1x1x1x2", U"1-2-3-4-5", 1.06L);
    for (auto _ : state) {
        const Synthesis s = synthesize(design.problem, {});
        benchmark::DoNotOptimize(s.worstDeviationPercent);
        state.counters["exact"] = s.exact;
    }
}
BENCHMARK(SynthesiseOnePairGroupsAt106)->Unit(benchmark::kMillisecond);

// 48 speeds as 1x2x2x2x2x3 at 1,06 with the widest teeth (least 12, sums up
// to 200, a feed box): standard targets and the constant pair (151 s once),
// and the widest settings all told, nominal targets without the pair.
void SynthesiseFortyEightSpeedsWide(benchmark::State& state)
{
    const Design design = designOf(U"1x2x2x2x2x3", U"1-2-3-4-5-6", 1.06L);
    SynthesisSettings settings;
    settings.minTeeth = 12;
    settings.maxToothSum = 200;
    settings.box = GearboxKind::Feed;
    if (state.range(0) == 1) {
        settings.targets = SynthesisTargets::Nominal;
        settings.constantPair = false;
    }
    for (auto _ : state) {
        const Synthesis s = synthesize(design.problem, settings);
        benchmark::DoNotOptimize(s.worstDeviationPercent);
        state.counters["exact"] = s.exact;
    }
    state.SetLabel(state.range(0) == 1 ? "widest" : "standard targets, constant pair");
}
BENCHMARK(SynthesiseFortyEightSpeedsWide)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The slowest design of the shipped catalogue at one ratio, found by timing
// every design once; the label names it.
void SynthesiseSlowestCatalogueDesign(benchmark::State& state)
{
    const Extended Fi = Ratios.at(static_cast<std::size_t>(state.range(0)));
    const std::vector<Design> designs = catalogueDesigns(Fi);
    const Design* slowest = &designs.front();
    auto longest = std::chrono::steady_clock::duration::zero();
    for (const Design& design : designs) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(synthesize(design.problem, {}).totalSum);
        const auto took = std::chrono::steady_clock::now() - start;
        if (took > longest) {
            longest = took;
            slowest = &design;
        }
    }
    state.SetLabel(toUtf8(slowest->name));
    for (auto _ : state) {
        const Synthesis s = synthesize(slowest->problem, {});
        benchmark::DoNotOptimize(s.worstDeviationPercent);
    }
}
BENCHMARK(SynthesiseSlowestCatalogueDesign)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Every design of the shipped catalogue at one ratio.
void SynthesiseCatalogue(benchmark::State& state)
{
    const std::vector<Design> designs = catalogueDesigns(Ratios.at(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state)
        for (const Design& design : designs)
            benchmark::DoNotOptimize(synthesize(design.problem, {}).totalSum);
    state.counters["designs"] = static_cast<double>(designs.size());
}
BENCHMARK(SynthesiseCatalogue)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mirtal
