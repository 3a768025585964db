#pragma once
// Numbers to text with the language's decimal sign (language.h): the comma in
// Russian, the point in English; "comma" below means that sign. Rounding works on the value's exact
// decimal expansion: a dropped part whose first digit is 5 or more rounds up,
// so what the user reads never depends on binary round-off below the digits shown.

#include "text.h"

namespace mirtal {

// Fixed-point text: the value is rounded once, at the tighter of `precision`
// significant digits and `digits` decimal places, and written with exactly
// `digits` decimals. A rounded value with more than `precision` digits before
// the comma is written in exponent form instead: the first digit, then "," and
// the other significant digits without trailing zeros (if any is not zero),
// then "E" and the power of ten ("1,15E3", "1E3").
Text formatFixed(long double value, int precision, int digits);

// The same at the end of `out`, without a text of its own.
void appendFixed(Text& out, long double value, int precision, int digits);

// A speed as the speeds table shows it: 90,6; 114,0; 1,15E3.
Text formatSpeed(long double speed);
void appendSpeed(Text& out, long double speed);

// A gear ratio as the tooth table shows it: two significant digits, four
// decimals (0,6300).
Text formatRatio(long double ratio);

}  // namespace mirtal
