#include "printjob.h"

#include "platform/qt/qpaintercanvas.h"
#include "print/report.h"
#include "settings.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace mirtal {

namespace {

bool paintReport(QPagedPaintDevice& device, const RunInputs& inputs, const StringTable& speedsTable,
                 const StringTable& toothTable, const TCalcState& state, Int16& ChartExtent)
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
    drawReport(canvas, device.width(), device.height(), fromUtf8(AuthorCredit), inputs, speedsTable, toothTable,
               state, ChartExtent);
    return painter.end();
}

}  // namespace

bool printReport(QPrinter& printer, const RunInputs& inputs, const StringTable& speedsTable,
                 const StringTable& toothTable, const TCalcState& state, Int16& ChartExtent)
{
    printer.setDocName("Мирталь");
    // Fixed 1-unit pens and 4-unit dots must stay visible: a printer's native
    // 1200 units per inch would make them vanish.
    printer.setResolution(ReportUnitsPerInch);
    return paintReport(printer, inputs, speedsTable, toothTable, state, ChartExtent);
}

bool writeReportPdf(QIODevice& device, const RunInputs& inputs, const StringTable& speedsTable,
                    const StringTable& toothTable, const TCalcState& state, Int16& ChartExtent)
{
    QPdfWriter pdf(&device);
    pdf.setTitle("Мирталь");
    // A PDF writer's default margins are those of Qt's PDF printer, so the
    // page is the one the print dialog's "Print to File" gives.
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Portrait);
    pdf.setResolution(ReportUnitsPerInch);
    return paintReport(pdf, inputs, speedsTable, toothTable, state, ChartExtent);
}

}  // namespace mirtal
