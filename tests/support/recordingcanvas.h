#pragma once
// A canvas that keeps every call in order, for tests of what is drawn.

#include "platform/canvas.h"

#include <iosfwd>
#include <vector>

namespace mirtal {

struct CanvasCall {
    enum class Op { PenColor, PenWidth, MoveTo, LineTo, Ellipse, FontSize, TextOut };
    Op op;
    int a = 0, b = 0, c = 0, d = 0;  // the call's numbers in parameter order
    Text text;                        // TextOut only

    static CanvasCall penColor(std::uint32_t rgb) { return {Op::PenColor, static_cast<int>(rgb), 0, 0, 0, {}}; }
    static CanvasCall penWidth(int w) { return {Op::PenWidth, w, 0, 0, 0, {}}; }
    static CanvasCall moveTo(int x, int y) { return {Op::MoveTo, x, y, 0, 0, {}}; }
    static CanvasCall lineTo(int x, int y) { return {Op::LineTo, x, y, 0, 0, {}}; }
    static CanvasCall ellipse(int x1, int y1, int x2, int y2) { return {Op::Ellipse, x1, y1, x2, y2, {}}; }
    static CanvasCall fontSize(int points) { return {Op::FontSize, points, 0, 0, 0, {}}; }
    static CanvasCall textOut(int x, int y, Text text) { return {Op::TextOut, x, y, 0, 0, std::move(text)}; }

    bool operator==(const CanvasCall&) const = default;
};

std::ostream& operator<<(std::ostream& os, const CanvasCall& call);

class RecordingCanvas : public Canvas {
public:
    // Text metrics are simple and fixed so tests can reckon with them: at
    // `unitsPerInch`, a size of p points is h = p * unitsPerInch / 72 units
    // high, and every character is h / 2 wide.
    explicit RecordingCanvas(int unitsPerInch = 96) : unitsPerInch_(unitsPerInch) {}

    void setPenColor(std::uint32_t rgb) override;
    void setPenWidth(int width) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void setFontSize(int points) override;
    void textOut(int x, int y, const Text& text) override;
    int textWidth(const Text& text) override;
    int textHeight(const Text& text) override;

    const std::vector<CanvasCall>& calls() const { return calls_; }
    std::uint32_t penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }

private:
    int unitsPerInch_;
    int fontSize_ = 10;
    std::uint32_t penColor_ = Black;
    int penWidth_ = 1;
    std::vector<CanvasCall> calls_;
};

}  // namespace mirtal
