/*
 * Finds free places for node speeds and ray labels, and holds the geometry that tests them. A
 * candidate box is tested against the frame, the texts already in the layout and the segments of
 * the Placement, and an accepted one joins the layout at once. Results therefore depend on what
 * was placed before, and a leader drawn for one label becomes an obstacle for the next. A ray
 * label is tried beside its pair's rays first and at the end of a leader after that.
 */
#include "synthesischartparts.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace mirtal::chart {

// Liang–Barsky: whether the segment meets the closed box.
bool crosses(const TextBox& b, const Segment& s)
{
    // The part of the segment still inside the box, as fractions of its length. For a segment from
    // (0, 5) to (10, 5) and a box from x 4 to 6 and y 0 to 10 it narrows to 0.4 to 0.6, so they
    // meet.
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - b.x, b.right() - s.x1, s.y1 - b.y, b.bottom() - s.y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side, the segment is either wholly outside it or not limited by it;
        // dividing would fail.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

namespace {

// Squared distances: the placement compares many and roots few.
double pointToSegment2(double px, double py, const Segment& s)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double len = dx * dx + dy * dy;
    // The clamp holds the nearest point between the ends. A segment of no length counts as its
    // first point.
    const double t = len > 0 ? std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / len, 0.0, 1.0) : 0.0;
    const double ex = px - (s.x1 + t * dx), ey = py - (s.y1 + t * dy);
    return ex * ex + ey * ey;
}

double pointToSegment(double px, double py, const Segment& s) { return std::sqrt(pointToSegment2(px, py, s)); }

double pointToBox2(double px, double py, const TextBox& b)
{
    const double dx = std::max({b.x - px, 0.0, px - b.right()});
    const double dy = std::max({b.y - py, 0.0, py - b.bottom()});
    return dx * dx + dy * dy;
}

// No point of the segment is nearer the box than its bounding box is.
double boundsToBox2(const TextBox& b, const Segment& s)
{
    const double dx = std::max({std::min(s.x1, s.x2) - b.right(), 0.0, b.x - std::max(s.x1, s.x2)});
    const double dy = std::max({std::min(s.y1, s.y2) - b.bottom(), 0.0, b.y - std::max(s.y1, s.y2)});
    return dx * dx + dy * dy;
}

// Never returns more than within2, so a caller looking for a minimum can pass its best so far and
// have farther segments dismissed by the cheap bounds test. Once the two are known not to meet,
// the shortest distance involves an end of the segment or a corner of the box, so those are the
// points tried.
double distance2(const TextBox& b, const Segment& s, double within2)
{
    if (boundsToBox2(b, s) >= within2)
        return within2;
    if (crosses(b, s))
        return 0;
    double d = std::min(pointToBox2(s.x1, s.y1, b), pointToBox2(s.x2, s.y2, b));
    for (const auto& [cx, cy] : {std::pair{b.x, b.y}, {b.right(), b.y}, {b.x, b.bottom()}, {b.right(), b.bottom()}})
        d = std::min(d, pointToSegment2(cx, cy, s));
    return std::min(d, within2);
}

double cross(double ax, double ay, double bx, double by, double cx, double cy)
{
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

}  // namespace

// The limit is far beyond any chart, so it does not cut the result.
double distance(const TextBox& b, const Segment& s) { return std::sqrt(distance2(b, s, 1e300)); }

