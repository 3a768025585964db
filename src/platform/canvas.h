#pragma once
// The drawing surface every picture of the program is drawn on: the diagrams
// page, a printer page, a PDF, PNG or SVG file, or a recording for tests.
// Coordinates are integer device units of the target (pixels or printer dots),
// y growing downwards.

#include "text.h"

#include <cstdint>

namespace mirtal {

constexpr std::uint32_t Black = 0x000000;

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void setPenColor(std::uint32_t rgb) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void moveTo(int x, int y) = 0;
    // A line from the pen's point to (x, y), which becomes the pen's point.
    virtual void lineTo(int x, int y) = 0;
    // The ellipse inside the bounding rectangle, outlined with the pen and
    // filled with the current brush.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // Font size in points; the device's own resolution turns it into units.
    virtual void setFontSize(int points) = 0;
    // Text placed by its top left corner, in the current font.
    virtual void textOut(int x, int y, const Text& text) = 0;
    virtual int textWidth(const Text& text) = 0;
    virtual int textHeight(const Text& text) = 0;
};

}  // namespace mirtal
