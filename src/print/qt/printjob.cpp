#include "printjob.h"

#include "platform/language.h"
#include "platform/qt/qpaintercanvas.h"
#include "platform/qt/qttext.h"
#include "print/report.h"
#include "settings.h"

#include <QCoreApplication>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <functional>

namespace mirtal {

namespace {

QString programName() { return QCoreApplication::translate("PrintJob", "Мирталь"); }

Text authorCredit() { return fromUtf8(language() == Language::English ? AuthorCreditEnglish : AuthorCredit); }

// Every page of a report on the device: the count and each page drawn on a
// canvas of the printable area, so that both see the device's own text
// metrics; a new page is begun before each page after the first.
bool paintPages(QPagedPaintDevice& device, const std::function<int(Canvas&)>& pageCount,
                const std::function<void(Canvas&, int)>& page)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Unshaped text sets no ligatures: "fi" as one glyph would copy out of
    // the PDF as "ﬁ" and break the word it stands in.
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    QPainterCanvas canvas(painter);
    const int pages = pageCount(canvas);
    bool begun = true;
    for (int k = 0; k < pages && begun; ++k) {
        if (k > 0)
            begun = device.newPage();
        if (begun)
            page(canvas, k);
    }
    return painter.end() && begun;
}

bool paintReport(QPagedPaintDevice& device, const RunInputs& inputs, const StringTable& speedsTable,
                 const StringTable& toothTable, const Design& design)
{
    return paintPages(
        device, [](Canvas&) { return 1; },
        [&](Canvas& canvas, int) {
            drawReport(canvas, device.width(), device.height(), authorCredit(), inputs, speedsTable, toothTable,
                       design);
        });
}

bool paintSynthesisReport(QPagedPaintDevice& device, const SynthesisReport& report)
{
    return paintPages(
        device,
        [&](Canvas& canvas) { return synthesisReportPageCount(canvas, device.width(), device.height(), report); },
        [&](Canvas& canvas, int page) {
            drawSynthesisReportPage(canvas, device.width(), device.height(), report, page);
        });
}

bool paintDesignReport(QPagedPaintDevice& device, const DesignReport& report)
{
    return paintPages(
        device, [&](Canvas& canvas) { return designReportPageCount(canvas, device.width(), device.height(), report); },
        [&](Canvas& canvas, int page) { drawDesignReportPage(canvas, device.width(), device.height(), report, page); });
}

// A4 portrait at the report's resolution.
void setUpPdf(QPdfWriter& pdf, const QString& title)
{
    pdf.setTitle(title);
    // A PDF writer's default margins are those of Qt's PDF printer, so the
    // page is the one the print dialog's "Print to File" gives.
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Portrait);
    pdf.setResolution(ReportUnitsPerInch);
}

void setUpPrinter(QPrinter& printer, const QString& title)
{
    printer.setDocName(title);
    // Fixed 1-unit pens and 4-unit dots must stay visible: a printer's native
    // 1200 units per inch would make them vanish.
    printer.setResolution(ReportUnitsPerInch);
}

}  // namespace

bool printReport(QPrinter& printer, const RunInputs& inputs, const StringTable& speedsTable,
                 const StringTable& toothTable, const Design& design)
{
    setUpPrinter(printer, programName());
    return paintReport(printer, inputs, speedsTable, toothTable, design);
}

bool writeReportPdf(QIODevice& device, const RunInputs& inputs, const StringTable& speedsTable,
                    const StringTable& toothTable, const Design& design)
{
    QPdfWriter pdf(&device);
    setUpPdf(pdf, programName());
    return paintReport(pdf, inputs, speedsTable, toothTable, design);
}

bool printSynthesisReport(QPrinter& printer, const SynthesisReport& report)
{
    setUpPrinter(printer, toQString(SynthesisReportTitle));
    return paintSynthesisReport(printer, report);
}

bool writeSynthesisReportPdf(QIODevice& device, const SynthesisReport& report)
{
    QPdfWriter pdf(&device);
    setUpPdf(pdf, toQString(SynthesisReportTitle));
    return paintSynthesisReport(pdf, report);
}

bool printDesignReport(QPrinter& printer, const DesignReport& report)
{
    setUpPrinter(printer, toQString(DesignReportTitle));
    return paintDesignReport(printer, report);
}

bool writeDesignReportPdf(QIODevice& device, const DesignReport& report)
{
    QPdfWriter pdf(&device);
    setUpPdf(pdf, toQString(DesignReportTitle));
    return paintDesignReport(pdf, report);
}

}  // namespace mirtal
