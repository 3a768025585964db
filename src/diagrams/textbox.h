#pragma once
// Where a text goes: the box it covers on the canvas, and the tests every
// labelled drawing makes before it writes one, so that no two texts touch and
// none leaves its rectangle.

#include "platform/canvas.h"

namespace mirtal {

struct TextBox {
    int x = 0, y = 0, w = 0, h = 0;  // top left corner, width and height

    int right() const { return x + w; }
    int bottom() const { return y + h; }
};

// True when the two boxes come closer than `margin` units.
inline bool near(const TextBox& a, const TextBox& b, int margin)
{
    return a.x < b.right() + margin && b.x < a.right() + margin && a.y < b.bottom() + margin &&
           b.y < a.bottom() + margin;
}

inline bool within(const TextBox& inner, const TextBox& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// The box of `text` written at (x, y) in the canvas's current font.
inline TextBox measured(Canvas& canvas, int x, int y, const Text& text)
{
    return {x, y, canvas.textWidth(text), canvas.textHeight(text)};
}

}  // namespace mirtal
