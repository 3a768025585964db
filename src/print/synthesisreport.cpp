/*
 * Works out the whole synthesis report as a flow of recorded drawing calls, then either counts its
 * pages or replays one of them. Layout's constructor does all the placing: it measures text on the
 * canvas, sends headings, tables and drawings down the PageFlow, and finishes it; pageCount() and
 * draw() only read the result. Both public functions build a Layout anew, so a count matches the
 * pages drawn only when the canvas metrics, page size and report stay the same between the calls.
 */
#include "synthesisreport.h"

#include "calc/synthesistext.h"
#include "diagrams/kinematicscheme.h"
#include "diagrams/synthesischart.h"
#include "pageflow.h"
#include "report.h"

#include <algorithm>
#include <vector>

namespace mirtal {

namespace {

constexpr Phrase InputsHeading = TR("SynthesisReport", "Исходные данные:");
constexpr Phrase SettingsHeading = TR("SynthesisReport", "Параметры синтеза:");
constexpr Phrase ToothHeading = TR("SynthesisReport", "Числа зубьев:");
constexpr Phrase SpeedsHeading = TR("SynthesisReport", "Частоты вращения, об/мин:");
constexpr Phrase ChartHeading = TR("SynthesisReport", "График частот вращения:");
constexpr Phrase SchemeHeading = TR("SynthesisReport", "Кинематическая схема:");

// The report's pages as the calls that draw them, worked out once with the
// canvas's text metrics.
class Layout {
public:
    // Order matters here: each step starts at the y the one before left in the flow. A synthesis
    // that was not built gets the inputs, the settings and its verdict, with no tables or
    // drawings.
    Layout(Canvas& canvas, int PW, int PH, const SynthesisReport& report)
        : canvas_(canvas), report_(report), flow_(canvas, PW, PH, SynthesisReportTitle)
    {
        inputsAndSettings();
        if (report_.synthesis.built()) {
            const Synthesis& syn = report_.synthesis;
            const Phrase& toothHeading = syn.given ? GivenTeethTitle : ToothHeading;
            const std::vector<ReportTable> shown{
                table(toothHeading, synthesisToothColumns(), synthesisToothRows(syn)),
                table(SpeedsHeading, synthesisSpeedColumns(syn.targetKind), synthesisSpeedRows(syn))};
            // besideScheme() both decides and draws. It returns false before placing anything, so
            // the fallback starts from the same y; after true the tables, findings and both
            // drawings are already placed and must not be added again.
            if (!besideScheme(shown)) {
                tables(shown);
                summary(flow_.width());
                drawings();
            }
        } else {
            flow_.lines(flow_.wrappedBody(verdictLine(report_.synthesis), flow_.width()), flow_.left());
        }
        flow_.finish();
    }

    int pageCount() const { return flow_.pageCount(); }
    void draw(int page) const { flow_.draw(page); }

private:
    static constexpr int HeadingPoints = PageFlow::HeadingPoints;
    static constexpr int BodyPoints = PageFlow::BodyPoints;

    int gap() const { return flow_.gap(); }
    int lineH() const { return flow_.lineH(); }
    int headingH() const { return flow_.headingH(); }
    int rowH() const { return flow_.rowH(); }
    int left() const { return flow_.left(); }
    int width() const { return flow_.width(); }
    int bottom() const { return flow_.bottom(); }

    // Cells are copied because the calculation's row type and the flow's differ. The result
    // carries the width and rows by which the arrangement is chosen before flowTables() gets the
    // table.
    ReportTable table(const Text& heading, const SynthesisRow& header, const std::vector<SynthesisRow>& rows)
    {
        std::vector<TableRow> cells;
        for (const SynthesisRow& row : rows)
            cells.emplace_back(row.begin(), row.end());
        return flow_.table(heading, TableRow(header.begin(), header.end()), std::move(cells));
    }

