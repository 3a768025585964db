#pragma once
// The kinematic scheme of a synthesised gearbox in the usual symbols. Data
// flows one way: the synthesis and, when the box was sized, its sizing --> the
// scheme in millimetres (each group at its own module m, its gears' pitch
// radii m·z/2 and face widths b, its shafts a = m·S/2 apart; in modules, all
// at one, when not sized) --> one scale for the whole drawing, the texts
// measured on the canvas --> the layout below --> the canvas, or nothing when
// the synthesis built nothing or the rectangle cannot hold the gears.
//
// The shafts are horizontal lines from the input (top) down, named I, II, …
// as the speed chart and the sizing name them, at their left end, with a
// rolling bearing's symbol at either end (a stroke along the shaft either
// side of it, a ball between stroke and shaft). Every gear is a bar of its face width across its
// shaft, its half-height its pitch radius, its tooth number beyond its outer
// end. The groups go left to right: the constant pair, then the groups in
// order. A group's driving gears slide in doubles and triples, each block
// drawn in its first position with a hub along the shaft and a shift arrow:
// its mates stand apart along the driven shaft so that exactly one pair of a
// block meshes at a time. Each shaft runs only under the two groups it
// carries, so no shaft crosses a gear of another. The whole is scaled to
// fit, aspect kept, and centred. The housing is a rectangle round the
// shafts, their gears and texts; the last shaft, the spindle, leaves it on
// the right and is named there. Each group's m, a and b are written in the
// housing's top right corner (or that all stand at one module), and when the
// box was sized its axial length L, the housing's length at the drawing's
// scale, in its bottom left one.
//
// Left of the first shaft stands the motor, a box "ЭД" with its power and
// speeds written above it: coupled to the first shaft, or on a shaft of its
// own above it driving the first shaft through the belt, whose pulleys are
// drawn in proportion to d1 and d2 (the larger as tall as the first shaft's
// largest gear) and written d1/d2.
//
// The font shrinks from 10 points to 6 until every gear is at least as tall
// as a text; when the scheme does not fit at 6 points the tooth numbers are
// left out, then the shaft numbers (and the motor's lines with them), then the motor.

#include "calc/sizing.h"
#include "calc/synthesis.h"
#include "diagrams.h"
#include "platform/canvas.h"
#include "textbox.h"

#include <optional>
#include <vector>

namespace mirtal {

constexpr int SchemeLargestPoints = 10;
constexpr int SchemeSmallestPoints = 6;
constexpr double SchemeFaceWidth = 6;  // of every gear, in modules

struct SchemeShaft {
    int number = 0;  // as the chart numbers it: 1, 2, … from the shaft the motor drives
    int y = 0;
    int x1 = 0, x2 = 0;  // the line's ends; a bearing sits just inside each
};

// A bearing's symbol centred at x on its shaft, l.bearing either way.
struct SchemeBearing {
    std::size_t shaft = 0;  // index into the shafts
    int x = 0;
};

// The spindle's end beyond the housing: the last shaft carried on from x1.
struct SchemeSpindle {
    int x1 = 0, x2 = 0, y = 0;
};

struct SchemeGear {
    std::size_t shaft = 0;  // index into the shafts
    int teeth = 0;
    int x1 = 0, x2 = 0;        // its face along the shaft
    int top = 0, bottom = 0;  // symmetric about the shaft: each drawn radius is within a unit of scale · z / 2
};

struct SchemePair {
    std::size_t driving = 0, driven = 0;  // indices into the gears; the driving gear touches the driven one
};

// The gears of a group on its driving shaft that slide together.
struct SchemeBlock {
    std::size_t shaft = 0;
    int x1 = 0, x2 = 0;
    std::vector<std::size_t> pairs;  // indices into the pairs; the first meshes, the block in its first position
};

// A double-headed arrow along a block's shaft: it slides.
struct SchemeArrow {
    int x1 = 0, x2 = 0, y = 0;
    int head = 2;  // how far each head's strokes reach back and aside
};

struct SchemeText {
    TextBox box;
    Text text;
};

// The motor and what joins it to the first shaft.
struct SchemeDrive {
    TextBox motor;      // its box
    int shaftY = 0;     // its shaft's height: the first shaft's when coupled
    int shaftX2 = 0;    // where its shaft ends: at the first shaft, or at its pulley
    int couplingX = 0;  // the coupling's mark on a coupled shaft; 0 with a belt
    std::vector<TextBox> pulleys;  // d1 on the motor's shaft, d2 on the first shaft
    int firstShaftFrom = 0;         // the first shaft drawn out to here from its left end
};

struct KinematicSchemeLayout {
    double scale = 0;  // device units per mm (per module when not sized)
    bool sized = false;  // every group at the sizing's module and width
    int points = 0;    // of every text
    int unit = 1;      // the thin pen's width
    int bearing = 2;   // half a bearing's length and height
    int hub = 2;       // half the height of a block's hub
    std::vector<SchemeShaft> shafts;
    std::vector<SchemeBearing> bearings;  // two to a shaft, at its ends
    TextBox housing;                      // round every shaft, gear and their texts
    std::optional<SchemeSpindle> spindle;
    std::optional<long> length;  // the housing's length in mm, written when the box was sized
    std::vector<SchemeGear> gears;
    std::vector<SchemePair> pairs;  // the constant pair first, then group by group, slowest first
    std::vector<SchemeBlock> blocks;
    std::vector<SchemeArrow> arrows;
    std::vector<SchemeText> texts;
    std::optional<SchemeDrive> drive;
};

// The scheme as it will be drawn; nothing when nothing would be. With the
// box's sizing every group stands at its own module and width; without it
// (or when some group could not be sized) all at one module.
std::optional<KinematicSchemeLayout> layOutKinematicScheme(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height,
                                                           Int16 Width, const Synthesis& synthesis,
                                                           const Sizing* sizing = nullptr);

// The box all of the layout covers: its housing and spindle, shafts and
// bearings, gears, arrows and texts.
TextBox schemeExtent(const KinematicSchemeLayout& layout);

// Whether the scheme was drawn, or why not.
DiagramOutcome drawKinematicScheme(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Synthesis& synthesis,
                                   const Sizing* sizing = nullptr);

}  // namespace mirtal
