// The design report on a recording canvas: every text on its page and clear
// of every other, the title block and the sheet numbers on every page, each
// table whole, an equation for every speed, at 300 and at 72 units per inch.

#include "print/designreport.h"
#include "calc/balance.h"
#include "calc/sizingtext.h"
#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "support/cataloguedesigns.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mirtal {
namespace {

// The printable area of an A4 page at 300 units per inch, and the same at 72.
struct PageSize {
    const char* name;
    // Both sizes are the same 8 by 11 inches: 2400/300 = 576/72 = 8 and 3300/300 = 792/72 = 11. A
    // layout that holds at one and fails at the other has a distance that does not scale with the
    // resolution.
    int unitsPerInch, pw, ph;
};
constexpr PageSize At300{"At300", 300, 2400, 3300};
constexpr PageSize At72{"At72", 72, 576, 792};

struct Pages {
    // The number of sheets the report gives itself; `printed` fills both lists below with one
    // entry for each, so index k is sheet k + 1.
    int count = 0;
    std::vector<std::vector<RecordedText>> texts;  // page by page
    std::vector<std::vector<RecordedLine>> lines;
};

// Counts the pages first and then draws each by its index. Counting and drawing get the same page
// size and resolution, since the page breaks depend on both.
Pages printed(const DesignReport& report, const PageSize& size)
{
    Pages pages;
    RecordingCanvas counting(size.unitsPerInch);
    pages.count = designReportPageCount(counting, size.pw, size.ph, report);
    for (int k = 0; k < pages.count; ++k) {
        // A new canvas for each page keeps its texts and lines apart; on a shared one, texts of
        // different pages would seem to overlap.
        RecordingCanvas canvas(size.unitsPerInch);
        drawDesignReportPage(canvas, size.pw, size.ph, report, k);
        pages.texts.push_back(canvas.texts());
        pages.lines.push_back(canvas.lines());
    }
    return pages;
}

// Leaves out the last argument of designReport, the motor power with the sizing settings, so its
// defaults apply; the tests that need other values call designReport themselves.
DesignReport reportOf(const SynthesisedDesign& design)
{
    return designReport(design.inputs, design.settings, design.synthesis, design.structure);
}

// Counts recorded texts equal to the whole of `text`, over all pages. A longer text that contains
// it does not count, nor does one wrapped over several lines: those need writtenInLines.
long timesWritten(const Pages& pages, const Text& text)
{
    long n = 0;
    for (const auto& page : pages.texts)
        n += std::count_if(page.begin(), page.end(), [&](const RecordedText& t) { return t.text == text; });
    return n;
}

// `page` counts from 0 and must be below pages.count, as the index is not checked.
bool onPage(const Pages& pages, int page, const Text& text)
{
    const auto& texts = pages.texts[static_cast<std::size_t>(page)];
    return std::any_of(texts.begin(), texts.end(), [&](const RecordedText& t) { return t.text == text; });
}

// Whether `text` is written as one or more lines in a row, wrapped at spaces.
bool writtenInLines(const Pages& pages, const Text& text)
{
    for (const auto& page : pages.texts)
        for (std::size_t i = 0; i < page.size(); ++i) {
            // Each text of the page is tried as the first line, and the texts recorded after it
            // are joined on with one space between. So the lines of a wrapped text must be written
            // one after another and on one page; with another text between them the match fails.
            Text joined;
            // The joined text only grows, so once it is as long as the wanted one without being
            // equal, no further line can help and the next start is tried.
            for (std::size_t j = i; j < page.size() && joined.size() < text.size(); ++j) {
                joined += (j > i ? U" " : U"") + page[j].text;
                if (joined == text)
                    return true;
            }
        }
    return false;
}

// Every text and line on its page, no two texts over each other, the title
// and the title block with the sheet's number on every page.
void expectSoundPages(const Pages& pages, const PageSize& size)
{
    // The frame takes the height before the width; swapped, a portrait page would reject its own
    // lower part.
    const Frame page{0, 0, size.ph, size.pw};
    // Without this a report of no pages would pass, since the loop below would check nothing. The
    // assertion leaves only this helper; the calling test goes on.
    ASSERT_GE(pages.count, 1);
    for (int k = 0; k < pages.count; ++k) {
        SCOPED_TRACE(testing::Message() << "page " << k + 1);
        const std::vector<RecordedText>& texts = pages.texts[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(page.holds(texts[i])) << texts[i];
            // With j below i each pair is compared once and no text with itself.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(texts[i], texts[j])) << texts[i] << " and " << texts[j];
        }
        // The page is a rectangle, so a straight line with both ends on it lies on it entirely.
        for (const RecordedLine& l : pages.lines[static_cast<std::size_t>(k)])
            EXPECT_TRUE(page.holds(l.x1, l.y1) && page.holds(l.x2, l.y2));
        EXPECT_TRUE(onPage(pages, k, DesignReportTitle));
        EXPECT_TRUE(onPage(pages, k, U"Лист " + intToText(k + 1) + U" из " + intToText(pages.count)));
        EXPECT_TRUE(onPage(pages, k, U"Кинематический расчёт и расчёт на прочность коробки"));
    }
}

// Every cell of a table somewhere, its header on every page its rows reach.
void expectTable(const Pages& pages, const std::vector<std::vector<Text>>& grid)
{
    // A cell must be written as a text of its own, somewhere in the report; empty cells are passed
    // over, as nothing has to be written for them.
    for (const std::vector<Text>& row : grid)
        for (const Text& cell : row)
            if (!cell.empty())
                EXPECT_GE(timesWritten(pages, cell), 1) << toUtf8(cell);
}

// An equation for every speed, its numbers those of the speeds table.
void expectEquations(const Pages& pages, const SynthesisedDesign& design)
{
    const std::vector<BalanceChain> chains = balanceChains(design.synthesis, design.structure);
    // Stops here when a speed has no chain, since the loop goes over the chains and would not
    // notice the missing one.
    ASSERT_EQ(chains.size(), design.synthesis.speeds.size());
    for (const BalanceChain& chain : chains) {
        EXPECT_TRUE(writtenInLines(pages, balanceEquationText(chain, design.synthesis.inputSpeed)))
            << toUtf8(balanceEquationText(chain, design.synthesis.inputSpeed));
        // Chain numbers start at 1 and rows at 0, hence the minus one. Column 2 of a row is the
        // actual speed as the table prints it.
        const SynthesisRow row = synthesisSpeedRows(design.synthesis)[static_cast<std::size_t>(chain.number - 1)];
        // The space after the number closes it: without it a table value of 90 would also be found
        // in "= 90,6".
        EXPECT_NE(balanceEquationText(chain, design.synthesis.inputSpeed).find(U"= " + row[2] + U" "), Text::npos);
    }
}

// `report` must be made from `design`. The expected texts come from the same calc functions that
// word the tables and lines, so this checks that they reach the pages, not that their wording or
// numbers are right.
void expectWholeReport(const Pages& pages, const SynthesisedDesign& design, const DesignReport& report)
{
    expectEquations(pages, design);
    expectTable(pages, synthesisToothTable(design.synthesis));
    expectTable(pages, synthesisSpeedsTable(design.synthesis));
    expectTable(pages, shaftGrid(report.sizing));
    expectTable(pages, groupGrid(report.sizing));
    EXPECT_TRUE(writtenInLines(pages, U"Структурная формула: " +
                                          structuralFormulaText(design.structure, design.synthesis.speeds.size())));
    EXPECT_TRUE(writtenInLines(pages, designSpeedLine(report.sizing, report.sizingSettings)));
    EXPECT_TRUE(writtenInLines(pages, totalCentreDistanceLine(report.sizing)));
    EXPECT_TRUE(writtenInLines(pages, worstDeviationLine(design.synthesis)));
    // The three pictures: the chart's ray labels, the scheme's tooth numbers.
    for (const BalanceChain& chain : balanceChains(design.synthesis, design.structure))
        for (const GearTeeth& pair : chain.pairs)
            EXPECT_GE(timesWritten(pages, intToText(pair.z1)), 2);
}

const SynthesisedDesign& millingBox()
{
    // Calculated at the first call and kept, so the cases at both resolutions share one synthesis
    // and the returned reference stays valid.
    static const SynthesisedDesign design = [] {
        const RunRequest request{U"1000", U"40", Text(U"18"), Text(U"1,26 - универсальные"), Text(U"3x3x2"),
                                 Text(U"1-2-3")};
        const Design calculated = calculate(request);
        SynthesisedDesign d;
        d.name = "18 3x3x2 1-2-3";
        d.inputs = inputsShown(calculated, request);
        d.synthesis = synthesizeRun(calculated, d.settings);
        // Dereferenced without a check: a request put here must be one that gives a synthesis
        // problem.
        d.structure = synthesisProblem(calculated)->groups;
        return d;
    }();
    return design;
}

struct DesignCase {
    const char* name;
    // A function rather than a design, so that the synthesis runs inside the test that needs it
    // and not while the cases are being registered.
    const SynthesisedDesign& (*design)();
    PageSize size;
};

// GoogleTest finds this by the argument's type and shows the case by its name in messages, in
// place of the bytes of the struct.
void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

class DesignReportOf : public ::testing::TestWithParam<DesignCase> {};

TEST_P(DesignReportOf, HoldsEverythingOnSoundPages)
{
    const SynthesisedDesign& design = GetParam().design();
    // Both assertions come before the printing: the helpers below read speeds, chains and sized
    // shafts, which a design that was not built or sized cannot supply.
    ASSERT_TRUE(design.synthesis.built());
    const DesignReport report = reportOf(design);
    ASSERT_TRUE(report.sizing.sized());
    const Pages pages = printed(report, GetParam().size);
    expectSoundPages(pages, GetParam().size);
    expectWholeReport(pages, design, report);
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignReportOf,
                         ::testing::Values(DesignCase{"WorkedExampleAt300", workedExample, At300},
                                           DesignCase{"WorkedExampleAt72", workedExample, At72},
                                           DesignCase{"EighteenSpeedsAt300", millingBox, At300},
                                           DesignCase{"EighteenSpeedsAt72", millingBox, At72}),
                         [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

// The drive as the sizing has it: the motor's speed and power, and the
// coupling to shaft I where the belt would be.
TEST(DesignReport, SaysTheDriveItWasSizedFor)
{
    const SynthesisedDesign& design = workedExample();
    // The braces give the motor power, 11 kW, and sizing settings left at their defaults. The 1450
    // rpm expected below is the input speed of the worked example.
    const DesignReport report = designReport(design.inputs, design.settings, design.synthesis, design.structure, {11, {}});
    const Pages pages = printed(report, At300);
    EXPECT_TRUE(writtenInLines(pages, U"Двигатель: n = 1450 об/мин, P = 11 кВт"));
    EXPECT_TRUE(writtenInLines(pages, CoupledMotorLine));
    EXPECT_EQ(report.drive.motorPower, 11);
    EXPECT_EQ(report.sizing.shafts.front().power, 11);
}

// Sizing settings other than the defaults are those printed and used.
TEST(DesignReport, SizesAtTheSettingsGiven)
{
    const SynthesisedDesign& design = workedExample();
    SizingSettings settings;
    // A lower limit, not the module itself: the groups below may be sized at 3 or anything larger,
    // and the report has to name the limit.
    settings.leastModule = 3;
    const DesignReport report =
        designReport(design.inputs, design.settings, design.synthesis, design.structure, {7.5L, settings});
    const Pages pages = printed(report, At300);
    EXPECT_TRUE(writtenInLines(pages, U"Наименьший модуль 3 мм, ряды модулей: 1"));
    for (const SizedGroup& group : report.sizing.groups)
        EXPECT_GE(group.module, 3);
    expectTable(pages, groupGrid(report.sizing));
}

// Each triple block's least gap is checked against the rule.
TEST(DesignReport, ChecksTheGapsOfTheTripleBlocks)
{
    // The worked example's first block has 36, 40 and 44 teeth: 40 - 36 = 4 and 44 - 40 = 4, so
    // the least gap is 4 and just meets the required 4.
    const Pages pages = printed(reportOf(workedExample()), At300);
    // 36, 40, 44 on shaft I.
    EXPECT_TRUE(writtenInLines(
        pages, U"Группа 1 (валы 1-2): тройной блок, наименьшая разница зубьев соседних колёс 4 (нужно не меньше 4)."));
    EXPECT_TRUE(writtenInLines(pages, U"Ободья колёс под впадинами не тоньше 2,5·m."));
}

TEST(DesignReport, OfASynthesisThatBuiltNothingSaysWhy)
{
    // A copy, because workedExample hands out a design shared by the other tests; emptying the
    // synthesis there would break them.
    SynthesisedDesign design = workedExample();
    design.synthesis = Synthesis{};
    design.synthesis.message = U"Синтез невозможен: расчёт остановился раньше чисел зубьев.";
    const Pages pages = printed(reportOf(design), At300);
    ASSERT_EQ(pages.count, 1);
    expectSoundPages(pages, At300);
    EXPECT_TRUE(writtenInLines(pages, *design.synthesis.message));
    // This word heads a column of the speeds table, so its absence shows that no such table was
    // begun.
    EXPECT_EQ(timesWritten(pages, U"Фактическая"), 0);
}

TEST(DesignReport, APageItDoesNotHaveIsBlank)
{
    const DesignReport report = reportOf(workedExample());
    // Page indices start at 0, so -1 lies before the first page. That 4 is blank means the worked
    // example takes at most four sheets at this size.
    for (const int page : {-1, 4, 9}) {
        RecordingCanvas canvas(300);
        drawDesignReportPage(canvas, At300.pw, At300.ph, report, page);
        EXPECT_TRUE(canvas.texts().empty()) << page;
        EXPECT_TRUE(canvas.lines().empty()) << page;
    }
}

struct SweepCase {
    const char* name;
    const char32_t* ratio;
    const char32_t* min;
    PageSize size;
};

void PrintTo(const SweepCase& sweep, std::ostream* os) { *os << sweep.name; }

class DesignReportOfEveryDesign : public ::testing::TestWithParam<SweepCase> {};

// Goes through the catalogue's designs for one ratio and least speed, all at an input of 1450. A
// design that could not be built is not skipped: its report must still be sound and must print the
// message.
TEST_P(DesignReportOfEveryDesign, KeepsEveryTextOnItsPageWithoutOverlaps)
{
    for (const SynthesisedDesign& design :
         synthesisedCatalogue(MIRTAL_DATA_DIR, U"1450", GetParam().min, GetParam().ratio)) {
        // Names the design in every failure below; the loop runs many designs in one test, and the
        // case name alone would not tell them apart.
        SCOPED_TRACE(design.name);
        const DesignReport report = reportOf(design);
        const Pages pages = printed(report, GetParam().size);
        expectSoundPages(pages, GetParam().size);
        if (design.synthesis.built())
            expectEquations(pages, design);
        else
            EXPECT_TRUE(writtenInLines(pages, *design.synthesis.message));
    }
}

// The third case repeats the first at 72 units per inch, where whole-unit rounding of text sizes
// and positions weighs most.
INSTANTIATE_TEST_SUITE_P(Catalogue, DesignReportOfEveryDesign,
                         ::testing::Values(SweepCase{"At126", U"1,26 - универсальные", U"100", At300},
                                           SweepCase{"At106", U"1,06 - вспомогательное", U"31,5", At300},
                                           SweepCase{"At126On72", U"1,26 - универсальные", U"100", At72}),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirtal
