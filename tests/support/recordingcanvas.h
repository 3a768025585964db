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

// A text as it lands on the canvas: the box the canvas's metrics give it at
// the font size it was written in.
struct RecordedText {
    int x = 0, y = 0, w = 0, h = 0;
    Text text;

    int right() const { return x + w; }
    int bottom() const { return y + h; }
};

// True when the two boxes share more than an edge.
bool overlap(const RecordedText& a, const RecordedText& b);
std::ostream& operator<<(std::ostream& os, const RecordedText& text);

// A rectangle as the drawings are given one: left, top, height, width.
struct Frame {
    int left = 0, top = 0, height = 0, width = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool holds(int x, int y) const { return x >= left && x <= right() && y >= top && y <= bottom(); }
    bool holds(const RecordedText& t) const { return holds(t.x, t.y) && holds(t.right(), t.bottom()); }
};

// A line from the pen's point to a lineTo, with the pen it was drawn with.
struct RecordedLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int width = 1;
    std::uint32_t color = Black;
};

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
    std::vector<RecordedText> texts() const;
    std::vector<RecordedLine> lines() const;
    std::uint32_t penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }

private:
    int heightAt(int points) const { return points * unitsPerInch_ / 72; }

    static constexpr int InitialPoints = 10;

    int unitsPerInch_;
    int fontSize_ = InitialPoints;
    std::uint32_t penColor_ = Black;
    int penWidth_ = 1;
    std::vector<CanvasCall> calls_;
};

}  // namespace mirtal
