/*
 * Turns a synthesis into a speed chart in stages: its model is measured on the canvas at some font
 * size, laid out in whole pixels, then sketched and drawn. chooseLayout runs measure and layOut
 * repeatedly, from the largest font down and then with fewer texts. Within one attempt the lines
 * are fixed first and the texts follow group by group, joining a list that later texts are tested
 * against, so the order of the placing calls decides which text wins a contested spot.
 * layOutSynthesisChart stops at the layout, while drawSynthesisChart goes on to the canvas.
 */
#include "synthesischart.h"

#include "sketch.h"
#include "synthesischartparts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirtal {

namespace {

using chart::ChartModel;

// Every text of the chart measured at one font size.
struct Metrics {
    int points = 0;
    // The tallest text's height, used as the height of every text box so that rows and gaps come
    // out even.
    int h = 0;
    // Widths in the order of the model's own lists, so an index into one is valid in the other.
    std::vector<int> numerals, speeds, pairs;
    std::vector<std::vector<int>> nodes;
    int unit = 0, spindle = 0, power = 0;
};

// Leaves the canvas set to this font size. The widths hold for that size alone, so a layout made
// from them has to carry the same points to the drawing.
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
    for (const chart::PairRays& pair : model.pairs)
        metrics.pairs.push_back(width(pair.label));
    for (const auto& shaft : model.nodeSpeeds) {
        metrics.nodes.emplace_back();
        for (const Text& text : shaft)
            metrics.nodes.back().push_back(width(text));
    }
    metrics.unit = width(SpeedUnitText.text());
    metrics.spindle = width(SpindleText.text());
    metrics.power = width(model.powerLabel);
    return metrics;
}

// What a layout tries to show.
struct Options {
    bool column = true;      // the shaft names, and the unit beside the target labels
    bool inputLabel = true;  // the motor's speeds above its dots
    int speedRows = 1;       // 0 (no target labels), 1, or 2 staggered
    int speedStep = 1;       // every line's label, or every second, …
    bool rays = true;        // the ray labels
};

struct Attempt {
    bool fits = false;          // the lines fit the rectangle
    bool complete = false;      // and every text asked for was placed
    bool speedsPlaced = false;  // the target labels asked for were placed
    // The pixel x of the position lo, and the pixels to one position.
    double axisLeft = 0, step = 1;
    Extended lo = 0;
    SynthesisChartLayout layout;

    int x(Extended position) const
    {
        // With axisLeft 40, step 12.5 and lo -2, position 1 lies at 40 + 3 * 12.5 = 77.5, which
        // rounds to 78. Every x of the chart comes through here, so equal positions give equal
        // pixels, which markSpindleNodes relies on.
        return static_cast<int>(std::lround(axisLeft + static_cast<double>(position - lo) * step));
    }
};

// The motor's power beside its speed, right of it or else left; false when
// neither has room.
bool placePower(const ChartModel& model, const Metrics& metrics, const TextBox& frame, const TextBox& input, int gap,
                SynthesisChartLayout& layout)
{
    // Twice the usual gap separates the power from the speed, whose row and height it shares.
    const int width = metrics.power, space = 2 * gap;
    for (const int x : {input.right() + space, input.x - space - width}) {
        const TextBox box{x, input.y, width, input.h};
        if (within(box, frame) && chart::clearOf(box, layout.texts, gap)) {
            layout.texts.push_back({box, model.powerLabel, ChartTextKind::Power, 0});
            return true;
        }
    }
    return false;
}

// The shaft names in their column, the spindle's above its number; false when
// the spindle's name has no room.
bool placeColumn(const ChartModel& model, const Metrics& metrics, int columnRight, int gap, SynthesisChartLayout& l)
{
    // The numbers are centred on their shafts and go in unchecked; layOut calls this only when the
    // shafts are at least a line and a gap apart. They stay in the layout even when the spindle's
    // name is refused.
    const int h = metrics.h;
    for (std::size_t k = 0; k < model.numerals.size(); ++k)
        l.texts.push_back({{columnRight - metrics.numerals[k], l.shaftYs[k] - h / 2, metrics.numerals[k], h},
                           model.numerals[k], ChartTextKind::Shaft, k});
    const TextBox spindle{columnRight - metrics.spindle, l.shaftYs.back() - h / 2 - gap - h, metrics.spindle, h};
    if (!chart::clearOf(spindle, l.texts, gap))
        return false;
    l.texts.push_back({spindle, SpindleText.text(), ChartTextKind::Spindle, 0});
    return true;
}

