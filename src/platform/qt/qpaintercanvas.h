#pragma once
// The canvas over a QPainter: the same calls draw on a widget, a printer page,
// a PDF, a PNG or an SVG. Aliased, integer coordinates, cosmetic pens with
// flat caps: a line covers the units from its start up to its end point and
// no pen reaches past either end, so a dot sits centred on the line it marks
// and shaft lines keep their margins. The painter starts with a black pen 1
// wide and a solid white brush.

#include "platform/canvas.h"

#include <QPoint>

class QPainter;

namespace mirtal {

class QPainterCanvas : public Canvas {
public:
    explicit QPainterCanvas(QPainter& painter);

    void setPenColor(std::uint32_t rgb) override;
    void setPenWidth(int width) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void setFontSize(int points) override;
    void textOut(int x, int y, const Text& text) override;
    int textWidth(const Text& text) override;
    int textHeight(const Text& text) override;

private:
    QPainter& painter_;
    QPoint penPos_;
};

}  // namespace mirtal
