/*
 * Draws through QPainterCanvas on a small white image and then looks at single pixels, so that the
 * exact reach of lines, pens and dots is fixed. Each test hands its drawing to drawn(), which
 * builds the image, painter and canvas afresh and returns the image. Text is checked only against
 * the size the canvas itself reports, since its pixels depend on the fonts installed.
 */
#include "platform/qt/qpaintercanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace mirtal {
namespace {

// An image 60 x 40 on white, drawn on through the canvas.
QImage drawn(const std::function<void(Canvas&)>& draw, int dotsPerInch = 96)
{
    QImage image(60, 40, QImage::Format_RGB32);
    // Qt keeps the resolution in dots per metre: 96 to the inch becomes 3780 after rounding.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    draw(canvas);
    return image;
}

bool black(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }
bool white(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

// A line leaves its end point to whatever is drawn there next (the next line
// of a path, a dot), and no pen reaches past either end.
TEST(QPainterCanvas, LineCoversItsStartAndStopsShortOfItsEnd)
{
    const QImage image = drawn([](Canvas& c) {
        c.moveTo(10, 20);
        c.lineTo(50, 20);
    });
    // Forty pixels, x from 10 to 49, for a line from 10 to 50.
    for (int x = 10; x < 50; ++x)
        EXPECT_TRUE(black(image, x, 20)) << x;
    EXPECT_TRUE(white(image, 9, 20));
    EXPECT_TRUE(white(image, 50, 20));
    EXPECT_TRUE(white(image, 30, 19));
    EXPECT_TRUE(white(image, 30, 21));
}

TEST(QPainterCanvas, ThreeUnitPenIsCentredOnTheLine)
{
    const QImage image = drawn([](Canvas& c) {
        c.setPenWidth(3);
        c.moveTo(10, 20);
        c.lineTo(50, 20);
    });
    for (int y : {19, 20, 21})
        EXPECT_TRUE(black(image, 30, y)) << y;
    EXPECT_TRUE(white(image, 30, 18));
    EXPECT_TRUE(white(image, 30, 22));
    // The wider pen grows across the line only: its ends stay at 10 and 49 as with a pen of one
    // unit.
    EXPECT_TRUE(black(image, 10, 20));
    EXPECT_TRUE(white(image, 9, 20));
    EXPECT_TRUE(white(image, 50, 20));
}

TEST(QPainterCanvas, DotOnAShaftLineIsWhiteInsideAndOutlinedAroundItsCentre)
{
    const QImage image = drawn([](Canvas& c) {
        c.setPenWidth(3);
        c.moveTo(10, 20);
        c.lineTo(50, 20);
        // With the pen still at 3 the outline would spread beyond rows 18 and 22 and the white
        // checks would fail.
        c.setPenWidth(1);
        c.ellipse(28, 18, 32, 22);
    });
    // These rows were black from the thick line, so the ellipse must fill its inside and not
    // merely draw an outline.
    for (int y : {19, 20, 21})
        EXPECT_TRUE(white(image, 30, y)) << y;
    EXPECT_TRUE(black(image, 30, 18));
    EXPECT_TRUE(black(image, 30, 22));
    EXPECT_TRUE(white(image, 30, 17));
    EXPECT_TRUE(white(image, 30, 23));
}

TEST(QPainterCanvas, PenColourIsRedGreenBlue)
{
    const QImage image = drawn([](Canvas& c) {
        // Red is in the high byte; a canvas taking the bytes in the opposite order would draw
        // blue.
        c.setPenColor(0xff0000);
        c.moveTo(10, 20);
        c.lineTo(50, 20);
    });
    EXPECT_EQ(image.pixel(30, 20), qRgb(255, 0, 0));
}

TEST(QPainterCanvas, TextLiesBelowAndRightOfItsPointWithinItsMeasure)
{
    int width = 0, height = 0;
    const QImage image = drawn([&](Canvas& c) {
        c.setFontSize(10);
        c.textOut(5, 8, U"ШЖ");
        width = c.textWidth(U"ШЖ");
        height = c.textHeight(U"ШЖ");
    });
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!white(image, x, y)) {
                ++inked;
                EXPECT_TRUE(x >= 5 && x < 5 + width && y >= 8 && y < 8 + height) << x << "," << y;
            }
    // Without any ink the loop above would check nothing and pass.
    EXPECT_GT(inked, 20);
}

TEST(QPainterCanvas, FontSizeIsInPointsOfTheDevice)
{
    // Nothing is drawn here: the canvas serves only to measure, and the height leaves the lambda
    // through h.
    auto heightAt = [](int size, int dotsPerInch) {
        int h = 0;
        drawn([&](Canvas& c) {
            c.setFontSize(size);
            h = c.textHeight(U"Ш");
        }, dotsPerInch);
        return h;
    };
    const int screen = heightAt(10, 96);
    EXPECT_NEAR(heightAt(20, 96), 2 * screen, 2);
    // Multiplying first keeps the ratio of 3.125 from being cut to 3 by integer division: a height
    // of 16 gives 50. The tolerances allow for heights rounded to whole pixels.
    EXPECT_NEAR(heightAt(10, 300), screen * 300 / 96, 3);
}

}  // namespace
}  // namespace mirtal
