// Draws the synthesis of one design through Qt, for the documentation and for
// a look by eye: the labelled speed chart and the kinematic scheme as PNG
// files, the synthesis report as a PDF of A4 pages at 300 units per inch and
// each of its pages as a PNG at that resolution. The worked example unless
// the six inputs are given.
// Run with QT_QPA_PLATFORM=offscreen:
//   synthesisdrawings OUT_DIR [WxH [IN MIN SPEEDS RATIO DECOMPOSITION VARIANT]]

#include "calc/boxsizing.h"
#include "calc/synthesisproblem.h"
#include "diagrams/kinematicscheme.h"
#include "diagrams/synthesischart.h"
#include "platform/qt/qpaintercanvas.h"
#include "platform/qt/qttext.h"
#include "platform/qt/runtimedir.h"
#include "print/qt/printjob.h"
#include "print/synthesisreport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <functional>

namespace {

using mirtal::Canvas;

QImage whiteImage(QSize size, int unitsPerInch)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int perMetre = static_cast<int>(unitsPerInch / 0.0254 + 0.5);
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    return image;
}

// The report's font: unshaped, as the printed one.
void setUnshapedFont(QPainter& painter)
{
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
}

bool savePng(const QString& path, QSize size, int unitsPerInch, const std::function<void(Canvas&)>& draw)
{
    QImage image = whiteImage(size, unitsPerInch);
    QPainter painter(&image);
    setUnshapedFont(painter);
    mirtal::QPainterCanvas canvas(painter);
    draw(canvas);
    painter.end();
    if (!image.save(path))
        return false;
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool savePdf(const QString& path, const mirtal::SynthesisReport& report)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !mirtal::writeSynthesisReportPdf(file, report))
        return false;
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The report's pages at the size of the PDF's printable area.
bool saveReportPages(const QString& out, const mirtal::SynthesisReport& report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(mirtal::ReportUnitsPerInch);
    const QSize page(pdf.width(), pdf.height());
    int pages = 0;
    {
        QImage probe = whiteImage(QSize(1, 1), mirtal::ReportUnitsPerInch);
        QPainter painter(&probe);
        setUnshapedFont(painter);
        mirtal::QPainterCanvas canvas(painter);
        pages = mirtal::synthesisReportPageCount(canvas, page.width(), page.height(), report);
    }
    for (int k = 0; k < pages; ++k)
        if (!savePng(out + QString("/synthesis-report-%1.png").arg(k + 1), page, mirtal::ReportUnitsPerInch,
                     [&](Canvas& canvas) {
                         mirtal::drawSynthesisReportPage(canvas, page.width(), page.height(), report, k);
                     }))
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    mirtal::ensureRuntimeDir();
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3 && argc != 9) {
        std::fputs("usage: synthesisdrawings OUT_DIR [WxH [IN MIN SPEEDS RATIO DECOMPOSITION VARIANT]]\n", stderr);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QSize size(455, 293);
    if (argc >= 3 && std::sscanf(argv[2], "%dx%d", &size.rwidth(), &size.rheight()) != 2)
        return 2;
    mirtal::RunRequest request{U"1450", U"100", mirtal::Text(U"12"), mirtal::Text(U"1,26 - универсальные"),
                               mirtal::Text(U"3x2x2"), mirtal::Text(U"1-3-2")};
    if (argc == 9) {
        const auto arg = [&](int k) { return mirtal::fromQString(QString::fromLocal8Bit(argv[k])); };
        request = {arg(3), arg(4), arg(5), arg(6), arg(7), arg(8)};
    }

    const mirtal::Design design = mirtal::calculate(request);
    const mirtal::SynthesisSettings settings;
    const mirtal::Synthesis synthesis = mirtal::synthesizeRun(design, settings);
    if (!synthesis.built()) {
        std::fprintf(stderr, "synthesisdrawings: %s\n", mirtal::toUtf8(*synthesis.message).c_str());
        return 1;
    }

    // The scheme as the dialog draws it: sized at the default strength settings.
    const mirtal::Sizing sizing = mirtal::sizeSynthesis(synthesis, mirtal::StrengthSettings{});
    const auto height = static_cast<mirtal::Int16>(size.height()), width = static_cast<mirtal::Int16>(size.width());
    const mirtal::SynthesisReport report{mirtal::inputsShown(design, request), settings, synthesis};
    const bool written =
        savePng(out + "/synthesis-chart.png", size, 96,
                [&](Canvas& canvas) { mirtal::drawSynthesisChart(canvas, 0, 0, height, width, synthesis); }) &&
        savePng(out + "/synthesis-scheme.png", size, 96,
                [&](Canvas& canvas) { mirtal::drawKinematicScheme(canvas, 0, 0, height, width, synthesis, &sizing); }) &&
        savePdf(out + "/synthesis-report.pdf", report) && saveReportPages(out, report);
    return written ? 0 : 1;
}
