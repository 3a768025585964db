/*
 * Records canvas calls in order and turns the record back into positioned texts and lines. Setters
 * also keep the current pen and font, which the getters and text metrics read at drawing time. The
 * replays ignore that live state: they start from the initial values and follow the recorded
 * changes, so each item gets the settings in force when it was drawn.
 */
#include "recordingcanvas.h"

#include <ostream>

namespace mirtal {

std::ostream& operator<<(std::ostream& os, const CanvasCall& call)
{
    // Indexed by the numeric value of `Op`, so the order must match the enum's.
    static const char* const names[] = {"penColor", "penWidth", "moveTo", "lineTo", "ellipse", "fontSize", "textOut"};
    os << names[static_cast<int>(call.op)] << '(';
    switch (call.op) {
    case CanvasCall::Op::PenColor:
    case CanvasCall::Op::PenWidth:
    case CanvasCall::Op::FontSize:
        os << call.a;
        break;
    case CanvasCall::Op::MoveTo:
    case CanvasCall::Op::LineTo:
        os << call.a << ", " << call.b;
        break;
    case CanvasCall::Op::Ellipse:
        os << call.a << ", " << call.b << ", " << call.c << ", " << call.d;
        break;
    case CanvasCall::Op::TextOut:
        os << call.a << ", " << call.b << ", \"" << toUtf8(call.text) << '"';
        break;
    }
    return os << ')';
}

void RecordingCanvas::setPenColor(std::uint32_t rgb)
{
    penColor_ = rgb;
    calls_.push_back(CanvasCall::penColor(rgb));
}

void RecordingCanvas::setPenWidth(int width)
{
    penWidth_ = width;
    calls_.push_back(CanvasCall::penWidth(width));
}

void RecordingCanvas::moveTo(int x, int y) { calls_.push_back(CanvasCall::moveTo(x, y)); }

void RecordingCanvas::lineTo(int x, int y) { calls_.push_back(CanvasCall::lineTo(x, y)); }

void RecordingCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    calls_.push_back(CanvasCall::ellipse(x1, y1, x2, y2));
}

void RecordingCanvas::setFontSize(int points)
{
    // Kept besides the recorded call because `textHeight` and `textWidth` must answer for the new
    // size at once.
    fontSize_ = points;
    calls_.push_back(CanvasCall::fontSize(points));
}

void RecordingCanvas::textOut(int x, int y, const Text& text)
{
    calls_.push_back(CanvasCall::textOut(x, y, text));
}

int RecordingCanvas::textHeight(const Text&) { return heightAt(fontSize_); }

int RecordingCanvas::textWidth(const Text& text)
{
    // At 96 units per inch, 10 points is 960 / 72 = 13 high and a character 13 / 2 = 6 wide, so
    // five characters take 30. Both divisions round down.
    return static_cast<int>(text.size()) * (textHeight(text) / 2);
}

bool overlap(const RecordedText& a, const RecordedText& b)
{
    // Strict comparisons let boxes touch: one ending at x = 30 and one starting there do not
    // overlap.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

std::ostream& operator<<(std::ostream& os, const RecordedText& text)
{
    return os << '"' << toUtf8(text.text) << "\" at " << text.x << ", " << text.y << " (" << text.w << " x " << text.h
              << ')';
}

std::vector<RecordedText> RecordingCanvas::texts() const
{
    std::vector<RecordedText> texts;
    // `fontSize_` would be wrong here, since it holds the last size set rather than the one each
    // text was written in.
    int points = InitialPoints;
    for (const CanvasCall& call : calls_) {
        if (call.op == CanvasCall::Op::FontSize) {
            points = call.a;
        } else if (call.op == CanvasCall::Op::TextOut) {
            const int h = heightAt(points);
            // The width must follow the same formula as `textWidth`, or the boxes checked would
            // differ from those the drawing code measured.
            texts.push_back({call.a, call.b, static_cast<int>(call.text.size()) * (h / 2), h, call.text});
        }
    }
    return texts;
}

std::vector<RecordedLine> RecordingCanvas::lines() const
{
    std::vector<RecordedLine> lines;
    // These starting values match the canvas's initial pen, for lines drawn before any pen call;
    // the pen's point starts at 0, 0.
    int x = 0, y = 0, width = 1;
    std::uint32_t color = Black;
    for (const CanvasCall& call : calls_) {
        switch (call.op) {
        case CanvasCall::Op::PenColor:
            // Undoes the cast to int made when the call was recorded.
            color = static_cast<std::uint32_t>(call.a);
            break;
        case CanvasCall::Op::PenWidth:
            width = call.a;
            break;
        case CanvasCall::Op::MoveTo:
            x = call.a, y = call.b;
            break;
        case CanvasCall::Op::LineTo:
            lines.push_back({x, y, call.a, call.b, width, color});
            // The end becomes the next start, so successive `lineTo` calls form a connected path.
            x = call.a, y = call.b;
            break;
        // Ellipses, font sizes and texts leave the pen's point where it was.
        default:
            break;
        }
    }
    return lines;
}

}  // namespace mirtal
