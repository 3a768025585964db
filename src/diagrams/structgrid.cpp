#include "diagrams.h"
#include "sketch.h"

namespace mirtal {

namespace {

// The fan of group d from the node (X, Y), centred on it, and depth first
// every fan below each of its rays.
void DrawGridFan(Sketch& s, Int16 DY, Int16 DX, Int16 X, Int16 Y, Int16 d, const TCalcState& state)
{
    Checked16& n = s.n;
    const Int16 p = state.GroupSize[d];
    const Int16 x = state.GroupChar[d];
    const auto rayEnd = [&](int i) {
        const Int16 H = n.div(n.mul(n.mul(x, n.sub(p, 1)), DX), 2);
        return n.add(n.sub(n.mul(n.mul(i - 1, x), DX), H), X);
    };
    const auto below = [&](Int16 Xi, Int16 Yi) {
        DrawGridFan(s, DY, DX, Xi, Yi, static_cast<Int16>(d + 1), state);
    };
    walkFan(s, DY, DX, X, Y, d, state, rayEnd, below);
}

Sketch sketchStructGrid(Int16 Left, Int16 Top, Int16 Height, Int16 Width, const TCalcState& state)
{
    Sketch s;
    if (!groupCountDrawable(state))
        s.reject(DiagramOutcome::GroupCountOutOfRange);
    else if (state.SpeedCount < 2)
        s.reject(DiagramOutcome::TooFewSpeeds);
    else if (fanCallCount(state) > MaxFanCalls)
        s.reject(DiagramOutcome::TooManyRays);
    if (!s.n.ok())
        return s;
    Checked16& n = s.n;
    const Int16 DY = sketchShafts(s, Left, Top, Height, Width, state.GroupCount);
    const Int16 DX = n.div(n.sub(n.sub(n.sub(Width, 10), 10), 10), n.sub(state.SpeedCount, 1));
    s.penWidth(1);
    const Int16 X0 = n.add(n.div(Width, 2), Left);
    const Int16 Y0 = n.add(Top, 30);
    s.dot(X0, Y0);
    DrawGridFan(s, DY, DX, X0, Y0, 1, state);
    return s;
}

}  // namespace

void DrawLine(Canvas& canvas, Int16 X1, Int16 Y1, Int16 X2, Int16 Y2)
{
    canvas.moveTo(X1, Y1);
    canvas.lineTo(X2, Y2);
}

DiagramOutcome DrawStructGrid(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width,
                              const TCalcState& state)
{
    return sketchStructGrid(Left, Top, Height, Width, state).drawOn(canvas);
}

}  // namespace mirtal
