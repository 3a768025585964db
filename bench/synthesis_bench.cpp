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
