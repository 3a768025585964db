#pragma once
// The answer to one request, a single run's or a batch line's: Calculate as
// a fresh window shows it and, when asked for, the synthesis of its design.

#include "output.h"

#include <optional>

namespace mirtal::cli {

struct Answer {
    FreshRun run;
    std::optional<SynthesisAnswer> synthesis;

    const SynthesisAnswer* synthesisOrNull() const { return synthesis ? &*synthesis : nullptr; }
};

// The synthesis sized as well, when asked for with the strength settings.
Answer answer(const RunRequest& request, const std::optional<SynthesisSettings>& settings,
              const std::optional<StrengthSettings>& strength = std::nullopt);

// Whether the answer of a formula is the synthesis alone: Calculate did not
// start, its lists not given.
bool formulaAlone(const Design& design, const SynthesisSettings& settings);

}  // namespace mirtal::cli
