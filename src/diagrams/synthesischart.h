#pragma once
// The speed chart of a synthesised gearbox, labelled as an engineer hands it
// in (the ray diagram). Data flows one way: the synthesis --> positions on a
// logarithmic speed axis, counted in steps of the standard ratio from the
// first speed line --> the texts measured on the canvas and placed --> a
// sketch --> the canvas, or nothing when the synthesis built nothing or the
// rectangle cannot hold the lines.
//
// The shafts are horizontal lines from the input (top) down, numbered I, II, …
// (shaft 0, which only the constant pair has, "0"); one vertical line per speed
// of the series at equal spacing, labelled below the last shaft with its
// target and "об/мин"; the input speed a dot on the first shaft at its own
// place on the axis, its value above it; each pair a ray from every speed its
// driving shaft carries, each pair's ray labelled once with z1/z2. A vertical
// ray is the ratio 1, a ray to the left a reduction.
//
// No two texts overlap and none leaves the rectangle. The font shrinks from
// 10 points to 6 until everything fits; at 6 points what does not fit is left
// out in this order: the speed labels are thinned (every second line, every
// third, …) and then left out; the input speed's value; each ray label that
// finds no free place; the shaft numbers and the unit, when the shafts stand
// too close for them. When even the lines do not fit, nothing is drawn.

#include "calc/synthesis.h"
#include "diagrams.h"
#include "platform/canvas.h"
#include "platform/language.h"

namespace mirtal {

constexpr int ChartLargestPoints = 10;
constexpr int ChartSmallestPoints = 6;
constexpr std::uint32_t SpeedLineColor = 0xA0A0A0;
inline constexpr Phrase SpeedUnitText = TR("Diagrams", "об/мин");

// Whether the chart was drawn, or why not.
DiagramOutcome drawSynthesisChart(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Synthesis& synthesis);

}  // namespace mirtal
