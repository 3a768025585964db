#include "calc/explorer.h"
#include "catalogue/check.h"
#include "catalogue/explorecandidates.h"
#include "press/session.h"
#include "shippedcatalogue.h"

#include <benchmark/benchmark.h>

#include <array>

namespace mirtal {
namespace {

const std::array<Text, 6> Ratios = {U"1,06 - вспомогательное", U"1,12 - автоматы",       U"1,26 - универсальные",
                                    U"1,41 - универсальные",   U"1,56 - простые станки", U"1,78 - простые станки"};

// The 24-speed block: 10 decompositions, 132 designs, each run from a fresh
// start and checked; the argument picks the ratio.
void Sweep24Speeds(benchmark::State& state)
{
    const Text& ratio = Ratios.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(toUtf8(ratio.substr(0, 4)));
    std::size_t designs = 0;
    for (auto _ : state) {
        auto candidates = exploreCandidates(shippedCatalogue(), U"24");
        const std::vector<ExploredDesign> ranked =
            exploreVariants({U"1450", U"100", U"24", ratio, std::move(candidates.value())});
        designs = ranked.size();
        benchmark::DoNotOptimize(ranked.data());
    }
    if (designs != 132)
        state.SkipWithError("the 24-speed block is not 132 designs");
}
BENCHMARK(Sweep24Speeds)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// One Calculate of the worked example from a fresh start.
void SingleRun(benchmark::State& state)
{
    const RunRequest request{U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                             Text(U"1-3-2")};
    for (auto _ : state) {
        const FreshRun run = runFresh(request);
        benchmark::DoNotOptimize(run.design.completed);
    }
}
BENCHMARK(SingleRun)->Unit(benchmark::kMicrosecond);

// What --list does with a catalogue of that many blocks in either file, every
// key a different one: the listings and the content check. Each key is
// looked up once, so the time grows with the number of blocks, not with its
// square.
void ListCatalogue(benchmark::State& state)
{
    Catalogue catalogue;
    for (std::int64_t k = 0; k < state.range(0); ++k) {
        const Text key = intToText(k);
        catalogue.CatalogueSpeeds.insert(catalogue.CatalogueSpeeds.end(), {U"*", key, U"*", U"2x2"});
        catalogue.CatalogueVariants.insert(catalogue.CatalogueVariants.end(), {U"*", key, U"*", U"1-2"});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(listSpeeds(catalogue).size());
        benchmark::DoNotOptimize(listVariants(catalogue).size());
        benchmark::DoNotOptimize(checkCatalogue(catalogue).size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ListCatalogue)->RangeMultiplier(4)->Range(1000, 64000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace mirtal

BENCHMARK_MAIN();
