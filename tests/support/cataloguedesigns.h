#pragma once
// Every design of a catalogue, run as the window would run it and
// synthesised under the default settings: what the drawing and report tests
// sweep, so that none of them is tried on one lucky design only.

#include "calc/calculation.h"
#include "calc/synthesis.h"
#include "recordingcanvas.h"

#include <ostream>

#include <string>
#include <vector>

namespace mirtal {

struct SynthesisedDesign {
    std::string name;  // "24 3x2x2x2 1-2-3-4", for a failure's message
    RunInputs inputs;
    SynthesisSettings settings;
    Synthesis synthesis;
    std::vector<GroupShape> structure;  // the groups of the run's problem, in shaft order
};

// Each decomposition of every number of speeds of the catalogue in `folder`
// with each of its variants, run from `in` to `min` at the list item `ratio`
// ("1,26 - универсальные"). Worked out once per set of arguments; aborts when
// the catalogue cannot be loaded.
const std::vector<SynthesisedDesign>& synthesisedCatalogue(const std::string& folder, const Text& in,
                                                           const Text& min, const Text& ratio);

// One sweep of the catalogue for the drawing tests: from 1450 to `min` at the
// list item `ratio`, drawn into `frame`; at least `leastBuilt` designs must
// be synthesised, so that a sweep never passes on nothing.
struct SweepCase {
    const char* name;
    const char32_t* ratio;
    const char32_t* min;
    Frame frame;
    int leastBuilt;
    bool everyLabel = false;  // the frame is large enough for every ray label
};

inline void PrintTo(const SweepCase& sweep, std::ostream* os) { *os << sweep.name; }

// The designs of the catalogue in `folder` that the synthesis built in the sweep.
std::vector<const SynthesisedDesign*> builtDesigns(const std::string& folder, const SweepCase& sweep);

// The worked example: 1450 -> 100 об/мин, 12 speeds at 1,26, 3x2x2, 1-3-2.
const SynthesisedDesign& workedExample();

}  // namespace mirtal
