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
#include "platform/language.h"

#include <array>

namespace mirtal {

inline constexpr Phrase NothingToPrintError = TR("Report", "Ошибка!\rНет информации для печати!");

// The labels of the six inputs, in the order of RunInputs, as both reports
// print them.
inline constexpr std::array<Phrase, 6> InputLabels = {TR("Report", "Входная частота вращения:"),
                                                      TR("Report", "Минимальная выходная частота вращения:"),
                                                      TR("Report", "Число скоростей:"),
                                                      TR("Report", "Показатель геометрической прогрессии:"),
                                                      TR("Report", "Разложение числа скоростей:"),
                                                      TR("Report", "Структурный вариант:")};
// Each input's text beside its label.
std::array<const Text*, 6> inputTexts(const RunInputs& inputs);
// The inputs as the report writes them: the numbers, typed or picked with the
// decimal comma the calculation reads, with the language's decimal sign.
RunInputs shownInputs(RunInputs inputs);

// `author` is the credit in the top left corner; `inputs` the texts the
// result was calculated from.
void drawReport(Canvas& canvas, int PW, int PH, const Text& author, const RunInputs& inputs,
                const StringTable& speedsTable, const StringTable& toothTable, const Design& design);

}  // namespace mirtal