// The motor's speeds above its dots, the highest (the input) required.
bool placeMotorSpeeds(const ChartModel& model, const Metrics& metrics, const TextBox& frame, int gap, Attempt& a)
{
    SynthesisChartLayout& l = a.layout;
    bool input = false;
    TextBox inputBox;
    // Counting down gives the input speed first choice, before a lower speed can take its room.
    // The test decrements i after comparing, so the unsigned index ends at 0 without wrapping
    // inside the loop.
    for (std::size_t i = model.nodes[0].size(); i-- > 0;) {
        const int width = metrics.nodes[0][i];
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. A text wider than the frame then starts at its left edge and is turned
        // down by the test below.
        const int x = std::clamp(a.x(model.nodes[0][i]) - width / 2, frame.x, std::max(frame.x, frame.right() - width));
        const TextBox box{x, frame.y, width, metrics.h};
        if (!within(box, frame) || !chart::clearOf(box, l.texts, gap))
            continue;
        l.texts.push_back({box, model.nodeSpeeds[0][i], ChartTextKind::Node, i});
        // The motor is shaft 0 and placeLines lists the nodes shaft by shaft, so its i-th speed is
        // also the i-th node of the layout.
        l.nodes[i].shown = NodeSpeed::Written;
        if (i + 1 == model.nodes[0].size())
            input = true, inputBox = box;
    }
    // A lower speed without room is simply skipped; a missing input speed or power makes the
    // result false.
    return input && placePower(model, metrics, frame, inputBox, gap, l);
}

// The targets' labels below the spindle, every `step`-th in `rows` staggered
// rows; false (and none kept) when one has no room.
bool placeTargets(const ChartModel& model, const Metrics& metrics, const TextBox& frame, int gap, int rowTop0,
                  const Options& options, Attempt& a)
{
    SynthesisChartLayout& l = a.layout;
    const int rows = options.speedRows, h = metrics.h;
    const std::size_t before = l.texts.size();
    std::vector<std::optional<TextBox>> lastInRow(static_cast<std::size_t>(rows));
    int kept = 0;
    for (std::size_t k = 0; k < model.speedLabels.size(); k += static_cast<std::size_t>(options.speedStep)) {
        // Rows alternate by labels kept, not by k. With a step of 3 and two rows, k = 0, 3, 6 go
        // to rows 0, 1, 0.
        const int row = kept++ % rows;
        const int width = metrics.speeds[k];
        const TextBox box{a.x(static_cast<Extended>(k)) - width / 2, rowTop0 + row * (h + gap), width, h};
        auto& last = lastInRow[static_cast<std::size_t>(row)];
        if (!within(box, frame) || (last && near(box, *last, gap)) || !chart::clearOf(box, l.texts, gap)) {
            // Drops the labels this call added and leaves the texts placed earlier.
            l.texts.resize(before);
            return false;
        }
        last = box;
        l.texts.push_back({box, model.speedLabels[k], ChartTextKind::Target, k});
    }
    return true;
}

// The spindle's nodes are its targets: written below, or left out with them.
void markSpindleNodes(const ChartModel& model, const Attempt& a, SynthesisChartLayout& l)
{
    // Stays false throughout when no target labels were placed, which marks the matching spindle
    // nodes as thinned.
    std::vector<bool> written(model.speedLabels.size(), false);
    for (const ChartText& t : l.texts)
        if (t.kind == ChartTextKind::Target)
            written[t.owner] = true;
    const std::size_t last = model.nodes.size() - 1;
    for (ChartNode& node : l.nodes) {
        if (node.shaft != last)
            continue;
        // A node is matched to its target by pixel x, as the layout does not keep its position.
        // Either mark also makes placeNodeSpeeds pass the node over.
        for (std::size_t k = 0; k < written.size(); ++k)
            if (node.x == a.x(static_cast<Extended>(k)))
                node.shown = written[k] ? NodeSpeed::Below : NodeSpeed::Thinned;
    }
}

