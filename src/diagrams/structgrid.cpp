/*
 * Sketches a design's groups as nested fans of rays and then draws the sketch on a canvas. The
 * design is checked first, the shafts then give the vertical step DY, the width gives the
 * horizontal step DX, and the recursion starts at group 1 from one dot at the top centre.
 */
#include "diagrams.h"
#include "sketch.h"

namespace mirtal {

namespace {

// The fan of group d from the node (X, Y), centred on it, and depth first
// every fan below each of its rays.
void DrawGridFan(Sketch& s, Int16 DY, Int16 DX, Int16 X, Int16 Y, Int16 d, const Design& design)
{
    Checked16& n = s.n;
    const Int16 p = groupOf(design, d).size;
    const Int16 x = groupOf(design, d).characteristic;
    const auto rayEnd = [&](int i) {
        // Half the fan's width, so that the fan is centred on X. With p = 3, x = 2 and DX = 10, H
        // is 20 and the rays i = 1, 2, 3 end at X - 20, X and X + 20.
        const Int16 H = n.div(n.mul(n.mul(x, n.sub(p, 1)), DX), 2);
        return n.add(n.sub(n.mul(n.mul(i - 1, x), DX), H), X);
    };
    const auto below = [&](Int16 Xi, Int16 Yi) { DrawGridFan(s, DY, DX, Xi, Yi, static_cast<Int16>(d + 1), design); };
    walkFan(s, DY, DX, X, Y, d, design, rayEnd, below);
}

Sketch sketchStructGrid(Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Design& design)
{
    Sketch s;
    if (!groupCountDrawable(design))
        s.reject(DiagramOutcome::GroupCountOutOfRange);
    else if (design.speedCount < 2)
        s.reject(DiagramOutcome::TooFewSpeeds);
    else if (fanCallCount(design) > MaxFanCalls)
        s.reject(DiagramOutcome::TooManyRays);
    if (!s.n.ok())
        return s;
    Checked16& n = s.n;
    const Int16 DY = sketchShafts(s, Left, Top, Height, Width, groupCount(design));
    // The check for two speeds above keeps this divisor from being zero.
    const Int16 DX = n.div(n.sub(n.sub(n.sub(Width, 10), 10), 10), n.sub(design.speedCount, 1));
    s.penWidth(1);
    const Int16 X0 = n.add(n.div(Width, 2), Left);
    const Int16 Y0 = n.add(Top, 30);
    s.dot(X0, Y0);
    DrawGridFan(s, DY, DX, X0, Y0, 1, design);
    return s;
}

}  // namespace

void DrawLine(Canvas& canvas, Int16 X1, Int16 Y1, Int16 X2, Int16 Y2)
{
    canvas.moveTo(X1, Y1);
    canvas.lineTo(X2, Y2);
}

DiagramOutcome DrawStructGrid(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Design& design)
{
    return sketchStructGrid(Left, Top, Height, Width, design).drawOn(canvas);
}

}  // namespace mirtal
