#include "print/report.h"
#include "platform/memorycontrols.h"
#include "platform/recordingcanvas.h"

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
        state.GroupCount = 3;
        state.GroupSize[1] = 3, state.GroupSize[2] = 2, state.GroupSize[3] = 2;
        state.GroupChar[1] = 1, state.GroupChar[2] = 6, state.GroupChar[3] = 3;
        state.GroupReduction[1] = 5, state.GroupReduction[2] = 4, state.GroupReduction[3] = 3;
        state.SpeedCount = 12;
        state.TotalSteps = 12;
        speeds.setCell(0, 0, U"n1=90,6");
        speeds.setCell(5, 1, U"n12=1,15E3");
        teeth.setCell(0, 0, U"Валы");
        teeth.setCell(5, 0, U"Сумма Z");
        teeth.setCell(0, 1, U"1-2");
    }

    void draw(int PW = 2400, int PH = 3300)
    {
        DrawReport(canvas, PW, PH, U"Автор", inputs, speeds, teeth, state);
    }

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
            if (call.op == CanvasCall::TextOut && call.b == y)
                xs.push_back(call.a);
        return xs;
    }

    // The horizontal rules: every moveTo/lineTo pair at one y.
    std::vector<std::pair<int, int>> rulesFrom(int x) const
    {
        std::vector<std::pair<int, int>> rules;
        const auto& calls = canvas.calls();
        for (std::size_t i = 0; i + 1 < calls.size(); ++i)
            if (calls[i].op == CanvasCall::MoveTo && calls[i + 1].op == CanvasCall::LineTo &&
                calls[i].a == x && calls[i].b == calls[i + 1].b)
                rules.emplace_back(calls[i].b, calls[i + 1].a);
        return rules;
    }

    RecordingCanvas canvas;
    TCalcState state;
    RunInputs inputs{U"1450", U"100", U"12", U"1,26 - универсальные", U"3x2x2", U"1-3-2"};
    MemoryTable speeds{6, 4};
    MemoryTable teeth{6, 9};
};

TEST_F(Report, HeaderLineCreditsTheAuthorAndEndsTheTitleTenUnitsFromTheEdge)
{
    draw();
    EXPECT_EQ(canvas.calls()[0], CanvasCall::fontSize(10));
    EXPECT_TRUE(wrote(40, 10, U"Автор"));
    EXPECT_TRUE(wrote(2400 - 7 * 20 - 10, 10, U"Мирталь"));
    EXPECT_TRUE(wrote(40, 20, U"Исходные данные:"));
}

TEST_F(Report, InputLinesStandOneTwelvePointLineApartWithValuesPastTheLongestLabel)
{
    draw();
    // th = 50; wl = 38 characters at 25 = 950; values at 1030.
    const Text labels[] = {U"Входная частота вращения:",           U"Минимальная выходная частота вращения:",
                           U"Число скоростей:",                    U"Показатель геометрической прогрессии:",
                           U"Разложение числа скоростей:",         U"Структурный вариант:"};
    const Text values[] = {U"1450", U"100", U"12", U"1,26 - универсальные", U"3x2x2", U"1-3-2"};
    for (int line = 0; line < 6; ++line) {
        EXPECT_TRUE(wrote(40, 80 + 50 * line, labels[line])) << line;
        EXPECT_TRUE(wrote(1030, 80 + 50 * line, values[line])) << line;
    }
}

TEST_F(Report, DiagramsAreCentredTwoThirdsWideAndAFifthHigh)
{
    draw();
    // H 660, W 1600, L 400; the grid from y 380, the chart 670 below it.
    const auto& calls = canvas.calls();
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), CanvasCall::moveTo(410, 410)) != calls.end());
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), CanvasCall::lineTo(1990, 410)) != calls.end());
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), CanvasCall::moveTo(410, 1080)) != calls.end());
}

TEST_F(Report, SpeedsTableHasItsColumnEdgesAndTextPositions)
{
    draw();
    // Heading at y 1720 (380 + 2 × 670), table from 1720 + 45 + 10 = 1775; rows h + 8 = 53 apart.
    EXPECT_TRUE(wrote(40, 1720, U"Частоты вращения передач:"));
    EXPECT_TRUE(wrote(45, 1779, U"n1=90,6"));
    EXPECT_TRUE(wrote(1975, 1779 + 53, U"n12=1,15E3"));
    const auto rules = rulesFrom(40);
    const std::pair<int, int> first{1775, 2356};
    ASSERT_NE(std::find(rules.begin(), rules.end(), first), rules.end());
    for (int k = 0; k <= 4; ++k)
        EXPECT_NE(std::find(rules.begin(), rules.end(), std::pair<int, int>{1775 + 53 * k, 2356}), rules.end()) << k;
    for (const int x : {40, 426, 812, 1198, 1584, 1970, 2356})
        EXPECT_TRUE(std::find(canvas.calls().begin(), canvas.calls().end(), CanvasCall::lineTo(x, 1775 + 4 * 53)) !=
                    canvas.calls().end())
            << x;
}

TEST_F(Report, ToothTableHasItsColumnEdgesAndTextPositionsHeaderRowFirst)
{
    draw();
    // The speeds table ends at 1775 + 4 * 53 + 8 = 1995: heading there, table 55 lower.
    EXPECT_TRUE(wrote(40, 1995, U"Числа зубьев для зубчатых колес:"));
    EXPECT_EQ(textsAt(2054), (std::vector<int>{50, 1898}));
    EXPECT_TRUE(wrote(50, 2054, U"Валы"));
    EXPECT_TRUE(wrote(50, 2054 + 53, U"1-2"));
    const int bottom = 2050 + 9 * 53;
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
    teeth.setRowCount(200);
    draw();
    int lowest = 0;
    for (const CanvasCall& call : canvas.calls())
        if (call.op == CanvasCall::LineTo)
            lowest = std::max(lowest, call.b);
    EXPECT_GT(lowest, 3300);  // below the page: the device cuts it
}

}  // namespace
}  // namespace mirtal
