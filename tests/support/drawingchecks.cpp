/*
 * Checks recorded drawings for texts that collide with other texts or with lines. Segments are
 * walked as closely spaced points, and each point is tested against a box; both the crossing test
 * and the distance measure rest on that walk. The fault list replays the canvas into texts and
 * lines, then compares them pair by pair.
 */
#include "drawingchecks.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace mirtal {

namespace {

// Points along a segment no farther apart than this.
constexpr double SampleStep = 0.25;

// Visits both ends and evenly spaced points between them. A length of 5 gives 20 steps and 21
// points; a zero length still gets one step, which keeps the division by `steps` defined.
template <typename Visit>
void sample(int x1, int y1, int x2, int y2, Visit visit)
{
    const double length = std::hypot(x2 - x1, y2 - y1);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / SampleStep)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        visit(x1 + t * (x2 - x1), y1 + t * (y2 - y1));
    }
}

}  // namespace

bool crossesText(const RecordedLine& l, const RecordedText& t)
{
    const double left = t.x + 1, right = t.right() - 1, top = t.y + 1, bottom = t.bottom() - 1;
    // Segments whose bounding box misses the shrunken text box are rejected before any sampling.
    if (std::max(l.x1, l.x2) < left || std::min(l.x1, l.x2) > right || std::max(l.y1, l.y2) < top ||
        std::min(l.y1, l.y2) > bottom)
        return false;
    bool inside = false;
    sample(l.x1, l.y1, l.x2, l.y2, [&](double x, double y) {
        // The comparisons are strict: for a text at x = 10, 20 wide, only points between 11 and 29
        // count, so a line running along x = 11 does not cross.
        inside = inside || (x > left && x < right && y > top && y < bottom);
    });
    return inside;
}

double distanceToBox(int x1, int y1, int x2, int y2, int left, int top, int width, int height)
{
    // Larger than any real distance; the walk visits at least two points, so it is always
    // replaced.
    double nearest = 1e300;
    sample(x1, y1, x2, y2, [&](double x, double y) {
        // At most one outer term is positive. For a box from 10 to 30, x = 7 gives 3, x = 34 gives
        // 4, and x = 20 gives 0.
        const double dx = std::max({left - x, 0.0, x - (left + width)});
        const double dy = std::max({top - y, 0.0, y - (top + height)});
        nearest = std::min(nearest, std::hypot(dx, dy));
    });
    return nearest;
}

std::vector<std::string> drawingFaults(const RecordingCanvas& canvas)
{
    std::vector<std::string> faults;
    const std::vector<RecordedText> texts = canvas.texts();
    const std::vector<RecordedLine> lines = canvas.lines();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Only earlier texts are compared, so each overlapping pair is reported once and no text
        // is matched with itself.
        for (std::size_t j = 0; j < i; ++j)
            if (overlap(texts[i], texts[j])) {
                std::ostringstream os;
                os << texts[i] << " overlaps " << texts[j];
                faults.push_back(os.str());
            }
        for (const RecordedLine& l : lines)
            if (crossesText(l, texts[i])) {
                std::ostringstream os;
                os << "line " << l.x1 << ", " << l.y1 << " - " << l.x2 << ", " << l.y2 << " crosses " << texts[i];
                faults.push_back(os.str());
            }
    }
    return faults;
}

}  // namespace mirtal
