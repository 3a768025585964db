// The scheme's housing, bearings, spindle and length, on what reaches the
// canvas: for every catalogue design at the window's size and a large one,
// and for the worked example sized.

#include "calc/boxsizing.h"
#include "calc/synthesistext.h"
#include "diagrams/kinematicscheme.h"
#include "support/cataloguedesigns.h"
#include "support/drawingchecks.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace mirtal {
namespace {

bool inside(const TextBox& outer, int x1, int y1, int x2, int y2)
{
    return outer.x < x1 && x2 < outer.right() && outer.y < y1 && y2 < outer.bottom();
}

// Two strokes along the shaft a bearing's half-height either side of it,
// centred on the bearing, were drawn.
bool strokesDrawn(const RecordingCanvas& canvas, int x, int y, int b)
{
    int found = 0;
    for (const RecordedLine& line : canvas.lines())
        for (const int side : {-b, b})
            found += line.y1 == y + side && line.y2 == y + side && std::min(line.x1, line.x2) == x - b &&
                     std::max(line.x1, line.x2) == x + b;
    return found >= 2;
}

void expectHoused(const KinematicSchemeLayout& l, const RecordingCanvas& canvas)
{
    ASSERT_EQ(l.bearings.size(), 2 * l.shafts.size());
    for (std::size_t r = 0; r < l.shafts.size(); ++r) {
        const SchemeShaft& s = l.shafts[r];
        SCOPED_TRACE(toUtf8(shaftNumeral(s.number)));
        const SchemeBearing &left = l.bearings[2 * r], &right = l.bearings[2 * r + 1];
        EXPECT_EQ(left.shaft, r);
        EXPECT_EQ(right.shaft, r);
        EXPECT_EQ(left.x - l.bearing, s.x1);  // flush with the shaft's ends
        EXPECT_EQ(right.x + l.bearing, s.x2);
        EXPECT_TRUE(strokesDrawn(canvas, left.x, s.y, l.bearing));
        EXPECT_TRUE(strokesDrawn(canvas, right.x, s.y, l.bearing));
        EXPECT_TRUE(inside(l.housing, s.x1, s.y - l.bearing, s.x2, s.y + l.bearing));
    }
    for (const SchemeGear& g : l.gears)
        EXPECT_TRUE(inside(l.housing, g.x1, g.top, g.x2, g.bottom)) << g.teeth;
    // The motor, its belt and the spindle's end outside.
    ASSERT_TRUE(l.drive);
    EXPECT_LT(l.drive->motor.right(), l.housing.x);
    for (const TextBox& p : l.drive->pulleys)
        EXPECT_LT(p.right(), l.housing.x);
    ASSERT_TRUE(l.spindle);
    EXPECT_EQ(l.spindle->y, l.shafts.back().y);
    EXPECT_EQ(l.spindle->x1, l.shafts.back().x2);
    EXPECT_GT(l.spindle->x2, l.housing.right());
    // The housing is drawn: its top edge is a line across its whole length.
    const std::vector<RecordedLine> lines = canvas.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const RecordedLine& line) {
        return line.y1 == l.housing.y && line.y2 == l.housing.y && std::abs(line.x2 - line.x1) == l.housing.w;
    }));
    const std::vector<RecordedText> texts = canvas.texts();
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(texts[i], texts[j])) << texts[i] << " and " << texts[j];
}

class HousingOfEveryDesign : public ::testing::TestWithParam<SweepCase> {};

TEST_P(HousingOfEveryDesign, EnclosesEveryGearWithABearingAtBothEndsOfEveryShaft)
{
    const Frame f = GetParam().frame;
    for (const SynthesisedDesign* design : builtDesigns(MIRTAL_DATA_DIR, GetParam())) {
        SCOPED_TRACE(design->name);
        RecordingCanvas measuring, canvas;
        const auto l = layOutKinematicScheme(measuring, static_cast<Int16>(f.left), static_cast<Int16>(f.top),
                                             static_cast<Int16>(f.height), static_cast<Int16>(f.width), design->synthesis);
        ASSERT_TRUE(l);
        drawKinematicScheme(canvas, static_cast<Int16>(f.left), static_cast<Int16>(f.top), static_cast<Int16>(f.height),
                            static_cast<Int16>(f.width), design->synthesis);
        expectHoused(*l, canvas);
        EXPECT_FALSE(l->length);  // not sized: no length
    }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, HousingOfEveryDesign,
    ::testing::Values(SweepCase{"At126Window", U"1,26 - универсальные", U"100", {3, 5, 293, 455}, 80},
                      SweepCase{"At106Large", U"1,06 - вспомогательное", U"31,5", {100, 40, 700, 1200}, 120}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

struct LengthCase {
    const char* name;
    Frame frame;
    bool written;  // the gears stand 2·b apart, not spread for their texts
    friend void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }
};

class SchemeLength : public ::testing::TestWithParam<LengthCase> {};

// Sized, the box's length is the housing's at the drawing's scale, written
// when the drawing is at scale along the shafts; the spindle named.
TEST_P(SchemeLength, IsTheHousingsLengthAtScale)
{
    const Synthesis& s = workedExample().synthesis;
    const Sizing sizing = sizeSynthesis(s, StrengthSettings{});
    ASSERT_TRUE(sizing.sized());
    const Frame f = GetParam().frame;
    RecordingCanvas measuring, canvas;
    const auto l = layOutKinematicScheme(measuring, 0, 0, static_cast<Int16>(f.height), static_cast<Int16>(f.width), s, &sizing);
    ASSERT_TRUE(l);
    drawKinematicScheme(canvas, 0, 0, static_cast<Int16>(f.height), static_cast<Int16>(f.width), s, &sizing);
    expectHoused(*l, canvas);
    const std::vector<RecordedText> texts = canvas.texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const RecordedText& t) { return t.text == U"шпиндель"; }), 1);
    const auto length = std::find_if(texts.begin(), texts.end(), [](const RecordedText& t) { return t.text.rfind(U"L = ", 0) == 0; });
    ASSERT_EQ(length != texts.end(), GetParam().written);
    if (!GetParam().written)
        return;
    ASSERT_TRUE(l->length);
    EXPECT_EQ(length->text, U"L = " + intToText(*l->length) + U" мм");
    EXPECT_LE(std::fabs(*l->length - l->housing.w / l->scale), 1.0);
    // The axial length holds every group's gears at 2·b apart at least: the
    // worked example's 2 + 3 + 3 + 2 + … pairs at b = 16, 20, 24, 32 mm.
    EXPECT_GT(*l->length, 500);
    const std::vector<std::string> faults = drawingFaults(canvas);
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
}

INSTANTIATE_TEST_SUITE_P(Sizes, SchemeLength,
                         ::testing::Values(LengthCase{"Window", {0, 0, 293, 455}, false},
                                           LengthCase{"Large", {0, 0, 1400, 2400}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirtal
