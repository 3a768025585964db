/*
 * Plays presses of Calculate on controls held in memory. A press computes the design, updates the
 * record, shows the design through showCalculation() and then gathers what became visible into a
 * FreshRun. Tables, marker and record belong to the session, so a press starts from what the one
 * before it left behind.
 */
#include "session.h"

#include "platform/convert.h"

namespace mirtal {

namespace {

// The error boxes of a press, counted.
class CountingSink : public MessageSink {
public:
    void showError(const Text&) override { ++errors; }
    void showWarning(const Text&) override {}
    int errors = 0;
};

}  // namespace

CalcSession::CalcSession() { writeToothTableHeader(toothTable_); }

FreshRun CalcSession::pressedWithoutTables(const RunRequest& request)
{
    FreshRun run;
    run.design = calculate(request);
    // The new record is built from the previous one, so the order of presses matters.
    record_ = recordOver(record_, run.design);
    MemoryEdit in, min;
    const MemoryPickList unread;  // showCalculation reads no list
    CountingSink boxes;
    // The form only refers to the local edits and the session's tables, so it must not outlive
    // this call. The empty last member means that no diagrams page is opened.
    CalcForm form{in, min, unread, unread, unread, unread, speedsTable_, toothTable_, boxes, tag_, {}};
    try {
        // A malformed item throws after the tables are written, so the run still receives them.
        showCalculation(form, run.design);
    } catch (const EConvertError&) {
        // The platform's own report, not one of the press's boxes.
    }
    run.errorBoxes = boxes.errors;
    // Taken from the session, so a press that stops early can report the marker of an earlier one.
    run.marker = tag_;
    run.inputs = inputsShown(run.design, request);
    run.record = record_;
    return run;
}

FreshRun CalcSession::press(const RunRequest& request)
{
    FreshRun run = pressedWithoutTables(request);
    run.speedsTable = speedsTable_;
    run.toothTable = toothTable_;
    return run;
}

// Callable only on an expiring session, because its tables are left moved-from and could not show
// another press.
FreshRun CalcSession::pressLast(const RunRequest& request) &&
{
    FreshRun run = pressedWithoutTables(request);
    run.speedsTable = std::move(speedsTable_);
    run.toothTable = std::move(toothTable_);
    return run;
}

FreshRun runFresh(const RunRequest& request) { return CalcSession().pressLast(request); }

FreshRun runChecked(const RunRequest& request)
{
    const std::optional<Text> problem = requestProblem(request);
    if (!problem)
        return runFresh(request);
    FreshRun run;
    // The run's own table starts without a header; a session would have written it in its
    // constructor.
    writeToothTableHeader(run.toothTable);
    run.design.message = problem;
    run.design.editIn = normalisedSpeedText(request.in);
    run.design.editMin = normalisedSpeedText(request.min);
    // The problem counts as the one box shown, while the marker stays 0 and the record keeps its
    // initial state.
    run.errorBoxes = 1;
    run.inputs = inputsShown(run.design, request);
    return run;
}

}  // namespace mirtal
