#include "export.h"

#include "platform/qt/qpaintercanvas.h"
#include "platform/qt/replacingfile.h"
#include "print/qt/printjob.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <limits>

namespace mirtal::cli {

namespace {

// White page, then the diagrams page's drawing of the state.
bool paint(QPaintDevice& device, QSize size, const TCalcState& state, DiagramsPageOutcome& drawn)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    QPainterCanvas canvas(painter);
    Int16 chartExtent = 0;
    drawn = drawDiagramsPage(canvas, static_cast<Int16>(size.height()), static_cast<Int16>(size.width()), state,
                             chartExtent);
    return painter.end();
}

bool writeSvg(QIODevice& file, QSize size, const TCalcState& state, DiagramsPageOutcome& drawn)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    return paint(svg, size, state, drawn);
}

bool writePng(QIODevice& file, QSize size, const TCalcState& state, DiagramsPageOutcome& drawn)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    return paint(image, size, state, drawn) && image.save(&file, "PNG");
}

// One device unit is one point, so the page is the size asked for.
bool writePdf(QIODevice& file, QSize size, const TCalcState& state, DiagramsPageOutcome& drawn)
{
    QPdfWriter pdf(&file);
    pdf.setResolution(72);
    pdf.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return paint(pdf, size, state, drawn);
}

}  // namespace

std::optional<DiagramFormat> diagramFormatOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "svg")
        return DiagramFormat::Svg;
    if (suffix == "png")
        return DiagramFormat::Png;
    if (suffix == "pdf")
        return DiagramFormat::Pdf;
    return std::nullopt;
}

std::optional<QSize> parseDiagramSize(const QString& text)
{
    static const QRegularExpression pattern("^([0-9]{1,5})[xX]([0-9]{1,5})$");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int width = match.captured(1).toInt(), height = match.captured(2).toInt();
    const int most = std::numeric_limits<Int16>::max();
    if (width < 1 || width > most || height < 1 || height > most)
        return std::nullopt;
    return QSize(width, height);
}

bool exportDiagrams(const QString& fileName, DiagramFormat format, QSize size, const TCalcState& state,
                    DiagramsPageOutcome& drawn)
{
    ReplacingFile file(fileName);
    QIODevice* device = file.open();
    if (!device)
        return false;
    bool written = false;
    switch (format) {
    case DiagramFormat::Svg:
        written = writeSvg(*device, size, state, drawn);
        break;
    case DiagramFormat::Png:
        written = writePng(*device, size, state, drawn);
        break;
    case DiagramFormat::Pdf:
        written = writePdf(*device, size, state, drawn);
        break;
    }
    return written && file.commit();
}

bool exportReport(const QString& fileName, const FreshRun& run)
{
    ReplacingFile file(fileName);
    QIODevice* device = file.open();
    if (!device)
        return false;
    Int16 chartExtent = 0;
    return writeReportPdf(*device, run.inputs, run.speedsTable, run.toothTable, run.state, chartExtent) &&
           file.commit();
}

}  // namespace mirtal::cli
