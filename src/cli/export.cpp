/*
 * Writes a finished calculation or synthesis to a file, as a picture or a report. A picture
 * travels as a closure: exportPicture opens the replacing file and picks a writer by format, the
 * writer sets up a paint device, and paint runs the closure on it. The bool that comes back
 * decides between commit and abandon. Reports keep the same order with a report writer instead,
 * except the design report, which hands the file name on.
 */
#include "export.h"

#include "diagrams/kinematicscheme.h"
#include "diagrams/synthesischart.h"
#include "platform/qt/qpaintercanvas.h"
#include "platform/qt/replacingfile.h"
#include "print/qt/designreportfile.h"
#include "print/qt/printjob.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <functional>
#include <limits>
#include <new>

namespace mirtal::cli {

namespace {

// A picture drawn on a canvas of the file's whole size.
using Painting = std::function<void(Canvas&, QSize)>;

// White page, then the picture.
bool paint(QPaintDevice& device, QSize size, const Painting& picture)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    QPainterCanvas canvas(painter);
    picture(canvas, size);
    // SVG and PDF devices write out the rest of their document when the painter ends, so ending it
    // here rather than in the destructor lets a failure reach the caller.
    return painter.end();
}

bool writeSvg(QIODevice& file, QSize size, const Painting& picture)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    return paint(svg, size, picture);
}

bool writePng(QIODevice& file, QSize size, const Painting& picture)
{
    QImage image(size, QImage::Format_RGB32);
    // A picture too large for the memory left is no write error: it ends the
    // run as any other shortage of memory does.
    if (image.isNull())
        throw std::bad_alloc();
    // A new QImage holds undefined pixels, so it is encoded only once paint has filled and
    // finished it; a failed paint skips the save.
    return paint(image, size, picture) && image.save(&file, "PNG");
}

// One device unit is one point, so the page is the size asked for.
bool writePdf(QIODevice& file, QSize size, const Painting& picture)
{
    QPdfWriter pdf(&file);
    pdf.setResolution(72);
    // ExactMatch keeps a size near a standard one as given: 596 by 843 does not become A4's 595 by
    // 842. Zero margins put the origin at the page corner.
    pdf.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return paint(pdf, size, picture);
}

WriteOutcome exportPicture(const QString& fileName, DiagramFormat format, QSize size, const Painting& picture)
{
    ReplacingFile file(fileName);
    QIODevice* device = file.open();
    if (!device)
        return file.failure();
    bool written = false;
    switch (format) {
    case DiagramFormat::Svg:
        written = writeSvg(*device, size, picture);
        break;
    case DiagramFormat::Png:
        written = writePng(*device, size, picture);
        break;
    case DiagramFormat::Pdf:
        written = writePdf(*device, size, picture);
        break;
    }
    return written ? file.commit() : file.abandon();
}

}  // namespace

WriteOutcome exportDiagrams(const QString& fileName, DiagramFormat format, QSize size, const Design& design,
                            DiagramsPageOutcome& drawn)
{
    return exportPicture(fileName, format, size, [&](Canvas& canvas, QSize whole) {
        // Height goes before width, and both must fit Int16. `drawn` keeps the caller's value when
        // the file or the painter cannot be opened, as this then never runs.
        drawn = drawDiagramsPage(canvas, static_cast<Int16>(whole.height()), static_cast<Int16>(whole.width()), design);
    });
}

WriteOutcome exportSynthesisDrawing(const QString& fileName, DiagramFormat format, QSize size,
                                    SynthesisPicture picture, const Synthesis& synthesis, const Sizing* sizing,
                                    bool& drawn)
{
    return exportPicture(fileName, format, size, [&](Canvas& canvas, QSize whole) {
        const auto height = static_cast<Int16>(whole.height()), width = static_cast<Int16>(whole.width());
        const DiagramOutcome outcome = picture == SynthesisPicture::Chart
                                           ? drawSynthesisChart(canvas, 0, 0, height, width, synthesis)
                                           : drawKinematicScheme(canvas, 0, 0, height, width, synthesis, sizing);
        // Lack of room is no write failure: the white page can still be committed, so the caller
        // needs `drawn` as well as the outcome.
        drawn = outcome == DiagramOutcome::Drawn;
    });
}

WriteOutcome exportSynthesisReport(const QString& fileName, const SynthesisReport& report)
{
    ReplacingFile file(fileName);
    QIODevice* device = file.open();
    if (!device)
        return file.failure();
    return writeSynthesisReportPdf(*device, report) ? file.commit() : file.abandon();
}

WriteOutcome exportDesignReport(const QString& fileName, ReportFormat format, const DesignReport& report)
{
    // Any format other than Odt is written as PDF.
    return writeDesignReportFile(fileName, format == ReportFormat::Odt ? DesignReportFormat::Odt : DesignReportFormat::Pdf,
                                 report);
}

WriteOutcome exportReport(const QString& fileName, const FreshRun& run)
{
    ReplacingFile file(fileName);
    QIODevice* device = file.open();
    if (!device)
        return file.failure();
    return writeReportPdf(*device, run.inputs, run.speedsTable, run.toothTable, run.design)
               ? file.commit()
               : file.abandon();
}

}  // namespace mirtal::cli
