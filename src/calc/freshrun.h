#pragma once
// One calculation from a fresh start: a zero state, an empty speeds table and
// a tooth table with its header row and 9 rows, as the window has them when
// the program starts. Used by the command-line front end and by everything
// that needs to know what a given set of inputs produces. A CalcSession keeps
// its controls from one press to the next, as the window does.

#include "calcstate.h"
#include "platform/memorycontrols.h"
#include "run.h"

#include <optional>
#include <vector>

namespace mirtal {

constexpr int ToothTableInitialRows = 9;

// The six inputs; a list left empty (nullopt) has no selection.
struct RunRequest {
    Text in, min;
    std::optional<Text> speeds, ratio, decomposition, variant;
};

struct FreshRun {
    bool completed = false;
    std::int32_t marker = 0;
    std::optional<Text> message;  // the error box the run ended with
    int errorBoxes = 0;           // how many error boxes the run showed
    std::optional<Text> error;    // the conversion error of a malformed list item
    std::vector<Text> warnings;   // shown after a completed run
    Text editIn, editMin;         // the edits after normalisation
    RunInputs inputs;             // what the run was given, as the report prints it
    TCalcState state;
    MemoryTable speedsTable{SpeedsTableCols, SpeedsTableRows};
    MemoryTable toothTable{6, ToothTableInitialRows};
};

// The window's controls in memory. Each press sets the edits and lists to the
// request's texts and runs Calculate on what the earlier presses left.
class CalcSession {
public:
    CalcSession();
    FreshRun press(const RunRequest& request);

private:
    MemoryTable speedsTable_{SpeedsTableCols, SpeedsTableRows};
    MemoryTable toothTable_{6, ToothTableInitialRows};
    std::int32_t tag_ = 0;
    TCalcState state_;
};

FreshRun RunFresh(const RunRequest& request);

// Why a request cannot give what it asks for: a decomposition whose pair
// counts multiply to another number than the number of speeds would calculate
// that other number of speeds. Nothing when the texts are not read that far;
// the run itself then says what is wrong with them.
std::optional<Text> RequestProblem(const RunRequest& request);

// A fresh run of a request without a RequestProblem; otherwise a run that
// never started, the problem its message. Calculate in the window makes no
// such check: it runs whatever the lists offer.
FreshRun RunChecked(const RunRequest& request);

}  // namespace mirtal
