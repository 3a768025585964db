/*
 * Writes the report to a file, as a PDF or as an OpenDocument text. For the latter, OdtChapter
 * turns the blocks of designChapter into a QTextDocument through one cursor that moves on at the
 * document's end, and pictureImage renders each diagram to a bitmap for it. The finished document
 * is zipped in memory and then copied to the device in one write. writeDesignReportFile chooses
 * the writer and lets its result decide whether the new file is committed or abandoned.
 */
#include "designreportfile.h"

#include "diagrams/kinematicscheme.h"
#include "platform/qt/qpaintercanvas.h"
#include "platform/qt/qttext.h"
#include "printjob.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>

namespace mirtal {

namespace {

// The pictures are drawn as on a printed page 6 inches wide at the report's
// resolution, and shown 16 cm wide; Qt's text writer counts 96 units an inch.
constexpr int PictureDots = 6 * ReportUnitsPerInch;
// About 604.7 units.
constexpr double PictureShownWidth = 16 / 2.54 * 96;
// Rounded to the nearest whole number: 300 units an inch give 11811.
constexpr int DotsPerMetre = static_cast<int>(ReportUnitsPerInch / 0.0254 + 0.5);

constexpr int TitlePoints = 16;
constexpr int HeadingPoints = 13;
constexpr int BodyPoints = 11;

// The picture on white; the scheme, which keeps its aspect, cut to what it covers.
QImage pictureImage(ChapterPicture kind, const DesignReport& report)
{
    const int width = PictureDots;
    const int height = preferredPictureHeight(kind, width);
    QImage image(width, height, QImage::Format_RGB32);
    // Qt hands back a null image when it cannot allocate one; the caller then leaves the picture
    // out.
    if (image.isNull())
        return image;
    // Set before the painter opens, because Qt takes the image's resolution from these values when
    // it sizes fonts given in points.
    image.setDotsPerMeterX(DotsPerMetre);
    image.setDotsPerMeterY(DotsPerMetre);
    image.fill(Qt::white);
    QRect covered(0, 0, width, height);
    {
        // The inner scope ends the painter before the image is copied or returned.
        QPainter painter(&image);
        QPainterCanvas canvas(painter);
        // This layout serves only to measure the scheme; the drawing itself comes below. Eight
        // dots are kept above and below: an extent from 100 with a height of 500 is cut from 92
        // with a height of 516, clipped to the image. Without a layout the whole image stays.
        if (kind == ChapterPicture::Scheme)
            if (const auto layout = layOutKinematicScheme(canvas, 0, 0, static_cast<Int16>(height),
                                                          static_cast<Int16>(width), report.synthesis, &report.sizing)) {
                const TextBox extent = schemeExtent(*layout);
                covered = QRect(0, extent.y, width, extent.h).adjusted(0, -8, 0, 8) & image.rect();
            }
        drawChapterPicture(canvas, kind, 0, 0, static_cast<Int16>(height), static_cast<Int16>(width), report);
    }
    return covered == image.rect() ? image : image.copy(covered);
}

// The constructor builds the whole chapter, so document() is complete as soon as the object
// exists. document_ is declared before cursor_ because the cursor is initialised on it.
class OdtChapter {
public:
    explicit OdtChapter(const DesignReport& report) : report_(report), cursor_(&document_)
    {
        QFont font = document_.defaultFont();
        font.setPointSize(BodyPoints);
        document_.setDefaultFont(font);
        document_.setMetaInformation(QTextDocument::DocumentTitle, toQString(DesignReportTitle));
        // The title alone has level 1; the chapter's own headings follow at level 2.
        heading(toQString(DesignReportTitle), 1, TitlePoints, true);
        for (const ChapterBlock& block : designChapter(report))
            add(block);
    }

    QTextDocument& document() { return document_; }

private:
    void add(const ChapterBlock& block)
    {
        switch (block.kind) {
        case ChapterBlock::Kind::Heading:
            heading(toQString(block.text), 2, HeadingPoints, false);
            break;
        case ChapterBlock::Kind::Paragraph:
            paragraph(toQString(block.text), false);
            break;
        case ChapterBlock::Kind::Table:
            table(block);
            break;
        case ChapterBlock::Kind::Picture:
            picture(block);
            break;
        }
    }

    // A QTextDocument starts with one empty block; every later one is begun here.
    void begin(const QTextBlockFormat& format, const QTextCharFormat& chars)
    {
        // Inserting a block for the first text as well would leave a blank paragraph at the top.
        if (started_)
            cursor_.insertBlock(format, chars);
        else {
            cursor_.setBlockFormat(format);
            cursor_.setBlockCharFormat(chars);
        }
        started_ = true;
    }

