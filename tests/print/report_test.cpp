/*
 * Checks where the calculation's report puts its texts and lines, by comparing recorded canvas
 * calls with coordinates worked out by hand. The fixture holds the inputs, a design and two
 * tables; draw() prints them on one canvas, and the helpers then search its calls, so a test has
 * to draw before it looks. The parts stand one below the other, each starting from the end of the
 * one before: a changed height near the top moves the expected numbers of the later tests too.
 * Apart from the drawing, a parameterised test checks how the inputs' numbers are written in each
 * language.
 */
#include "print/report.h"
#include "platform/memorycontrols.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mirtal {
namespace {

// The recording canvas at 300 units per inch: 10 points are 41 units high and
// 20 wide a character, 11 points 45 and 22, 12 points 50 and 25.
class Report : public ::testing::Test {
protected:
    Report() : canvas(300)
    {
        // The first numbers, 3, 2 and 2, multiply to the 12 speeds and agree with the 3x2x2 of the
        // inputs.
        design.groups = {{3, 1, 5}, {2, 6, 4}, {2, 3, 3}};
        design.speedCount = 12;
        design.totalSteps = 12;
        // Column first, then row, both from 0: (5, 1) is the last column of the second row.
        speeds.setCell(0, 0, U"n1=90,6");
        speeds.setCell(5, 1, U"n12=1,15E3");
        teeth.setCell(0, 0, U"Валы");
        teeth.setCell(5, 0, U"Сумма Z");
        teeth.setCell(0, 1, U"1-2");
    }

    void draw(int PW = 2400, int PH = 3300) { drawReport(canvas, PW, PH, U"Автор", inputs, speeds, teeth, design); }

    // True only for this very text at this very position; a shift by one unit fails.
    bool wrote(int x, int y, const Text& text) const
    {
        const auto& calls = canvas.calls();
        return std::find(calls.begin(), calls.end(), CanvasCall::textOut(x, y, text)) != calls.end();
    }

    // The x of every text written on the line at y.
    std::vector<int> textsAt(int y) const
    {
        std::vector<int> xs;
        for (const CanvasCall& call : canvas.calls())
            if (call.op == CanvasCall::Op::TextOut && call.b == y)
                xs.push_back(call.a);
        return xs;
    }

    // The horizontal rules: every moveTo/lineTo pair at one y.
    std::vector<std::pair<int, int>> rulesFrom(int x) const
    {
        // Each pair is the y of a rule and the x where it ends. Only a moveTo followed directly by
        // a lineTo counts.
        std::vector<std::pair<int, int>> rules;
        const auto& calls = canvas.calls();
        // Written as i + 1 < size because size is unsigned: size - 1 would wrap round on an empty
        // list.
        for (std::size_t i = 0; i + 1 < calls.size(); ++i)
            if (calls[i].op == CanvasCall::Op::MoveTo && calls[i + 1].op == CanvasCall::Op::LineTo &&
                calls[i].a == x && calls[i].b == calls[i + 1].b)
                rules.emplace_back(calls[i].b, calls[i + 1].a);
        return rules;
    }

    RecordingCanvas canvas;
    Design design;
    RunInputs inputs{U"1450", U"100", U"12", U"1,26 - универсальные", U"3x2x2", U"1-3-2"};
    MemoryTable speeds{6, 4};
    MemoryTable teeth{6, 9};
};

TEST_F(Report, HeaderLineCreditsTheAuthorAndEndsTheTitleTenUnitsFromTheEdge)
{
    draw();
    EXPECT_EQ(canvas.calls()[0], CanvasCall::fontSize(10));
    EXPECT_TRUE(wrote(40, 10, U"Автор"));
    // Seven characters at 20 units are 140, so the title starts at 2400 - 140 - 10 = 2250 and ends
    // at 2390.
    EXPECT_TRUE(wrote(2400 - 7 * 20 - 10, 10, U"Мирталь"));
    // The heading starts 10 units below the credit's 41-unit line.
    EXPECT_TRUE(wrote(40, 61, U"Исходные данные:"));
}

// The box each text covers, as the canvas measures it in the font it is written in.
class TextBoxes : public RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;

    struct Box {
        int left, top, right, bottom;
        Text text;
    };

    void textOut(int x, int y, const Text& text) override
    {
        // Measured here and not after the drawing, because the canvas measures in the font set at
        // the moment and the report changes fonts as it goes.
        boxes.push_back({x, y, x + textWidth(text), y + textHeight(text), text});
        RecordingCanvas::textOut(x, y, text);
    }