    // The inputs beside the settings, or above them on a narrow page; a
    // setting too long for the room beside the inputs goes on in the next line.
    void inputsAndSettings()
    {
        // `values` holds pointers into `shown`, so `shown` must stay a named local: handing
        // inputTexts() a temporary would leave them dangling.
        const RunInputs shown = shownInputs(report_.inputs);
        const std::array<const Text*, 6> values = inputTexts(shown);
        int labelW = 0, valueW = 0;
        for (std::size_t k = 0; k < InputLabels.size(); ++k) {
            labelW = std::max(labelW, flow_.widthOf(BodyPoints, InputLabels[k]));
            valueW = std::max(valueW, flow_.widthOf(BodyPoints, *values[k]));
        }
        std::vector<Text> settings = synthesisSettingsLines(report_.settings);
        for (const Text& line : synthesisRuleLines(report_.settings))
            settings.push_back(line);
        if (!report_.synthesis.split.empty())
            settings.push_back(splitLine(report_.synthesis));
        // The widest settings line before wrapping, heading included; the choice below compares it
        // with the room beside the inputs.
        int settingsW = flow_.widthOf(HeadingPoints, SettingsHeading);
        for (const Text& line : settings)
            settingsW = std::max(settingsW, flow_.widthOf(BodyPoints, line));

        // Settings go beside the inputs if they fit unwrapped, or if the room holds their heading
        // and a quarter of the width. With width 2000, gap 20, inputsW 1100 and a heading of 300,
        // besideW is 2000 - 1100 - 120 = 780; settings 900 wide need min(900, 500) = 500, so they
        // go beside, wrapped to 780. With inputsW 1500 only 380 is left and they go below.
        const int column = 3 * gap();
        const int inputsW = std::max(flow_.widthOf(HeadingPoints, InputsHeading), labelW + column + valueW);
        const int besideW = width() - inputsW - 2 * column;
        const bool beside =
            besideW >= std::min(settingsW, std::max(flow_.widthOf(HeadingPoints, SettingsHeading), width() / 4));
        settingsW = std::min(settingsW, beside ? besideW : width());
        std::vector<Text> settingsLines;
        for (const Text& line : settings)
            for (Text& part : flow_.wrappedBody(line, settingsW))
                settingsLines.push_back(std::move(part));

        // Values share one left edge past the longest label. The wrapping width below is kept at 1
        // or more, for a page so narrow that the labels take all of it.
        const int valueX = left() + labelW + column;
        const int top = flow_.y();
        flow_.need(headingH() + gap() + static_cast<int>(InputLabels.size()) * lineH());
        flow_.text(HeadingPoints, left(), flow_.y(), InputsHeading);
        flow_.down(headingH() + gap());
        for (std::size_t k = 0; k < InputLabels.size(); ++k) {
            flow_.text(BodyPoints, left(), flow_.y(), InputLabels[k]);
            for (const Text& line : flow_.wrappedBody(*values[k], std::max(1, left() + width() - valueX))) {
                flow_.text(BodyPoints, valueX, flow_.y(), line);
                flow_.down(lineH());
            }
        }
        // Kept because the settings may be drawn from `top` again; the flow must then go on below
        // the longer of the two columns, not below whichever was written last.
        const int inputsBottom = flow_.y();
        int x = left();
        if (beside) {
            x = left() + width() - settingsW;
            flow_.setY(top);
        } else {
            flow_.down(gap());
            flow_.need(headingH() + gap() + static_cast<int>(settingsLines.size()) * lineH());
        }
        flow_.text(HeadingPoints, x, flow_.y(), SettingsHeading);
        flow_.down(headingH() + gap());
        for (const Text& line : settingsLines) {
            flow_.text(BodyPoints, x, flow_.y(), line);
            flow_.down(lineH());
        }
        if (beside)
            flow_.setY(std::max(flow_.y(), inputsBottom));
        flow_.down(2 * gap());
    }