// The rays, the shafts and the diamonds as segments the labels keep clear of.
chart::Placement placementOf(const ChartModel& model, const Attempt& a, const TextBox& frame, int h, int gap)
{
    const SynthesisChartLayout& l = a.layout;
    chart::Placement pl;
    pl.frame = frame;
    pl.h = h;
    pl.gap = gap;
    pl.unit = l.unit;
    pl.dotRadius = l.dotRadius;
    // The left end of the shafts; ray labels may not begin left of it, which keeps them out of the
    // names' column.
    pl.leftMost = a.x(model.lo) - l.dotRadius - l.unit;
    pl.ys = l.shaftYs;
    for (const ChartRay& r : l.rays)
        pl.segments.push_back({double(r.x1), double(r.y1), double(r.x2), double(r.y2), r.pair});
    const double left = a.x(model.lo) - l.dotRadius - l.unit, right = a.x(model.hi) + l.dotRadius + l.unit;
    for (const int y : l.shaftYs)
        pl.segments.push_back({left, double(y), right, double(y), chart::NoPair});
    // Must match the diamond's size in sketchChart. The two diagonals of the square around the
    // diamond stand in for its four sides.
    const int d = 2 * l.dotRadius + l.unit, y = l.shaftYs.back();
    for (const Extended node : model.coincident) {
        const double x = a.x(node);
        pl.segments.push_back({x - d, double(y - d), x + d, double(y + d), chart::NoPair});
        pl.segments.push_back({x - d, double(y + d), x + d, double(y - d), chart::NoPair});
    }
    return pl;
}

// The shafts' heights, the rays and the nodes once the axis is known.
void placeLines(const ChartModel& model, int yFirst, double DY, Attempt& a)
{
    SynthesisChartLayout& l = a.layout;
    // Each height is rounded from the exact product, so errors do not add up: from yFirst 20 with
    // DY 33.4 the shafts lie at 20, 53, 87 and 120.
    for (std::size_t k = 0; k < model.nodes.size(); ++k)
        l.shaftYs.push_back(static_cast<int>(std::lround(yFirst + static_cast<double>(k) * DY)));
    for (std::size_t p = 0; p < model.pairs.size(); ++p) {
        const chart::PairRays& pair = model.pairs[p];
        l.pairLabels.push_back(pair.label);
        for (const chart::Ray& ray : pair.rays)
            l.rays.push_back({a.x(ray.from), l.shaftYs[pair.band], a.x(ray.to), l.shaftYs[pair.band + 1], p});
    }
    for (int k = model.gridLo; k <= model.gridHi; ++k)
        l.speedLines.push_back({k, a.x(static_cast<Extended>(k)),
                                k >= 0 && k < static_cast<int>(model.speedLabels.size())});
    // The order here, shaft by shaft from the top, is what placeMotorSpeeds and placeNodeSpeeds
    // index by. Nodes start as NoRoom until a later step finds them a place.
    for (std::size_t k = 0; k < model.nodes.size(); ++k)
        for (std::size_t i = 0; i < model.nodes[k].size(); ++i)
            l.nodes.push_back({k, a.x(model.nodes[k][i]), l.shaftYs[k], model.nodeSpeeds[k][i], NodeSpeed::NoRoom});
}

