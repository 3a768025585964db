#pragma once
// The drive, the structural formula and the speeds an overlapping structure
// reaches more than once, as the JSON's "synthesis" writes them.

#include "calc/synthesis.h"
#include "jsonwriter.h"

namespace mirtal::cli {

// "coincident": [{"actual": [317.47, 316.80], "number": 6}], each speed that
// more than one combination makes, with every combination's actual speed.
void writeCoincident(JsonWriter& w, const Synthesis& s);

// "drive": {"belt": {"d1", "d2", "ratio", "slip"} or null, "motor_power",
// "motor_speeds": [n] or [n_low, n_high]}; null when nothing was built.
void writeDrive(JsonWriter& w, const Synthesis& s);

// "formula": "12 = 2эл(3)·3(1)·2(6)"; null when nothing was built.
void writeFormula(JsonWriter& w, const Synthesis& s);

}  // namespace mirtal::cli
