#include "synthesisreport.h"

#include "calc/synthesistext.h"
#include "diagrams/kinematicscheme.h"
#include "diagrams/synthesischart.h"
#include "report.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace mirtal {

namespace {

constexpr int Margin = 40;
constexpr int TitlePoints = 14;
constexpr int HeadingPoints = 11;
constexpr int BodyPoints = 10;

constexpr Phrase InputsHeading = TR("SynthesisReport", "Исходные данные:");
constexpr Phrase SettingsHeading = TR("SynthesisReport", "Параметры синтеза:");
constexpr Phrase ToothHeading = TR("SynthesisReport", "Числа зубьев:");
constexpr Phrase SpeedsHeading = TR("SynthesisReport", "Частоты вращения, об/мин:");
constexpr Phrase ChartHeading = TR("SynthesisReport", "График частот вращения:");
constexpr Phrase SchemeHeading = TR("SynthesisReport", "Кинематическая схема:");

// The words of `text` in lines no wider than `width` in the canvas's current
// font; a word wider than that on its own is cut between characters.
std::vector<Text> wrapped(Canvas& canvas, const Text& text, int width)
{
    std::vector<Text> lines;
    Text line;
    const auto fits = [&](const Text& t) { return canvas.textWidth(t) <= width; };
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(U' ', start), text.size());
        Text word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty() && end < text.size())
            continue;
        const Text joined = line.empty() ? word : line + U" " + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        while (!word.empty() && !fits(word)) {
            std::size_t n = 1;
            while (n < word.size() && fits(word.substr(0, n + 1)))
                ++n;
            lines.push_back(word.substr(0, n));
            word.erase(0, n);
        }
        line = word;
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

bool fitsInt16(int x, int y, int w, int h)
{
    constexpr int most = std::numeric_limits<Int16>::max();
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= most && y + h <= most;
}

struct Table {
    Text heading;
    SynthesisRow header;
    std::vector<SynthesisRow> rows;
    std::vector<int> widths;  // of the columns
    int width = 0;
};

// The report's pages as the calls that draw them, worked out once with the
// canvas's text metrics.
class Layout {
public:
    Layout(Canvas& canvas, int PW, int PH, const SynthesisReport& report)
        : canvas_(canvas), report_(report)
    {
        canvas_.setFontSize(TitlePoints);
        titleH_ = canvas_.textHeight(SynthesisReportTitle);
        canvas_.setFontSize(HeadingPoints);
        headingH_ = canvas_.textHeight(InputsHeading);
        canvas_.setFontSize(BodyPoints);
        bodyH_ = canvas_.textHeight(InputsHeading);
        gap_ = std::max(2, bodyH_ / 4);
        lineH_ = bodyH_ + gap_;
        pad_ = std::max(2, bodyH_ / 5);
        rowH_ = bodyH_ + 2 * pad_;
        left_ = Margin;
        width_ = std::max(1, PW - 2 * Margin);
        bottom_ = PH - Margin;

        newPage();
        inputsAndSettings();
        if (report_.synthesis.built()) {
            const Synthesis& syn = report_.synthesis;
            const Phrase& toothHeading = syn.given ? GivenTeethTitle : ToothHeading;
            const std::vector<Table> shown{
                table(toothHeading, synthesisToothColumns(), synthesisToothRows(syn)),
                table(SpeedsHeading, synthesisSpeedColumns(syn.targetKind), synthesisSpeedRows(syn))};
            if (!besideScheme(shown)) {
                tables(shown);
                summary(width_);
                drawings();
            }
        } else {
            lines(wrappedBody(verdictLine(report_.synthesis)));
        }
        count_ = pageCount();
    }

    int pageCount() const { return static_cast<int>(pages_.size()); }

    void draw(int page) const
    {
        if (page >= 0 && page < pageCount())
            for (const auto& op : pages_[static_cast<std::size_t>(page)])
                op(canvas_);
    }

private:
    using Op = std::function<void(Canvas&)>;

    void put(Op op) { pages_.back().push_back(std::move(op)); }

    void text(int points, int x, int y, const Text& text)
    {
        put([=](Canvas& c) {
            c.setFontSize(points);
            c.textOut(x, y, text);
        });
    }

    void rule(int x1, int y1, int x2, int y2)
    {
        put([=](Canvas& c) {
            c.moveTo(x1, y1);
            c.lineTo(x2, y2);
        });
    }