// Reserves margins for the texts asked for, spreads the axis and the shafts over what remains, and
// then places the texts. The early returns leave fits false, so their layout must not be used;
// after placeLines the lines are good even if some text finds no room.
Attempt layOut(const ChartModel& model, const Metrics& metrics, const TextBox& frame, const Options& options)
{
    Attempt a;
    SynthesisChartLayout& l = a.layout;
    l.points = metrics.points;
    const int lineHeight = metrics.h;
    // Sizes follow the font: a line height of 14 gives gap 3, unit 1 and radius 2, and a height of
    // 21 gives gap 5, unit 2 and radius 4.
    const int gap = std::max(1, lineHeight / 4);
    l.unit = std::max(1, (lineHeight + 7) / 14);
    l.dotRadius = 2 * l.unit;
    const int radius = l.dotRadius;
    const int rows = options.speedRows;
    const bool unitShown = options.column && rows > 0;
    const int columnWidth =
        options.column ? std::max({*std::max_element(metrics.numerals.begin(), metrics.numerals.end()),
                                   unitShown ? metrics.unit : 0, metrics.spindle})
                       : 0;
    const int columnRight = frame.x + columnWidth;
    // Half of the outer target labels, rounded up, may hang over the ends of the axis.
    const int firstHalf = rows > 0 ? (metrics.speeds.front() + 1) / 2 : 0;
    const int lastHalf = rows > 0 ? (metrics.speeds.back() + 1) / 2 : 0;
    const double axisLeft = (options.column ? columnRight + 3 * gap : frame.x + gap) + std::max(radius, firstHalf);
    // Room right of the highest speeds for their values.
    int rightmost = 0;
    // The spindle is left out because its speeds are written below. For the other shafts only a
    // last node at hi matters, since its text would reach past the axis.
    for (std::size_t k = 0; k + 1 < model.nodes.size(); ++k)
        if (!model.nodes[k].empty() && model.nodes[k].back() == model.hi)
            rightmost = std::max(rightmost, metrics.nodes[k].back() + radius + l.unit);
    const double axisRight = frame.right() - gap - std::max({radius, lastHalf, rightmost});
    // Also keeps the step positive for the division below.
    if (axisRight - axisLeft < 1)
        return a;
    a.axisLeft = axisLeft;
    a.lo = model.lo;
    a.step = (axisRight - axisLeft) / static_cast<double>(model.hi - model.lo);

    const int half = (lineHeight + 1) / 2;
    // The margin past an outer shaft with no row of text beyond it. With the names' column shown
    // it must hold half a line, because the shaft's number is centred on the shaft.
    const int bare = std::max(radius + l.unit, options.column ? half : 0);
    const int yFirst = frame.y + (options.inputLabel ? lineHeight + gap + radius : bare);
    // The target labels start below the dots of the spindle and, where the
    // unit shares their row in the names' column, below its number too.
    const int below = unitShown ? std::max(radius, lineHeight - lineHeight / 2) : radius;
    // With two rows, line height 14, gap 3 and below 7, the spindle lies 28 + 3 + 3 + 7 = 41
    // pixels above the frame's bottom.
    const int yLast = frame.bottom() - (rows > 0 ? rows * lineHeight + (rows - 1) * gap + gap + below : bare);
    const double DY = static_cast<double>(yLast - yFirst) / static_cast<double>(model.nodes.size() - 1);
    // Leaves at least two pixels between the dots of neighbouring shafts, apart from rounding.
    if (DY < 2 * radius + 2)
        return a;
    placeLines(model, yFirst, DY, a);
    a.fits = true;
    // An attempt that leaves out or thins anything can never count as complete, however well the
    // rest fits.
    bool complete = options.column && options.inputLabel && rows > 0 && options.speedStep == 1 && options.rays;

    // The placing call stands left of && here and below, so it still runs when complete is already
    // false; at the smallest font the partial result is what gets drawn.
    if (options.column && DY >= lineHeight + gap)
        complete = placeColumn(model, metrics, columnRight, gap, l) && complete;
    else
        complete = false;
    const int rowTop0 = yLast + below + gap;
    // Goes in before the targets, which must then keep clear of it in the first row.
    if (unitShown)
        l.texts.push_back({{columnRight - metrics.unit, rowTop0, metrics.unit, lineHeight}, SpeedUnitText.text(),
                           ChartTextKind::Unit, 0});
    a.speedsPlaced = rows > 0 && placeTargets(model, metrics, frame, gap, rowTop0, options, a);
    complete = complete && a.speedsPlaced;
    // Reads the target texts, so it has to follow placeTargets, and it must come before
    // placeNodeSpeeds, which fills in nodes still marked NoRoom.
    markSpindleNodes(model, a, l);
    if (options.inputLabel)
        complete = placeMotorSpeeds(model, metrics, frame, gap, a) && complete;

    // Taken once the lines are final. The texts are not copied into it; they are read from the
    // layout itself, so both calls below see those added since.
    chart::Placement pl = placementOf(model, a, frame, lineHeight, gap);
    // The speeds first, next to their dots; the ray labels have the whole
    // band to move in.
    chart::placeNodeSpeeds(model, metrics.nodes, pl, l);
    if (options.rays && !chart::placeRayLabels(model, metrics.pairs, pl, l))
        complete = false;
    a.complete = complete;
    return a;
}

