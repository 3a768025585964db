#pragma once
// The synthesis report, drawn on any canvas of a printable area's size (an A4
// page at 300 units per inch, normally): the title, the six inputs and the
// settings side by side (what is optimised and the gap of a triple block
// among them), the tooth and speeds tables as ruled tables, the worst
// deviation, the verdict, a search stopped at its limit and, of given teeth,
// the rules they break, the labelled speed chart and the kinematic scheme. Font sizes are points; every other distance is device units.
//
// The content flows down the pages: a table too long for its page goes on
// under its header repeated, and the drawings share what is left of the page
// when both fit there at a useful size; otherwise one or both go to the next.
// The caller starts each page after the first (a printer's newPage()) before
// drawing it.

#include "calc/calculation.h"
#include "calc/synthesis.h"
#include "platform/canvas.h"
#include "platform/language.h"

namespace mirtal {

inline constexpr Phrase SynthesisReportTitle = TR("SynthesisReport", "Мирталь — синтез передач");

// What the report shows; it keeps references only.
struct SynthesisReport {
    const RunInputs& inputs;  // the texts as given
    const SynthesisSettings& settings;
    const Synthesis& synthesis;
};

// How many pages a page of PW × PH units needs, at least 1.
int synthesisReportPageCount(Canvas& canvas, int PW, int PH, const SynthesisReport& report);

// Page `page`, from 0; nothing for a page the report does not have.
void drawSynthesisReportPage(Canvas& canvas, int PW, int PH, const SynthesisReport& report, int page);

}  // namespace mirtal
