#pragma once
// The report on a Qt printer: one document of one page, under the program's
// title, drawn at the printer's resolution.

#include "calc/calcstate.h"
#include "calc/run.h"
#include "platform/controls.h"

class QPrinter;
class QString;

namespace mirtal {

constexpr int ReportUnitsPerInch = 300;

// False when the printer could not begin printing (a file that cannot
// be written, a printer that is gone); nothing has been printed then.
bool PrintReport(QPrinter& printer, const RunInputs& inputs, const StringTable& speedsTable,
                 const StringTable& toothTable, TCalcState& state = CalcState);

// A printer that writes an A4 portrait PDF at the report's resolution.
void SetUpPdfPrinter(QPrinter& printer, const QString& fileName);

}  // namespace mirtal