// The largest font at which everything fits; else, at the smallest, what
// can be kept in the order the header gives.
std::optional<SynthesisChartLayout> chooseLayout(Canvas& canvas, const ChartModel& model, const TextBox& frame)
{
    Metrics metrics;
    for (int points = ChartLargestPoints; points >= ChartSmallestPoints; --points) {
        metrics = measure(canvas, model, points);
        // One row is tried before two at the same size, and two rows before a smaller font.
        for (const int rows : {1, 2}) {
            Attempt a = layOut(model, metrics, frame, {true, true, rows, 1, true});
            if (a.complete)
                return std::move(a.layout);
        }
    }
    // The last pass above left metrics at the smallest font, and the layouts from here on use
    // them. Ray labels are off for this search because they come after the targets and cannot
    // change whether those fit.
    Options options;
    options.rays = false;
    bool found = false;
    // The widest step equals the number of labels and keeps just the first one. A smaller step in
    // two rows is preferred to a larger one in a single row.
    for (int step = 1; step <= static_cast<int>(model.speedLabels.size()) && !found; ++step)
        for (const int rows : {1, 2}) {
            options.speedRows = rows;
            options.speedStep = step;
            const Attempt a = layOut(model, metrics, frame, options);
            if (a.fits && a.speedsPlaced) {
                found = true;
                break;
            }
        }
    if (!found)
        options.speedRows = 0, options.speedStep = 1;
    options.rays = true;
    // Here it is enough that the lines fit. Each failure gives up one more thing and so frees room
    // for them, and the loop ends after at most four layouts.
    for (;;) {
        Attempt a = layOut(model, metrics, frame, options);
        if (a.fits)
            return std::move(a.layout);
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

// A speed line broken behind every text it would cross.
void gridLine(Sketch& s, int x, int top, int bottom, const SynthesisChartLayout& l, int margin)
{
    std::vector<std::pair<int, int>> gaps;
    for (const ChartText& t : l.texts)
        if (x >= t.box.x - margin && x <= t.box.right() + margin && t.box.bottom() + margin >= top &&
            t.box.y - margin <= bottom)
            gaps.emplace_back(t.box.y - margin, t.box.bottom() + margin);
    // Sorted by their tops, the gaps can be walked once downwards. Between 0 and 100, gaps 20 to
    // 35 and 30 to 50 leave lines from 0 to 20 and from 50 to 100.
    std::sort(gaps.begin(), gaps.end());
    int y = top;
    for (const auto& [from, to] : gaps) {
        if (from > y)
            s.line(s.n.fit(x), s.n.fit(y), s.n.fit(x), s.n.fit(from));
        // The max keeps a short gap inside a longer one from moving y back up into the text.
        y = std::max(y, to);
    }
    if (y < bottom)
        s.line(s.n.fit(x), s.n.fit(y), s.n.fit(x), s.n.fit(bottom));
}

void sketchChart(Sketch& s, const ChartModel& model, const SynthesisChartLayout& l)
{
    Checked16& n = s.n;
    const auto line = [&](int x1, int y1, int x2, int y2) { s.line(n.fit(x1), n.fit(y1), n.fit(x2), n.fit(y2)); };
    const int margin = std::max(1, l.unit);
    // The pale lines go first, so the black shafts, rays and dots are laid over them.
    for (const ChartSpeedLine& speed : l.speedLines) {
        s.penColor(speed.target ? SpeedLineColor : OtherSpeedLineColor);
        s.penWidth(speed.target ? l.unit : std::max(1, l.unit / 2));
        gridLine(s, speed.x, l.shaftYs.front(), l.shaftYs.back(), l, margin);
    }
    s.penColor(Black);
    s.penWidth(2 * l.unit);
    const int r = l.dotRadius;
    // All shafts get the same length, from the leftmost to the rightmost node of the whole chart.
    // The iterators are dereferenced below, so the layout needs at least one node.
    const auto [left, right] = std::minmax_element(l.nodes.begin(), l.nodes.end(),
                                                   [](const ChartNode& a, const ChartNode& b) { return a.x < b.x; });
    for (const int y : l.shaftYs)
        line(left->x - r - l.unit, y, right->x + r + l.unit, y);
    s.penWidth(l.unit);
    for (const ChartRay& ray : l.rays)
        line(ray.x1, ray.y1, ray.x2, ray.y2);
    // A leader ends on its ray with a dot.
    for (const ChartLeader& leader : l.leaders) {
        line(leader.x1, leader.y1, leader.x2, leader.y2);
        const int u = l.unit;
        s.ellipse(n.fit(leader.x2 - u), n.fit(leader.y2 - u), n.fit(leader.x2 + u), n.fit(leader.y2 + u));
    }
    for (const ChartNode& node : l.nodes)
        s.ellipse(n.fit(node.x - r), n.fit(node.y - r), n.fit(node.x + r), n.fit(node.y + r));
    // A speed two combinations make: a diamond about its dot on the spindle.
    const int d = 2 * r + l.unit;
    for (const Extended node : model.coincident) {
        // The layout keeps no axis scale, so the diamond's centre is taken from the speed line at
        // the node's rounded position.
        const auto it = std::find_if(l.speedLines.begin(), l.speedLines.end(),
                                     [&](const ChartSpeedLine& c) { return c.position == std::lround(node); });
        const int x = it == l.speedLines.end() ? 0 : it->x, y = l.shaftYs.back();
        line(x - d, y, x, y - d);
        line(x, y - d, x + d, y);
        line(x + d, y, x, y + d);
        line(x, y + d, x - d, y);
    }
    // Has to be the size the boxes were measured at, or the texts would not fill the places found
    // for them.
    s.fontSize(l.points);
    for (const ChartText& text : l.texts)
        s.text(n.fit(text.box.x), n.fit(text.box.y), text.text);
    s.penWidth(1);
}

}  // namespace

std::optional<SynthesisChartLayout> layOutSynthesisChart(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height,
                                                         Int16 Width, const Synthesis& synthesis)
{
    // Summed as int, so the edge can pass the 16-bit range and be refused: Left 32000 with Width
    // 1000 gives 33000, above 32767.
    const int right = Left + Width, bottom = Top + Height;
    const auto model = chart::chartModel(synthesis);
    if (!model || Width <= 0 || Height <= 0 || right > std::numeric_limits<Int16>::max() ||
        bottom > std::numeric_limits<Int16>::max())
        return std::nullopt;
    return chooseLayout(canvas, *model, {Left, Top, Width, Height});
}

DiagramOutcome drawSynthesisChart(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Synthesis& synthesis)
{
    // A chart that cannot be drawn leaves its rectangle empty; the synthesis's
    // own message says why when it built nothing, so no reason is passed on.
    Sketch s;
    const auto model = chart::chartModel(synthesis);
    if (!model || Width <= 0 || Height <= 0 || Left + Width > std::numeric_limits<Int16>::max() ||
        Top + Height > std::numeric_limits<Int16>::max()) {
        // The same conditions under which layOutSynthesisChart returns nothing before trying a
        // layout.
        s.reject(DiagramOutcome::OutOfRange);
    } else if (const auto layout = chooseLayout(canvas, *model, {Left, Top, Width, Height})) {
        sketchChart(s, *model, *layout);
    } else {
        s.reject(DiagramOutcome::TooNarrow);
    }
    return s.drawOn(canvas);
}

}  // namespace mirtal
