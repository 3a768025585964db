/*
 * Counts the divisions by Fi that bring a speed nearest its lower bound, then spreads that count
 * over the groups. Both results live in the shared TCalcState, so splitReductions needs TotalSteps
 * from stepSearch first.
 */
#include "steps.h"

#include <cmath>
#include <limits>

namespace mirtal {

bool stepSearch(Extended nIn, Extended nMin, Extended& n, TCalcState& state)
{
    state.TotalSteps = 0;
    n = nIn;
    Extended previous = 1e10L;
    for (;;) {
        n = n / state.Fi;
        const Extended d = std::fabs(n - nMin);
        if (d > previous)
            break;
        previous = d;
        // Tested before the increment, so the Int16 count cannot overflow.
        if (state.TotalSteps == std::numeric_limits<Int16>::max())
            return false;
        ++state.TotalSteps;
    }
    return state.TotalSteps > 0;
}

void splitReductions(TCalcState& state)
{
    const int groups = state.GroupCount;
    if (groups < 1)
        return;
    Int16 rem = state.TotalSteps;
    for (int i = 1; i <= groups - 1; ++i) {
        const int k = groups - i + 1;
        // For 7 steps over 3 groups: trunc(7/3 + 1) = 3, then trunc(4/2 + 1) = 3, and the last
        // group keeps 1.
        state.GroupReduction[i] = static_cast<Int16>(std::trunc(static_cast<Extended>(rem) / k + 1));
        rem = static_cast<Int16>(rem - state.GroupReduction[i]);
    }
    state.GroupReduction[groups] = rem;
}

}  // namespace mirtal
