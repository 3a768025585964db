#pragma once
// Calculate as a window would show it, in memory: a record, a speeds table
// and a tooth table with its header row and 9 rows, as the window has them
// when the program starts, and each press shown in them through the same
// showCalculation() the window uses. The command-line front end writes what
// such a fresh run shows; the tests compare the window with it. A CalcSession
// keeps its record and tables from one press to the next, as the window does.

#include "calc/calcstate.h"
#include "platform/memorycontrols.h"
#include "press.h"

#include <cstdint>

namespace mirtal {

constexpr int ToothTableInitialRows = 9;

struct FreshRun {
    Design design;
    std::int32_t marker = 0;
    int errorBoxes = 0;  // how many error boxes the press showed
    RunInputs inputs;    // what the run was given, as the report prints it
    TCalcState record;   // the calculation record after the press
    MemoryTable speedsTable{SpeedsTableCols, SpeedsTableRows};
    MemoryTable toothTable{6, ToothTableInitialRows};
};

class CalcSession {
public:
    CalcSession();
    FreshRun press(const RunRequest& request);
    // The same press as the session's last: its tables move into the run.
    FreshRun pressLast(const RunRequest& request) &&;

private:
    // The press as a run, everything but the two tables.
    FreshRun pressedWithoutTables(const RunRequest& request);

    MemoryTable speedsTable_{SpeedsTableCols, SpeedsTableRows};
    MemoryTable toothTable_{6, ToothTableInitialRows};
    std::int32_t tag_ = 0;
    TCalcState record_;
};

FreshRun runFresh(const RunRequest& request);

// A fresh run of a request without a requestProblem; otherwise a run that
// never started, the problem its message. Calculate in the window makes no
// such check: it runs whatever the lists offer.
FreshRun runChecked(const RunRequest& request);

}  // namespace mirtal