    // Both tables side by side when they fit so, else one after the other;
    // a table that runs past the page goes on under its header.
    void tables(const std::vector<ReportTable>& shown)
    {
        // `shown` must hold two tables, the tooth table first, as the constructor lists them; they
        // are indexed without a check. Side by side, the second ends at the right edge, so spare
        // width widens the space between them, which is never under `column`.
        const int column = 4 * gap();
        if (shown[0].width + column + shown[1].width <= width()) {
            flow_.flowTables(shown, {left(), left() + width() - shown[1].width});
        } else {
            flow_.flowTables({shown[0]}, {left()});
            flow_.flowTables({shown[1]}, {left()});
        }
    }

    // The tables and the findings one above the other with the scheme beside
    // them, the chart below across the page: what a page holds best, used
    // when the tables leave the scheme a useful width and fit on the page.
    bool besideScheme(const std::vector<ReportTable>& shown)
    {
        // The tables and findings share a column as wide as the wider table. With width 2000, gap
        // 20 and leftW 1300, 2000 - 1300 - 80 = 620 is left for the scheme, just over the 600 that
        // least() asks.
        const int leftW = std::max(shown[0].width, shown[1].width);
        const int column = 4 * gap();
        const int rightW = width() - leftW - column;
        if (rightW < least())
            return false;
        // The findings are wrapped to the same leftW that summary() gets below, so this line count
        // is the one drawn. The + 1 is a table's header row.
        int height = static_cast<int>(findings(leftW).size()) * lineH();
        for (const ReportTable& t : shown)
            height += headingH() + gap() + static_cast<int>(t.rows.size() + 1) * rowH() + 2 * gap();
        if (flow_.y() + height > bottom())
            return false;
        const int top = flow_.y();
        // One call for each table stacks them; a single call with both would be the side-by-side
        // form used in tables().
        for (const ReportTable& t : shown)
            flow_.flowTables({t}, {left()});
        summary(leftW);
        const int x = left() + leftW + column;
        flow_.setY(top);
        // The scheme is made as tall as the left column, but not under least() nor past the page's
        // end. With headingH 50 and gap 20, `drawn` is 110; a column of 900 then gives the scheme
        // 790 if the page has room.
        const int drawn = headingH() + 3 * gap();  // around a drawing
        drawing(Drawing::Scheme, x, rightW, std::min(std::max(least(), height - drawn), bottom() - top - drawn));
        // The scheme may end above or below the left column, so the chart starts under whichever
        // reaches lower.
        flow_.setY(std::max(flow_.y(), top + height));
        if (bottom() - flow_.y() < headingH() + gap() + least() + 2 * gap())
            flow_.newPage();
        drawing(Drawing::Chart, left(), width(), std::min(chartMost(), bottom() - flow_.y() - headingH() - 3 * gap()));
        return true;
    }

    // The worst deviation, the verdict, whether the search stopped at its
    // limit and, of given teeth, the rules they break, in lines of `width`.
    std::vector<Text> findings(int width)
    {
        // besideScheme() calls this to measure and summary() to draw, so the lines must depend on
        // nothing but the report and `width`.
        const Synthesis& s = report_.synthesis;
        std::vector<Text> said{worstDeviationLine(s), verdictLine(s)};
        if (const std::optional<Text> limit = searchLimitLine(s))
            said.push_back(*limit);
        if (s.given) {
            // Given teeth that break no rule get a line saying so; for teeth the search found, the
            // rules are not mentioned at all.
            said.push_back(s.brokenRules.empty() ? NoRuleBroken : BrokenRulesHeading);
            said.insert(said.end(), s.brokenRules.begin(), s.brokenRules.end());
        }
        std::vector<Text> shown;
        for (const Text& line : said)
            for (Text& part : flow_.wrappedBody(line, width))
                shown.push_back(std::move(part));
        return shown;
    }

    void summary(int width)
    {
        flow_.lines(findings(width), left());
        flow_.down(2 * gap());
    }

    enum class Drawing { Chart, Scheme };

    // Heights of a drawing, as shares of the page's width: with width 2000 the least useful height
    // is 600, the chart's most 900 and the scheme's most 1000.
    int least() const { return width() * 3 / 10; }
    int chartMost() const { return width() * 45 / 100; }
    int schemeMost() const { return width() / 2; }

