#pragma once
// The one-page printed report, drawn on any canvas of the printable area's
// size: a header line, the inputs of the calculation, the structural grid and
// the speed chart (from the design, through the diagram routines), and the two
// result tables as ruled tables. Font sizes are points; every other distance
// is device units. Whatever falls below the page is cut by the device; the
// report never asks for a second page.

#include "calc/calculation.h"
#include "platform/canvas.h"
#include "platform/controls.h"

#include <array>

namespace mirtal {

inline const Text NothingToPrintError = U"Ошибка!\rНет информации для печати!";

// The labels of the six inputs, in the order of RunInputs, as both reports
// print them.
inline const std::array<Text, 6> InputLabels = {
    U"Входная частота вращения:", U"Минимальная выходная частота вращения:",
    U"Число скоростей:",          U"Показатель геометрической прогрессии:",
    U"Разложение числа скоростей:", U"Структурный вариант:"};
// Each input's text beside its label.
std::array<const Text*, 6> inputTexts(const RunInputs& inputs);

// `author` is the credit in the top left corner; `inputs` the texts the
// result was calculated from.
void drawReport(Canvas& canvas, int PW, int PH, const Text& author, const RunInputs& inputs,
                const StringTable& speedsTable, const StringTable& toothTable, const Design& design);

}  // namespace mirtal
