#pragma once
// The synthesis problems the tests pose: the structure of a decomposition
// and a variant as Calculate parses it, the requested speeds, and
// Calculate's own split of its steps.

#include "calc/steps.h"
#include "calc/structure.h"
#include "calc/synthesis.h"

namespace mirtal {

inline SynthesisProblem problemOf(Extended nIn, Extended nMin, Extended Fi, const Text& decomposition,
                                  const Text& variant)
{
    TCalcState state;
    ParseStructure(decomposition, variant, state);
    state.Fi = Fi;
    Extended n = 0;
    const bool stepped = stepSearch(nIn, nMin, n, state);
    splitReductions(state);
    SynthesisProblem problem;
    problem.inputSpeed = nIn;
    problem.minSpeed = nMin;
    problem.ratio = Fi;
    for (int i = 1; i <= state.GroupCount; ++i) {
        problem.groups.push_back({state.GroupSize[i], state.GroupChar[i]});
        if (stepped)
            problem.runSplit.push_back(state.GroupReduction[i]);
    }
    return problem;
}

// The worked example: 1450 -> 100 об/мин, 12 speeds, 1,26, 3x2x2, variant 1-3-2.
inline SynthesisProblem workedExample() { return problemOf(1450, 100, 1.26L, U"3x2x2", U"1-3-2"); }

}  // namespace mirtal
