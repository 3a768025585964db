#include "diagrams/synthesischart.h"
#include "calc/synthesistext.h"
#include "chartchecks.h"
#include "support/cataloguedesigns.h"
#include "support/drawingchecks.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace mirtal {
namespace {

RecordingCanvas drawn(const Synthesis& synthesis, const Frame& f)
{
    RecordingCanvas canvas;
    drawSynthesisChart(canvas, static_cast<Int16>(f.left), static_cast<Int16>(f.top), static_cast<Int16>(f.height),
                       static_cast<Int16>(f.width), synthesis);
    return canvas;
}

const RecordedText* find(const std::vector<RecordedText>& texts, const Text& text)
{
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const RecordedText& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

std::optional<SynthesisChartLayout> laidOut(const Synthesis& synthesis, const Frame& f)
{
    RecordingCanvas canvas;
    return layOutSynthesisChart(canvas, static_cast<Int16>(f.left), static_cast<Int16>(f.top),
                                static_cast<Int16>(f.height), static_cast<Int16>(f.width), synthesis);
}

// Everything drawn stays in the rectangle and no two texts overlap: every
// design of the catalogue, at both ratios, at the window's size and a large
// one, in a rectangle away from the origin.
// At 1,26 most designs of four groups span more than a group can; at 1,06 a
// triple block whose pairs are one step apart keeps the gap of 4 teeth only
// from a sum of about 4 / 0,0145 = 276, so those designs are not built
// either (126 are). The sweep counts what was built so that it never passes
// on nothing.
class ChartOfEveryDesign : public ::testing::TestWithParam<SweepCase> {};

TEST_P(ChartOfEveryDesign, StaysInItsRectangleWithoutOverlappingTexts)
{
    const Frame f = GetParam().frame;
    const std::vector<const SynthesisedDesign*> built = builtDesigns(MIRTAL_DATA_DIR, GetParam());
    for (const SynthesisedDesign* each : built) {
        const SynthesisedDesign& design = *each;
        SCOPED_TRACE(design.name);
        const RecordingCanvas canvas = drawn(design.synthesis, f);
        const std::vector<RecordedLine> lines = canvas.lines();
        const std::vector<RecordedText> texts = canvas.texts();
        // The shafts at least, and the shaft numbers with them.
        ASSERT_GE(lines.size(), design.synthesis.groups.size() + 1);
        for (const RecordedLine& l : lines) {
            EXPECT_TRUE(f.holds(l.x1, l.y1 - l.width / 2) && f.holds(l.x1, l.y1 + l.width / 2)) << l.x1 << ", " << l.y1;
            EXPECT_TRUE(f.holds(l.x2, l.y2 - l.width / 2) && f.holds(l.x2, l.y2 + l.width / 2)) << l.x2 << ", " << l.y2;
        }
        for (const CanvasCall& call : canvas.calls())
            if (call.op == CanvasCall::Op::Ellipse) {
                EXPECT_TRUE(f.holds(call.a, call.b) && f.holds(call.c, call.d)) << call;
            }
        EXPECT_TRUE(find(texts, shaftNumeral(1)));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(f.holds(texts[i])) << texts[i];
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(texts[i], texts[j])) << texts[i] << " and " << texts[j];
        }
        EXPECT_EQ(canvas.penColor(), Black);
        EXPECT_EQ(canvas.penWidth(), 1);
        const std::vector<std::string> faults = drawingFaults(canvas);
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
        const auto layout = laidOut(design.synthesis, f);
        ASSERT_TRUE(layout);
        expectRayLabelsOwned(*layout);
        expectEveryNodeAccountedFor(*layout);
        if (GetParam().everyLabel)
            expectEveryRayLabelledOnce(*layout);
    }
    EXPECT_GE(static_cast<int>(built.size()), GetParam().leastBuilt);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, ChartOfEveryDesign,
    ::testing::Values(SweepCase{"At126Window", U"1,26 - универсальные", U"100", {3, 5, 293, 455}, 80},
                      SweepCase{"At126Smallest", U"1,26 - универсальные", U"100", {0, 0, 180, 320}, 80},
                      SweepCase{"At126Large", U"1,26 - универсальные", U"100", {100, 40, 700, 1200}, 80, true},
                      SweepCase{"At126To31Window", U"1,26 - универсальные", U"31,5", {3, 5, 293, 455}, 60},
                      SweepCase{"At106Window", U"1,06 - вспомогательное", U"31,5", {3, 5, 293, 455}, 120},
                      SweepCase{"At106Smallest", U"1,06 - вспомогательное", U"31,5", {0, 0, 180, 320}, 120},
                      SweepCase{"At106Large", U"1,06 - вспомогательное", U"31,5", {100, 40, 700, 1200}, 120, true}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// At a generous size the worked example shows every label the chart has.
class WorkedExampleChart : public ::testing::Test {
protected:
    WorkedExampleChart() : canvas(drawn(workedExample().synthesis, frame)), texts(canvas.texts()) {}

    const Synthesis& s = workedExample().synthesis;
    const Frame frame{20, 10, 600, 1000};
    RecordingCanvas canvas;
    std::vector<RecordedText> texts;
};

TEST_F(WorkedExampleChart, NamesTheMotorThenTheShaftsTopDownAndTheLastTheSpindle)
{
    int above = frame.top;
    for (const Text numeral : {U"ЭД", U"I", U"II", U"III", U"IV", U"V"}) {
        const RecordedText* t = find(texts, numeral);
        ASSERT_TRUE(t) << toUtf8(numeral);
        EXPECT_GT(t->y, above) << toUtf8(numeral);
        above = t->y;
    }
    EXPECT_FALSE(find(texts, U"VI"));
    EXPECT_FALSE(find(texts, U"0"));
    const RecordedText* spindle = find(texts, U"шпиндель");
    ASSERT_TRUE(spindle);
    EXPECT_LT(spindle->bottom(), find(texts, U"V")->y);
    EXPECT_GT(spindle->y, find(texts, U"IV")->bottom());
}

TEST_F(WorkedExampleChart, LabelsEverySpeedLineBelowTheLastShaftLeftToRight)
{
    const std::vector<RecordedLine> lines = canvas.lines();
    std::set<int> speedLines;
    int lastShaft = 0;
    for (const RecordedLine& l : lines) {
        if (l.color == SpeedLineColor && l.x1 == l.x2)
            speedLines.insert(l.x1);
        if (l.color == Black && l.y1 == l.y2)
            lastShaft = std::max(lastShaft, l.y1 + l.width / 2);
    }
    ASSERT_EQ(speedLines.size(), 12u);
    auto line = speedLines.begin();
    // The R10 series from the requested 100.
    for (const Text target : {U"100", U"125", U"160", U"200", U"250", U"315", U"400", U"500", U"630", U"800", U"1000",
                              U"1250"}) {
        const RecordedText* t = find(texts, target);
        ASSERT_TRUE(t) << toUtf8(target);
        EXPECT_GT(t->y, lastShaft) << toUtf8(target);
        EXPECT_LE(std::abs(t->x + t->w / 2 - *line), 1) << toUtf8(target);  // centred under its line
        ++line;
    }
    EXPECT_TRUE(find(texts, SpeedUnitText));
}

TEST_F(WorkedExampleChart, WritesTheInputSpeedAboveTheFirstShaft)
{
    const RecordedText* input = find(texts, U"1450");
    const RecordedText* first = find(texts, U"ЭД");
    ASSERT_TRUE(input && first);
    EXPECT_LT(input->bottom(), first->y + first->h / 2);
}

// Each pair's z1/z2 once, between the two shafts its group joins.
TEST_F(WorkedExampleChart, LabelsEachPairBetweenTheShaftsItJoins)
{
    const auto mid = [&](const Text& numeral) { return find(texts, numeral)->y + find(texts, numeral)->h / 2; };
    const auto expectBetween = [&](int z1, int z2, int shaft) {
        const Text label = toothPairText(z1, z2);
        const auto count = std::count_if(texts.begin(), texts.end(), [&](const RecordedText& t) { return t.text == label; });
        // 18/72 is a pair of two groups: once in each.
        const auto sameTeeth = [&](const SynthesisPair& p) { return p.z1 == z1 && p.z2 == z2; };
        long expected = 0;
        for (const SynthesisGroup& g : s.groups)
            expected += std::count_if(g.pairs.begin(), g.pairs.end(), sameTeeth);
        EXPECT_EQ(count, expected) << toUtf8(label);
        const bool found = std::any_of(texts.begin(), texts.end(), [&](const RecordedText& t) {
            return t.text == label && t.y > mid(shaftNumeral(shaft)) && t.bottom() < mid(shaftNumeral(shaft + 1));
        });
        EXPECT_TRUE(found) << toUtf8(label) << " between " << shaft << " and " << shaft + 1;
    };
    ASSERT_TRUE(s.constantPair);
    const Text constant = toothPairText(s.constantPair->z1, s.constantPair->z2);
    const RecordedText* c = find(texts, constant);
    ASSERT_TRUE(c);
    EXPECT_GT(c->y, mid(U"I"));
    EXPECT_LT(c->bottom(), mid(U"II"));
    for (std::size_t g = 0; g < s.groups.size(); ++g)
        for (const SynthesisPair& pair : s.groups[g].pairs)
            expectBetween(pair.z1, pair.z2, static_cast<int>(g) + 2);
}

// The rays run from the input through every shaft to the speed
// lines: twelve of them end on the last shaft, one on each line.
TEST_F(WorkedExampleChart, RaysEndOnTheLastShaftOnEverySpeedLine)
{
    const std::vector<RecordedLine> lines = canvas.lines();
    std::set<int> speedLines, ends;
    int lastY = 0;
    for (const RecordedLine& l : lines)
        if (l.color == SpeedLineColor)
            speedLines.insert(l.x1), lastY = std::max(lastY, l.y2);
    int rays = 0;
    for (const RecordedLine& l : lines)
        if (l.color == Black && l.y1 != l.y2) {
            ++rays;
            if (l.y2 == lastY)
                ends.insert(l.x2);
        }
    EXPECT_EQ(rays, 1 + 1 + 3 + 3 * 2 + 6 * 2);
    EXPECT_EQ(ends, speedLines);
}

// Shaft II turns at 1450 · 54/53 ≈ 1477, which the ray diagram puts 12 steps
// above the first target: R40 index 80 + 12 · 4 = 128, 10^3,2 ≈ 1585, the
// series' 1600. Shaft IV reaches 13 steps, one beyond the spindle's 1250:
// index 132, 10^3,3 ≈ 1995, written 2000, on a lighter line.
TEST_F(WorkedExampleChart, WritesEveryNodesSpeedBesideItsDot)
{
    const auto layout = laidOut(s, frame);
    ASSERT_TRUE(layout);
    expectEveryNodeAccountedFor(*layout);
    for (const ChartNode& node : layout->nodes)
        EXPECT_NE(node.shown, NodeSpeed::NoRoom) << toUtf8(node.speed) << " on shaft " << node.shaft;
    const auto node = [&](std::size_t shaft, const Text& speed) {
        return std::find_if(layout->nodes.begin(), layout->nodes.end(),
                            [&](const ChartNode& n) { return n.shaft == shaft && n.speed == speed; });
    };
    EXPECT_NE(node(0, U"1450"), layout->nodes.end());
    EXPECT_NE(node(1, U"1450"), layout->nodes.end());  // coupled
    EXPECT_NE(node(2, U"1600"), layout->nodes.end());
    const auto beyond = node(4, U"2000");
    ASSERT_NE(beyond, layout->nodes.end());
    const auto line = std::find_if(layout->speedLines.begin(), layout->speedLines.end(),
                                   [&](const ChartSpeedLine& l) { return l.x == beyond->x; });
    ASSERT_NE(line, layout->speedLines.end());
    EXPECT_EQ(line->position, 13);
    EXPECT_FALSE(line->target);
    const std::vector<RecordedLine> lines = canvas.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const RecordedLine& l) {
        return l.x1 == beyond->x && l.x2 == beyond->x && l.color == OtherSpeedLineColor;
    }));
}

