#pragma once
// The two counting steps of a run: how many steps of Fi lie between the input
// speed and the lowest output speed, and how they are split over the groups.

#include "calcstate.h"

namespace mirtal {

// Divides n by Fi while that brings it no further from nMin; sets TotalSteps
// and leaves n one division past the chosen speed. False when the count is of
// no realistic size: no step at all, or more than 32767.
bool stepSearch(Extended nIn, Extended nMin, Extended& n, TCalcState& state);

// GroupReduction[1..GroupCount]: each group but the last takes the integer
// part of (steps left / groups left + 1); the last takes the remainder.
void splitReductions(TCalcState& state);

}  // namespace mirtal
