#include "print/synthesisreport.h"
#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "print/report.h"
#include "support/cataloguedesigns.h"
#include "support/recordingcanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace mirtal {
namespace {

// The printable area of an A4 page at 300 units per inch, as the report test
// of the calculation takes it.
constexpr int PW = 2400, PH = 3300;

struct Pages {
    int count = 0;
    std::vector<std::vector<RecordedText>> texts;  // page by page
    std::vector<std::vector<RecordedLine>> lines;
    std::vector<std::vector<CanvasCall>> ellipses;
};

Pages printed(const SynthesisReport& report, int pw = PW, int ph = PH)
{
    Pages pages;
    RecordingCanvas counting(300);
    pages.count = synthesisReportPageCount(counting, pw, ph, report);
    for (int k = 0; k < pages.count; ++k) {
        RecordingCanvas canvas(300);
        drawSynthesisReportPage(canvas, pw, ph, report, k);
        pages.texts.push_back(canvas.texts());
        pages.lines.push_back(canvas.lines());
        pages.ellipses.emplace_back();
        for (const CanvasCall& call : canvas.calls())
            if (call.op == CanvasCall::Op::Ellipse)
                pages.ellipses.back().push_back(call);
    }
    return pages;
}

SynthesisReport reportOf(const SynthesisedDesign& design)
{
    return {design.inputs, design.settings, design.synthesis};
}

// How often `text` is written over all pages.
long timesWritten(const Pages& pages, const Text& text)
{
    long n = 0;
    for (const auto& page : pages.texts)
        n += std::count_if(page.begin(), page.end(), [&](const RecordedText& t) { return t.text == text; });
    return n;
}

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
            Text joined;
            for (std::size_t j = i; j < page.size() && joined.size() < text.size(); ++j) {
                joined += (j > i ? U" " : U"") + page[j].text;
                if (joined == text)
                    return true;
            }
        }
    return false;
}

// Every text, line and dot on its page, no two texts over each other, the
// title on every page and the sheet numbers on a report of several.
void expectSoundPages(const Pages& pages, int pw = PW, int ph = PH)
{
    const Frame page{0, 0, ph, pw};
    ASSERT_GE(pages.count, 1);
    for (int k = 0; k < pages.count; ++k) {
        SCOPED_TRACE(testing::Message() << "page " << k + 1);
        const std::vector<RecordedText>& texts = pages.texts[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(page.holds(texts[i])) << texts[i];
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(overlap(texts[i], texts[j])) << texts[i] << " and " << texts[j];
        }
        for (const RecordedLine& l : pages.lines[static_cast<std::size_t>(k)])
            EXPECT_TRUE(page.holds(l.x1, l.y1) && page.holds(l.x2, l.y2));
        for (const CanvasCall& e : pages.ellipses[static_cast<std::size_t>(k)])
            EXPECT_TRUE(page.holds(e.a, e.b) && page.holds(e.c, e.d));
        EXPECT_TRUE(onPage(pages, k, SynthesisReportTitle));
        EXPECT_EQ(onPage(pages, k, U"Лист " + intToText(k + 1) + U" из " + intToText(pages.count)), pages.count > 1);
    }
}

// Every cell of both tables, each row's cells once: a table broken over
// pages loses no row and repeats none, and has its header on every page it
// reaches. The actual speeds and the ratios are texts of one table only.
void expectBothTables(const Pages& pages, const Synthesis& s)
{
    for (int k = 0; k < pages.count; ++k) {
        for (const SynthesisRow& row : synthesisSpeedRows(s))
            EXPECT_TRUE(!onPage(pages, k, row[2]) || onPage(pages, k, synthesisSpeedColumns(s.targetKind)[2]))
                << "page " << k + 1;
        for (const SynthesisRow& row : synthesisToothRows(s))
            EXPECT_TRUE(!onPage(pages, k, row[3]) || onPage(pages, k, synthesisToothColumns()[3])) << "page " << k + 1;
    }
    for (const std::vector<SynthesisRow>& rows : {synthesisToothRows(s), synthesisSpeedRows(s)})
        for (const SynthesisRow& row : rows)
            for (const Text& cell : row)
                EXPECT_GE(timesWritten(pages, cell), 1) << toUtf8(cell);
    for (const SynthesisSpeed& speed : s.speeds) {
        const Text actual = synthesisSpeedRows(s)[static_cast<std::size_t>(speed.number - 1)][2];
        EXPECT_EQ(timesWritten(pages, actual), 1) << toUtf8(actual);
    }
    for (const SynthesisRow& header : {synthesisToothColumns(), synthesisSpeedColumns(s.targetKind)})
        for (const Text& cell : header)
            EXPECT_GE(timesWritten(pages, cell), 1) << toUtf8(cell);
}

