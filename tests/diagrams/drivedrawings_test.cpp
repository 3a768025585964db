// The drive on both drawings: the motor with its speeds and power, the belt
// with d1/d2, the two-speed motor's electric group, and the speed an
// overlapping structure reaches by two rays; everything inside the
// rectangle and no text over another, at the window's size and a large one.

#include "calc/drivetext.h"
#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "diagrams/kinematicscheme.h"
#include "diagrams/synthesischart.h"
#include "chartchecks.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace mirtal {
namespace {

// The request names speed count, decomposition and order itself. calculate runs first because
// synthesizeRequest takes its result.
Synthesis beltDrive()
{
    const RunRequest request{U"1460", U"31,5", Text(U"18"), Text(U"1,26 - универсальные"), Text(U"3x3x2"),
                             Text(U"1-2-3")};
    SynthesisSettings settings;
    settings.drive.belt = true;
    return synthesizeRequest(request, calculate(request), settings);
}

// Speed count, decomposition and order stay out of the request, since the formula in the settings
// supplies the structure. An empty motor means one speed.
Synthesis ofFormula(const Text& in, const Text& min, const Text& formula, std::optional<MotorSpeeds> motor)
{
    const RunRequest request{in, min, std::nullopt, Text(U"1,26 - универсальные"), std::nullopt, std::nullopt};
    SynthesisSettings settings;
    settings.formula = formula;
    settings.drive.twoSpeed = motor;
    return synthesizeRequest(request, calculate(request), settings);
}

// The motor's speeds must fit the electric group: 2эл(3) sets them three steps apart, and 1,26
// cubed is about 2, as is 2920 / 1460.
Synthesis twoSpeedMotor() { return ofFormula(U"2920", U"100", U"2эл(3)·3(1)·2(6)", MotorSpeeds{1460, 2920}); }
Synthesis overlapping() { return ofFormula(U"1460", U"100", U"3(1)·2(3)·2(5)", std::nullopt); }

// Matches the whole text exactly. The result points into texts, so that vector must outlive it;
// null means not found.
const RecordedText* find(const std::vector<RecordedText>& texts, const Text& text)
{
    const auto it = std::find_if(texts.begin(), texts.end(), [&](const RecordedText& t) { return t.text == text; });
    return it == texts.end() ? nullptr : &*it;
}

// The frame is a rectangle, so a line with both ends inside lies inside. Each text is compared
// with the earlier ones only, which tries every pair once and no text against itself.
void expectInsideAndApart(const RecordingCanvas& canvas, const Frame& f)
{
    for (const RecordedLine& l : canvas.lines())
        EXPECT_TRUE(f.holds(l.x1, l.y1) && f.holds(l.x2, l.y2)) << l.x1 << ", " << l.y1 << " " << l.x2 << ", " << l.y2;
    const std::vector<RecordedText> texts = canvas.texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(f.holds(texts[i])) << texts[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(texts[i], texts[j])) << texts[i] << " and " << texts[j];
    }
}

struct Drawing {
    const char* name;
    // A function and not a finished Synthesis, so the work is done inside the running test and not
    // while tests are registered.
    Synthesis (*synthesis)();
    friend void PrintTo(const Drawing& c, std::ostream* os) { *os << c.name; }
};

class DriveDrawings : public ::testing::TestWithParam<Drawing> {};

// Given as left, top, height, width. Left and top are not 0, so a drawing that ignored them would
// not pass unnoticed at the near edges.
const Frame Window{3, 5, 293, 455}, Large{20, 10, 700, 1200};

TEST_P(DriveDrawings, StayInsideWithoutOverlappingTexts)
{
    const Synthesis s = GetParam().synthesis();
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    for (const Frame& f : {Window, Large}) {
        SCOPED_TRACE(f.width);
        RecordingCanvas chart, scheme;
        drawSynthesisChart(chart, f.left, f.top, f.height, f.width, s);
        drawKinematicScheme(scheme, f.left, f.top, f.height, f.width, s);
        // An empty drawing would satisfy the inside and overlap checks below.
        ASSERT_FALSE(chart.lines().empty());
        ASSERT_FALSE(scheme.lines().empty());
        expectInsideAndApart(chart, f);
        expectInsideAndApart(scheme, f);
        const std::vector<std::string> faults = drawingFaults(chart);
        // The streamed part is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
        // The layout says which label belongs to which ray and how a node's speed was shown, which
        // recorded lines and texts alone do not.
        const auto layout = layOutSynthesisChart(chart, f.left, f.top, f.height, f.width, s);
        ASSERT_TRUE(layout);
        expectRayLabelsOwned(*layout);
        expectEveryNodeAccountedFor(*layout);
        if (&f == &Large) {
            expectEveryRayLabelledOnce(*layout);
            for (const ChartNode& node : layout->nodes)
                EXPECT_NE(node.shown, NodeSpeed::NoRoom) << toUtf8(node.speed) << " on shaft " << node.shaft;
        }
    }
}

