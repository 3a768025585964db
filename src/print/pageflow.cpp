/*
 * Lays content down the pages in a single pass and keeps each page as a list of drawing closures
 * that draw replays later. The constructor measures the fonts and opens the first page. From then
 * on text and rule append to the last page through put, while need and flowTables open another
 * page when the running height y_ would pass bottom_. The closures read the sheet count through a
 * pointer to count_, so finish has to run after the last content and before draw. Measuring a text
 * changes the canvas's current font, so the methods set the size they need first.
 */
#include "pageflow.h"

#include "calc/calcstate.h"
#include "platform/language.h"

#include <algorithm>
#include <limits>

namespace mirtal {

// Words join the line while it still fits. Where five characters fit, "ab cd efghijk" becomes "ab
// cd", "efghi" and "jk", and the last piece stays open for further words.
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
        // Runs of spaces shrink to a single one.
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
            // At least one character is cut off even when none fits, otherwise the loop would not
            // end.
            std::size_t n = 1;
            while (n < word.size() && fits(word.substr(0, n + 1)))
                ++n;
            lines.push_back(word.substr(0, n));
            word.erase(0, n);
        }
        line = word;
    }
    // An empty text gives one empty line, which still takes its height in the flow.
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

// The far edges are tested too, before callers narrow the numbers: x = 40 passes with w = 32727,
// as the sum is 32767, and fails with 32728.
bool fitsInt16(int x, int y, int w, int h)
{
    constexpr int most = std::numeric_limits<Int16>::max();
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= most && y + h <= most;
}

PageFlow::PageFlow(Canvas& canvas, int PW, int PH, Text title, int footHeight, Foot foot)
    : canvas_(canvas), title_(std::move(title)), footHeight_(footHeight), foot_(std::move(foot))
{
    canvas_.setFontSize(TitlePoints);
    titleH_ = canvas_.textHeight(title_);
    canvas_.setFontSize(HeadingPoints);
    headingH_ = canvas_.textHeight(title_);
    canvas_.setFontSize(BodyPoints);
    bodyH_ = canvas_.textHeight(title_);
    gap_ = std::max(2, bodyH_ / 4);
    lineH_ = bodyH_ + gap_;
    pad_ = std::max(2, bodyH_ / 5);
    rowH_ = bodyH_ + 2 * pad_;
    left_ = Margin;
    width_ = std::max(1, PW - 2 * Margin);
    footTop_ = PH - Margin - footHeight_;
    bottom_ = footHeight_ > 0 ? footTop_ - 2 * gap_ : footTop_;
    newPage();
}

void PageFlow::draw(int page) const
{
    if (page >= 0 && page < pageCount())
        for (const auto& op : pages_[static_cast<std::size_t>(page)])
            op(canvas_);
}

void PageFlow::text(int points, int x, int y, const Text& text)
{
    // The arguments are copied because the closure runs after this call has returned, and the font
    // is set inside it because an earlier operation may have left another.
    put([=](Canvas& c) {
        c.setFontSize(points);
        c.textOut(x, y, text);
    });
}

void PageFlow::rule(int x1, int y1, int x2, int y2)
{
    put([=](Canvas& c) {
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
    });
}

int PageFlow::widthOf(int points, const Text& text)
{
    canvas_.setFontSize(points);
    return canvas_.textWidth(text);
}

// The title on every page, on a report of several pages the sheet number,
// and the band at the foot.
void PageFlow::newPage()
{
    // Appended first, so that put reaches the new page and pageCount() is already its number from
    // 1.
    pages_.emplace_back();
    const int page = pageCount();
    text(TitlePoints, left_, Margin / 2, title_);
    // A pointer, since count_ is still 0 while pages are being laid out.
    const int* count = &count_;
    const int right = left_ + width_;
    const int y = Margin / 2 + titleH_ - bodyH_;
    // A title block at the foot numbers the sheet itself.
    const bool footed = static_cast<bool>(foot_);
    put([=](Canvas& c) {
        if (*count < 2 || footed)
            return;
        c.setFontSize(BodyPoints);
        const Text sheet = format(TR("SynthesisReport", "Лист %1 из %2"), intToText(page), intToText(*count));
        c.textOut(right - c.textWidth(sheet), y, sheet);
    });
    const int ruleY = Margin / 2 + titleH_ + gap_;
    rule(left_, ruleY, right, ruleY);
    if (foot_) {
        const Foot foot = foot_;
        const int x = left_, top = footTop_, w = width_;
        put([=](Canvas& c) { foot(c, x, top, w, page, *count); });
    }
    // y_ equal to pageTop_ marks a page without content, which need does not leave behind.
    y_ = pageTop_ = ruleY + 2 * gap_;
}