TEST(SynthesisReport, TheWorkedExampleIsOnePageWithEverythingOnIt)
{
    const SynthesisedDesign& design = workedExample();
    const Pages pages = printed(reportOf(design));
    ASSERT_EQ(pages.count, 1);
    expectSoundPages(pages);
    expectBothTables(pages, design.synthesis);
    const std::array<const Text*, 6> values = inputTexts(design.inputs);
    for (std::size_t k = 0; k < InputLabels.size(); ++k) {
        EXPECT_EQ(timesWritten(pages, InputLabels[k]), 1) << toUtf8(InputLabels[k]);
        EXPECT_GE(timesWritten(pages, *values[k]), 1) << toUtf8(*values[k]);
    }
    for (const Text& line : synthesisSettingsLines(design.settings))
        EXPECT_EQ(timesWritten(pages, line), 1) << toUtf8(line);
    // What is optimised and the gap of a triple block, a line too long for
    // the room beside the inputs in two.
    for (const Text& line : synthesisRuleLines(design.settings))
        EXPECT_TRUE(writtenInLines(pages, line)) << toUtf8(line);
    // A synthesis found, not given: no word of given teeth or of the search's limit.
    for (const Text& absent : {GivenTeethTitle, NoRuleBroken, BrokenRulesHeading})
        EXPECT_EQ(timesWritten(pages, absent), 0) << toUtf8(absent);
    EXPECT_EQ(timesWritten(pages, U"Числа зубьев:"), 1);
    for (const Text& line : {splitLine(design.synthesis), worstDeviationLine(design.synthesis),
                             verdictLine(design.synthesis)})
        EXPECT_EQ(timesWritten(pages, line), 1) << toUtf8(line);
    // Both drawings: the chart's ray labels and input speed, and the shaft
    // numbers once in each.
    EXPECT_EQ(timesWritten(pages, U"54/53"), 1);
    EXPECT_EQ(timesWritten(pages, U"36/35"), 1);
    EXPECT_EQ(timesWritten(pages, U"IV"), 2);
    EXPECT_GE(timesWritten(pages, U"53"), 2);  // the tooth table and the scheme
}

// A small page breaks the tables, their headers again above each
// continuation, and sends the drawings to pages of their own.
TEST(SynthesisReport, ASmallPageFlowsOnToMorePagesLosingNothing)
{
    const SynthesisedDesign& design = workedExample();
    const int pw = 1200, ph = 1200;
    const Pages pages = printed(reportOf(design), pw, ph);
    ASSERT_GE(pages.count, 3);
    expectSoundPages(pages, pw, ph);
    expectBothTables(pages, design.synthesis);
    EXPECT_GE(timesWritten(pages, synthesisToothColumns()[3]) + timesWritten(pages, U"Фактическая"), 3);
    EXPECT_EQ(timesWritten(pages, U"54/53"), 1);
    EXPECT_EQ(timesWritten(pages, U"IV"), 2);
}

// The other objective and another gap are printed as they were set.
TEST(SynthesisReport, PrintsTheObjectiveAndTheGapAsSet)
{
    SynthesisedDesign design = workedExample();
    design.settings.objective = SynthesisObjective::Size;
    design.settings.blockGap = 0;
    const Pages pages = printed(reportOf(design));
    ASSERT_EQ(pages.count, 1);
    expectSoundPages(pages);
    EXPECT_TRUE(writtenInLines(pages, U"Подбор: наименьшая сумма зубьев"));
    EXPECT_TRUE(writtenInLines(pages, U"Разница зубьев в тройном блоке: любая"));
}

// A search stopped at its budget says so under the verdict.
TEST(SynthesisReport, SaysWhenTheSearchStoppedAtItsLimit)
{
    SynthesisedDesign design = workedExample();
    design.synthesis.exact = false;
    const Pages pages = printed(reportOf(design));
    ASSERT_EQ(pages.count, 1);
    expectSoundPages(pages);
    const std::optional<Text> limit = searchLimitLine(design.synthesis);
    ASSERT_TRUE(limit);
    EXPECT_TRUE(writtenInLines(pages, *limit));
    EXPECT_FALSE(writtenInLines(printed(reportOf(workedExample())), *limit));
}