    // A drawing under its heading in the `height` below it. The chart fills
    // its rectangle; the scheme keeps its aspect, so it goes to the top of
    // its place and the page goes on below what it covers.
    void drawing(Drawing kind, int x, int w, int height)
    {
        flow_.text(HeadingPoints, x, flow_.y(), kind == Drawing::Chart ? ChartHeading : SchemeHeading);
        flow_.down(headingH() + gap());
        const int top = flow_.y();
        int y = top, used = height;
        // The recorded call captures this pointer and plain numbers, not the Layout itself; the
        // caller's Synthesis must live until the page is drawn.
        const Synthesis* s = &report_.synthesis;
        // A trial layout tells what the scheme really covers. With top 500 and an extent from y
        // 560 of height 300, y becomes 440, so the visible part starts at 500, and the flow moves
        // on by 300 instead of the full height. If no layout comes back, the whole rectangle is
        // used.
        if (kind == Drawing::Scheme && fitsInt16(x, y, w, height))
            if (const auto scheme = layOutKinematicScheme(canvas_, static_cast<Int16>(x), static_cast<Int16>(y),
                                                          static_cast<Int16>(height), static_cast<Int16>(w), *s)) {
                const TextBox extent = schemeExtent(*scheme);
                y -= extent.y - top;
                used = extent.h;
            }
        // Checked again because y may have moved. The diagram routines take Int16, so a rectangle
        // outside that range is left undrawn, while its heading and space remain.
        if (fitsInt16(x, y, w, height))
            flow_.put([=](Canvas& c) {
                const auto L = static_cast<Int16>(x), T = static_cast<Int16>(y);
                const auto H = static_cast<Int16>(height), W = static_cast<Int16>(w);
                if (kind == Drawing::Chart)
                    drawSynthesisChart(c, L, T, H, W, *s);
                else
                    drawKinematicScheme(c, L, T, H, W, *s);
            });
        flow_.down(used + 2 * gap());
    }

    // Both drawings on what is left of this page when each gets a useful
    // height there; else each where it fits, the next page if need be.
    void drawings()
    {
        const int title = headingH() + gap(), after = 2 * gap();
        const int room = bottom() - flow_.y();
        // With width 2000, headingH 50 and gap 20 both need 2 * (70 + 600 + 40) = 1420. A room of
        // 1620 leaves 1400 inside, shared in the ratio 900 to 1000: the chart gets 663 and the
        // scheme the remaining 737.
        if (room >= 2 * (title + least() + after)) {
            const int inside = room - 2 * (title + after);
            const int chart = std::min(chartMost(), inside * chartMost() / (chartMost() + schemeMost()));
            drawing(Drawing::Chart, left(), width(), chart);
            drawing(Drawing::Scheme, left(), width(), std::min(schemeMost(), inside - chart));
            return;
        }
        // The room is measured afresh for the scheme, since the chart has moved the flow. The
        // height stays at least 1 even on a page too short for any drawing.
        for (const auto& [kind, most] : {std::pair{Drawing::Chart, chartMost()}, {Drawing::Scheme, schemeMost()}}) {
            if (bottom() - flow_.y() < title + least() + after)
                flow_.newPage();
            drawing(kind, left(), width(), std::max(1, std::min(most, bottom() - flow_.y() - title - after)));
        }
    }

    // Both references must outlive the Layout, and the calls recorded in the flow point into the
    // report's synthesis.
    Canvas& canvas_;
    const SynthesisReport& report_;
    PageFlow flow_;
};

}  // namespace

int synthesisReportPageCount(Canvas& canvas, int PW, int PH, const SynthesisReport& report)
{
    return Layout(canvas, PW, PH, report).pageCount();
}

// Each call lays out the whole report again, so paintPages() works out a report of n pages n + 1
// times.
void drawSynthesisReportPage(Canvas& canvas, int PW, int PH, const SynthesisReport& report, int page)
{
    Layout(canvas, PW, PH, report).draw(page);
}

}  // namespace mirtal