void PageFlow::need(int height)
{
    if (y_ + height > bottom_ && y_ > pageTop_)
        newPage();
}

std::vector<Text> PageFlow::wrappedBody(const Text& line, int width)
{
    canvas_.setFontSize(BodyPoints);
    return wrapped(canvas_, line, width);
}

void PageFlow::lines(const std::vector<Text>& texts, int x)
{
    for (const Text& line : texts) {
        need(lineH_);
        text(BodyPoints, x, y_, line);
        y_ += lineH_;
    }
}

int PageFlow::cellPad(int points)
{
    if (points == BodyPoints)
        return pad_;
    canvas_.setFontSize(points);
    return std::max(2, canvas_.textHeight(title_) / 5);
}

int PageFlow::rowHeight(int points)
{
    if (points == BodyPoints)
        return rowH_;
    const int pad = cellPad(points);
    canvas_.setFontSize(points);
    return canvas_.textHeight(title_) + 2 * pad;
}

ReportTable PageFlow::table(const Text& heading, const TableRow& header, std::vector<TableRow> rows, int points)
{
    ReportTable t{heading, header, std::move(rows), points, {}, 0};
    const int pad = cellPad(points);
    canvas_.setFontSize(points);
    for (std::size_t c = 0; c < header.size(); ++c) {
        int w = canvas_.textWidth(header[c]);
        for (const TableRow& row : t.rows)
            if (c < row.size())
                w = std::max(w, canvas_.textWidth(row[c]));
        // Two pads on each side: a widest text of 120 with a pad of 8 makes a column of 152.
        t.widths.push_back(w + 4 * pad);
        t.width += t.widths.back();
    }
    return t;
}

// y_ stays where it is, so that tables side by side can share a row; flowTables steps it
// afterwards.
void PageFlow::row(const ReportTable& t, int x0, const TableRow& cells)
{
    const int y = y_;
    const int h = rowHeight(t.points);
    const int pad = cellPad(t.points);
    rule(x0, y, x0 + t.width, y);
    rule(x0, y + h, x0 + t.width, y + h);
    int x = x0;
    rule(x, y, x, y + h);
    for (std::size_t c = 0; c < t.widths.size(); ++c) {
        const int w = t.widths[c];
        if (c < cells.size() && !cells[c].empty())
            text(t.points, x + (w - widthOf(t.points, cells[c])) / 2, y + pad, cells[c]);
        x += w;
        rule(x, y, x, y + h);
    }
}

void PageFlow::flowTables(const std::vector<ReportTable>& shown, const std::vector<int>& xs)
{
    std::size_t rows = 0;
    int h = 0;
    for (const ReportTable& t : shown) {
        rows = std::max(rows, t.rows.size());
        h = std::max(h, rowHeight(t.points));
    }
    const bool headed = std::any_of(shown.begin(), shown.end(), [](const ReportTable& t) { return !t.heading.empty(); });
    // Room for the headings, the header and one row, so that a header is not stranded at the foot
    // of a page.
    need((headed ? headingH_ + gap_ : 0) + 2 * h);
    for (std::size_t k = 0; k < shown.size(); ++k)
        if (!shown[k].heading.empty())
            text(HeadingPoints, xs[k], y_, shown[k].heading);
    if (headed)
        y_ += headingH_ + gap_;
    const auto headers = [&](std::size_t from) {
        // A table whose rows have run out gets no header on the continuation, though its longer
        // neighbours do.
        for (std::size_t k = 0; k < shown.size(); ++k)
            if (shown[k].rows.size() > from)
                row(shown[k], xs[k], shown[k].header);
        y_ += h;
    };
    headers(0);
    for (std::size_t i = 0; i < rows; ++i) {
        if (y_ + h > bottom_) {
            newPage();
            headers(i);
        }
        for (std::size_t k = 0; k < shown.size(); ++k)
            if (i < shown[k].rows.size())
                row(shown[k], xs[k], shown[k].rows[i]);
        y_ += h;
    }
    y_ += 2 * gap_;
}

}  // namespace mirtal
