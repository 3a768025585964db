/*
 * Runs speed requests through calculation and synthesis, and keeps the results for tests to share.
 * One helper handles a single request; the worked example calls it once, and the catalogue sweep
 * calls it for every variant of every candidate decomposition. Results sit in function-local
 * statics, so the references handed out, and the pointers picked from a sweep, stay good for the
 * rest of the test run.
 */
#include "cataloguedesigns.h"

#include "calc/synthesisproblem.h"
#include "catalogue/catalogue.h"
#include "catalogue/explorecandidates.h"
#include "platform/memorycontrols.h"

#include <cstdlib>
#include <map>
#include <tuple>

namespace mirtal {

namespace {

SynthesisedDesign synthesised(const RunRequest& request, std::string name)
{
    const Design calculated = calculate(request);
    SynthesisedDesign design;
    design.name = std::move(name);
    design.inputs = inputsShown(calculated, request);
    design.synthesis = synthesizeRun(calculated, design.settings);
    // Without a problem for this calculation, `structure` stays empty.
    if (const std::optional<SynthesisProblem> problem = synthesisProblem(calculated))
        design.structure = problem->groups;
    return design;
}

}  // namespace

const SynthesisedDesign& workedExample()
{
    static const SynthesisedDesign design =
        synthesised({U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"), Text(U"1-3-2")},
                    "12 3x2x2 1-3-2");
    return design;
}

const std::vector<SynthesisedDesign>& synthesisedCatalogue(const std::string& folder, const Text& in,
                                                           const Text& min, const Text& ratio)
{
    static std::map<std::tuple<std::string, Text, Text, Text>, std::vector<SynthesisedDesign>> sweeps;
    // The key is all four arguments. Map nodes never move, so references returned for earlier
    // sweeps survive later insertions.
    auto [sweep, fresh] = sweeps.try_emplace({folder, in, min, ratio});
    if (!fresh)
        return sweep->second;
    Catalogue catalogue;
    // A true result means the load failed. The empty entry is already in the map, so returning
    // here would serve it to later calls as a finished sweep.
    if (loadCatalogue(folder, catalogue))
        std::abort();
    MemoryPickList numbers;
    fillNumbersOfSpeeds(catalogue, numbers);
    for (int k = 0; k < numbers.count(); ++k) {
        const Text speeds = numbers.item(k);
        const auto candidates = exploreCandidates(catalogue, speeds);
        if (!candidates)
            continue;
        for (const ExploreCandidate& candidate : *candidates)
            for (const Text& variant : candidate.variants)
                sweep->second.push_back(synthesised({in, min, speeds, ratio, candidate.decomposition, variant},
                                                    toUtf8(speeds + U" " + candidate.decomposition + U" " + variant)));
    }
    return sweep->second;
}

std::vector<const SynthesisedDesign*> builtDesigns(const std::string& folder, const SweepCase& sweep)
{
    std::vector<const SynthesisedDesign*> built;
    // The pointers go into the cached vector, which is not changed once filled; a local copy would
    // leave them dangling.
    for (const SynthesisedDesign& design : synthesisedCatalogue(folder, U"1450", sweep.min, sweep.ratio))
        if (design.synthesis.built())
            built.push_back(&design);
    return built;
}

}  // namespace mirtal