    int widthOf(int points, const Text& text)
    {
        canvas_.setFontSize(points);
        return canvas_.textWidth(text);
    }

    // The title on every page, and on a report of several pages the sheet number.
    void newPage()
    {
        pages_.emplace_back();
        const int page = pageCount();
        text(TitlePoints, left_, Margin / 2, SynthesisReportTitle);
        const int* count = &count_;
        const int right = left_ + width_;
        const int y = Margin / 2 + titleH_ - bodyH_;
        put([=](Canvas& c) {
            if (*count < 2)
                return;
            c.setFontSize(BodyPoints);
            const Text sheet = format(TR("SynthesisReport", "Лист %1 из %2"), intToText(page), intToText(*count));
            c.textOut(right - c.textWidth(sheet), y, sheet);
        });
        const int ruleY = Margin / 2 + titleH_ + gap_;
        rule(left_, ruleY, right, ruleY);
        y_ = pageTop_ = ruleY + 2 * gap_;
    }

    // A new page unless `height` more fits on this one (or the page is still empty).
    void need(int height)
    {
        if (y_ + height > bottom_ && y_ > pageTop_)
            newPage();
    }

    std::vector<Text> wrappedBody(const Text& line)
    {
        canvas_.setFontSize(BodyPoints);
        return wrapped(canvas_, line, width_);
    }

    void lines(const std::vector<Text>& texts)
    {
        for (const Text& line : texts) {
            need(lineH_);
            text(BodyPoints, left_, y_, line);
            y_ += lineH_;
        }
    }

    // The inputs beside the settings, or above them on a narrow page; a
    // setting too long for the room beside the inputs goes on in the next line.
    void inputsAndSettings()
    {
        const RunInputs shown = shownInputs(report_.inputs);
        const std::array<const Text*, 6> values = inputTexts(shown);
        int labelW = 0, valueW = 0;
        for (std::size_t k = 0; k < InputLabels.size(); ++k) {
            labelW = std::max(labelW, widthOf(BodyPoints, InputLabels[k]));
            valueW = std::max(valueW, widthOf(BodyPoints, *values[k]));
        }
        std::vector<Text> settings = synthesisSettingsLines(report_.settings);
        for (const Text& line : synthesisRuleLines(report_.settings))
            settings.push_back(line);
        if (!report_.synthesis.split.empty())
            settings.push_back(splitLine(report_.synthesis));
        int settingsW = widthOf(HeadingPoints, SettingsHeading);
        for (const Text& line : settings)
            settingsW = std::max(settingsW, widthOf(BodyPoints, line));

        const int column = 3 * gap_;
        const int inputsW = std::max(widthOf(HeadingPoints, InputsHeading), labelW + column + valueW);
        const int besideW = width_ - inputsW - 2 * column;
        const bool beside = besideW >= std::min(settingsW, std::max(widthOf(HeadingPoints, SettingsHeading), width_ / 4));
        settingsW = std::min(settingsW, beside ? besideW : width_);
        std::vector<Text> settingsLines;
        canvas_.setFontSize(BodyPoints);
        for (const Text& line : settings)
            for (Text& part : wrapped(canvas_, line, settingsW))
                settingsLines.push_back(std::move(part));

        const int valueX = left_ + labelW + column;
        const int top = y_;
        need(headingH_ + gap_ + static_cast<int>(InputLabels.size()) * lineH_);
        text(HeadingPoints, left_, y_, InputsHeading);
        y_ += headingH_ + gap_;
        for (std::size_t k = 0; k < InputLabels.size(); ++k) {
            text(BodyPoints, left_, y_, InputLabels[k]);
            canvas_.setFontSize(BodyPoints);
            const std::vector<Text> value = wrapped(canvas_, *values[k], std::max(1, left_ + width_ - valueX));
            for (const Text& line : value) {
                text(BodyPoints, valueX, y_, line);
                y_ += lineH_;
            }
        }
        const int inputsBottom = y_;
        int x = left_;
        if (beside) {
            x = left_ + width_ - settingsW;
            y_ = top;
        } else {
            y_ += gap_;
            need(headingH_ + gap_ + static_cast<int>(settingsLines.size()) * lineH_);
        }
        text(HeadingPoints, x, y_, SettingsHeading);
        y_ += headingH_ + gap_;
        for (const Text& line : settingsLines) {
            text(BodyPoints, x, y_, line);
            y_ += lineH_;
        }
        if (beside)
            y_ = std::max(y_, inputsBottom);
        y_ += 2 * gap_;
    }

