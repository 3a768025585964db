#include "diagrams.h"
#include "sketch.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace mirtal {

namespace {

// The first pass, in an unscaled frame of its own: follows the last ray of
// group d from the node at X and of every group below it, raising the extent.
// It runs in 32 bits because on a wide printer rectangle these positions run
// far past the 16-bit range while every drawn coordinate stays within it.
void MeasureChartExtent(Checked32& w, std::int32_t DX, std::int32_t X, Int16 d, const Design& design,
                        std::int32_t& ChartExtent)
{
    const std::int32_t p = groupOf(design, d).size;
    const std::int32_t x = groupOf(design, d).characteristic;
    const std::int32_t r = groupOf(design, d).reduction;
    const std::int32_t XL = w.sub(w.add(w.mul(w.mul(x, w.sub(p, 1)), DX), X), w.mul(r, DX));
    if (XL > ChartExtent)
        ChartExtent = XL;
    if (d < groupCount(design))
        MeasureChartExtent(w, DX, XL, static_cast<Int16>(d + 1), design, ChartExtent);
}

// The fan of group d from the node (X, Y): ray i ends (i - 1) x - r steps to
// the right of the node, and depth first every fan below it follows.
void DrawChartFan(Sketch& s, Int16 DY, Int16 DX, Int16 X, Int16 Y, Int16 d, const Design& design)
{
    Checked16& n = s.n;
    const Int16 x = groupOf(design, d).characteristic;
    const Int16 r = groupOf(design, d).reduction;
    const auto rayEnd = [&](int i) { return n.sub(n.add(n.mul(n.mul(i - 1, x), DX), X), n.mul(r, DX)); };
    const auto below = [&](Int16 Xi, Int16 Yi) { DrawChartFan(s, DY, DX, Xi, Yi, static_cast<Int16>(d + 1), design); };
    walkFan(s, DY, DX, X, Y, d, design, rayEnd, below);
}

Sketch sketchSpeedChart(Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Design& design,
                        std::optional<Int16>& ChartExtent)
{
    Sketch s;
    if (!groupCountDrawable(design))
        s.reject(DiagramOutcome::GroupCountOutOfRange);
    else if (design.totalSteps < 1)
        s.reject(DiagramOutcome::NoSteps);
    else if (Width <= 15)
        s.reject(DiagramOutcome::TooNarrow);
    else if (fanCallCount(design) > MaxFanCalls)
        s.reject(DiagramOutcome::TooManyRays);
    if (!s.n.ok())
        return s;
    Checked16& n = s.n;
    const Int16 DY = sketchShafts(s, Left, Top, Height, Width, groupCount(design));

    Checked32 w;
    std::int32_t extent = w.sub(w.sub(Width, 10), 5);
    const Int16 DXu = n.div(n.sub(n.sub(n.sub(Width, 10), 10), 10), design.totalSteps);
    MeasureChartExtent(w, DXu, extent, 1, design, extent);
    if (!w.ok()) {
        s.reject(DiagramOutcome::OutOfRange);
        return s;
    }
    // The field keeps 16 bits; the drawing goes on from the exact extent.
    ChartExtent = static_cast<Int16>(std::min<std::int32_t>(extent, std::numeric_limits<Int16>::max()));
    const Int16 DX = n.fit(w.div(w.mul(DXu, w.sub(Width, 30)), extent));
    const Int16 X0 = n.fit(w.add(Left, w.div(w.mul(w.sub(Width, 15), w.sub(Width, 30)), extent)));
    if (!w.ok()) {
        s.reject(DiagramOutcome::OutOfRange);
        return s;
    }
    s.penWidth(1);
    const Int16 Y0 = n.add(Top, 30);
    s.dot(X0, Y0);
    DrawChartFan(s, DY, DX, X0, Y0, 1, design);
    return s;
}

}  // namespace

ChartOutcome DrawSpeedChart(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Design& design)
{
    ChartOutcome outcome;
    outcome.drawn = sketchSpeedChart(Left, Top, Height, Width, design, outcome.ChartExtent).drawOn(canvas);
    return outcome;
}

DiagramsPageOutcome drawDiagramsPage(Canvas& canvas, Int16 Height, Int16 Width, const Design& design)
{
    const Int16 half = static_cast<Int16>(Height / 2);
    DiagramsPageOutcome outcome;
    outcome.grid = DrawStructGrid(canvas, 0, 0, half, Width, design);
    const ChartOutcome chart = DrawSpeedChart(canvas, 0, half, half, Width, design);
    outcome.chart = chart.drawn;
    outcome.ChartExtent = chart.ChartExtent;
    return outcome;
}

}  // namespace mirtal
