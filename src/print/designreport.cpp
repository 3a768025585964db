#include "designreport.h"

#include "diagrams/kinematicscheme.h"
#include "pageflow.h"

#include <algorithm>

namespace mirtal {

namespace {

constexpr Phrase SheetName = TR("DesignReport", "Кинематический расчёт и расчёт на прочность коробки");
constexpr Phrase ProgramName = TR("DesignReport", "Мирталь");
constexpr int FootLargestPoints = 9;
constexpr int SmallestPoints = 6;

// The title block: what the sheet is above the box's designation on the
// left, the sheet's number above the program's name on the right, each text
// in the largest font up to 9 points that its cell holds.
class TitleBlock {
public:
    TitleBlock(Canvas& canvas, Text designation) : designation_(std::move(designation))
    {
        canvas.setFontSize(FootLargestPoints);
        rowH_ = canvas.textHeight(SheetName) * 3 / 2;
    }

    int height() const { return 2 * rowH_; }

    void draw(Canvas& c, int x, int y, int width, int page, int pages) const
    {
        const int split = x + width * 3 / 4;
        const int right = x + width;
        rule(c, x, y, right, y);
        rule(c, x, y + rowH_, right, y + rowH_);
        rule(c, x, y + 2 * rowH_, right, y + 2 * rowH_);
        rule(c, x, y, x, y + 2 * rowH_);
        rule(c, split, y, split, y + 2 * rowH_);
        rule(c, right, y, right, y + 2 * rowH_);
        const Text sheet = format(TR("SynthesisReport", "Лист %1 из %2"), intToText(page), intToText(pages));
        cell(c, x, y, split - x, SheetName);
        cell(c, x, y + rowH_, split - x, designation_);
        cell(c, split, y, right - split, sheet);
        cell(c, split, y + rowH_, right - split, ProgramName);
    }

private:
    static void rule(Canvas& c, int x1, int y1, int x2, int y2)
    {
        c.moveTo(x1, y1);
        c.lineTo(x2, y2);
    }

    // The text centred in its cell, in the largest font it fits; left out
    // when it fits none.
    void cell(Canvas& c, int x, int y, int width, const Text& text) const
    {
        for (int points = FootLargestPoints; points >= SmallestPoints; --points) {
            c.setFontSize(points);
            const int w = c.textWidth(text), h = c.textHeight(text);
            if (w + h / 2 <= width && h <= rowH_) {
                c.textOut(x + (width - w) / 2, y + (rowH_ - h) / 2, text);
                return;
            }
        }
    }

    Text designation_;
    int rowH_ = 0;
};

class Layout {
public:
    Layout(Canvas& canvas, int PW, int PH, const DesignReport& report)
        : canvas_(canvas), report_(report), block_(canvas, designationText(report)),
          flow_(canvas, PW, PH, DesignReportTitle, block_.height(),
                [this](Canvas& c, int x, int y, int w, int page, int pages) { block_.draw(c, x, y, w, page, pages); })
    {
        const std::vector<ChapterBlock> blocks = designChapter(report);
        for (std::size_t k = 0; k < blocks.size(); ++k)
            place(blocks[k], k + 1 < blocks.size() ? &blocks[k + 1] : nullptr);
        flow_.finish();
    }

    int pageCount() const { return flow_.pageCount(); }
    void draw(int page) const { flow_.draw(page); }

private:
    static constexpr int HeadingPoints = PageFlow::HeadingPoints;
    static constexpr int BodyPoints = PageFlow::BodyPoints;

    // The least height a picture is drawn at below the top of a page: half
    // of what it wants.
    int least(ChapterPicture kind) const { return preferredPictureHeight(kind, flow_.width()) / 2; }

    void place(const ChapterBlock& block, const ChapterBlock* next)
    {
        switch (block.kind) {
        case ChapterBlock::Kind::Heading:
            heading(block.text, next);
            break;
        case ChapterBlock::Kind::Paragraph:
            flow_.lines(flow_.wrappedBody(block.text, flow_.width()), flow_.left());
            break;
        case ChapterBlock::Kind::Table:
            table(block);
            break;
        case ChapterBlock::Kind::Picture:
            picture(block.picture);
            break;
        }
    }

    // A heading stays with the start of what follows it.
    void heading(const Text& text, const ChapterBlock* next)
    {
        int after = 2 * flow_.lineH();
        if (next && next->kind == ChapterBlock::Kind::Picture)
            after = least(next->picture);
        else if (next && next->kind == ChapterBlock::Kind::Table)
            after = flow_.headingH() + 3 * flow_.rowH();
        flow_.down(flow_.gap());
        flow_.need(flow_.headingH() + flow_.gap() + after);
        flow_.text(HeadingPoints, flow_.left(), flow_.y(), text);
        flow_.down(flow_.headingH() + flow_.gap());
    }

    // In the largest font up to the body's that the page's width holds.
    void table(const ChapterBlock& block)
    {
        if (block.table.empty())
            return;
        const std::vector<TableRow> rows(block.table.begin() + 1, block.table.end());
        ReportTable t = flow_.table(block.text, block.table.front(), rows);
        for (int points = BodyPoints - 1; t.width > flow_.width() && points >= SmallestPoints; --points)
            t = flow_.table(block.text, block.table.front(), rows, points);
        flow_.flowTables({t}, {flow_.left()});
    }

    // A picture the height it wants for the page's width, or what is left of
    // the page when that is at least half of it; the scheme, which keeps its
    // aspect, takes only the height it covers.
    void picture(ChapterPicture kind)
    {
        const int x = flow_.left(), w = flow_.width();
        const int wanted = preferredPictureHeight(kind, w);
        if (flow_.bottom() - flow_.y() < least(kind) && flow_.y() > flow_.pageTop())
            flow_.newPage();
        const int height = std::max(1, std::min(wanted, flow_.bottom() - flow_.y()));
        int y = flow_.y(), used = height;
        if (kind == ChapterPicture::Scheme && fitsInt16(x, y, w, height))
            if (const auto scheme = layOutKinematicScheme(canvas_, static_cast<Int16>(x), static_cast<Int16>(y),
                                                          static_cast<Int16>(height), static_cast<Int16>(w),
                                                          report_.synthesis, &report_.sizing)) {
                const TextBox extent = schemeExtent(*scheme);
                y -= extent.y - flow_.y();
                used = extent.h;
            }
        if (fitsInt16(x, y, w, height)) {
            const DesignReport* report = &report_;
            flow_.put([=](Canvas& c) {
                drawChapterPicture(c, kind, static_cast<Int16>(x), static_cast<Int16>(y), static_cast<Int16>(height),
                                   static_cast<Int16>(w), *report);
            });
        }
        flow_.down(used + 2 * flow_.gap());
    }

    Canvas& canvas_;
    const DesignReport& report_;
    TitleBlock block_;
    PageFlow flow_;
};

}  // namespace

int designReportPageCount(Canvas& canvas, int PW, int PH, const DesignReport& report)
{
    return Layout(canvas, PW, PH, report).pageCount();
}

void drawDesignReportPage(Canvas& canvas, int PW, int PH, const DesignReport& report, int page)
{
    Layout(canvas, PW, PH, report).draw(page);
}

}  // namespace mirtal
