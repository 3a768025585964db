#include "export.h"

#include "print/qt/printjob.h"

#include "diagrams/diagrams.h"
#include "platform/qt/qpaintercanvas.h"

#include <QFile>
#include <QPrinter>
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

// White page, then the diagrams page's drawing of a copy of the state (the
// chart writes its scratch value; the run's result stays as it was).
bool paint(QPaintDevice& device, QSize size, const TCalcState& state)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    QPainterCanvas canvas(painter);
    TCalcState scratch = state;
    DrawDiagramsPage(canvas, static_cast<Int16>(size.height()), static_cast<Int16>(size.width()), scratch);
    return painter.end();
}

bool writeSvg(QFile& file, QSize size, const TCalcState& state)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    return paint(svg, size, state);
}

bool writePng(QFile& file, QSize size, const TCalcState& state)
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    return paint(image, size, state) && image.save(&file, "PNG");
}

// One device unit is one point, so the page is the size asked for.
bool writePdf(QFile& file, QSize size, const TCalcState& state)
{
    QPdfWriter pdf(&file);
    pdf.setResolution(72);
    pdf.setPageLayout(QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return paint(pdf, size, state);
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

bool exportDiagrams(const QString& fileName, DiagramFormat format, QSize size, const TCalcState& state)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool written = false;
    switch (format) {
    case DiagramFormat::Svg:
        written = writeSvg(file, size, state);
        break;
    case DiagramFormat::Png:
        written = writePng(file, size, state);
        break;
    case DiagramFormat::Pdf:
        written = writePdf(file, size, state);
        break;
    }
    written = file.flush() && written;
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        file.remove();
        return false;
    }
    return true;
}

bool exportReport(const QString& fileName, const FreshRun& run)
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdfPrinter(printer, fileName);
    TCalcState state = run.state;
    if (PrintReport(printer, run.inputs, run.speedsTable, run.toothTable, state))
        return true;
    QFile::remove(fileName);
    return false;
}

}  // namespace mirtal::cli
