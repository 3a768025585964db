/*
 * Checks the structure grid and the speed chart by drawing them on a recording canvas and
 * comparing the recorded calls, in order, with expected ones. Expected drawings are chained
 * together with Expect, and designs are put together by hand, so the drawing is tested apart from
 * the calculation; the last test alone runs calculate first. drawn() makes one diagram on a fresh
 * canvas and hands back calls, outcome and chart extent together. Tables of rows feed one suite
 * for full drawings and one for refused ones, and the remaining tests look at the pen, the place
 * on the page and both diagrams on one page.
 */
#include "calc/calculation.h"
#include "diagrams/diagrams.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace mirtal {
namespace {

using Calls = std::vector<CanvasCall>;

// Expected calls, written the way the diagrams are described: lines, dots, rays.
struct Expect {
    // Grows in call order. The methods append and return *this, so a chain reads as the canvas
    // should have seen it.
    Calls calls;

    Expect& pen(int width)
    {
        calls.push_back(CanvasCall::penWidth(width));
        return *this;
    }
    // Opening of a drawing that goes ahead: black, then 3 wide for the shafts. The expected lists
    // go on with pen(1) before the first dot.
    Expect& start()
    {
        calls.push_back(CanvasCall::penColor(Black));
        return pen(3);
    }
    Expect& line(int x1, int y1, int x2, int y2)
    {
        calls.push_back(CanvasCall::moveTo(x1, y1));
        calls.push_back(CanvasCall::lineTo(x2, y2));
        return *this;
    }
    // A 4 x 4 box round the centre, which lets dotsOnLine get the centre back as the mean of
    // opposite sides: 225 and 229 give 227.
    Expect& dot(int x, int y)
    {
        calls.push_back(CanvasCall::ellipse(x - 2, y - 2, x + 2, y + 2));
        return *this;
    }
    // The order of xs counts: dots between two rays run from right to left, as 208, 170, 132, 94,
    // 56 do from the ray at 246.
    Expect& dots(int y, std::initializer_list<int> xs)
    {
        for (int x : xs)
            dot(x, y);
        return *this;
    }
    // A ray ends in its dot, which comes first.
    Expect& ray(int x, int y, int xi, int yi) { return dot(xi, yi).line(x, y, xi, yi); }
    // In the tests the shafts stop 10 short of either side of the rectangle: 10 to 445 at width
    // 455.
    Expect& shafts(int x1, int x2, std::initializer_list<int> ys)
    {
        for (int y : ys)
            line(x1, y, x2, y);
        return *this;
    }
};

// Compared as a whole list, not as a prefix, so a single line or dot drawn before a refusal would
// fail.
const Calls PenOnly = {CanvasCall::penColor(Black), CanvasCall::penWidth(1)};

// Needs a characteristic for each size; a missing reduction counts as 0. Speed and step counts
// keep their defaults until the caller sets them, directly or through withCounts.
Design structure(std::vector<int> sizes, std::vector<int> chars, std::vector<int> reductions = {})
{
    Design s;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        s.groups.push_back({static_cast<Int16>(sizes[i]), static_cast<Int16>(chars[i]),
                            static_cast<Int16>(i < reductions.size() ? reductions[i] : 0)});
    return s;
}

// Twelve speeds as 3 x 2 x 2 in the order 1-2-3; at Fi 1,06 from 1000 down to
// 890 the run gives two steps, reduced 1, 1, 0.
Design twelveSpeedsSmallRatio()
{
    // A characteristic is the distance in steps between neighbouring rays of a group. A reduction
    // is how many steps left of its node the chart sends the first ray: 1 at a step of 38 leads
    // from 79 to 41.
    Design s = structure({3, 2, 2}, {1, 3, 6}, {1, 1, 0});
    s.speedCount = 12;
    s.totalSteps = 2;
    return s;
}

// The same decomposition in the order 1-3-2 at Fi 1,26, 1450 down to 100.
Design twelveSpeedsUniversal()
{
    // As above, the reductions add up to totalSteps (5 + 4 + 3 = 12), so the leftmost path of the
    // chart covers the whole run.
    Design s = structure({3, 2, 2}, {1, 6, 3}, {5, 4, 3});
    s.speedCount = 12;
    s.totalSteps = 12;
    return s;
}

// Same order as the drawing functions' arguments, height before width: {0, 146, 146, 455} has its
// top at 146 and is 455 wide.
struct Rect {
    Int16 left, top, height, width;
};

enum class Diagram { Grid, Chart };

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in a
// failure.
void PrintTo(Diagram d, std::ostream* os) { *os << (d == Diagram::Grid ? "Grid" : "Chart"); }

// What a diagram drew, whether it did, and the chart's extent.
struct Drawn {
    Calls calls;
    DiagramOutcome outcome = DiagramOutcome::Drawn;
    // Empty for the grid and for a chart refused before measuring. Compared with an Int16, an
    // empty value simply fails the check.
    std::optional<Int16> extent;
};

Drawn drawn(Diagram diagram, const Rect& r, const Design& design)
{
    RecordingCanvas canvas;
    Drawn d;
    if (diagram == Diagram::Grid) {
        d.outcome = DrawStructGrid(canvas, r.left, r.top, r.height, r.width, design);
    } else {
        const ChartOutcome chart = DrawSpeedChart(canvas, r.left, r.top, r.height, r.width, design);
        d.outcome = chart.drawn;
        d.extent = chart.ChartExtent;
    }
    d.calls = canvas.calls();
    return d;
}

Calls draw(Diagram diagram, const Rect& r, const Design& design) { return drawn(diagram, r, design).calls; }

DiagramOutcome outcomeOf(Diagram diagram, const Rect& r, const Design& design)
{
    return drawn(diagram, r, design).outcome;
}

// The x of every dot centred on the line y, each place once.
std::set<int> dotsOnLine(const Calls& calls, int y)
{
    // A set, because neighbouring subtrees reach the same places: in the worked grid both of the
    // first two put a dot at 246 on the last line.
    std::set<int> xs;
    for (const CanvasCall& c : calls)
        if (c.op == CanvasCall::Op::Ellipse && (c.b + c.d) / 2 == y)
            xs.insert((c.a + c.c) / 2);
    return xs;
}

// progression(18, 38, 12) runs from 18 to 18 + 11 * 38 = 436.
std::set<int> progression(int first, int step, int count)
{
    std::set<int> xs;
    for (int k = 0; k < count; ++k)
        xs.insert(first + step * k);
    return xs;
}

// Clamped to the list's length, so a drawing that stopped early fails the comparison instead of
// being read past its end.
Calls prefix(const Calls& calls, std::size_t n) { return Calls(calls.begin(), calls.begin() + std::min(n, calls.size())); }

TEST(StructGrid, WorkedExampleStartsWithTheRaysOfTheFirstSubtree)
{
    // The step is (455 - 30) / 11 = 38, rounded down, and the rows are (146 - 40) / 3 = 35 apart.
    // A node's rays spread evenly about it: three rays one step apart from 227 begin at 189, and
    // two rays three steps apart from 189 end at 189 - 57 = 132 and at 246.
    const Design state = twelveSpeedsSmallRatio();
    const Calls expected = Expect{}
                               .start()
                               .shafts(10, 445, {30, 65, 100, 135})
                               .pen(1)
                               .dot(227, 30)
                               .ray(227, 30, 189, 65)
                               .ray(189, 65, 132, 100)
                               .ray(132, 100, 18, 135)
                               .ray(132, 100, 246, 135)
                               .dots(135, {208, 170, 132, 94, 56})
                               .ray(189, 65, 246, 100)
                               .dots(100, {208, 170})
                               .ray(246, 100, 132, 135)
                               .ray(246, 100, 360, 135)
                               .dots(135, {322, 284, 246, 208, 170})
                               .ray(227, 30, 227, 65)
                               .calls;
    const Calls calls = draw(Diagram::Grid, {0, 0, 146, 455}, state);
    // The prefix ends with the second ray of the first group; the rest of the tree is checked by
    // the places it reaches on the last line.
    EXPECT_EQ(prefix(calls, expected.size()), expected);
    EXPECT_EQ(dotsOnLine(calls, 135), progression(18, 38, 12));
}

TEST(SpeedChart, WorkedExampleStartsWithTheRaysOfTheFirstSubtree)
{
    // Unscaled, the input is at 455 - 15 = 440 and a step is 425 / 2 = 212. The path farthest
    // right gains 1 + 2 + 6 = 9 steps and reaches 440 + 9 * 212 = 2348. Scaling by 425 / 2348
    // brings the input to 79 and the step to 38, both rounded down.
    const Design state = twelveSpeedsSmallRatio();
    const Calls expected = Expect{}
                               .start()
                               .shafts(10, 445, {176, 211, 246, 281})
                               .pen(1)
                               .dot(79, 176)
                               .ray(79, 176, 41, 211)
                               .ray(41, 211, 3, 246)
                               .ray(3, 246, 3, 281)
                               .ray(3, 246, 231, 281)
                               .dots(281, {193, 155, 117, 79, 41})
                               .ray(41, 211, 117, 246)
                               .dots(246, {79, 41})
                               .ray(117, 246, 117, 281)
                               .ray(117, 246, 345, 281)
                               .dots(281, {307, 269, 231, 193, 155})
                               .ray(79, 176, 79, 211)
                               .calls;
    const Drawn chart = drawn(Diagram::Chart, {0, 146, 146, 455}, state);
    EXPECT_EQ(prefix(chart.calls, expected.size()), expected);
    EXPECT_EQ(dotsOnLine(chart.calls, 281), progression(3, 38, 12));
    // The extent is the unscaled reach; the last dot as drawn is at 421.
    EXPECT_EQ(chart.extent, Int16(2348));
}

TEST(SpeedChart, NoNodeRightOfTheInputKeepsTheExtentAtTheRightMargin)
{
    // The last rays of the three groups move -3, +2 and 0 steps, so no path gets past the input.
    // Scaling by 425 / 440 takes the input from 440 to 425 and the step from 35 to 33, and the
    // leftmost node is at 425 - 12 * 33 = 29.
    const Drawn chart = drawn(Diagram::Chart, {0, 146, 146, 455}, twelveSpeedsUniversal());
    const Calls& calls = chart.calls;
    EXPECT_EQ(chart.extent, Int16(440));
    EXPECT_EQ(dotsOnLine(calls, 176), std::set<int>{425});     // X0
    EXPECT_EQ(dotsOnLine(calls, 281), progression(29, 33, 12));  // DX 33
}

// A printer rectangle so wide that the unscaled first pass reaches 38365.
TEST(SpeedChart, WideRectangleScalesFromTheExactExtentAndSaturatesTheField)
{
    const Drawn chart = drawn(Diagram::Chart, {0, 0, 146, 7000}, twelveSpeedsSmallRatio());
    const Calls& calls = chart.calls;
    // Only the reported value stops at the Int16 maximum. Had the scale used 32767 too, the input
    // would be near 1485 and not at 1269.
    EXPECT_EQ(chart.extent, Int16(32767));
    EXPECT_EQ(dotsOnLine(calls, 30), std::set<int>{1269});
    EXPECT_EQ(dotsOnLine(calls, 135), progression(3, 633, 12));
}

TEST(Diagrams, LeaveThePenBlackAndOneWide)
{
    for (Diagram diagram : {Diagram::Grid, Diagram::Chart}) {
        const Design state = twelveSpeedsSmallRatio();
        RecordingCanvas canvas;
        // Neither value is the one expected afterwards, so both must come from the drawing itself.
        canvas.setPenWidth(5);
        canvas.setPenColor(0xff0000);
        if (diagram == Diagram::Grid)
            DrawStructGrid(canvas, 0, 0, 146, 455, state);
        else
            DrawSpeedChart(canvas, 0, 146, 146, 455, state);
        EXPECT_EQ(canvas.penColor(), Black);
        EXPECT_EQ(canvas.penWidth(), 1);
    }
}

// Small structures drawn in full, one property each.
struct DrawingRow {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    std::string name;
    Diagram diagram;
    Design state;
    Rect rect;
    Calls expected;
    int extent = 0;  // ChartExtent afterwards, for the chart
};

void PrintTo(const DrawingRow& row, std::ostream* os) { *os << row.name; }

// The counts need not agree with the groups: one row has three groups of one pair and still gives
// 2 speeds, since the grid refuses 1.
Design withCounts(Design s, int speeds, int steps)
{
    s.speedCount = static_cast<Int16>(speeds);
    s.totalSteps = static_cast<Int16>(steps);
    return s;
}

// Grid rows give 0 steps, which only the chart refuses. At width 67 the step is 37, so the rays
// land at 33 - 18 = 15 and 15 + 37 = 52. At height 102 the rows are 62 / 3 = 20 apart and the last
// line is at 90, not 92. In the first chart row the input at 115 gains 2 steps of 100, hence 315.
const DrawingRow drawingRows[] = {
    {"OnePairIsOneVerticalRay", Diagram::Grid, withCounts(structure({1, 2}, {1, 1}), 2, 0), {0, 0, 100, 100},
     Expect{}.start().shafts(10, 90, {30, 60, 90}).pen(1).dot(50, 30).ray(50, 30, 50, 60).ray(50, 60, 15, 90)
         .ray(50, 60, 85, 90).calls},
    {"CharacteristicOneSetsRaysOneStepApartWithoutDotsBetween", Diagram::Grid,
     withCounts(structure({3}, {1}), 3, 0), {0, 0, 100, 130},
     Expect{}.start().shafts(10, 120, {30, 90}).pen(1).dot(65, 30).ray(65, 30, 15, 90).ray(65, 30, 65, 90)
         .ray(65, 30, 115, 90).calls},
    {"OddFanWidthPutsTheRaysHalfAUnitRight", Diagram::Grid, withCounts(structure({2}, {1}), 2, 0),
     {0, 0, 100, 67},
     Expect{}.start().shafts(10, 57, {30, 90}).pen(1).dot(33, 30).ray(33, 30, 15, 90).ray(33, 30, 52, 90).calls},
    {"RowRemainderLiftsTheBottomLine", Diagram::Grid, withCounts(structure({1, 1, 1}, {1, 1, 1}), 2, 0),
     {0, 0, 102, 100},
     Expect{}.start().shafts(10, 90, {30, 50, 70, 90}).pen(1).dot(50, 30).ray(50, 30, 50, 50)
         .ray(50, 50, 50, 70).ray(50, 70, 50, 90).calls},
    {"GroupWithoutPairsEndsTheTree", Diagram::Grid, withCounts(structure({0, 2}, {1, 1}), 2, 0),
     {0, 0, 100, 100}, Expect{}.start().shafts(10, 90, {30, 60, 90}).pen(1).dot(50, 30).calls},
    {"CharacteristicZeroStacksTheRays", Diagram::Grid, withCounts(structure({2}, {0}), 2, 0), {0, 0, 100, 100},
     Expect{}.start().shafts(10, 90, {30, 90}).pen(1).dot(50, 30).ray(50, 30, 50, 90).ray(50, 30, 50, 90).calls},
    {"NoReductionSendsTheFirstRayStraightDown", Diagram::Chart, withCounts(structure({2, 2}, {1, 2}, {1, 0}), 4, 1),
     {0, 0, 100, 130},
     Expect{}.start().shafts(10, 120, {30, 60, 90}).pen(1).dot(36, 30)
         .ray(36, 30, 5, 60).ray(5, 60, 5, 90).ray(5, 60, 67, 90).dots(90, {36})
         .ray(36, 30, 36, 60).ray(36, 60, 36, 90).ray(36, 60, 98, 90).dots(90, {67}).calls,
     315},
    {"NoRayRightOfItsNodeScalesByTheRightMargin", Diagram::Chart, withCounts(structure({2}, {1}, {2}), 2, 2),
     {0, 0, 100, 130},
     Expect{}.start().shafts(10, 120, {30, 90}).pen(1).dot(100, 30).ray(100, 30, 14, 90).ray(100, 30, 57, 90).calls,
     115},
};

class DrawsInFull : public testing::TestWithParam<DrawingRow> {};

TEST_P(DrawsInFull, EveryCallInOrder)
{
    const DrawingRow& row = GetParam();
    const Drawn d = drawn(row.diagram, row.rect, row.state);
    // Whole lists again, so even a surplus pen change at the end would fail.
    EXPECT_EQ(d.calls, row.expected);
    EXPECT_EQ(d.outcome, DiagramOutcome::Drawn);
    if (row.diagram == Diagram::Chart) {
        EXPECT_EQ(d.extent, Int16(row.extent));
    }
}

INSTANTIATE_TEST_SUITE_P(Diagrams, DrawsInFull, testing::ValuesIn(drawingRows),
                         [](const auto& info) { return info.param.name; });

// Whatever cannot be drawn exactly is not drawn at all; only the pen is left
// as every drawing leaves it, and the caller learns why.
struct GuardRow {
    std::string name;
    Diagram diagram;
    Design state;
    Rect rect;
    DiagramOutcome why;
    // Set in one row only, where the chart had measured itself before its right edge proved out of
    // range.
    std::optional<Int16> extent = std::nullopt;  // the chart's, when it got as far as measuring
};

void PrintTo(const GuardRow& row, std::ostream* os) { *os << row.name; }

// Starts from the worked example, which does draw, so the refusal comes from the one change made.
template <typename Change>
Design changed(Change change)
{
    Design s = twelveSpeedsSmallRatio();
    change(s);
    return s;
}

// Ten groups of nine pairs: 9^10 rays, every one of them on the screen.
Design absurdlyManyRays()
{
    // With 30000 speeds and steps the step rounds down to 0. No coordinate then leaves the 16-bit
    // range, and the ray count, about 3.5 thousand million, is the sole reason to refuse.
    return withCounts(structure(std::vector<int>(10, 9), std::vector<int>(10, 1)), 30000, 30000);
}

// The two halves of a page 292 high, as drawDiagramsPage divides it.
const Rect gridRect{0, 0, 146, 455};
const Rect chartRect{0, 146, 146, 455};

// 32700 + 445 and 32700 + 135 both pass 32767. Two speeds at width 32000 make a step of 31970, so
// rays two steps apart already span 63940. In the 32-bit row a step is 32737; a negative reduction
// moves right, and with the two characteristics that is three moves of about 1.07 thousand million
// each. At width 15 the right margin, width - 15, is 0.
const GuardRow guardRows[] = {
    {"GridWithoutGroups", Diagram::Grid, changed([](auto& s) { s.groups.clear(); }), gridRect,
     DiagramOutcome::GroupCountOutOfRange},
    {"GridWithMoreThanTenGroups", Diagram::Grid, changed([](auto& s) {
         s.groups.resize(11, {1, 1, 0});
     }),
     gridRect, DiagramOutcome::GroupCountOutOfRange},
    {"GridWithOneSpeed", Diagram::Grid, changed([](auto& s) { s.speedCount = 1; }), gridRect,
     DiagramOutcome::TooFewSpeeds},
    {"GridWithNegativeSpeedCount", Diagram::Grid, changed([](auto& s) { s.speedCount = -3; }), gridRect,
     DiagramOutcome::TooFewSpeeds},
    {"GridRightEdgeBeyond16Bits",
     Diagram::Grid,
     twelveSpeedsSmallRatio(),
     {32700, 0, 146, 455},
     DiagramOutcome::OutOfRange},
    {"GridBottomLineBeyond16Bits",
     Diagram::Grid,
     twelveSpeedsSmallRatio(),
     {0, 32700, 146, 455},
     DiagramOutcome::OutOfRange},
    {"GridFanWidthBeyond16Bits",
     Diagram::Grid,
     changed([](auto& s) { s.speedCount = 2; }),
     {0, 0, 146, 32000},
     DiagramOutcome::OutOfRange},
    {"GridWithAbsurdlyManyRays", Diagram::Grid, absurdlyManyRays(), gridRect, DiagramOutcome::TooManyRays},
    {"ChartWithoutGroups", Diagram::Chart, changed([](auto& s) { s.groups.clear(); }), chartRect,
     DiagramOutcome::GroupCountOutOfRange},
    {"ChartWithMoreThanTenGroups", Diagram::Chart, changed([](auto& s) {
         s.groups.resize(11, {1, 1, 0});
     }),
     chartRect, DiagramOutcome::GroupCountOutOfRange},
    {"ChartWithoutSteps", Diagram::Chart, changed([](auto& s) { s.totalSteps = 0; }), chartRect,
     DiagramOutcome::NoSteps},
    {"ChartWithNegativeSteps", Diagram::Chart, changed([](auto& s) { s.totalSteps = -2; }), chartRect,
     DiagramOutcome::NoSteps},
    {"ChartWidth15", Diagram::Chart, twelveSpeedsSmallRatio(), {0, 146, 146, 15}, DiagramOutcome::TooNarrow},
    {"ChartNegativeWidth", Diagram::Chart, twelveSpeedsSmallRatio(), {0, 146, 146, -100}, DiagramOutcome::TooNarrow},
    {"ChartFirstPassBeyond32Bits",
     Diagram::Chart,
     withCounts(structure({2, 2}, {32767, 32767}, {-32768, 0}), 4, 1),
     {0, 0, 146, 32767},
     DiagramOutcome::OutOfRange},
    {"ChartRightEdgeBeyond16BitsAfterMeasuring",
     Diagram::Chart,
     twelveSpeedsSmallRatio(),
     {32600, 0, 146, 455},
     DiagramOutcome::OutOfRange,
     2348},
    {"ChartWithAbsurdlyManyRays", Diagram::Chart, absurdlyManyRays(), chartRect, DiagramOutcome::TooManyRays},
};

class DrawsNothing : public testing::TestWithParam<GuardRow> {};

TEST_P(DrawsNothing, ButThePen)
{
    const GuardRow& row = GetParam();
    const Drawn d = drawn(row.diagram, row.rect, row.state);
    EXPECT_EQ(d.calls, PenOnly);
    EXPECT_EQ(d.extent, row.extent);
    EXPECT_EQ(d.outcome, row.why);
    // A refusal must also have words that can be shown to the user.
    EXPECT_FALSE(diagramOutcomeText(d.outcome).empty());
}

INSTANTIATE_TEST_SUITE_P(Diagrams, DrawsNothing, testing::ValuesIn(guardRows),
                         [](const auto& info) { return info.param.name; });

Calls shifted(Calls calls, int dx, int dy)
{
    for (CanvasCall& c : calls) {
        // Pen calls carry a colour or a width, not a place, and stay as they are. An ellipse has
        // two corners to move.
        if (c.op == CanvasCall::Op::MoveTo || c.op == CanvasCall::Op::LineTo || c.op == CanvasCall::Op::Ellipse) {
            c.a += dx;
            c.b += dy;
        }
        if (c.op == CanvasCall::Op::Ellipse) {
            c.c += dx;
            c.d += dy;
        }
    }
    return calls;
}

class PrinterRectangle : public testing::TestWithParam<Diagram> {};

// The report draws into a rectangle anywhere on the page, in the same units.
TEST_P(PrinterRectangle, ShiftsEverythingByLeftAndTop)
{
    const Design state = twelveSpeedsSmallRatio();
    const Calls atOrigin = draw(GetParam(), {0, 0, 146, 455}, state);
    const Calls onPage = draw(GetParam(), {240, 1800, 146, 455}, state);
    // Equality here means that left and top are added after scaling; if they took part in it, the
    // step would change as well.
    EXPECT_EQ(onPage, shifted(atOrigin, 240, 1800));
}

INSTANTIATE_TEST_SUITE_P(Diagrams, PrinterRectangle, testing::Values(Diagram::Grid, Diagram::Chart),
                         [](const auto& info) { return info.param == Diagram::Grid ? "Grid" : "Chart"; });

class DiagramsPage : public testing::TestWithParam<int> {};

TEST_P(DiagramsPage, DrawsTheGridAboveAndTheChartBelowEachHalfTheHeight)
{
    const Design state = twelveSpeedsSmallRatio();
    RecordingCanvas page;
    drawDiagramsPage(page, static_cast<Int16>(GetParam()), 455, state);
    Calls expected = draw(Diagram::Grid, {0, 0, 146, 455}, state);
    const Calls chart = draw(Diagram::Chart, {0, 146, 146, 455}, state);
    // The page adds no calls of its own between the two, and the chart sets up its pen again.
    expected.insert(expected.end(), chart.begin(), chart.end());
    EXPECT_EQ(page.calls(), expected);
}

// 293 / 2 rounds down to 146, so both heights must give the same page.
INSTANTIATE_TEST_SUITE_P(Diagrams, DiagramsPage, testing::Values(292, 293),
                         [](const auto& info) { return "Height" + std::to_string(info.param); });

TEST(DiagramsPage, FromACalculationRun)
{
    // The run behind twelveSpeedsSmallRatio, entered as texts. Reaching the same places and extent
    // ties the hand-made groups, counts and reductions to what calculate produces.
    const Design design =
        calculate({U"1000", U"890", Text(U"12"), Text(U"1,06 - вспомогательное"), Text(U"3x2x2"), Text(U"1-2-3")});
    ASSERT_TRUE(design.completed);
    RecordingCanvas page;
    const DiagramsPageOutcome outcome = drawDiagramsPage(page, 293, 455, design);
    EXPECT_EQ(dotsOnLine(page.calls(), 135), progression(18, 38, 12));
    EXPECT_EQ(dotsOnLine(page.calls(), 281), progression(3, 38, 12));
    EXPECT_EQ(outcome.ChartExtent, Int16(2348));
}

}  // namespace
}  // namespace mirtal
