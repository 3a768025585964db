/*
 * Turns a finished scheme layout into strokes and texts. The layout is worked out first, then its
 * parts are added to a Sketch, whose 16-bit fit the coordinates pass through, and drawOn hands the
 * result to the canvas at the end. Pen width carries over from step to step, so moving a part can
 * change its thickness.
 */
#include "kinematicscheme.h"

#include "sketch.h"

#include <algorithm>
#include <utility>

namespace mirtal {

namespace {

// The motor's box and shaft, the coupling's two strokes, or the pulleys with
// the belt's two runs outside them.
template <typename Rectangle>
void sketchDrive(Sketch& s, const KinematicSchemeLayout& l, const Rectangle& rectangle)
{
    Checked16& n = s.n;
    const auto line = [&](int x1, int y1, int x2, int y2) { s.line(n.fit(x1), n.fit(y1), n.fit(x2), n.fit(y2)); };
    const SchemeDrive& d = *l.drive;
    const SchemeShaft& first = l.shafts.front();
    s.penWidth(2 * l.unit);
    line(d.motor.right(), d.shaftY, d.shaftX2, d.shaftY);
    // Drawn while the pen is still the thick one, so the extension matches the first shaft it
    // continues.
    if (d.firstShaftFrom < first.x1)
        line(d.firstShaftFrom, first.y, first.x1, first.y);
    s.penWidth(l.unit);
    rectangle(d.motor.x, d.motor.y, d.motor.right(), d.motor.bottom());
    if (d.couplingX > 0)
        for (const int x : {d.couplingX - l.bearing / 2, d.couplingX + l.bearing / 2})
            line(x, d.shaftY - l.bearing, x, d.shaftY + l.bearing);
    for (const TextBox& p : d.pulleys)
        rectangle(p.x, p.y, p.right(), p.bottom());
    // The motor's shaft lies above the first shaft, so pulley 0 is the upper one. Both belt runs
    // take their x from it, one unit outside its sides.
    if (d.pulleys.size() == 2) {
        const TextBox &upper = d.pulleys[0], &lower = d.pulleys[1];
        for (const int x : {upper.x - l.unit, upper.right() + l.unit})
            line(x, upper.y, x, lower.bottom());
    }
}

// The rolling bearing: a stroke along the shaft either side of it, and a
// ball between each stroke and the shaft.
void sketchBearing(Sketch& s, const KinematicSchemeLayout& l, const SchemeBearing& bearing)
{
    Checked16& n = s.n;
    // With b = 4 the ball's radius is 2 and its centre 2 from the shaft, so it touches both shaft
    // and stroke. The minimum of 1 keeps a ball when b is 1.
    const int b = l.bearing, y = l.shafts[bearing.shaft].y, ball = std::max(1, b / 2);
    for (const int side : {-1, 1}) {
        s.line(n.fit(bearing.x - b), n.fit(y + side * b), n.fit(bearing.x + b), n.fit(y + side * b));
        const int cy = y + side * (b - ball);
        s.ellipse(n.fit(bearing.x - ball), n.fit(cy - ball), n.fit(bearing.x + ball), n.fit(cy + ball));
    }
}

}  // namespace

DiagramOutcome drawKinematicScheme(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Synthesis& synthesis,
                                   const Sizing* sizing)
{
    Sketch s;
    const auto layout = layOutKinematicScheme(canvas, Left, Top, Height, Width, synthesis, sizing);
    if (!layout) {
        // One outcome stands for whatever left the layout empty, a synthesis that built nothing
        // included.
        s.reject(DiagramOutcome::TooNarrow);
        return s.drawOn(canvas);
    }
    const KinematicSchemeLayout& l = *layout;
    Checked16& n = s.n;
    const auto line = [&](int x1, int y1, int x2, int y2) { s.line(n.fit(x1), n.fit(y1), n.fit(x2), n.fit(y2)); };
    // Four separate strokes leave the inside unfilled, so a shaft drawn earlier still shows across
    // its gears.
    const auto rectangle = [&](int x1, int y1, int x2, int y2) {
        line(x1, y1, x2, y1);
        line(x2, y1, x2, y2);
        line(x2, y2, x1, y2);
        line(x1, y2, x1, y1);
    };
    s.penColor(Black);
    s.penWidth(2 * l.unit);
    for (const SchemeShaft& shaft : l.shafts)
        line(shaft.x1, shaft.y, shaft.x2, shaft.y);
    if (l.spindle)
        line(l.spindle->x1, l.spindle->y, l.spindle->x2, l.spindle->y);
    s.penWidth(l.unit);
    rectangle(l.housing.x, l.housing.y, l.housing.right(), l.housing.bottom());
    for (const SchemeBearing& bearing : l.bearings)
        sketchBearing(s, l, bearing);
    for (const SchemeGear& gear : l.gears)
        rectangle(gear.x1, gear.top, gear.x2, gear.bottom);
    for (const SchemeBlock& block : l.blocks) {
        const int y = l.shafts[block.shaft].y;
        line(block.x1, y - l.hub, block.x2, y - l.hub);
        line(block.x1, y + l.hub, block.x2, y + l.hub);
    }
    for (const SchemeArrow& arrow : l.arrows) {
        line(arrow.x1, arrow.y, arrow.x2, arrow.y);
        // Each head is two strokes running back from its tip: with x1 = 10, x2 = 40 and head = 3
        // they end at x = 13 and x = 37, 3 above and below the line.
        for (const auto& [tip, back] : {std::pair{arrow.x1, arrow.x1 + arrow.head}, {arrow.x2, arrow.x2 - arrow.head}}) {
            line(tip, arrow.y, back, arrow.y - arrow.head);
            line(tip, arrow.y, back, arrow.y + arrow.head);
        }
    }
    if (l.drive)
        sketchDrive(s, l, rectangle);
    if (!l.texts.empty()) {
        s.fontSize(l.points);
        for (const SchemeText& text : l.texts)
            s.text(n.fit(text.box.x), n.fit(text.box.y), text.text);
    }
    // The pen goes back to one unit as the last step recorded.
    s.penWidth(1);
    return s.drawOn(canvas);
}

}  // namespace mirtal
