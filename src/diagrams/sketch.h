#pragma once
// Shared by the diagrams: arithmetic that notices when a value leaves its
// range, and a buffer of canvas calls that reaches the canvas only when every
// value of the drawing was in range.

#include "calc/design.h"
#include "diagrams.h"
#include "platform/canvas.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace mirtal {

// Integer arithmetic of width T, worked in 64 bits and checked after every
// step. A result out of range (or a division by zero) gives 0 and marks the
// whole computation failed, so later steps stay small and nothing overflows.
template <typename T>
class Checked {
public:
    T add(std::int64_t a, std::int64_t b) { return fit(a + b); }
    T sub(std::int64_t a, std::int64_t b) { return fit(a - b); }
    T mul(std::int64_t a, std::int64_t b) { return fit(a * b); }
    T div(std::int64_t a, std::int64_t b) { return b == 0 ? fail() : fit(a / b); }
    T fit(std::int64_t v)
    {
        return v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max() ? fail() : static_cast<T>(v);
    }
    T fail()
    {
        ok_ = false;
        return 0;
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = true;
};

// Callers pass only values of width T (or of a narrower type), so no product
// of the 64-bit working can overflow.
using Checked16 = Checked<Int16>;
using Checked32 = Checked<std::int32_t>;

// A structure whose fans would need more canvas calls than this draws nothing:
// every design of up to MaxSpeeds speeds needs well under a thousand, while a
// nonsense state can ask for billions.
constexpr std::int64_t MaxFanCalls = 200000;

// The number of canvas calls all fans of `design` make, or MaxFanCalls + 1
// when it is larger; `design` must have 1 to MaxGroups groups.
std::int64_t fanCallCount(const Design& design);

bool groupCountDrawable(const Design& design);

// The groups as both diagrams count them, 1 to groupCount(design).
Int16 groupCount(const Design& design);
const DesignGroup& groupOf(const Design& design, int d);

class Sketch {
public:
    Checked16 n;  // every value of the drawing, which lives in signed 16 bits

    void penColor(std::uint32_t rgb) { strokes_.push_back({Stroke::Kind::PenColor, static_cast<int>(rgb), 0, 0, 0, {}}); }
    void penWidth(int width) { strokes_.push_back({Stroke::Kind::PenWidth, width, 0, 0, 0, {}}); }
    void line(Int16 x1, Int16 y1, Int16 x2, Int16 y2) { strokes_.push_back({Stroke::Kind::Line, x1, y1, x2, y2, {}}); }
    // The dot of both diagrams: an ellipse in the box two units around (x, y).
    void dot(Int16 x, Int16 y) { ellipse(n.sub(x, 2), n.sub(y, 2), n.add(x, 2), n.add(y, 2)); }
    void ellipse(Int16 x1, Int16 y1, Int16 x2, Int16 y2) { strokes_.push_back({Stroke::Kind::Dot, x1, y1, x2, y2, {}}); }
    void fontSize(int points) { strokes_.push_back({Stroke::Kind::FontSize, points, 0, 0, 0, {}}); }
    // A text by its top left corner, in the last font size sketched.
    void text(Int16 x, Int16 y, Text text) { strokes_.push_back({Stroke::Kind::TextOut, x, y, 0, 0, std::move(text)}); }
    void reject(DiagramOutcome why)
    {
        why_ = why;
        n.fail();
    }

    // Everything sketched, or, after a failure, nothing but the pen left black
    // and 1 wide as every drawing leaves it. A failure of the arithmetic is a
    // coordinate out of range.
    DiagramOutcome drawOn(Canvas& canvas) const;

private:
    struct Stroke {
        enum class Kind { PenColor, PenWidth, Line, Dot, FontSize, TextOut } kind;
        int a, b, c, d;
        Text text;
    };
    std::vector<Stroke> strokes_;
    DiagramOutcome why_ = DiagramOutcome::OutOfRange;
};

// The GroupCount + 1 shaft lines both diagrams start with, in black 3 units
// wide, 10 units in from either side, the top one 30 below Top; returns their
// spacing DY, which leaves 10 units below the last.
Int16 sketchShafts(Sketch& s, Int16 Left, Int16 Top, Int16 Height, Int16 Width, Int16 GroupCount);

// The walk both diagrams share: the p rays of group d from the node (X, Y) to
// the next shaft, ray i ending at rayEnd(i), each ray but the first with a
// dot for every speed its characteristic skips, then depth first below(Xi, Yi)
// for the fans of the groups further down.
template <typename RayEnd, typename Below>
void walkFan(Sketch& s, Int16 DY, Int16 DX, Int16 X, Int16 Y, Int16 d, const Design& design, RayEnd rayEnd, Below below)
{
    Checked16& n = s.n;
    const Int16 p = groupOf(design, d).size;
    const Int16 x = groupOf(design, d).characteristic;
    for (int i = 1; i <= p && n.ok(); ++i) {
        const Int16 Xi = rayEnd(i);
        const Int16 Yi = n.add(Y, DY);
        s.dot(Xi, Yi);
        s.line(X, Y, Xi, Yi);
        if (x != 1 && i != 1)
            for (int j = 1; j <= n.sub(x, 1) && n.ok(); ++j)
                s.dot(n.sub(Xi, n.mul(j, DX)), Yi);
        if (d < groupCount(design))
            below(Xi, Yi);
    }
}

}  // namespace mirtal
