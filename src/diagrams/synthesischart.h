#pragma once
// The speed chart of a synthesised gearbox, labelled as an engineer hands it
// in (the ray diagram). Data flows one way: the synthesis --> positions on a
// logarithmic speed axis, counted in steps of the standard ratio from the
// first target --> the texts measured on the canvas and placed --> the layout
// --> the canvas, or nothing when the synthesis built nothing or the
// rectangle cannot hold the lines.
//
// The shafts are horizontal lines from the motor's «ЭД» (top) down through
// I, II, …, the last one the spindle; the motor drives shaft I through its
// coupling (a vertical ray) or the belt (a ray labelled d1/d2). A vertical line
// stands at every whole position between the lowest and the highest speed
// any shaft reaches: the targets' lines labelled below the spindle with
// "об/мин", the others lighter and thinner. Each node's speed is written
// beside its dot where a free place is (the motor's and shaft I's as they
// are, the others the series' value of their position); the spindle's nodes
// are the targets written below. Each pair's rays from every speed of its
// driving shaft carry its z1/z2 once: beside one of them, nearer to it than
// to any ray of another pair, or else at the end of a short leader. A vertical
// ray is the ratio 1, a ray to the left a reduction.
//
// No two texts overlap, none leaves the rectangle and no line crosses one
// (the speed lines break behind texts). The font shrinks from 10 points to 6
// until everything fits; at 6 points what does not fit is left out in this
// order: the target labels are thinned (every second line, every third, …)
// and then left out; the motor's speed; each ray label that finds no place of
// its own; the shaft names and the unit, when the shafts stand too close for
// them. When even the lines do not fit, nothing is drawn.

#include "calc/synthesis.h"
#include "diagrams.h"
#include "platform/canvas.h"
#include "platform/language.h"
#include "textbox.h"

#include <optional>
#include <vector>

namespace mirtal {

constexpr int ChartLargestPoints = 10;
constexpr int ChartSmallestPoints = 6;
constexpr std::uint32_t SpeedLineColor = 0xA0A0A0;
constexpr std::uint32_t OtherSpeedLineColor = 0xD0D0D0;  // a position that is no target
inline constexpr Phrase SpeedUnitText = TR("Diagrams", "об/мин");
inline constexpr Phrase MotorShaftText = TR("Diagrams", "ЭД");
inline constexpr Phrase SpindleText = TR("Diagrams", "шпиндель");

enum class ChartTextKind { Shaft, Spindle, Unit, Target, Node, Power, Ray };

struct ChartText {
    TextBox box;
    Text text;
    ChartTextKind kind = ChartTextKind::Shaft;
    std::size_t owner = 0;  // a ray label's pair, a node speed's node
};

// A ray as drawn, with the pair it belongs to.
struct ChartRay {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::size_t pair = 0;
};

// A line from a ray label to a point of one of its pair's rays.
struct ChartLeader {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // (x2, y2) on the ray
    std::size_t pair = 0;
};

// How a node's speed is shown.
enum class NodeSpeed {
    Written,   // beside its dot
    Below,     // a spindle's node: its target below the line
    Thinned,   // a spindle's node whose target label was left out to make room
    NoRoom,    // no free place beside the dot
};

struct ChartNode {
    std::size_t shaft = 0;  // top down, the motor's 0
    int x = 0, y = 0;
    Text speed;
    NodeSpeed shown = NodeSpeed::NoRoom;
};

// A vertical line at a whole position of the speed axis.
struct ChartSpeedLine {
    int position = 0;  // steps from the first target
    int x = 0;
    bool target = false;
};

struct SynthesisChartLayout {
    int points = 0;  // of every text
    int unit = 1;    // the thin pen's width
    int dotRadius = 2;
    std::vector<int> shaftYs;        // top down
    std::vector<ChartSpeedLine> speedLines;
    std::vector<Text> pairLabels;    // by pair: the motor's drive (empty for a coupling), the constant pair, the groups'
    std::vector<ChartRay> rays;
    std::vector<ChartLeader> leaders;
    std::vector<ChartNode> nodes;
    std::vector<ChartText> texts;
};

// The chart as it will be drawn; nothing when nothing would be.
std::optional<SynthesisChartLayout> layOutSynthesisChart(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height,
                                                         Int16 Width, const Synthesis& synthesis);

// Whether the chart was drawn, or why not.
DiagramOutcome drawSynthesisChart(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Synthesis& synthesis);

}  // namespace mirtal
