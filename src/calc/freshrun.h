#pragma once
// One calculation from a fresh start: a zero state, an empty speeds table and
// a tooth table with its header row and 9 rows, as the window has them when
// the program starts, and the result shown in those tables. Used by the
// command-line front end and the tests wherever the texts a user would see
// matter. A CalcSession keeps its state and tables from one press to the
// next, as the window does.

#include "calcstate.h"
#include "platform/memorycontrols.h"
#include "calculation.h"
#include "run.h"

#include <optional>
#include <vector>

namespace mirtal {

constexpr int ToothTableInitialRows = 9;

struct FreshRun : CalcResult {
    std::int32_t marker = 0;
    int errorBoxes = 0;  // how many error boxes the run showed
    RunInputs inputs;    // what the run was given, as the report prints it
    TCalcState state;
    MemoryTable speedsTable{SpeedsTableCols, SpeedsTableRows};
    MemoryTable toothTable{6, ToothTableInitialRows};
};

// The window's state and tables in memory. Each press runs Calculate on the
// request and shows its result over what the earlier presses left.
class CalcSession {
public:
    CalcSession();
    FreshRun press(const RunRequest& request);
    // The same press as the session's last: its tables move into the run.
    FreshRun pressLast(const RunRequest& request) &&;

private:
    CalcResult pressResult(const RunRequest& request);
    // The press as a run, everything but the two tables.
    FreshRun pressedWithoutTables(const RunRequest& request);

    MemoryTable speedsTable_{SpeedsTableCols, SpeedsTableRows};
    MemoryTable toothTable_{6, ToothTableInitialRows};
    std::int32_t tag_ = 0;
    TCalcState state_;
};

FreshRun runFresh(const RunRequest& request);

// A fresh run of a request without a requestProblem; otherwise a run that
// never started, the problem its message. Calculate in the window makes no
// such check: it runs whatever the lists offer.
FreshRun runChecked(const RunRequest& request);

}  // namespace mirtal
