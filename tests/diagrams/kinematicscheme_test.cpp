#include "diagrams/kinematicscheme.h"
#include "calc/boxsizing.h"
#include "calc/synthesistext.h"
#include "support/cataloguedesigns.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <cmath>
#include <map>
#include <set>

namespace mirtal {
namespace {

std::optional<KinematicSchemeLayout> laidOut(const Synthesis& synthesis, const Frame& f)
{
    RecordingCanvas canvas;
    return layOutKinematicScheme(canvas, static_cast<Int16>(f.left), static_cast<Int16>(f.top),
                                 static_cast<Int16>(f.height), static_cast<Int16>(f.width), synthesis);
}

RecordingCanvas drawn(const Synthesis& synthesis, const Frame& f)
{
    RecordingCanvas canvas;
    drawKinematicScheme(canvas, static_cast<Int16>(f.left), static_cast<Int16>(f.top), static_cast<Int16>(f.height),
                        static_cast<Int16>(f.width), synthesis);
    return canvas;
}

RecordedText recorded(const SchemeText& t) { return {t.box.x, t.box.y, t.box.w, t.box.h, t.text}; }

// The teeth of every pair in the scheme's order: the constant pair, then the
// groups' pairs slowest first, with the sum of the pair's group.
struct PairTeeth {
    int z1, z2, sum;
};

std::vector<PairTeeth> pairsOf(const Synthesis& s)
{
    std::vector<PairTeeth> pairs;
    if (s.constantPair)
        pairs.push_back({s.constantPair->z1, s.constantPair->z2, s.constantPair->z1 + s.constantPair->z2});
    for (const SynthesisGroup& g : s.groups)
        for (const SynthesisPair& p : g.pairs)
            pairs.push_back({p.z1, p.z2, g.sum});
    return pairs;
}

bool meshes(const KinematicSchemeLayout& l, std::size_t pair)
{
    const SchemeGear &a = l.gears[l.pairs[pair].driving], &b = l.gears[l.pairs[pair].driven];
    return a.x1 < b.x2 && b.x1 < a.x2;
}

// A block of two or three driving gears, drawn in its first position: its
// first pair in mesh, the others over gaps; its mates spread over at least
// 4 face widths for a double, 7 for a triple. A pair in no block meshes
// face to face.
void expectOnePairOfEachBlockMeshes(const KinematicSchemeLayout& l)
{
    std::vector<bool> inBlock(l.pairs.size(), false);
    for (const SchemeBlock& block : l.blocks) {
        ASSERT_GE(block.pairs.size(), 2u);
        ASSERT_LE(block.pairs.size(), 3u);
        int meshing = 0, from = block.x1, to = block.x2;
        for (const std::size_t p : block.pairs) {
            inBlock[p] = true;
            meshing += meshes(l, p);
            const SchemeGear &a = l.gears[l.pairs[p].driving], &b = l.gears[l.pairs[p].driven];
            EXPECT_TRUE(block.x1 <= a.x1 && a.x2 <= block.x2) << a.teeth;
            from = std::min(from, b.x1), to = std::max(to, b.x2);
        }
        EXPECT_EQ(meshing, 1);
        EXPECT_TRUE(meshes(l, block.pairs.front()));
        const SchemeGear& first = l.gears[l.pairs[block.pairs.front()].driving];
        const int face = first.x2 - first.x1;
        EXPECT_GE(to - from, (block.pairs.size() == 2 ? 4 : 7) * face);
    }
    for (std::size_t p = 0; p < l.pairs.size(); ++p)
        if (!inBlock[p]) {
            const SchemeGear &a = l.gears[l.pairs[p].driving], &b = l.gears[l.pairs[p].driven];
            EXPECT_EQ(a.x1, b.x1);
            EXPECT_EQ(a.x2, b.x2);
        }
}

// Everything a scheme promises, whatever the design and the rectangle: the
// gears at one module, meshing ones touching at their centre distance, none
// overlapping another on its shaft, all of it inside, no text over another.
void expectSound(const Synthesis& s, const KinematicSchemeLayout& l, const Frame& f)
{
    const std::vector<PairTeeth> teeth = pairsOf(s);
    ASSERT_EQ(l.pairs.size(), teeth.size());
    ASSERT_EQ(l.gears.size(), 2 * teeth.size());
    ASSERT_EQ(l.shafts.size(), s.groups.size() + (s.constantPair ? 2 : 1));
    const double k = l.scale;
    for (std::size_t p = 0; p < l.pairs.size(); ++p) {
        const SchemeGear& a = l.gears[l.pairs[p].driving];
        const SchemeGear& b = l.gears[l.pairs[p].driven];
        SCOPED_TRACE(toUtf8(toothPairText(a.teeth, b.teeth)));
        EXPECT_EQ(a.teeth, teeth[p].z1);
        EXPECT_EQ(b.teeth, teeth[p].z2);
        ASSERT_EQ(b.shaft, a.shaft + 1);
        const int ya = l.shafts[a.shaft].y, yb = l.shafts[b.shaft].y;
        for (const SchemeGear* g : {&a, &b}) {
            const int y = l.shafts[g->shaft].y;
            EXPECT_EQ(g->top + g->bottom, 2 * y);  // centred on its shaft
            EXPECT_LE(std::fabs((g->bottom - g->top) / 2.0 - k * g->teeth / 2), 1.0);
            EXPECT_LE(std::fabs(g->x2 - g->x1 - k * SchemeFaceWidth), 1.0);  // one scale along and across
            EXPECT_TRUE(f.holds(g->x1, g->top) && f.holds(g->x2, g->bottom));
            EXPECT_TRUE(l.shafts[g->shaft].x1 < g->x1 && g->x2 < l.shafts[g->shaft].x2);  // on its shaft
        }
        EXPECT_EQ(a.bottom, b.top);  // they touch
        EXPECT_EQ((a.bottom - a.top) / 2 + (b.bottom - b.top) / 2, yb - ya);
        EXPECT_LE(std::fabs(yb - ya - k * teeth[p].sum / 2), 1.0);  // the centre distance at one module
    }
    expectOnePairOfEachBlockMeshes(l);
    std::map<std::size_t, std::vector<const SchemeGear*>> onShaft;
    for (const SchemeGear& g : l.gears)
        onShaft[g.shaft].push_back(&g);
    for (auto& [shaft, gears] : onShaft) {
        std::sort(gears.begin(), gears.end(), [](const SchemeGear* a, const SchemeGear* b) { return a->x1 < b->x1; });
        for (std::size_t i = 1; i < gears.size(); ++i)
            EXPECT_LT(gears[i - 1]->x2, gears[i]->x1) << "shaft " << shaft;
    }
    for (const SchemeShaft& shaft : l.shafts)
        EXPECT_TRUE(f.holds(shaft.x1, shaft.y - l.bearing) && f.holds(shaft.x2, shaft.y + l.bearing));
    for (std::size_t i = 0; i < l.texts.size(); ++i) {
        const RecordedText t = recorded(l.texts[i]);
        EXPECT_TRUE(f.holds(t)) << t;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(t, recorded(l.texts[j]))) << t << " and " << recorded(l.texts[j]);
        // Nor over a gear or a shift arrow.
        for (const SchemeGear& g : l.gears)
            EXPECT_FALSE(overlap(t, {g.x1, g.top, g.x2 - g.x1, g.bottom - g.top, {}})) << t << " and " << g.teeth;
        for (const SchemeArrow& a : l.arrows)
            EXPECT_FALSE(overlap(t, {a.x1, a.y - a.head, a.x2 - a.x1, 2 * a.head, {}})) << t << " and an arrow";
    }
}

// At 1,06 a triple block of pairs one step apart keeps the gap of 4 teeth
// only from a sum of about 276, so fewer designs are built there (126).
class SchemeOfEveryDesign : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SchemeOfEveryDesign, KeepsTheGeometryOfItsGearsInsideItsRectangle)
{
    const Frame f = GetParam().frame;
    const std::vector<const SynthesisedDesign*> built = builtDesigns(MIRTAL_DATA_DIR, GetParam());
    for (const SynthesisedDesign* each : built) {
        const SynthesisedDesign& design = *each;
        SCOPED_TRACE(design.name);
        const auto layout = laidOut(design.synthesis, f);
        ASSERT_TRUE(layout);
        expectSound(design.synthesis, *layout, f);
        // What is drawn is the layout, and stays inside too.
        const RecordingCanvas canvas = drawn(design.synthesis, f);
        for (const RecordedLine& l : canvas.lines())
            EXPECT_TRUE(f.holds(l.x1, l.y1) && f.holds(l.x2, l.y2));
        const std::vector<RecordedText> texts = canvas.texts();
        ASSERT_EQ(texts.size(), layout->texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].text, layout->texts[i].text);
    }
    EXPECT_GE(static_cast<int>(built.size()), GetParam().leastBuilt);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, SchemeOfEveryDesign,
    ::testing::Values(SweepCase{"At126Window", U"1,26 - универсальные", U"100", {3, 5, 293, 455}, 80},
                      SweepCase{"At126Large", U"1,26 - универсальные", U"100", {100, 40, 700, 1200}, 80},
                      SweepCase{"At126To31Window", U"1,26 - универсальные", U"31,5", {3, 5, 293, 455}, 60},
                      SweepCase{"At106Window", U"1,06 - вспомогательное", U"31,5", {3, 5, 293, 455}, 120}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// However the rectangle is shaped, the scheme is scaled into it.
TEST(KinematicScheme, FitsRectanglesOfAnyShape)
{
    const Synthesis& s = workedExample().synthesis;
    for (const Frame f : {Frame{0, 0, 600, 120}, Frame{7, 9, 120, 900}, Frame{0, 0, 3000, 3000}, Frame{50, 60, 200, 200}}) {
        SCOPED_TRACE(testing::Message() << f.width << "x" << f.height);
        const auto layout = laidOut(s, f);
        ASSERT_TRUE(layout);
        expectSound(s, *layout, f);
    }
    // Larger rectangles, larger gears.
    EXPECT_LT(laidOut(s, {0, 0, 293, 455})->scale, laidOut(s, {0, 0, 586, 910})->scale);
}

TEST(KinematicScheme, NumbersTheShaftsAsTheChartAndWritesEveryGearsTeeth)
{
    const Synthesis& s = workedExample().synthesis;
    const auto layout = laidOut(s, {0, 0, 700, 1200});
    ASSERT_TRUE(layout);
    const auto has = [&](const Text& text) {
        return std::count_if(layout->texts.begin(), layout->texts.end(),
                             [&](const SchemeText& t) { return t.text == text; });
    };
    std::vector<int> numbers;
    for (const SchemeShaft& shaft : layout->shafts)
        numbers.push_back(shaft.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
    for (const Text numeral : {U"I", U"II", U"III", U"IV", U"V"})
        EXPECT_EQ(has(numeral), 1) << toUtf8(numeral);
    EXPECT_EQ(has(U"ЭД"), 1);  // the motor
    EXPECT_EQ(has(U"0"), 0);
    // Every gear's z beside it, along the shaft over its face.
    for (const SchemeGear& g : layout->gears) {
        const bool beside = std::any_of(layout->texts.begin(), layout->texts.end(), [&](const SchemeText& t) {
            return t.text == intToText(g.teeth) && t.box.x < g.x2 && t.box.right() > g.x1 &&
                   (t.box.bottom() <= g.top || t.box.y >= g.bottom) &&
                   std::min(std::abs(t.box.bottom() - g.top), std::abs(t.box.y - g.bottom)) <= t.box.h;
        });
        EXPECT_TRUE(beside) << g.teeth;
    }
}

// Each group of more than one pair slides as one block along its driving
// shaft, over all of its driving gears; the constant pair does not.
TEST(KinematicScheme, SlidesEachGroupsDrivingGearsAsOneBlock)
{
    const Synthesis& s = workedExample().synthesis;
    const auto layout = laidOut(s, {0, 0, 293, 455});
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->blocks.size(), s.groups.size());
    for (std::size_t g = 0; g < s.groups.size(); ++g) {
        const SchemeBlock& block = layout->blocks[g];
        EXPECT_EQ(block.shaft, g + 1);  // shaft 0 is the constant pair's
        int covered = 0;
        for (const SchemePair& pair : layout->pairs) {
            const SchemeGear& gear = layout->gears[pair.driving];
            if (gear.shaft == block.shaft) {
                ++covered;
                EXPECT_TRUE(block.x1 <= gear.x1 && gear.x2 <= block.x2) << gear.teeth;
            }
        }
        EXPECT_EQ(covered, static_cast<int>(s.groups[g].pairs.size()));
    }
}

// Sized at the default settings, each group stands at its own module: the
// shafts a group joins a apart at the drawing's scale, every gear's radius
// m·z/2, its face the group's width b; one module when not sized.
TEST(KinematicScheme, DrawsEveryGroupAtItsOwnModuleWhenSized)
{
    const Synthesis& s = workedExample().synthesis;
    const Sizing sizing = sizeSynthesis(s, StrengthSettings{});
    ASSERT_TRUE(sizing.sized()) << toUtf8(*sizing.message);
    RecordingCanvas canvas;
    const auto l = layOutKinematicScheme(canvas, 0, 0, 700, 1200, s, &sizing);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->sized);
    EXPECT_FALSE(laidOut(s, {0, 0, 700, 1200})->sized);
    ASSERT_EQ(sizing.groups.size(), l->shafts.size() - 1);
    std::set<long double> modules;
    for (std::size_t g = 0; g < sizing.groups.size(); ++g) {
        const SizedGroup& group = sizing.groups[g];
        modules.insert(group.module);
        // a = m·S/2, worked from the group's own numbers.
        EXPECT_NEAR(static_cast<double>(group.centreDistance), static_cast<double>(group.module) * group.sum / 2, 1e-9);
        EXPECT_LE(std::fabs(l->shafts[g + 1].y - l->shafts[g].y - l->scale * static_cast<double>(group.centreDistance)), 1.0)
            << toUtf8(group.shafts);
        for (const SchemeGear& gear : l->gears)
            if (gear.shaft == g && std::any_of(l->pairs.begin(), l->pairs.end(), [&](const SchemePair& p) {
                    return &l->gears[p.driving] == &gear;
                })) {
                EXPECT_LE(std::fabs((gear.bottom - gear.top) / 2.0 - l->scale * static_cast<double>(group.module) * gear.teeth / 2), 1.0);
                EXPECT_LE(std::fabs(gear.x2 - gear.x1 - l->scale * group.width), 1.0);
            }
    }
    EXPECT_GT(modules.size(), 1u);  // the slow groups carry more torque
    expectOnePairOfEachBlockMeshes(*l);
    // m, a and b of each group written, or that all stand at one module.
    const auto written = [](const KinematicSchemeLayout& layout, const Text& start) {
        return std::count_if(layout.texts.begin(), layout.texts.end(),
                             [&](const SchemeText& t) { return t.text.rfind(start, 0) == 0; });
    };
    for (const SizedGroup& group : sizing.groups)
        EXPECT_EQ(written(*l, group.shafts + U": m = "), 1) << toUtf8(group.shafts);
    EXPECT_EQ(written(*laidOut(s, {0, 0, 700, 1200}), U"Все группы в одном модуле"), 1);
}

TEST(KinematicScheme, DrawsNothingForASynthesisThatBuiltNothingOrARectangleTooSmall)
{
    Synthesis failed;
    failed.message = U"Синтез невозможен";
    EXPECT_FALSE(laidOut(failed, {0, 0, 293, 455}));
    EXPECT_TRUE(drawn(failed, {0, 0, 293, 455}).lines().empty());
    EXPECT_FALSE(laidOut(workedExample().synthesis, {0, 0, 8, 8}));
    EXPECT_TRUE(drawn(workedExample().synthesis, {0, 0, 8, 8}).lines().empty());
}

}  // namespace
}  // namespace mirtal
