#include "synthesisproblem.h"

namespace mirtal {

std::optional<SynthesisProblem> synthesisProblem(const CalcResult& result, const TCalcState& state)
{
    if (!result.teethWritten)
        return std::nullopt;
    SynthesisProblem problem;
    problem.inputSpeed = result.inputSpeed;
    problem.minSpeed = result.minSpeed;
    problem.ratio = state.Fi;
    for (int i = 1; i <= state.GroupCount; ++i) {
        problem.groups.push_back({state.GroupSize[i], state.GroupChar[i]});
        problem.runSplit.push_back(state.GroupReduction[i]);
    }
    return problem;
}

Synthesis synthesizeRun(const CalcResult& result, const TCalcState& state, const SynthesisSettings& settings,
                        const SynthesisControl& control)
{
    if (const auto problem = synthesisProblem(result, state))
        return synthesize(*problem, settings, control);
    Synthesis none;
    none.inputSpeed = result.inputSpeed;
    none.targetKind = settings.targets;
    none.message = SynthesisWithoutTeeth;
    return none;
}

}  // namespace mirtal
