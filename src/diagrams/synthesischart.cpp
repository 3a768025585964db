#include "synthesischart.h"

#include "calc/drivetext.h"
#include "calc/synthesistext.h"
#include "sketch.h"
#include "textbox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

namespace mirtal {

namespace {

// One ray of a pair, from a speed of its driving shaft to the driven one.
struct Ray {
    Extended from = 0, to = 0;
};

// A pair with its rays from every speed of its driving shaft; band b lies
// between shaft rows b and b + 1.
struct PairRays {
    std::size_t band = 0;
    Text label;
    std::vector<Ray> rays;
};

// The chart before it meets a canvas. Positions are on the speed axis, in
// steps of the standard ratio from the first speed line.
struct ChartModel {
    std::vector<Text> numerals;                // one per shaft, top down
    std::vector<std::vector<Extended>> nodes;  // the speeds each shaft carries
    std::vector<PairRays> pairs;               // the constant pair first, then group by group, slowest first
    std::vector<Text> speedLabels;             // one per speed line
    Text inputLabel;
    Text powerLabel;  // the motor's power, and a two-speed motor's electric group
    Extended input = 0;
    Extended lo = 0, hi = 0;  // the axis
    std::vector<Extended> coincident;  // speeds of the last shaft two rays meet at
};

// Farther than this many steps from the speed lines the input speed is no
// gearbox's.
constexpr Extended FarthestPosition = 10000;

std::optional<ChartModel> chartModel(const Synthesis& s)
{
    if (!s.built() || s.groups.empty() || s.speeds.empty() || s.targets.size() != s.speeds.size() ||
        s.split.size() != s.groups.size() || !(s.standardRatio > 1) || !(s.inputSpeed > 0) || !(s.targets[0] > 0))
        return std::nullopt;
    ChartModel m;
    const Extended lnStep = std::log(s.standardRatio);
    const auto position = [&](Extended speed) { return std::log(speed / s.targets[0]) / lnStep; };
    m.input = position(s.inputSpeed);
    if (!std::isfinite(m.input) || std::fabs(m.input) > FarthestPosition)
        return std::nullopt;
    const int first = s.constantPair ? 0 : 1;
    const int shafts = static_cast<int>(s.groups.size()) + 2 - first;
    // A belt or a two-speed motor puts the motor's shaft above shaft I.
    const bool motorShaft = s.belt || s.twoSpeed;
    if (motorShaft)
        m.numerals.push_back(TR("Diagrams", "ЭД"));
    for (int k = 0; k < shafts; ++k)
        m.numerals.push_back(shaftNumeral(first + k));

    // The motor's speeds lie where they lie, the belt shifts them by its
    // ratio; every shaft after the constant pair carries the series' own
    // speeds, the first of them Σ split steps above the first line (and the
    // electric group's x above that at the motor's higher speed).
    std::vector<Extended> motor{m.input};
    if (s.twoSpeed)
        motor.insert(motor.begin(), position(s.twoSpeed->low));
    std::vector<Extended> inputs = motor;
    if (motorShaft) {
        const Extended shift = s.belt ? std::log(s.belt->ratio()) / lnStep : 0;
        PairRays drive{0, s.belt ? pulleysText(*s.belt) : Text(), {}};
        for (Extended& x : inputs) {
            drive.rays.push_back({x, x + shift});
            x += shift;
        }
        m.nodes.push_back(motor);
        m.pairs.push_back(std::move(drive));
    }
    const int top = std::accumulate(s.split.begin(), s.split.end(), 0);
    m.nodes.push_back(inputs);
    std::vector<int> ideal{top};
    if (s.twoSpeed)
        ideal = {top, top + s.electricCharacteristic};
    if (s.constantPair) {
        PairRays constant{m.nodes.size() - 1, toothPairText(s.constantPair->z1, s.constantPair->z2), {}};
        for (std::size_t i = 0; i < ideal.size(); ++i)
            constant.rays.push_back({inputs[i], static_cast<Extended>(ideal[i])});
        m.pairs.push_back(std::move(constant));
        m.nodes.emplace_back(ideal.begin(), ideal.end());
    }
    for (std::size_t g = 0; g < s.groups.size(); ++g) {
        const std::vector<Extended> driving = m.nodes.back();
        std::vector<int> next;
        for (const SynthesisPair& pair : s.groups[g].pairs) {
            PairRays rays{m.nodes.size() - 1, toothPairText(pair.z1, pair.z2), {}};
            for (std::size_t i = 0; i < ideal.size(); ++i) {
                rays.rays.push_back({driving[i], static_cast<Extended>(ideal[i] + pair.power)});
                next.push_back(ideal[i] + pair.power);
            }
            m.pairs.push_back(std::move(rays));
        }
        ideal = next;
        m.nodes.emplace_back(next.begin(), next.end());
    }
    for (const Extended target : s.targets)
        m.speedLabels.push_back(targetSpeedText(target, s.targetKind));
    m.inputLabel = s.twoSpeed ? motorSpeedsText(*s.twoSpeed) : inputSpeedText(s.inputSpeed);
    m.powerLabel = motorPowerText(s.motorPower);
    if (s.twoSpeed)
        m.powerLabel += U", 2" + electricMarker() + U"(" + intToText(s.electricCharacteristic) + U")";
    for (const int number : s.coincident)
        m.coincident.push_back(static_cast<Extended>(number - 1));

    m.lo = 0;
    m.hi = static_cast<Extended>(s.speeds.size() - 1);
    for (const auto& shaft : m.nodes)
        for (const Extended x : shaft) {
            m.lo = std::min(m.lo, x);
            m.hi = std::max(m.hi, x);
        }
    m.hi = std::max(m.hi, m.lo + 1);
    return m;
}

// Every text of the chart measured at one font size.
struct Metrics {
    int points = 0;
    int h = 0;
    std::vector<int> numerals, speeds, pairs;
    int unit = 0, input = 0, power = 0;
};

Metrics measure(Canvas& canvas, const ChartModel& model, int points)
{
    canvas.setFontSize(points);
    Metrics metrics;
    metrics.points = points;
    const auto width = [&](const Text& text) {
        metrics.h = std::max(metrics.h, canvas.textHeight(text));
        return canvas.textWidth(text);
    };
    for (const Text& text : model.numerals)
        metrics.numerals.push_back(width(text));
    for (const Text& text : model.speedLabels)
        metrics.speeds.push_back(width(text));
    for (const PairRays& pair : model.pairs)
        metrics.pairs.push_back(width(pair.label));
    metrics.unit = width(SpeedUnitText);
    metrics.input = width(model.inputLabel);
    metrics.power = width(model.powerLabel);
    return metrics;
}

// What a layout tries to show.
struct Options {
    bool column = true;      // the shaft numbers, and the unit beside the speed labels
    bool inputLabel = true;  // the input speed's value above its dot
    int speedRows = 1;       // 0 (no speed labels), 1, or 2 staggered
    int speedStep = 1;       // every line's label, or every second, …
    bool rays = true;        // the ray labels
};

struct Placed {
    TextBox box;
    Text text;
};

struct ChartLayout {
    bool fits = false;          // the lines fit the rectangle
    bool complete = false;      // and every text asked for was placed
    bool speedsPlaced = false;  // the speed labels asked for were placed
    int points = 0, unit = 1, dotRadius = 2;
    double axisLeft = 0, step = 1;
    Extended lo = 0;
    std::vector<int> ys;  // of the shafts, top down
    std::vector<Placed> texts;

