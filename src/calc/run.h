#pragma once
// The Calculate command, written once against the controls it reads and
// writes, so the window, the command-line front end and the tests all run it.

#include "calcstate.h"
#include "platform/controls.h"

#include <cstdint>
#include <functional>

namespace mirtal {

inline const Text SpeedInputError = U"Ошибка ввода частоты вращения!";
inline const Text ListSelectionError = U"Ошибка! Выберите значение из списка!";
inline const Text RatioLimitError =
    U"Ошибка! Конструкция невозможна!\rНарушено ограничение на передаточноеотношение: 1/4<=i<=2!";

constexpr int SpeedsTableCols = 6;
constexpr int SpeedsTableRows = 4;

// The input page, the two result tables and what else the command touches.
struct CalcForm {
    TextEdit& EdVhod;
    TextEdit& EdMinVyh;
    const PickList& CBNumbVel;
    const PickList& CBGeomProg;
    const PickList& CBStupen;
    const PickList& CBStructure;
    StringTable& StringGrid1;
    StringTable& StringGrid2;
    MessageSink& messages;
    std::int32_t& Tag;                   // the calculated marker
    std::function<void()> showDiagrams;  // switch to the diagrams page
};

// The texts a calculation was made from: the edits after normalisation and
// the four selected items.
struct RunInputs {
    Text in, min, speeds, ratio, decomposition, variant;
    bool operator==(const RunInputs&) const = default;
};
RunInputs currentInputs(const CalcForm& form);

// A speed edit's text as Calculate writes it back: every point a decimal comma.
Text NormalisedSpeedText(Text text);

// Empties every cell of rows `fromRow` and below; the row count stays.
void ClearTableRows(StringTable& table, int fromRow);

// A speed text as Calculate reads it: a point taken for the decimal comma,
// then a real above zero (zero or less would keep the step search from ever
// ending).
bool readSpeed(Text text, Extended& value);

// One press of Calculate. Returns true when the run completed (marker 1).
// A user error is shown through form.messages and ends the run; a malformed
// list item raises EConvertError, which the caller reports. Once the structure
// is being parsed the marker is 0 until the run completes, so a failed design
// is never shown as a result.
bool RunCalculation(CalcForm& form, TCalcState& state = CalcState);

// The tooth table's header row, written once when the window is created.
void WriteToothTableHeader(StringTable& table);

}  // namespace mirtal
