#pragma once
// What the printed reports share: content that flows down pages of a
// printable area, worked out once with the canvas's text metrics and kept as
// the calls that draw each page. A page starts with the report's title and,
// on a report of several, "Лист k из n"; a page may keep a band at its foot
// for a title block. Tables are ruled, their cells centred, and go on under
// their header repeated when they run past a page. Font sizes are points;
// every other distance is device units.

#include "platform/canvas.h"
#include "platform/text.h"

#include <functional>
#include <vector>

namespace mirtal {

// The words of `text` in lines no wider than `width` in the canvas's current
// font; a word wider than that on its own is cut between characters.
std::vector<Text> wrapped(Canvas& canvas, const Text& text, int width);

// Whether a rectangle lies where the drawings' 16-bit coordinates reach.
bool fitsInt16(int x, int y, int w, int h);

using TableRow = std::vector<Text>;

struct ReportTable {
    Text heading;
    TableRow header;
    std::vector<TableRow> rows;
    int points = 10;          // of every cell
    std::vector<int> widths;  // of the columns
    int width = 0;
};

class PageFlow {
public:
    static constexpr int Margin = 40;
    static constexpr int TitlePoints = 14;
    static constexpr int HeadingPoints = 11;
    static constexpr int BodyPoints = 10;

    using Op = std::function<void(Canvas&)>;
    // Draws the band at a page's foot, given its rectangle and the sheet's
    // number and count (the count known only once every page is laid out).
    using Foot = std::function<void(Canvas&, int x, int y, int width, int page, int pages)>;

    PageFlow(Canvas& canvas, int PW, int PH, Text title, int footHeight = 0, Foot foot = {});
    PageFlow(const PageFlow&) = delete;
    PageFlow& operator=(const PageFlow&) = delete;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // Once every page is laid out, so that the sheets can say how many there are.
    void finish() { count_ = pageCount(); }
    void draw(int page) const;

    void put(Op op) { pages_.back().push_back(std::move(op)); }
    void text(int points, int x, int y, const Text& text);
    void rule(int x1, int y1, int x2, int y2);
    int widthOf(int points, const Text& text);

    void newPage();
    // A new page unless `height` more fits on this one (or the page is still empty).
    void need(int height);
    std::vector<Text> wrappedBody(const Text& line, int width);
    // Lines of body text at `x`, each on the page it fits on.
    void lines(const std::vector<Text>& texts, int x);

    // The table's column widths in its points.
    ReportTable table(const Text& heading, const TableRow& header, std::vector<TableRow> rows,
                      int points = BodyPoints);
    // One row of a ruled table at the flow's height, its cells centred.
    void row(const ReportTable& t, int x, const TableRow& cells);
    // Tables side by side at `xs`, each under its heading, row by row down the
    // pages, the headers repeated above each continuation.
    void flowTables(const std::vector<ReportTable>& shown, const std::vector<int>& xs);

    int rowHeight(int points);
    // Between a cell's text and its rules, above and below; four times that across.
    int cellPad(int points);

    Canvas& canvas() { return canvas_; }
    int titleH() const { return titleH_; }
    int headingH() const { return headingH_; }
    int bodyH() const { return bodyH_; }
    int gap() const { return gap_; }
    int lineH() const { return lineH_; }
    int pad() const { return pad_; }
    int rowH() const { return rowH_; }
    int left() const { return left_; }
    int width() const { return width_; }
    int bottom() const { return bottom_; }
    int pageTop() const { return pageTop_; }
    int y() const { return y_; }
    void setY(int y) { y_ = y; }
    void down(int by) { y_ += by; }

private:
    Canvas& canvas_;
    Text title_;
    int footHeight_ = 0;
    Foot foot_;
    int titleH_ = 0, headingH_ = 0, bodyH_ = 0, gap_ = 2, lineH_ = 0, pad_ = 2, rowH_ = 0;
    int left_ = 0, width_ = 0, bottom_ = 0, footTop_ = 0, y_ = 0, pageTop_ = 0;
    int count_ = 0;  // set once every page is laid out
    std::vector<std::vector<Op>> pages_;
};

}  // namespace mirtal