    Table table(const Text& heading, const SynthesisRow& header, std::vector<SynthesisRow> rows)
    {
        Table t{heading, header, std::move(rows), {}, 0};
        canvas_.setFontSize(BodyPoints);
        for (std::size_t c = 0; c < header.size(); ++c) {
            int w = canvas_.textWidth(header[c]);
            for (const SynthesisRow& row : t.rows)
                w = std::max(w, canvas_.textWidth(row[c]));
            t.widths.push_back(w + 4 * pad_);
            t.width += t.widths.back();
        }
        return t;
    }

    // One row of a ruled table, its cells centred.
    void row(const Table& t, int x0, const SynthesisRow& cells)
    {
        const int y = y_;
        rule(x0, y, x0 + t.width, y);
        rule(x0, y + rowH_, x0 + t.width, y + rowH_);
        int x = x0;
        rule(x, y, x, y + rowH_);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const int w = t.widths[c];
            text(BodyPoints, x + (w - widthOf(BodyPoints, cells[c])) / 2, y + pad_, cells[c]);
            x += w;
            rule(x, y, x, y + rowH_);
        }
    }

    // Both tables side by side when they fit so, else one after the other;
    // a table that runs past the page goes on under its header.
    void tables(const std::vector<Table>& shown)
    {
        const int column = 4 * gap_;
        if (shown[0].width + column + shown[1].width <= width_) {
            flowTables(shown, {left_, left_ + width_ - shown[1].width});
        } else {
            flowTables({shown[0]}, {left_});
            flowTables({shown[1]}, {left_});
        }
    }

    // The tables and the findings one above the other with the scheme beside
    // them, the chart below across the page: what a page holds best, used
    // when the tables leave the scheme a useful width and fit on the page.
    bool besideScheme(const std::vector<Table>& shown)
    {
        const int leftW = std::max(shown[0].width, shown[1].width);
        const int column = 4 * gap_;
        const int rightW = width_ - leftW - column;
        if (rightW < least())
            return false;
        int height = static_cast<int>(findings(leftW).size()) * lineH_;
        for (const Table& t : shown)
            height += headingH_ + gap_ + static_cast<int>(t.rows.size() + 1) * rowH_ + 2 * gap_;
        if (y_ + height > bottom_)
            return false;
        const int top = y_;
        for (const Table& t : shown)
            flowTables({t}, {left_});
        summary(leftW);
        const int x = left_ + leftW + column;
        y_ = top;
        const int drawn = headingH_ + 3 * gap_;  // around a drawing
        drawing(Drawing::Scheme, x, rightW, std::min(std::max(least(), height - drawn), bottom_ - top - drawn));
        y_ = std::max(y_, top + height);
        if (bottom_ - y_ < headingH_ + gap_ + least() + 2 * gap_)
            newPage();
        drawing(Drawing::Chart, left_, width_, std::min(chartMost(), bottom_ - y_ - headingH_ - 3 * gap_));
        return true;
    }

    void flowTables(const std::vector<Table>& shown, const std::vector<int>& xs)
    {
        std::size_t rows = 0;
        for (const Table& t : shown)
            rows = std::max(rows, t.rows.size());
        need(headingH_ + gap_ + 2 * rowH_);
        for (std::size_t k = 0; k < shown.size(); ++k)
            text(HeadingPoints, xs[k], y_, shown[k].heading);
        y_ += headingH_ + gap_;
        const auto headers = [&](std::size_t from) {
            for (std::size_t k = 0; k < shown.size(); ++k)
                if (shown[k].rows.size() > from)
                    row(shown[k], xs[k], shown[k].header);
            y_ += rowH_;
        };
        headers(0);
        for (std::size_t i = 0; i < rows; ++i) {
            if (y_ + rowH_ > bottom_) {
                newPage();
                headers(i);
            }
            for (std::size_t k = 0; k < shown.size(); ++k)
                if (i < shown[k].rows.size())
                    row(shown[k], xs[k], shown[k].rows[i]);
            y_ += rowH_;
        }
        y_ += 2 * gap_;
    }

    // The worst deviation, the verdict, whether the search stopped at its
    // limit and, of given teeth, the rules they break, in lines of `width`.
    std::vector<Text> findings(int width)
    {
        const Synthesis& s = report_.synthesis;
        std::vector<Text> said{worstDeviationLine(s), verdictLine(s)};
        if (const std::optional<Text> limit = searchLimitLine(s))
            said.push_back(*limit);
        if (s.given) {
            said.push_back(s.brokenRules.empty() ? NoRuleBroken : BrokenRulesHeading);
            said.insert(said.end(), s.brokenRules.begin(), s.brokenRules.end());
        }
        canvas_.setFontSize(BodyPoints);
        std::vector<Text> shown;
        for (const Text& line : said)
            for (Text& part : wrapped(canvas_, line, width))
                shown.push_back(std::move(part));
        return shown;
    }

    void summary(int width)
    {
        lines(findings(width));
        y_ += 2 * gap_;
    }

    enum class Drawing { Chart, Scheme };

    int least() const { return width_ * 3 / 10; }
    int chartMost() const { return width_ * 45 / 100; }
    int schemeMost() const { return width_ / 2; }

    // A drawing under its heading in the `height` below it. The chart fills
    // its rectangle; the scheme keeps its aspect, so it goes to the top of
    // its place and the page goes on below what it covers.
    void drawing(Drawing kind, int x, int w, int height)
    {
        text(HeadingPoints, x, y_, kind == Drawing::Chart ? ChartHeading : SchemeHeading);
        y_ += headingH_ + gap_;
        int y = y_, used = height;
        const Synthesis* s = &report_.synthesis;
        if (kind == Drawing::Scheme && fitsInt16(x, y, w, height))
            if (const auto scheme = layOutKinematicScheme(canvas_, static_cast<Int16>(x), static_cast<Int16>(y),
                                                          static_cast<Int16>(height), static_cast<Int16>(w), *s)) {
                const TextBox extent = schemeExtent(*scheme);
                y -= extent.y - y_;
                used = extent.h;
            }
        if (fitsInt16(x, y, w, height))
            put([=](Canvas& c) {
                const auto L = static_cast<Int16>(x), T = static_cast<Int16>(y);
                const auto H = static_cast<Int16>(height), W = static_cast<Int16>(w);
                if (kind == Drawing::Chart)
                    drawSynthesisChart(c, L, T, H, W, *s);
                else
                    drawKinematicScheme(c, L, T, H, W, *s);
            });
        y_ += used + 2 * gap_;
    }

    // Both drawings on what is left of this page when each gets a useful
    // height there; else each where it fits, the next page if need be.
    void drawings()
    {
        const int title = headingH_ + gap_, after = 2 * gap_;
        const int left = bottom_ - y_;
        if (left >= 2 * (title + least() + after)) {
            const int room = left - 2 * (title + after);
            const int chart = std::min(chartMost(), room * chartMost() / (chartMost() + schemeMost()));
            drawing(Drawing::Chart, left_, width_, chart);
            drawing(Drawing::Scheme, left_, width_, std::min(schemeMost(), room - chart));
            return;
        }
        for (const auto& [kind, most] : {std::pair{Drawing::Chart, chartMost()}, {Drawing::Scheme, schemeMost()}}) {
            if (bottom_ - y_ < title + least() + after)
                newPage();
            drawing(kind, left_, width_, std::max(1, std::min(most, bottom_ - y_ - title - after)));
        }
    }

    Canvas& canvas_;
    const SynthesisReport& report_;
    int titleH_ = 0, headingH_ = 0, bodyH_ = 0, gap_ = 2, lineH_ = 0, pad_ = 2, rowH_ = 0;
    int left_ = 0, width_ = 0, bottom_ = 0, y_ = 0, pageTop_ = 0;
    int count_ = 0;  // set once every page is laid out
    std::vector<std::vector<Op>> pages_;
};

}  // namespace

int synthesisReportPageCount(Canvas& canvas, int PW, int PH, const SynthesisReport& report)
{
    return Layout(canvas, PW, PH, report).pageCount();
}

void drawSynthesisReportPage(Canvas& canvas, int PW, int PH, const SynthesisReport& report, int page)
{
    Layout(canvas, PW, PH, report).draw(page);
}

}  // namespace mirtal