    std::vector<Box> boxes;
};

TEST_F(Report, NoTwoTextsPrintOverEachOtherAtAnyResolution)
{
    // An A4 page's printable area at each resolution, the worked example's texts.
    for (const int unitsPerInch : {96, 300, 600}) {
        SCOPED_TRACE(unitsPerInch);
        TextBoxes page(unitsPerInch);
        // Multiplied before dividing, as 96 / 300 is 0 in integers: at 96 units per inch the width
        // is 2396 * 96 / 300 = 766.
        drawReport(page, 2396 * unitsPerInch / 300, 3425 * unitsPerInch / 300, U"Разработчики программы «Мирталь»",
                   inputs, speeds, teeth, design);
        // Keeps the comparison below from passing on a page with hardly a text on it.
        ASSERT_GT(page.boxes.size(), 20u);
        for (std::size_t i = 0; i < page.boxes.size(); ++i)
            for (std::size_t j = i + 1; j < page.boxes.size(); ++j) {
                const auto &a = page.boxes[i], &b = page.boxes[j];
                // Boxes that only touch are apart: a right edge at 100 and a left edge at 100 do
                // not overlap.
                const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
                EXPECT_TRUE(apart) << toUtf8(a.text) << " and " << toUtf8(b.text);
            }
    }
}

TEST_F(Report, InputLinesStandOneTwelvePointLineApartWithValuesPastTheLongestLabel)
{
    draw();
    // th = 50 below the heading at 61, plus 10; wl = 38 characters at 25 = 950; values at 1030.
    const Text labels[] = {U"Входная частота вращения:",           U"Минимальная выходная частота вращения:",
                           U"Число скоростей:",                    U"Показатель геометрической прогрессии:",
                           U"Разложение числа скоростей:",         U"Структурный вариант:"};
    const Text values[] = {U"1450", U"100", U"12", U"1,26 - универсальные", U"3x2x2", U"1-3-2"};
    for (int line = 0; line < 6; ++line) {
        // The first line is at 61 + 50 + 10 = 121 and the sixth at 371; the lines end at 421,
        // where the diagrams begin.
        EXPECT_TRUE(wrote(40, 121 + 50 * line, labels[line])) << line;
        EXPECT_TRUE(wrote(1030, 121 + 50 * line, values[line])) << line;
    }
}

TEST_F(Report, DiagramsAreCentredTwoThirdsWideAndAFifthHigh)
{
    draw();
    // H 660, W 1600, L 400; the grid from y 421, the chart 670 below it.
    const auto& calls = canvas.calls();
    // W is 2/3 of 2400 and L half of what remains, (2400 - 1600) / 2 = 400. The line runs 10 units
    // inside that box, from 410 to 400 + 1600 - 10 = 1990. The chart's line is 670 lower, the 660
    // of H and a gap of 10: 451 + 670 = 1121.
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), CanvasCall::moveTo(410, 451)) != calls.end());
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), CanvasCall::lineTo(1990, 451)) != calls.end());
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), CanvasCall::moveTo(410, 1121)) != calls.end());
}

TEST_F(Report, SpeedsTableHasItsColumnEdgesAndTextPositions)
{
    draw();
    // Heading at y 1761 (421 + 2 × 670), table from 1761 + 45 + 10 = 1816; rows h + 8 = 53 apart.
    EXPECT_TRUE(wrote(40, 1761, U"Частоты вращения передач:"));
    // A text stands 5 right of its column's edge and 4 below the rule over its row: 40 + 5 and
    // 1816 + 4.
    EXPECT_TRUE(wrote(45, 1820, U"n1=90,6"));
    EXPECT_TRUE(wrote(1975, 1820 + 53, U"n12=1,15E3"));
    const auto rules = rulesFrom(40);
    const std::pair<int, int> first{1816, 2356};
    ASSERT_NE(std::find(rules.begin(), rules.end(), first), rules.end());
    // Four rows need five rules, the last at 1816 + 212 = 2028.
    for (int k = 0; k <= 4; ++k)
        EXPECT_NE(std::find(rules.begin(), rules.end(), std::pair<int, int>{1816 + 53 * k, 2356}), rules.end()) << k;
    // Six equal columns of (2356 - 40) / 6 = 386 units.
    for (const int x : {40, 426, 812, 1198, 1584, 1970, 2356})
        EXPECT_TRUE(std::find(canvas.calls().begin(), canvas.calls().end(), CanvasCall::lineTo(x, 1816 + 4 * 53)) !=
                    canvas.calls().end())
            << x;
}

