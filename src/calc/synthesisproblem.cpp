#include "synthesisproblem.h"

#include "giventeeth.h"

namespace mirtal {

std::optional<SynthesisProblem> synthesisProblem(const Design& design)
{
    if (!design.reachedTeeth())
        return std::nullopt;
    SynthesisProblem problem;
    problem.inputSpeed = design.inputSpeed;
    problem.minSpeed = design.minimumSpeed;
    problem.ratio = design.Fi;
    for (const DesignGroup& group : design.groups) {
        problem.groups.push_back({group.size, group.characteristic});
        problem.runSplit.push_back(group.reduction);
    }
    return problem;
}

Synthesis synthesisWithoutProblem(const SynthesisSettings& settings, Extended inputSpeed)
{
    Synthesis none;
    none.inputSpeed = inputSpeed;
    none.targetKind = settings.targets;
    none.message = SynthesisWithoutTeeth;
    return none;
}

Synthesis synthesizeRun(const Design& design, const SynthesisSettings& settings, const SynthesisControl& control)
{
    if (const auto problem = synthesisProblem(design))
        return settings.teeth ? weighGivenTeeth(*problem, settings, *settings.teeth)
                              : synthesize(*problem, settings, control);
    return synthesisWithoutProblem(settings, design.inputSpeed);
}

}  // namespace mirtal
