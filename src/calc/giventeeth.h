#pragma once
// The engineer's own tooth numbers, weighed as a synthesis would be: the same
// targets, speeds table, deviations, worst deviation and verdict, and every
// rule of the settings they break. This is how a design is adjusted by hand
// and how a student's design is checked.
//
// The text gives the groups in shaft order, separated by ";", each group's
// pairs slowest first, separated by ",", each pair as z1/z2:
// "50/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60". One group more
// than the structure has is the constant pair, first.

#include "synthesis.h"

#include <optional>
#include <vector>

namespace mirtal {

struct GivenPair {
    int z1 = 0, z2 = 0;
    bool operator==(const GivenPair&) const = default;
};

struct GivenTeeth {
    std::optional<GivenPair> constantPair;
    std::vector<std::vector<GivenPair>> groups;  // in shaft order, each slowest first
    bool operator==(const GivenTeeth&) const = default;
};

// The largest number of teeth a given gear may have.
constexpr int MostGivenTeeth = 999;

// The teeth of the text for a structure of these groups, or why not, naming
// the group and the pair.
struct GivenTeethReading {
    std::optional<GivenTeeth> teeth;
    Text why;
};
GivenTeethReading readGivenTeeth(const Text& text, const std::vector<GroupShape>& groups);

// The synthesis the given teeth make of the problem: marked given, every
// broken rule listed; a message when the ratio, the structure or the speeds
// give no targets. The settings' split is not used: the teeth make their own.
Synthesis weighGivenTeeth(const SynthesisProblem& problem, const SynthesisSettings& settings,
                          const GivenTeeth& teeth);

// The same from the text: a message when it cannot be read.
Synthesis weighGivenTeeth(const SynthesisProblem& problem, const SynthesisSettings& settings, const Text& text);

}  // namespace mirtal
