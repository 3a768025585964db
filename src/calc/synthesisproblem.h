#pragma once
// The synthesis problem a run of Calculate poses: the speeds it was asked for
// and its structure, so that the synthesis answers the same inputs beside
// Calculate's own tooth fit.

#include "calculation.h"
#include "platform/language.h"
#include "synthesis.h"

#include <optional>

namespace mirtal {

// The problem of a run that got as far as the tooth numbers, also when its
// own tooth fit failed there (a structure Calculate refuses at the ratio limit
// may well be built by the synthesis); nothing for a run that ended earlier.
std::optional<SynthesisProblem> synthesisProblem(const Design& design);

inline constexpr Phrase SynthesisWithoutTeeth =
    TR("Synthesis", "Синтез невозможен: расчёт остановился раньше чисел зубьев.");

// The synthesis of a design that poses no problem: nothing built, and why.
Synthesis synthesisWithoutProblem(const SynthesisSettings& settings, Extended inputSpeed = 0);

// The synthesis of a design's problem, or the weighing of the settings' own
// teeth; of a design that poses none, a synthesis whose message says so.
Synthesis synthesizeRun(const Design& design, const SynthesisSettings& settings,
                        const SynthesisControl& control = {});

}  // namespace mirtal