    // The level only marks the paragraph as a heading in the document's structure, so its size and
    // weight are set explicitly.
    void heading(const QString& text, int level, int points, bool first)
    {
        QTextBlockFormat format;
        format.setHeadingLevel(level);
        format.setTopMargin(first ? 0 : points);
        format.setBottomMargin(points / 2);
        QTextCharFormat chars;
        chars.setFontWeight(QFont::Bold);
        chars.setFontPointSize(points);
        begin(format, chars);
        cursor_.insertText(text, chars);
    }

    void paragraph(const QString& text, bool bold)
    {
        QTextCharFormat chars;
        chars.setFontPointSize(BodyPoints);
        if (bold)
            chars.setFontWeight(QFont::Bold);
        begin(QTextBlockFormat(), chars);
        cursor_.insertText(text, chars);
    }

    // A ruled table, its header row bold and repeated on every page it reaches.
    void table(const ChapterBlock& block)
    {
        // The header row fixes the number of columns, so a table without one cannot be built.
        if (block.table.empty() || block.table.front().empty())
            return;
        // A table without a caption still gets an empty paragraph, which keeps it apart from a
        // table just before it.
        if (!block.text.empty())
            paragraph(toQString(block.text), true);
        else
            paragraph({}, false);
        const int rows = static_cast<int>(block.table.size());
        const int columns = static_cast<int>(block.table.front().size());
        QTextTableFormat format;
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorder(0.5);
        format.setCellSpacing(0);
        format.setCellPadding(3);
        format.setHeaderRowCount(1);
        QTextTable* table = cursor_.insertTable(rows, columns, format);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const auto& row = block.table[static_cast<std::size_t>(r)];
                // A row shorter than the header leaves its last cells blank; cells beyond the
                // header's columns are dropped.
                if (static_cast<std::size_t>(c) >= row.size())
                    continue;
                QTextCharFormat chars;
                chars.setFontPointSize(BodyPoints - 1);
                if (r == 0)
                    chars.setFontWeight(QFont::Bold);
                table->cellAt(r, c).firstCursorPosition().insertText(toQString(row[static_cast<std::size_t>(c)]),
                                                                     chars);
            }
        // insertTable leaves the cursor in the first cell; without this step the next block would
        // land inside the table.
        cursor_.movePosition(QTextCursor::End);
    }

    void picture(const ChapterBlock& block)
    {
        const QImage image = pictureImage(block.picture, report_);
        if (image.isNull())
            return;
        // The number gives each picture a name of its own, the key by which the image format below
        // finds its resource.
        const QUrl name(QString("mirtal-picture-%1.png").arg(++pictures_));
        document_.addResource(QTextDocument::ImageResource, name, image);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        begin(centred, QTextCharFormat());
        QTextImageFormat format;
        format.setName(name.toString());
        format.setWidth(PictureShownWidth);
        // The height follows the bitmap's proportions, which differ once the scheme is cut: 1800
        // by 900 dots are shown about 604.7 by 302.4.
        format.setHeight(PictureShownWidth * image.height() / image.width());
        cursor_.insertImage(format);
        QTextCharFormat caption;
        caption.setFontItalic(true);
        caption.setFontPointSize(BodyPoints - 1);
        begin(centred, caption);
        cursor_.insertText(toQString(block.text), caption);
    }

    const DesignReport& report_;
    QTextDocument document_;
    QTextCursor cursor_;
    bool started_ = false;
    int pictures_ = 0;
};

}  // namespace

// Only the ending counts, so "box.pdf.odt" is an OpenDocument text.
std::optional<DesignReportFormat> designReportFormatOf(const QString& fileName)
{
    if (fileName.endsWith(".pdf", Qt::CaseInsensitive))
        return DesignReportFormat::Pdf;
    if (fileName.endsWith(".odt", Qt::CaseInsensitive))
        return DesignReportFormat::Odt;
    return std::nullopt;
}

bool writeDesignChapterOdt(QIODevice& device, const DesignReport& report)
{
    OdtChapter chapter(report);
    // The zip the writer makes goes back to fill in its entries' sizes, which
    // a file being replaced, written straight through, does not allow.
    QBuffer zip;
    zip.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&zip, "odf");
    // A failure here leaves the device untouched, since everything so far went to the buffer.
    if (!writer.write(&chapter.document()))
        return false;
    // A partial write counts as a failure too.
    return device.write(zip.data()) == zip.data().size();
}

WriteOutcome writeDesignReportFile(const QString& fileName, DesignReportFormat format, const DesignReport& report)
{
    ReplacingFile file(fileName);
    QIODevice* device = file.open();
    if (!device)
        return file.failure();
    const bool written = format == DesignReportFormat::Odt ? writeDesignChapterOdt(*device, report)
                                                           : writeDesignReportPdf(*device, report);
    // The writer's false leads to abandon, so a half-written report is not committed under the
    // requested name.
    return written ? file.commit() : file.abandon();
}

}  // namespace mirtal
