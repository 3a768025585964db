#pragma once
// The two kinematic diagrams, drawn on any canvas into any rectangle given as
// left, top, height, width (height first). Data flows one way: the group
// structure in a TCalcState --> a sketch of every canvas
// call, worked out with checked arithmetic --> the canvas, or nothing at all
// when the state, the rectangle or some coordinate falls outside what the
// drawing can represent. The speed chart leaves its scale in the ChartExtent
// it is given (the window binds the state's own); the state is only read. Each routine tells its caller whether it drew, and
// if not, why.

#include "calc/calcstate.h"
#include "platform/canvas.h"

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

struct DiagramsPageOutcome {
    DiagramOutcome grid = DiagramOutcome::Drawn;
    DiagramOutcome chart = DiagramOutcome::Drawn;
};

void DrawLine(Canvas& canvas, Int16 X1, Int16 Y1, Int16 X2, Int16 Y2);

// One shaft line per shaft and a fan per group, centred on its node.
DiagramOutcome DrawStructGrid(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width,
                              const TCalcState& state);

// The same fans placed by speed: each first ray GroupReduction steps left of
// its node, the whole scaled to fit the rectangle.
DiagramOutcome DrawSpeedChart(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width,
                              const TCalcState& state, Int16& ChartExtent);

// What the diagrams page shows once a calculation has finished: the grid in
// the upper half, the chart in the lower half, each Height div 2 high.
DiagramsPageOutcome drawDiagramsPage(Canvas& canvas, Int16 Height, Int16 Width, const TCalcState& state,
                                     Int16& ChartExtent);

}  // namespace mirtal
