#pragma once
// The head of «Экспорт таблиц…»: what the tables were calculated from, so a
// CSV file read later, away from the window, still says which design it is.

#include "calc/calculation.h"
#include "calc/synthesis.h"
#include "platform/language.h"

namespace mirtal {

inline constexpr Phrase InputsChangedNote =
    TR("TablesCsv", "Исходные данные на странице изменены после расчёта: таблицы рассчитаны по данным выше.");

// Whether the page holds other inputs than the result was calculated from.
bool inputsChanged(const RunInputs& calculated, const RunRequest& shown);

// The six inputs of the result, the note when the page holds others by now,
// and the synthesis settings, each a line of label and value, then an empty line.
Text tablesCsvHead(const RunInputs& calculated, bool changedSince, const SynthesisSettings& settings);

}  // namespace mirtal
