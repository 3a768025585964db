#pragma once
// The reports on a Qt printer or in a PDF file, drawn at the report's
// resolution: the report of a calculation, one page under the program's
// title, and the synthesis and design reports, as many pages as they need
// under their own.

#include "calc/calculation.h"
#include "platform/controls.h"
#include "print/designreport.h"
#include "print/synthesisreport.h"

class QIODevice;
class QPrinter;

namespace mirtal {

constexpr int ReportUnitsPerInch = 300;

// False when the printer could not begin printing (a file that cannot
// be written, a printer that is gone); nothing has been printed then.
bool printReport(QPrinter& printer, const RunInputs& inputs, const StringTable& speedsTable,
                 const StringTable& toothTable, const Design& design);

// The report as an A4 portrait PDF, the page a PDF printer gives, written to
// an open device. Whether every byte reached it is the device's to tell.
bool writeReportPdf(QIODevice& device, const RunInputs& inputs, const StringTable& speedsTable,
                    const StringTable& toothTable, const Design& design);

// The synthesis report page after page, as the two above print and write the
// calculation's report. The PDF writer leaves writing the file whole or not
// at all to whoever opened the device, as the command line's export does.
bool printSynthesisReport(QPrinter& printer, const SynthesisReport& report);
bool writeSynthesisReportPdf(QIODevice& device, const SynthesisReport& report);

// The design report, as many pages as it needs, likewise.
bool printDesignReport(QPrinter& printer, const DesignReport& report);
bool writeDesignReportPdf(QIODevice& device, const DesignReport& report);

}  // namespace mirtal
