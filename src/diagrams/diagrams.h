#pragma once
// The two kinematic diagrams, drawn on any canvas into any rectangle given as
// left, top, height, width (height first). Data flows one way: the group
// structure of a Design --> a sketch of every canvas call, worked out with
// checked arithmetic --> the canvas, or nothing at all when the design, the
// rectangle or some coordinate falls outside what the drawing can represent.
// Each routine tells its caller whether it drew, and if not, why; the speed
// chart also gives the scale it worked out, ChartExtent, which the window
// keeps in its record.

#include "calc/design.h"
#include "platform/canvas.h"

#include <optional>

namespace mirtal {

enum class DiagramOutcome {
    Drawn,
    GroupCountOutOfRange,  // not 1 to MaxGroups groups
    TooFewSpeeds,          // the grid needs two speeds to space its rays
    NoSteps,               // the chart needs a step between the input and the lowest speed
    TooManyRays,           // beyond MaxFanCalls canvas calls
    TooNarrow,             // the chart needs a rectangle wider than 15 units
    OutOfRange,            // a coordinate of this rectangle leaves the 16-bit range
};

// Why a diagram is missing, as the user reads it; empty for Drawn.
Text diagramOutcomeText(DiagramOutcome outcome);

struct ChartOutcome {
    DiagramOutcome drawn = DiagramOutcome::Drawn;
    // The rightmost node of the first pass, once it was measured.
    std::optional<Int16> ChartExtent;
};

struct DiagramsPageOutcome {
    DiagramOutcome grid = DiagramOutcome::Drawn;
    DiagramOutcome chart = DiagramOutcome::Drawn;
    std::optional<Int16> ChartExtent;  // the chart's
};

void DrawLine(Canvas& canvas, Int16 X1, Int16 Y1, Int16 X2, Int16 Y2);

// One shaft line per shaft and a fan per group, centred on its node.
DiagramOutcome DrawStructGrid(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Design& design);

// The same fans placed by speed: each first ray GroupReduction steps left of
// its node, the whole scaled to fit the rectangle.
ChartOutcome DrawSpeedChart(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Design& design);

// What the diagrams page shows once a calculation has finished: the grid in
// the upper half, the chart in the lower half, each Height div 2 high.
DiagramsPageOutcome drawDiagramsPage(Canvas& canvas, Int16 Height, Int16 Width, const Design& design);

}  // namespace mirtal