    int x(Extended position) const
    {
        return static_cast<int>(std::lround(axisLeft + static_cast<double>(position - lo) * step));
    }
};

// A drawn ray as the label placement sees it, in device units.
struct Segment {
    double x1, y1, x2, y2;
    std::size_t pair, ray;
};

// Liang–Barsky: whether the segment meets the closed box.
bool crosses(const TextBox& b, const Segment& s)
{
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x1 - b.x, b.right() - s.x1, s.y1 - b.y, b.bottom() - s.y1};
    for (int i = 0; i < 4; ++i) {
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

double pointToSegment(double px, double py, const Segment& s)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / len, 0.0, 1.0) : 0.0;
    return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

double pointToBox(double px, double py, const TextBox& b)
{
    const double dx = std::max({b.x - px, 0.0, px - b.right()});
    const double dy = std::max({b.y - py, 0.0, py - b.bottom()});
    return std::hypot(dx, dy);
}

double distance(const TextBox& b, const Segment& s)
{
    if (crosses(b, s))
        return 0;
    double d = std::min(pointToBox(s.x1, s.y1, b), pointToBox(s.x2, s.y2, b));
    for (const auto& [cx, cy] : {std::pair{b.x, b.y}, {b.right(), b.y}, {b.x, b.bottom()}, {b.right(), b.bottom()}})
        d = std::min(d, pointToSegment(cx, cy, s));
    return d;
}

bool clear(const TextBox& box, const std::vector<Placed>& placed, int margin)
{
    return std::none_of(placed.begin(), placed.end(), [&](const Placed& p) { return near(box, p.box, margin); });
}

// More rays than this of one pair are not all tried as the label's place.
constexpr std::size_t RaysTried = 16;
// Places along the ray's height, the middle first.
constexpr double Heights[] = {0.5, 0.3, 0.7, 0.1, 0.9, 0.4, 0.6, 0.2, 0.8, 0, 1};

// The place of one pair's label beside one of its rays, inside its band and
// clear of every text placed so far: crossing as few other rays as can be,
// then keeping its distance from them, then clear of its own ray; the first
// such place in the order tried.
std::optional<TextBox> labelPlace(std::size_t p, const ChartModel& model, const std::vector<Segment>& band, int w,
                                  int h, const TextBox& frame, int gap, const ChartLayout& layout)
{
    const PairRays& pair = model.pairs[p];
    const int yA = layout.ys[pair.band], yB = layout.ys[pair.band + 1];
    const int topMin = yA + layout.dotRadius + gap, topMax = yB - layout.dotRadius - gap - h;
    if (topMin > topMax)
        return std::nullopt;
    // Half a line from every other ray is room enough: asking for more sends
    // a label to the far corners of its band, away from its own ray.
    const double roomy = 0.5 * h;
    // Right of where the shafts start, away from their numbers.
    const int leftMost = layout.x(model.lo) - layout.dotRadius - layout.unit;
    // Rays crossed but the own one; nearer another pair's ray than to its own
    // pair's; closer than a gap to another pair's ray; its own ray crossed;
    // the distance to the nearest ray of another pair, negated.
    using Score = std::tuple<int, bool, bool, bool, double>;
    const Score ideal{0, false, false, false, -roomy};
    std::optional<std::pair<Score, TextBox>> best;
    const std::size_t n = pair.rays.size(), tried = std::min(n, RaysTried);
    for (std::size_t i = 0; i < tried; ++i) {
        const std::size_t j = tried == n ? i : i * (n - 1) / (tried - 1);
        const Segment& own =
            *std::find_if(band.begin(), band.end(), [&](const Segment& s) { return s.pair == p && s.ray == j; });
        const auto xAt = [&](int y) { return own.x1 + (own.x2 - own.x1) * (y - yA) / (yB - yA); };
        for (const double f : Heights) {
            const int top = topMin + static_cast<int>(std::lround(f * (topMax - topMin)));
            const double xmin = std::min(xAt(top), xAt(top + h)), xmax = std::max(xAt(top), xAt(top + h));
            const int lefts[] = {static_cast<int>(std::ceil(xmax)) + gap, static_cast<int>(std::floor(xmin)) - gap - w,
                                 static_cast<int>(std::lround((xmin + xmax - w) / 2))};
            for (const int x : lefts) {
                const TextBox box{x, top, w, h};
                if (x < leftMost || !within(box, frame) || !clear(box, layout.texts, gap))
                    continue;
                int others = 0;
                bool ownCrossed = false;
                double clearance = roomy, ownPair = roomy;
                for (const Segment& s : band) {
                    const bool crossed = crosses(box, s);
                    if (&s == &own)
                        ownCrossed = crossed;
                    else if (crossed)
                        ++others;
                    const double d = crossed ? 0 : distance(box, s);
                    (s.pair == p ? ownPair : clearance) = std::min(s.pair == p ? ownPair : clearance, d);
                }
                const Score score{others, clearance < ownPair, clearance < gap, ownCrossed, -clearance};
                if (score == ideal)
                    return box;
                if (!best || score < best->first)
                    best = {score, box};
            }
        }
    }
    if (!best)
        return std::nullopt;
    return best->second;
}

// Every pair's label, the constant pair first and then group by group; false
// when some label found no place.
bool placeRayLabels(const ChartModel& model, const Metrics& metrics, const TextBox& frame, int gap, ChartLayout& layout)
{
    std::vector<std::vector<Segment>> bands(layout.ys.size() - 1);
    for (std::size_t p = 0; p < model.pairs.size(); ++p) {
        const PairRays& pair = model.pairs[p];
        for (std::size_t j = 0; j < pair.rays.size(); ++j)
            bands[pair.band].push_back(
                {static_cast<double>(layout.x(pair.rays[j].from)), static_cast<double>(layout.ys[pair.band]),
                 static_cast<double>(layout.x(pair.rays[j].to)), static_cast<double>(layout.ys[pair.band + 1]), p, j});
    }
    bool all = true;
    for (std::size_t p = 0; p < model.pairs.size(); ++p) {
        if (model.pairs[p].label.empty())
            continue;  // a coupling's rays
        if (const auto box =
                labelPlace(p, model, bands[model.pairs[p].band], metrics.pairs[p], metrics.h, frame, gap, layout))
            layout.texts.push_back({*box, model.pairs[p].label});
        else
            all = false;
    }
    return all;
}

// The motor's power beside its speed, right of it or else left; false when
// neither has room.
bool placePower(const ChartModel& model, const Metrics& metrics, const TextBox& frame, const TextBox& input, int gap,
                ChartLayout& layout)
{
    const int width = metrics.power, space = 2 * gap;
    for (const int x : {input.right() + space, input.x - space - width}) {
        const TextBox box{x, input.y, width, input.h};
        if (within(box, frame) && clear(box, layout.texts, gap)) {
            layout.texts.push_back({box, model.powerLabel});
            return true;
        }
    }
    return false;
}

ChartLayout layOut(const ChartModel& model, const Metrics& metrics, const TextBox& frame, const Options& options)
{
    ChartLayout layout;
    layout.points = metrics.points;
    const int lineHeight = metrics.h;
    const int gap = std::max(1, lineHeight / 4);
    layout.unit = std::max(1, (lineHeight + 7) / 14);
    layout.dotRadius = 2 * layout.unit;
    const int radius = layout.dotRadius;
    const int rows = options.speedRows;
    const bool unitShown = options.column && rows > 0;
    const int columnWidth = options.column
                                ? std::max(*std::max_element(metrics.numerals.begin(), metrics.numerals.end()),
                                           unitShown ? metrics.unit : 0)
                                : 0;
    const int columnRight = frame.x + columnWidth;
    const int firstHalf = rows > 0 ? (metrics.speeds.front() + 1) / 2 : 0;
    const int lastHalf = rows > 0 ? (metrics.speeds.back() + 1) / 2 : 0;
    const double axisLeft = (options.column ? columnRight + 3 * gap : frame.x + gap) + std::max(radius, firstHalf);
    const double axisRight = frame.right() - gap - std::max(radius, lastHalf);
    if (axisRight - axisLeft < 1)
        return layout;
    layout.axisLeft = axisLeft;
    layout.lo = model.lo;
    layout.step = (axisRight - axisLeft) / static_cast<double>(model.hi - model.lo);

    const int half = (lineHeight + 1) / 2;
    const int bare = std::max(radius + layout.unit, options.column ? half : 0);
    const int yFirst = frame.y + (options.inputLabel ? lineHeight + gap + radius : bare);
    // The speed labels start below the dots of the last shaft and, where the
    // unit shares their row in the numbers' column, below its number too.
    const int below = unitShown ? std::max(radius, lineHeight - lineHeight / 2) : radius;
    const int yLast = frame.bottom() - (rows > 0 ? rows * lineHeight + (rows - 1) * gap + gap + below : bare);
    const double DY = static_cast<double>(yLast - yFirst) / static_cast<double>(model.nodes.size() - 1);
    if (DY < 2 * radius + 2)
        return layout;
    for (std::size_t k = 0; k < model.nodes.size(); ++k)
        layout.ys.push_back(static_cast<int>(std::lround(yFirst + static_cast<double>(k) * DY)));
    layout.fits = true;
    bool complete = options.column && options.inputLabel && rows > 0 && options.speedStep == 1 && options.rays;

    if (options.column && DY >= lineHeight + gap)
        for (std::size_t k = 0; k < model.numerals.size(); ++k)
            layout.texts.push_back(
                {{columnRight - metrics.numerals[k], layout.ys[k] - lineHeight / 2, metrics.numerals[k], lineHeight},
                 model.numerals[k]});
    else
        complete = false;

    const auto rowTop = [&](int row) { return yLast + below + gap + row * (lineHeight + gap); };
    if (unitShown)
        layout.texts.push_back({{columnRight - metrics.unit, rowTop(0), metrics.unit, lineHeight}, SpeedUnitText});
    layout.speedsPlaced = rows > 0;
    if (rows > 0) {
        const std::size_t before = layout.texts.size();
        std::vector<std::optional<TextBox>> lastInRow(static_cast<std::size_t>(rows));
        int kept = 0;
        for (std::size_t k = 0; k < model.speedLabels.size() && layout.speedsPlaced;
             k += static_cast<std::size_t>(options.speedStep)) {
            const int row = kept++ % rows;
            const int width = metrics.speeds[k];
            const TextBox box{layout.x(static_cast<Extended>(k)) - width / 2, rowTop(row), width, lineHeight};
            auto& last = lastInRow[static_cast<std::size_t>(row)];
            if (!within(box, frame) || (last && near(box, *last, gap)) || !clear(box, layout.texts, gap))
                layout.speedsPlaced = false;
            last = box;
            layout.texts.push_back({box, model.speedLabels[k]});
        }
        if (!layout.speedsPlaced) {
            layout.texts.resize(before);
            complete = false;
        }
    }

    if (options.inputLabel) {
        const int width = metrics.input;
        const int x = std::clamp(layout.x(model.input) - width / 2, frame.x, std::max(frame.x, frame.right() - width));
        const TextBox box{x, frame.y, width, lineHeight};
        if (within(box, frame) && clear(box, layout.texts, gap)) {
            layout.texts.push_back({box, model.inputLabel});
            complete = placePower(model, metrics, frame, box, gap, layout) && complete;
        } else {
            complete = false;
        }
    }

    if (options.rays && !placeRayLabels(model, metrics, frame, gap, layout))
        complete = false;
    layout.complete = complete;
    return layout;
}

// The largest font at which everything fits; else, at the smallest, what
// can be kept in the order the header gives.
std::optional<ChartLayout> chooseLayout(Canvas& canvas, const ChartModel& model, const TextBox& frame)
{
    Metrics metrics;
    for (int points = ChartLargestPoints; points >= ChartSmallestPoints; --points) {
        metrics = measure(canvas, model, points);
        for (const int rows : {1, 2}) {
            ChartLayout layout = layOut(model, metrics, frame, {true, true, rows, 1, true});
            if (layout.complete)
                return layout;
        }
    }
    Options options;
    options.rays = false;
    bool found = false;
    for (int step = 1; step <= static_cast<int>(model.speedLabels.size()) && !found; ++step)
        for (const int rows : {1, 2}) {
            options.speedRows = rows;
            options.speedStep = step;
            const ChartLayout layout = layOut(model, metrics, frame, options);
            if (layout.fits && layout.speedsPlaced) {
                found = true;
                break;
            }
        }
    if (!found)
        options.speedRows = 0, options.speedStep = 1;
    options.rays = true;
    for (;;) {
        ChartLayout layout = layOut(model, metrics, frame, options);
        if (layout.fits)
            return layout;
        if (options.speedRows > 0)
            options.speedRows = 0;
        else if (options.inputLabel)
            options.inputLabel = false;
        else if (options.column)
            options.column = false;
        else
            return std::nullopt;
    }
}

void sketchChart(Sketch& s, const ChartModel& model, const ChartLayout& layout)
{
    Checked16& n = s.n;
    const auto line = [&](int x1, int y1, int x2, int y2) { s.line(n.fit(x1), n.fit(y1), n.fit(x2), n.fit(y2)); };
    s.penColor(SpeedLineColor);
    s.penWidth(layout.unit);
    for (std::size_t k = 0; k < model.speedLabels.size(); ++k) {
        const int x = layout.x(static_cast<Extended>(k));
        line(x, layout.ys.front(), x, layout.ys.back());
    }
    s.penColor(Black);
    s.penWidth(2 * layout.unit);
    const int r = layout.dotRadius;
    for (const int y : layout.ys)
        line(layout.x(model.lo) - r - layout.unit, y, layout.x(model.hi) + r + layout.unit, y);
    s.penWidth(layout.unit);
    for (const PairRays& pair : model.pairs)
        for (const Ray& ray : pair.rays)
            line(layout.x(ray.from), layout.ys[pair.band], layout.x(ray.to), layout.ys[pair.band + 1]);
    for (std::size_t k = 0; k < model.nodes.size(); ++k) {
        std::vector<Extended> nodes = model.nodes[k];
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        for (const Extended node : nodes) {
            const int x = layout.x(node), y = layout.ys[k];
            s.ellipse(n.fit(x - r), n.fit(y - r), n.fit(x + r), n.fit(y + r));
        }
    }
    // A speed two combinations make: a diamond about its dot on the last shaft.
    const int d = 2 * r + layout.unit;
    for (const Extended node : model.coincident) {
        const int x = layout.x(node), y = layout.ys.back();
        line(x - d, y, x, y - d);
        line(x, y - d, x + d, y);
        line(x + d, y, x, y + d);
        line(x, y + d, x - d, y);
    }
    s.fontSize(layout.points);
    for (const Placed& text : layout.texts)
        s.text(n.fit(text.box.x), n.fit(text.box.y), text.text);
    s.penWidth(1);
}

}  // namespace

DiagramOutcome drawSynthesisChart(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Synthesis& synthesis)
{
    // A chart that cannot be drawn leaves its rectangle empty; the synthesis's
    // own message says why when it built nothing, so no reason is passed on.
    Sketch s;
    const int right = Left + Width, bottom = Top + Height;
    const auto model = chartModel(synthesis);
    if (!model || Width <= 0 || Height <= 0 || right > std::numeric_limits<Int16>::max() ||
        bottom > std::numeric_limits<Int16>::max()) {
        s.reject(DiagramOutcome::OutOfRange);
    } else if (const auto layout = chooseLayout(canvas, *model, {Left, Top, Width, Height})) {
        sketchChart(s, *model, *layout);
    } else {
        s.reject(DiagramOutcome::TooNarrow);
    }
    return s.drawOn(canvas);
}

}  // namespace mirtal
