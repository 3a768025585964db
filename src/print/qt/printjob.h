#pragma once
// The report on a Qt printer or in a PDF file: one document of one page,
// under the program's title, drawn at the report's resolution.

#include "calc/calcstate.h"
#include "calc/run.h"
#include "platform/controls.h"

class QIODevice;
class QPrinter;

namespace mirtal {

constexpr int ReportUnitsPerInch = 300;

// False when the printer could not begin printing (a file that cannot
// be written, a printer that is gone); nothing has been printed then.
bool printReport(QPrinter& printer, const RunInputs& inputs, const StringTable& speedsTable,
                 const StringTable& toothTable, const TCalcState& state, Int16& ChartExtent);

// The report as an A4 portrait PDF, the page a PDF printer gives, written to
// an open device. Whether every byte reached it is the device's to tell.
bool writeReportPdf(QIODevice& device, const RunInputs& inputs, const StringTable& speedsTable,
                    const StringTable& toothTable, const TCalcState& state, Int16& ChartExtent);

}  // namespace mirtal
