#pragma once
// One press of Calculate as the window shows it. calculate() gives the design
// of the page's inputs; showCalculation() puts it into the controls in the
// order the command always had: the normalised edits, the marker cleared, the
// two tables, then the message that ends a failed run, or the marker set, the
// diagrams page and the warnings. The window (over its widgets), the in-memory
// session of session.h and the tests (over memory controls) share it; the
// calculation record stays with whoever owns it.

#include "calc/calculation.h"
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

// The request the input page makes: the edits' texts and the lists' selections.
RunRequest requestOf(const CalcForm& form);

// Shows the design of a press. A user error goes to form.messages and ends the
// press; a malformed list item raises EConvertError once the tables are
// written, for the caller to report.
void showCalculation(CalcForm& form, const Design& design);

// Empties every cell of rows `fromRow` and below; the row count stays.
void clearTableRows(StringTable& table, int fromRow);

// The tooth table's header row, written once when the window is created.
void writeToothTableHeader(StringTable& table);

// What a run shows in the two tables: the rows of its pairs (the others
// emptied, the row count raised where they need more rows) once it reached
// the tooth numbers, and the speeds table once it completed; nothing else is
// touched.
void writeResultTables(const Design& design, StringTable& speedsTable, StringTable& toothTable);

}  // namespace mirtal
