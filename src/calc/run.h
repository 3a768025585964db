#pragma once
// The Calculate command, written once against the controls it reads and
// writes, so the window, the command-line front end and the tests all run it.

#include "calculation.h"
#include "platform/controls.h"

#include <cstdint>
#include <functional>

namespace mirtal {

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

// The request the input page makes: the edits' texts and the lists' selections.
RunRequest requestOf(const CalcForm& form);

// One press of Calculate: calculate() on the page's inputs, its result shown
// in the controls in the order the command always had: the normalised edits,
// the marker, the tables, then the message that ends a failed run, or the
// marker set, the diagrams page and the warnings. Returns what the run found.
// A user error is shown through form.messages and ends the run; a malformed
// list item raises EConvertError, which the caller reports.
CalcResult runCalculation(CalcForm& form, TCalcState& state);

}  // namespace mirtal
