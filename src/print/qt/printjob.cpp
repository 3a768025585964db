#include "printjob.h"

#include "platform/qt/qpaintercanvas.h"
#include "print/report.h"
#include "settings.h"

#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace mirtal {

bool PrintReport(QPrinter& printer, const RunInputs& inputs, const StringTable& speedsTable,
                 const StringTable& toothTable, TCalcState& state)
{
    printer.setDocName("Мирталь");
    // Fixed 1-unit pens and 4-unit dots must stay visible: a printer's native
    // 1200 units per inch would make them vanish.
    printer.setResolution(ReportUnitsPerInch);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Unshaped text sets no ligatures: "fi" as one glyph would copy out of
    // the PDF as "ﬁ" and break the word it stands in.
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    QPainterCanvas canvas(painter);
    DrawReport(canvas, printer.width(), printer.height(), fromUtf8(AuthorCredit), inputs, speedsTable, toothTable,
               state);
    return painter.end();
}

void SetUpPdfPrinter(QPrinter& printer, const QString& fileName)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(ReportUnitsPerInch);
}

}  // namespace mirtal