TEST_F(Report, ToothTableHasItsColumnEdgesAndTextPositionsHeaderRowFirst)
{
    draw();
    // The speeds table ends at 1816 + 4 * 53 + 8 = 2036: heading there, table 55 lower.
    EXPECT_TRUE(wrote(40, 2036, U"Числа зубьев для зубчатых колес:"));
    // Only the two filled cells of the header row are written, 10 units right of the edges 40 and
    // 1888; empty cells give no text.
    EXPECT_EQ(textsAt(2095), (std::vector<int>{50, 1898}));
    EXPECT_TRUE(wrote(50, 2095, U"Валы"));
    EXPECT_TRUE(wrote(50, 2095 + 53, U"1-2"));
    const int bottom = 2091 + 9 * 53;
    // The widths are 2, 5, 3, 1, 1 and 3 times 154, together 15 * 154 = 2310, which takes the
    // table from 40 to 2350.
    for (const int x : {40, 348, 1118, 1580, 1734, 1888, 2350})
        EXPECT_TRUE(std::find(canvas.calls().begin(), canvas.calls().end(), CanvasCall::lineTo(x, bottom)) !=
                    canvas.calls().end())
            << x;
    const auto rules = rulesFrom(40);
    EXPECT_NE(std::find(rules.begin(), rules.end(), std::pair<int, int>{bottom, 2350}), rules.end());
}

TEST_F(Report, RulesUseThePenTheDiagramsLeave)
{
    draw();
    EXPECT_EQ(canvas.penColor(), Black);
    EXPECT_EQ(canvas.penWidth(), 1);
}

TEST_F(Report, ATallToothTableRunsOffThePageWithoutASecondOne)
{
    // 200 rows of 53 units are 10600, more than three times the page height.
    teeth.setRowCount(200);
    draw();
    int lowest = 0;
    for (const CanvasCall& call : canvas.calls())
        if (call.op == CanvasCall::Op::LineTo)
            lowest = std::max(lowest, call.b);
    EXPECT_GT(lowest, 3300);  // below the page: the device cuts it
}

}  // namespace

// The numbers of the inputs in the language's decimal sign, the words of a
// ratio item as they are; Russian keeps every text as typed.
struct ShownInputsRow {
    const char* name;
    Language language;
    RunInputs typed, shown;
};

class ShownInputs : public ::testing::TestWithParam<ShownInputsRow> {
protected:
    // The language is a setting of the whole program, so it is put back after each case, failed
    // ones included; later tests expect Russian texts and decimal commas.
    void TearDown() override { setLanguage(Language::Russian); }
};

TEST_P(ShownInputs, WriteTheNumbersWithTheLanguagesSign)
{
    setLanguage(GetParam().language);
    EXPECT_EQ(shownInputs(GetParam().typed), GetParam().shown);
}

// The comma in "universal, lathes" belongs to the words after the ratio's number and has to
// survive in English, while the one in 1,26 becomes a point.
const RunInputs TypedWithCommas{U"1450,5", U"31,5", U"12", U"1,26 - universal, lathes", U"3x2x2", U"1-3-2"};

// Russian changes nothing in either direction: a point that was typed stays a point.
INSTANTIATE_TEST_SUITE_P(
    Report, ShownInputs,
    ::testing::Values(
        ShownInputsRow{"EnglishPoints", Language::English, TypedWithCommas,
                       {U"1450.5", U"31.5", U"12", U"1.26 - universal, lathes", U"3x2x2", U"1-3-2"}},
        ShownInputsRow{"EnglishBareRatio", Language::English,
                       {U"1450", U"100", U"12", U"1,26", U"3x2x2", U"1-3-2"},
                       {U"1450", U"100", U"12", U"1.26", U"3x2x2", U"1-3-2"}},
        ShownInputsRow{"RussianAsTyped", Language::Russian, TypedWithCommas, TypedWithCommas},
        ShownInputsRow{"RussianKeepsAPointTyped", Language::Russian,
                       {U"1450.5", U"31.5", U"12", U"1,26", U"3x2x2", U"1-3-2"},
                       {U"1450.5", U"31.5", U"12", U"1,26", U"3x2x2", U"1-3-2"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace mirtal