// At the large size the motor's texts are all there.
TEST_P(DriveDrawings, WriteTheMotorAndItsDrive)
{
    const Synthesis s = GetParam().synthesis();
    RecordingCanvas chart, scheme;
    drawSynthesisChart(chart, Large.left, Large.top, Large.height, Large.width, s);
    const auto layout = layOutKinematicScheme(scheme, Large.left, Large.top, Large.height, Large.width, s);
    ASSERT_TRUE(layout);
    const std::vector<RecordedText> texts = chart.texts();
    // Empty for a one-speed motor, so the same expected strings serve all three designs.
    const Text electric = s.twoSpeed ? Text(U", 2эл(3)") : Text();
    EXPECT_TRUE(find(texts, U"7,5 кВт" + electric));
    // Each of the motor's speeds above its own dot.
    EXPECT_TRUE(find(texts, inputSpeedText(s.inputSpeed)));
    if (s.twoSpeed) {
        EXPECT_TRUE(find(texts, inputSpeedText(s.twoSpeed->low)));
    }
    EXPECT_TRUE(find(texts, U"ЭД"));
    auto inScheme = [&](const Text& text) {
        return std::any_of(layout->texts.begin(), layout->texts.end(), [&](const SchemeText& t) { return t.text == text; });
    };
    EXPECT_TRUE(inScheme(U"ЭД"));
    EXPECT_TRUE(inScheme(U"7,5 кВт"));
    // The scheme puts both speeds into one text, low before high, where the chart has a text for
    // each.
    EXPECT_TRUE(inScheme((s.twoSpeed ? Text(U"1460/2920") : inputSpeedText(s.inputSpeed)) + U" об/мин" + electric));
    ASSERT_TRUE(layout->drive);
    if (s.belt) {
        const Text pulleys = pulleysText(*s.belt);
        EXPECT_TRUE(find(texts, pulleys));
        EXPECT_TRUE(inScheme(pulleys));
        // The pulleys in proportion to d1 and d2.
        ASSERT_EQ(layout->drive->pulleys.size(), 2u);
        // The cast keeps the quotient fractional, and 0.05 allows for heights rounded to drawing
        // units.
        const double drawn = static_cast<double>(layout->drive->pulleys[0].h) / layout->drive->pulleys[1].h;
        EXPECT_NEAR(drawn, static_cast<double>(s.belt->d1) / s.belt->d2, 0.05);
    } else {
        EXPECT_TRUE(layout->drive->pulleys.empty());
        // Without a belt there is a coupling instead. Large begins at 20, so one placed inside it
        // has x above 0.
        EXPECT_GT(layout->drive->couplingX, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Drives, DriveDrawings,
                         ::testing::Values(Drawing{"Belt", beltDrive}, Drawing{"TwoSpeedMotor", twoSpeedMotor},
                                           Drawing{"Overlapping", overlapping}),
                         [](const auto& info) { return std::string(info.param.name); });

// 3(1)·2(3)·2(5): twelve rays end on the last shaft, two of them at n6.
TEST(DriveDrawings, TwoRaysMeetTheCoincidentSpeed)
{
    const Synthesis s = overlapping();
    RecordingCanvas chart;
    drawSynthesisChart(chart, Large.left, Large.top, Large.height, Large.width, s);
    const std::vector<RecordedLine> lines = chart.lines();
    // Speed lines are recognised by colour. The set sorts them and merges repeats, so index m
    // stands for n(m + 1), and their lowest end gives the last shaft.
    std::set<int> lineXs;
    int lastY = 0;
    for (const RecordedLine& l : lines)
        if (l.color == SpeedLineColor)
            lineXs.insert(l.x1), lastY = std::max(lastY, l.y2);
    const std::vector<int> speedLines(lineXs.begin(), lineXs.end());
    // 3(1)·2(3) reaches places 0 to 5 and 2(5) repeats them at 5 to 10: eleven places, with 5
    // shared.
    ASSERT_EQ(speedLines.size(), 11u);
    std::map<int, int> ends;  // rays from the shaft above, by their end
    // A ray is a thin black line coming down on the last shaft from more than 10 above it; shorter
    // strokes ending there are left out.
    for (const RecordedLine& l : lines)
        if (l.color == Black && l.y2 == lastY && l.y1 < lastY && l.width == 1 && l.y1 < lastY - 10)
            ++ends[l.x2];
    int total = 0;
    for (const auto& [x, count] : ends)
        total += count;
    // 2 at the shared place and 1 at each of the other ten make 12, so no ray ends off a speed
    // line.
    EXPECT_EQ(total, 12);
    // A line that no ray reaches reads as 0 here and fails the comparison.
    EXPECT_EQ(ends[speedLines[5]], 2);
    for (std::size_t m = 0; m < speedLines.size(); ++m) {
        if (m != 5) {
            EXPECT_EQ(ends[speedLines[m]], 1) << "n" << m + 1;
        }
    }
}

}  // namespace
}  // namespace mirtal