// Teeth the engineer gave are printed under the heading of given teeth, with
// every rule they break, or the line that they break none. The published
// milling design breaks none; with a 16-tooth gear (16/77 = 0,2078, below
// 1/4 too) and a second sum in group 2 it breaks three.
TEST(SynthesisReport, OfGivenTeethListsTheRulesTheyBreak)
{
    const RunRequest milling{U"1000", U"40", Text(U"18"), Text(U"1,26 - универсальные"), Text(U"3x3x2"),
                             Text(U"1-2-3")};
    const Design calculated = calculate(milling);
    const RunInputs inputs = inputsShown(calculated, milling);
    struct Case {
        Text teeth;
        std::vector<Text> rules;
    };
    const std::vector<Case> cases = {
        {U"31/62, 36/57, 41/52; 29/91, 46/74, 67/53; 30/120, 100/50", {}},
        {U"16/77, 36/57, 41/52; 29/91, 46/74, 67/54; 30/120, 100/50",
         {U"Группа 1 (валы 1-2), передача 1: Z1 = 16 меньше наименьшего числа зубьев 18.",
          U"Группа 1 (валы 1-2), передача 1: передаточное отношение 16/77 = 0,2078 вне пределов 1/4…2.",
          U"Группа 2 (валы 2-3): у передач разные суммы зубьев (120, 121), а в группе она одна."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.teeth));
        SynthesisSettings settings;
        settings.teeth = c.teeth;
        const Synthesis s = synthesizeRun(calculated, settings);
        ASSERT_TRUE(s.built() && s.given);
        EXPECT_EQ(s.brokenRules, c.rules);
        const Pages pages = printed({inputs, settings, s});
        expectSoundPages(pages);
        expectBothTables(pages, s);
        EXPECT_EQ(timesWritten(pages, GivenTeethTitle), 1);
        EXPECT_EQ(timesWritten(pages, U"Числа зубьев:"), 0);
        EXPECT_EQ(timesWritten(pages, NoRuleBroken), c.rules.empty() ? 1 : 0);
        EXPECT_EQ(timesWritten(pages, BrokenRulesHeading), c.rules.empty() ? 0 : 1);
        for (const Text& rule : c.rules)
            EXPECT_TRUE(writtenInLines(pages, rule)) << toUtf8(rule);
    }
}

TEST(SynthesisReport, OfASynthesisThatBuiltNothingSaysWhy)
{
    SynthesisedDesign design = workedExample();
    design.synthesis = Synthesis{};
    design.synthesis.message = U"Синтез невозможен: расчёт остановился раньше чисел зубьев.";
    const Pages pages = printed(reportOf(design));
    ASSERT_EQ(pages.count, 1);
    expectSoundPages(pages);
    EXPECT_TRUE(writtenInLines(pages, *design.synthesis.message));
    EXPECT_EQ(timesWritten(pages, U"Фактическая"), 0);
    EXPECT_TRUE(pages.lines[0].size() <= 1);  // the rule under the title only
}

TEST(SynthesisReport, APageItDoesNotHaveIsBlank)
{
    const SynthesisReport report = reportOf(workedExample());
    for (const int page : {-1, 1, 5}) {
        RecordingCanvas canvas(300);
        drawSynthesisReportPage(canvas, PW, PH, report, page);
        EXPECT_TRUE(canvas.texts().empty()) << page;
        EXPECT_TRUE(canvas.lines().empty()) << page;
    }
}

struct SweepCase {
    const char* name;
    const char32_t* ratio;
    const char32_t* min;
    int pw = PW, ph = PH;
};

void PrintTo(const SweepCase& sweep, std::ostream* os) { *os << sweep.name; }

class ReportOfEveryDesign : public ::testing::TestWithParam<SweepCase> {};

TEST_P(ReportOfEveryDesign, KeepsEveryTextOnItsPageWithoutOverlaps)
{
    for (const SynthesisedDesign& design : synthesisedCatalogue(MIRTAL_DATA_DIR, U"1450", GetParam().min, GetParam().ratio)) {
        SCOPED_TRACE(design.name);
        const Pages pages = printed(reportOf(design), GetParam().pw, GetParam().ph);
        expectSoundPages(pages, GetParam().pw, GetParam().ph);
        if (design.synthesis.built())
            expectBothTables(pages, design.synthesis);
        else
            EXPECT_TRUE(writtenInLines(pages, *design.synthesis.message));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ReportOfEveryDesign,
                         ::testing::Values(SweepCase{"At126", U"1,26 - универсальные", U"100"},
                                           SweepCase{"At106", U"1,06 - вспомогательное", U"31,5"},
                                           SweepCase{"At106SmallPage", U"1,06 - вспомогательное", U"31,5", 1500, 1300}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirtal
