#pragma once
// The one-page printed report, drawn on any canvas of the printable area's
// size: a header line, the inputs of the calculation, the structural grid and
// the speed chart (from the state, through the diagram routines), and the two
// result tables as ruled tables. Font sizes are points; every other distance
// is device units. Whatever falls below the page is cut by the device; the
// report never asks for a second page.

#include "calc/calcstate.h"
#include "calc/run.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace mirtal {

inline const Text NothingToPrintError = U"Ошибка!\rНет информации для печати!";

// `author` is the credit in the top left corner; `inputs` the texts the
// result was calculated from.
void drawReport(Canvas& canvas, int PW, int PH, const Text& author, const RunInputs& inputs,
                const StringTable& speedsTable, const StringTable& toothTable, const TCalcState& state,
                Int16& ChartExtent);

}  // namespace mirtal
