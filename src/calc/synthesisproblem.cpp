#include "synthesisproblem.h"

namespace mirtal {

std::optional<SynthesisProblem> synthesisProblem(const CalcResult& result, const TCalcState& state)
{
    if (!result.teethWritten)
        return std::nullopt;
    SynthesisProblem problem;
    problem.inputSpeed = result.inputSpeed;
    problem.ratio = state.Fi;
    problem.totalSteps = state.TotalSteps;
    // The lowest speed as the run's own series has it: the step search divides
    // once past the last step, and the series multiplies back once. A run that
    // failed at the tooth fit has no series, so it is rebuilt the same way.
    Extended n = result.inputSpeed;
    for (int step = 0; step <= state.TotalSteps; ++step)
        n = n / state.Fi;
    problem.lowestSpeed = result.speeds.empty() ? n * state.Fi : result.speeds.front();
    for (int i = 1; i <= state.GroupCount; ++i) {
        problem.groups.push_back({state.GroupSize[i], state.GroupChar[i]});
        problem.runSplit.push_back(state.GroupReduction[i]);
    }
    return problem;
}

Synthesis synthesizeRun(const CalcResult& result, const TCalcState& state, const SynthesisSettings& settings)
{
    if (const auto problem = synthesisProblem(result, state))
        return synthesize(*problem, settings);
    Synthesis none;
    none.inputSpeed = result.inputSpeed;
    none.targetKind = settings.targets;
    none.message = SynthesisWithoutTeeth;
    return none;
}

}  // namespace mirtal