TEST(SynthesisChart, DrawsNothingForASynthesisThatBuiltNothing)
{
    Synthesis failed;
    failed.message = U"Синтез невозможен";
    const RecordingCanvas canvas = drawn(failed, {0, 0, 293, 455});
    EXPECT_TRUE(canvas.texts().empty());
    EXPECT_TRUE(canvas.lines().empty());
}

// Too small for the lines it draws nothing; a little larger it drops texts
// rather than let them leave the rectangle or overlap.
TEST(SynthesisChart, ASmallRectangleGetsFewerTextsNeverTextsOutside)
{
    for (const Frame f : {Frame{0, 0, 10, 10}, Frame{5, 5, 60, 80}, Frame{0, 0, 90, 600}, Frame{0, 0, 600, 90}}) {
        const RecordingCanvas canvas = drawn(workedExample().synthesis, f);
        const std::vector<RecordedText> texts = canvas.texts();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(f.holds(texts[i])) << texts[i];
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(texts[i], texts[j])) << texts[i] << " and " << texts[j];
        }
        for (const RecordedLine& l : canvas.lines())
            EXPECT_TRUE(f.holds(l.x1, l.y1) && f.holds(l.x2, l.y2));
    }
    EXPECT_TRUE(drawn(workedExample().synthesis, {0, 0, 10, 10}).lines().empty());
}

}  // namespace
}  // namespace mirtal
