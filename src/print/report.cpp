#include "report.h"

#include "diagrams/diagrams.h"

#include <algorithm>
#include <vector>

namespace mirtal {

namespace {

constexpr Phrase Title = TR("Report", "Мирталь");
constexpr Phrase InputsHeading = TR("Report", "Исходные данные:");
constexpr Phrase SpeedsHeading = TR("Report", "Частоты вращения передач:");
constexpr Phrase ToothHeading = TR("Report", "Числа зубьев для зубчатых колес:");

constexpr int Margin = 40;

// R rows of N cells between column edges X(0)..X(N), each row's text `inset`
// right of its left edge and 4 units below the rule above it.
void ruledTable(Canvas& canvas, int& y, const StringTable& table, const std::vector<int>& edges, int inset, int h)
{
    const int rows = table.rowCount();
    const int cols = static_cast<int>(edges.size()) - 1;
    const int y0 = y;
    for (int k = 0; k <= rows; ++k) {
        canvas.moveTo(Margin, y);
        canvas.lineTo(edges.back(), y);
        y += 4;
        if (k < rows)
            for (int j = 0; j < cols; ++j)
                if (const Text text = table.cell(j, k); !text.empty())
                    canvas.textOut(edges[static_cast<std::size_t>(j)] + inset, y, text);
        y += h + 4;
    }
    const int yb = y0 + rows * (h + 8);
    y = yb + 8;
    for (const int x : edges) {
        canvas.moveTo(x, y0);
        canvas.lineTo(x, yb);
    }
}

}  // namespace

std::array<const Text*, 6> inputTexts(const RunInputs& inputs)
{
    return {&inputs.in, &inputs.min, &inputs.speeds, &inputs.ratio, &inputs.decomposition, &inputs.variant};
}

RunInputs shownInputs(RunInputs inputs)
{
    const char32_t sign = decimalSign();
    if (sign == U',')
        return inputs;
    for (Text* number : {&inputs.in, &inputs.min})
        std::replace(number->begin(), number->end(), U',', sign);
    // Of a ratio item only its number: the note after it is words.
    const auto numberEnd = std::find(inputs.ratio.begin(), inputs.ratio.end(), U' ');
    std::replace(inputs.ratio.begin(), numberEnd, U',', sign);
    return inputs;
}

void drawReport(Canvas& canvas, int PW, int PH, const Text& author, const RunInputs& inputs,
                const StringTable& speedsTable, const StringTable& toothTable, const Design& design)
{
    canvas.setFontSize(10);
    canvas.textOut(Margin, 10, author);
    canvas.textOut(PW - canvas.textWidth(Title) - 10, 10, Title);
    // The heading starts below the header line at any resolution: at a fixed
    // y the two would print over each other wherever a line is higher than 10 units.
    int y = 10 + canvas.textHeight(author) + 10;

    canvas.setFontSize(12);
    canvas.textOut(Margin, y, InputsHeading);
    // The lines below are written at 11 points but advance by the 12-point height.
    const int th = canvas.textHeight(InputsHeading);
    // The values stand clear of the longest label, whichever it is in the
    // program's language.
    int wl = 0;
    for (const Phrase& label : InputLabels)
        wl = std::max(wl, canvas.textWidth(label));

    canvas.setFontSize(11);
    y += th + 10;
    const RunInputs shown = shownInputs(inputs);
    const std::array<const Text*, 6> values = inputTexts(shown);
    for (std::size_t k = 0; k < InputLabels.size(); ++k) {
        canvas.textOut(Margin, y, InputLabels[k]);
        canvas.textOut(wl + 80, y, *values[k]);
        y += th;
    }

    const int H = PH / 5;
    const int W = (2 * PW) / 3;
    const int L = (PW - W) / 2;
    DrawStructGrid(canvas, static_cast<Int16>(L), static_cast<Int16>(y), static_cast<Int16>(H), static_cast<Int16>(W),
                   design);
    y += H + 10;
    DrawSpeedChart(canvas, static_cast<Int16>(L), static_cast<Int16>(y), static_cast<Int16>(H), static_cast<Int16>(W),
                   design);
    y += H + 10;

    canvas.textOut(Margin, y, SpeedsHeading);
    y += canvas.textHeight(SpeedsHeading) + 10;
    const int cw = (PW - 80) / 6;
    const int h = canvas.textHeight(speedsTable.cell(0, 0));
    std::vector<int> speedEdges;
    for (int j = 0; j <= 6; ++j)
        speedEdges.push_back(Margin + j * cw);
    ruledTable(canvas, y, speedsTable, speedEdges, 5, h);

    canvas.textOut(Margin, y, ToothHeading);
    y += canvas.textHeight(ToothHeading) + 10;
    const int u = (PW - 80) / 15;
    std::vector<int> toothEdges;
    for (const int units : {0, 2, 7, 10, 11, 12, 15})
        toothEdges.push_back(Margin + units * u);
    ruledTable(canvas, y, toothTable, toothEdges, 10, canvas.textHeight(speedsTable.cell(0, 0)));
}

}  // namespace mirtal