bool segmentsMeet(const Segment& a, const Segment& b)
{
    // The signs tell on which side of one segment's line each end of the other lies.
    const double d1 = cross(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), d2 = cross(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    const double d3 = cross(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), d4 = cross(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // Touching ends and overlaps along one line give a zero cross product and miss the strict test
    // above; they are caught by an end lying on the other segment.
    const auto onSegment = [](const Segment& s, double px, double py) {
        return pointToSegment(px, py, s) < 1e-9;
    };
    return onSegment(b, a.x1, a.y1) || onSegment(b, a.x2, a.y2) || onSegment(a, b.x1, b.y1) || onSegment(a, b.x2, b.y2);
}

bool clearOf(const TextBox& box, const std::vector<ChartText>& texts, int margin)
{
    return std::none_of(texts.begin(), texts.end(), [&](const ChartText& t) { return near(box, t.box, margin); });
}

bool crossedByAny(const TextBox& box, const std::vector<Segment>& segments)
{
    return std::any_of(segments.begin(), segments.end(), [&](const Segment& s) { return crosses(box, s); });
}

namespace {

// More rays than this of one pair are not all tried as the label's place.
constexpr std::size_t RaysTried = 16;
// Places along the ray's height, the middle first.
constexpr double Heights[] = {0.5, 0.3, 0.7, 0.1, 0.9, 0.4, 0.6, 0.2, 0.8, 0, 1};
// How far a leader reaches from its ray, in text heights.
constexpr double LeaderReaches[] = {1.5, 2.5, 4, 6, 9, 13};

// The nearest a box comes to a ray of its own pair and to one of another.
struct Nearest {
    // Left this large when there is no such ray, so a label with no foreign ray near it passes
    // every comparison.
    double own = 1e300, other = 1e300;
};

Nearest nearest(const TextBox& box, std::size_t pair, const std::vector<Segment>& segments)
{
    Nearest n2;
    for (const Segment& s : segments)
        if (s.pair != NoPair) {
            // The running minimum doubles as the limit for the next segment. The values stay
            // squared until the return.
            double& d = s.pair == pair ? n2.own : n2.other;
            d = distance2(box, s, d);
        }
    return {std::sqrt(n2.own), std::sqrt(n2.other)};
}

struct LabelPlace {
    TextBox box;
    std::optional<Segment> leader;
};

// The rays of one pair that are tried, spread over all of them.
std::vector<const Segment*> raysTried(std::size_t p, const std::vector<Segment>& segments)
{
    std::vector<const Segment*> own;
    for (const Segment& s : segments)
        if (s.pair == p)
            own.push_back(&s);
    if (own.size() <= RaysTried)
        return own;
    std::vector<const Segment*> tried;
    // Evenly spread with the first and last included: for 31 rays the indices are 0, 2, 4 and so
    // on to 30.
    for (std::size_t i = 0; i < RaysTried; ++i)
        tried.push_back(own[i * (own.size() - 1) / (RaysTried - 1)]);
    return tried;
}

// Needs ends at different heights. It is used for a pair's rays, which run from one shaft to the
// next.
double xAt(const Segment& s, double y) { return s.x1 + (s.x2 - s.x1) * (y - s.y1) / (s.y2 - s.y1); }

bool vacant(const TextBox& box, const Placement& pl, const SynthesisChartLayout& layout)
{
    return box.x >= pl.leftMost && within(box, pl.frame) && clearOf(box, layout.texts, pl.gap) &&
           !crossedByAny(box, pl.segments);
}

// Beside one of its rays: nearer to its own pair than, by a gap, to any
// other, and then as far from the others as half a line if it can be.
std::optional<LabelPlace> besideItsRay(std::size_t p, int w, int topMin, int topMax, const Placement& pl,
                                       const SynthesisChartLayout& layout)
{
    const double roomy = 0.5 * pl.h;
    std::optional<std::pair<double, TextBox>> best;
    for (const Segment* own : raysTried(p, pl.segments))
        for (const double f : Heights) {
            const int top = topMin + static_cast<int>(std::lround(f * (topMax - topMin)));
            // The ray's x at the top and the bottom of the text. Starting beyond the larger or the
            // smaller of them keeps a slanted ray from cutting through the box.
            const double a = xAt(*own, top), b = xAt(*own, top + pl.h);
            const double xmin = std::min(a, b), xmax = std::max(a, b);
            // With xmax 50.2 and gap 3 the right box starts at 54; with xmin 40.7 and w 20 the
            // left one starts at 17.
            for (const int x : {static_cast<int>(std::ceil(xmax)) + pl.gap, static_cast<int>(std::floor(xmin)) - pl.gap - w}) {
                const TextBox box{x, top, w, pl.h};
                if (!vacant(box, pl, layout))
                    continue;
                const Nearest n = nearest(box, p, pl.segments);
                // Farther than a text height from its own rays, or not nearer to them by a gap
                // than to foreign ones, the label could be read as another pair's.
                if (n.own > pl.h || n.other < n.own + pl.gap)
                    continue;
                // The first roomy place wins, so the order of Heights favours the middle of the
                // band. Otherwise the place farthest from foreign rays is kept, the earlier one on
                // a tie.
                if (n.other >= roomy)
                    return LabelPlace{box, std::nullopt};
                if (!best || n.other > best->first)
                    best = {n.other, box};
            }
        }
    if (!best)
        return std::nullopt;
    return LabelPlace{best->second, std::nullopt};
}

double pointTo(const Segment& s, double x, double y) { return pointToSegment(x, y, s); }

// Away from every ray, a level leader joining it to one of its own: first one
// that crosses no other ray, else one that does and ends on a dot far enough
// from every other pair's ray to be read as its own.
std::optional<LabelPlace> byLeader(std::size_t p, int w, int topMin, int topMax, const Placement& pl,
                                   const SynthesisChartLayout& layout)
{
    const double endClear = pl.dotRadius + 2.0 * pl.unit;
    // The loop order is the preference: every reach, ray and height is tried without a crossing
    // before one is allowed, and shorter leaders come before longer ones.
    for (const bool crossing : {false, true})
        for (const double reach : LeaderReaches)
            for (const Segment* own : raysTried(p, pl.segments))
                for (const double f : Heights) {
                    const int top = topMin + static_cast<int>(std::lround(f * (topMax - topMin)));
                    // The leader runs level with the middle of the text, and rx is where that
                    // height meets the ray.
                    const int y = top + pl.h / 2;
                    const int rx = static_cast<int>(std::lround(xAt(*own, y)));
                    const int d = static_cast<int>(std::lround(reach * pl.h));
                    for (const bool right : {true, false}) {
                        // With text height 14 and reach 1.5 the box begins 21 pixels from the ray;
                        // the leader stops one unit short of it.
                        const TextBox box{right ? rx + d : rx - d - w, top, w, pl.h};
                        const Segment leader{static_cast<double>(rx), static_cast<double>(y),
                                             static_cast<double>(right ? box.x - pl.unit : box.right() + pl.unit),
                                             static_cast<double>(y), NoPair};
                        if (!vacant(box, pl, layout) || nearest(box, p, pl.segments).other < pl.gap)
                            continue;
                        bool meets = false, endCrowded = false;
                        for (const Segment& s : pl.segments) {
                            if (s.pair == p)
                                continue;
                            // Shafts, diamonds and earlier leaders count as met too, but the
                            // crowding test looks only at foreign rays.
                            meets = meets || segmentsMeet(leader, s);
                            endCrowded = endCrowded || (s.pair != NoPair && pointTo(s, rx, y) < endClear);
                        }
                        const bool overText = std::any_of(layout.texts.begin(), layout.texts.end(),
                                                          [&](const ChartText& t) { return crosses(t.box, leader); });
                        if (overText || endCrowded || (meets && !crossing))
                            continue;
                        // A leader that crosses no shaft stays inside its band.
                        const bool shaftMet = std::any_of(pl.segments.begin(), pl.segments.end(), [&](const Segment& s) {
                            // NoPair also marks the diamonds and earlier leaders, so these are not
                            // crossed even in the pass that allows crossings.
                            return s.pair == NoPair && segmentsMeet(leader, s);
                        });
                        if (!shaftMet)
                            return LabelPlace{box, leader};
                    }
                }
    return std::nullopt;
}

}  // namespace

// Labels are placed in pair order, and one that finds no place does not stop the rest. The result
// is false if any was left out, which makes the whole attempt incomplete.
bool placeRayLabels(const ChartModel& model, const std::vector<int>& widths, Placement& pl,
                    SynthesisChartLayout& layout)
{
    bool all = true;
    for (std::size_t p = 0; p < model.pairs.size(); ++p) {
        const PairRays& pair = model.pairs[p];
        if (pair.label.empty())
            continue;  // a coupling's rays
        const int yA = pl.ys[pair.band], yB = pl.ys[pair.band + 1];
        // The range for the text's top edge between the two shafts' dots. With shafts at 50 and
        // 100, radius 2, gap 3 and height 14 it is 55 to 81; it is empty when the band is too low.
        const int topMin = yA + pl.dotRadius + pl.gap, topMax = yB - pl.dotRadius - pl.gap - pl.h;
        std::optional<LabelPlace> place;
        if (topMin <= topMax) {
            place = besideItsRay(p, widths[p], topMin, topMax, pl, layout);
            if (!place)
                place = byLeader(p, widths[p], topMin, topMax, pl, layout);
        }
        if (!place) {
            all = false;
            continue;
        }
        layout.texts.push_back({place->box, pair.label, ChartTextKind::Ray, p});
        if (const auto& l = place->leader) {
            // Later labels must now avoid this leader. The ends are swapped for the layout because
            // a Segment here starts on the ray, while a ChartLeader ends on it.
            pl.segments.push_back(*l);
            layout.leaders.push_back({static_cast<int>(l->x2), static_cast<int>(l->y2), static_cast<int>(l->x1),
                                      static_cast<int>(l->y1), p});
        }
    }
    return all;
}

void placeNodeSpeeds(const ChartModel& model, const std::vector<std::vector<int>>& widths, Placement& pl,
                     SynthesisChartLayout& layout)
{
    // Where each shaft's nodes begin in the layout's flat list: shafts of 1, 2 and 6 nodes give 0,
    // 1, 3 and 9. It must follow the order in which placeLines adds them.
    std::vector<std::size_t> firstOf(model.nodes.size() + 1, 0);
    for (std::size_t k = 0; k < model.nodes.size(); ++k)
        firstOf[k + 1] = firstOf[k] + model.nodes[k].size();
    const int off = pl.dotRadius + pl.unit, h = pl.h;
    for (std::size_t k = 0; k < model.nodes.size(); ++k)
        for (std::size_t i = 0; i < model.nodes[k].size(); ++i) {
            ChartNode& node = layout.nodes[firstOf[k] + i];
            // Skips motor speeds already written and spindle nodes that their targets account for.
            if (node.shown != NodeSpeed::NoRoom)
                continue;
            const int w = widths[k][i], x = node.x, y = node.y;
            // Above the dot, then below, sliding from its right to its left.
            std::vector<TextBox> candidates;
            // With w 20 and off 3 the left edges are x + 3, x - 23, x - 10, x - 2 and x - 18,
            // first above the dot and then below it.
            for (const int top : {y - off - h, y + off})
                for (const int left : {x + off, x - off - w, x - w / 2, x + off - w / 4, x - off - 3 * w / 4})
                    candidates.push_back({left, top, w, h});
            // The first free candidate is taken. A node with none stays NoRoom, and the caller is
            // not told.
            for (const TextBox& box : candidates)
                if (within(box, pl.frame) && clearOf(box, layout.texts, pl.gap) && !crossedByAny(box, pl.segments)) {
                    layout.texts.push_back({box, node.speed, ChartTextKind::Node, firstOf[k] + i});
                    node.shown = NodeSpeed::Written;
                    break;
                }
        }
}

}  // namespace mirtal::chart
