#include "qpaintercanvas.h"

#include "qttext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>

namespace mirtal {

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(painter)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);  // moves no pixel of the drawing
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    painter_.setPen(pen);
    painter_.setBrush(QBrush(Qt::white, Qt::SolidPattern));
}

void QPainterCanvas::setPenColor(std::uint32_t rgb)
{
    QPen pen = painter_.pen();
    pen.setColor(QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff));
    painter_.setPen(pen);
}

void QPainterCanvas::setPenWidth(int width)
{
    QPen pen = painter_.pen();
    pen.setWidth(std::max(width, 1));
    painter_.setPen(pen);
}

void QPainterCanvas::moveTo(int x, int y) { penPos_ = QPoint(x, y); }

void QPainterCanvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    painter_.drawLine(penPos_, to);
    penPos_ = to;
}

void QPainterCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    // Width and height from the corners themselves: QRect(QPoint, QPoint)
    // would count both edges and make every dot a unit larger.
    painter_.drawEllipse(QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)));
}

void QPainterCanvas::setFontSize(int points)
{
    QFont font = painter_.font();
    font.setPointSize(std::max(points, 1));
    painter_.setFont(font);
}

void QPainterCanvas::textOut(int x, int y, const Text& text)
{
    // Qt places text by its baseline; ours goes by the top left corner.
    painter_.drawText(x, y + painter_.fontMetrics().ascent(), toQString(text));
}

int QPainterCanvas::textWidth(const Text& text) { return painter_.fontMetrics().horizontalAdvance(toQString(text)); }

int QPainterCanvas::textHeight(const Text&) { return painter_.fontMetrics().height(); }

}  // namespace mirtal
