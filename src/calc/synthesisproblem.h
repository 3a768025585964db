#pragma once
// The synthesis problem a run of Calculate poses: the speeds it was asked for
// and its structure, so that the synthesis answers the same inputs beside
// Calculate's own tooth fit; or the structure of a typed formula, which
// needs no decomposition nor variant. The drive of the settings joins it: a
// two-speed motor is the structure's first group, its electric group.

#include "calculation.h"
#include "platform/language.h"
#include "platform/orwhy.h"
#include "synthesis.h"

#include <optional>

namespace mirtal {

// The problem of a run that got as far as the tooth numbers, also when its
// own tooth fit failed there (a structure Calculate refuses at the ratio limit
// may well be built by the synthesis); nothing for a run that ended earlier.
std::optional<SynthesisProblem> synthesisProblem(const Design& design);

// A design's problem with the settings' drive: with a two-speed motor the
// first group is its electric group, and the input speed the motor's higher
// one. (A formula names its electric group itself.)
SynthesisProblem withDrive(SynthesisProblem problem, const SynthesisSettings& settings);

// The problem of a formula (formula.h) at these speeds and this ratio, the
// electric group 2эл(x) apart from the gear groups; why not when the
// formula cannot be read.
OrWhy<SynthesisProblem, Text> formulaProblem(Extended inputSpeed, Extended minSpeed, Extended ratio,
                                             const Text& formula);

// Why a request's number of speeds is not the formula's Z, or nothing (also
// when either cannot be read: who reads them says so).
std::optional<Text> formulaSpeedsProblem(const RunRequest& request, const Text& formula);

// The problem the synthesis of a request solves (see synthesizeRequest), or
// nothing where it has none.
std::optional<SynthesisProblem> requestSynthesisProblem(const RunRequest& request, const Design& design,
                                                        const SynthesisSettings& settings);

inline constexpr Phrase SynthesisWithoutTeeth =
    TR("Synthesis", "Синтез невозможен: расчёт остановился раньше чисел зубьев.");

// The synthesis of a design that poses no problem: nothing built, and why.
Synthesis synthesisWithoutProblem(const SynthesisSettings& settings, Extended inputSpeed = 0);

// The synthesis of a problem, or the weighing of the settings' own teeth.
Synthesis synthesizeProblem(const SynthesisProblem& problem, const SynthesisSettings& settings,
                            const SynthesisControl& control = {});

// The synthesis of a design's problem with the settings' drive, or of the
// settings' formula at the design's speeds and ratio; of a design that
// poses none, a synthesis whose message says so.
Synthesis synthesizeRun(const Design& design, const SynthesisSettings& settings,
                        const SynthesisControl& control = {});

// The same from the request itself, so that a formula needs neither a
// decomposition nor a variant; `design` is calculate(request).
Synthesis synthesizeRequest(const RunRequest& request, const Design& design, const SynthesisSettings& settings,
                            const SynthesisControl& control = {});

}  // namespace mirtal
