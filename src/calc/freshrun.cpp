/*
 * Runs calculations against a state and two tables held in memory and packs each outcome into a
 * FreshRun. A press calculates on the session's state and writes the result into its tables, which
 * are then copied or moved into the run, so each press builds on what the earlier ones left. A
 * checked run tests the request first and creates a session only if it passes.
 */
#include "freshrun.h"

#include "platform/convert.h"

namespace mirtal {

namespace {

// The inputs as the report prints them: the edits as normalised, the lists as given.
RunInputs inputsShown(const CalcResult& run, const RunRequest& request)
{
    return {run.editIn,
            run.editMin,
            request.speeds.value_or(Text()),
            request.ratio.value_or(Text()),
            request.decomposition.value_or(Text()),
            request.variant.value_or(Text())};
}

}  // namespace

CalcSession::CalcSession() { writeToothTableHeader(toothTable_); }

CalcResult CalcSession::pressResult(const RunRequest& request)
{
    CalcResult result = calculate(request, state_);
    // Clearing comes before setting: a press that does both ends at 1, and one that does neither
    // keeps the earlier press's marker.
    if (result.markerCleared)
        tag_ = 0;
    writeResultTables(result, speedsTable_, toothTable_);
    if (result.completed)
        tag_ = 1;
    return result;
}

FreshRun CalcSession::pressedWithoutTables(const RunRequest& request)
{
    FreshRun run;
    static_cast<CalcResult&>(run) = pressResult(request);
    run.errorBoxes = run.message ? 1 : 0;
    run.marker = tag_;
    run.inputs = inputsShown(run, request);
    run.state = state_;
    return run;
}

FreshRun CalcSession::press(const RunRequest& request)
{
    FreshRun run = pressedWithoutTables(request);
    run.speedsTable = speedsTable_;
    run.toothTable = toothTable_;
    return run;
}

FreshRun CalcSession::pressLast(const RunRequest& request) &&
{
    // The tables may be moved out only once this press has written them.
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
    // No session is built on this path, so the tooth table's header must be written here.
    FreshRun run;
    writeToothTableHeader(run.toothTable);
    run.message = problem;
    run.errorBoxes = 1;
    run.editIn = normalisedSpeedText(request.in);
    run.editMin = normalisedSpeedText(request.min);
    run.inputs = inputsShown(run, request);
    return run;
}

}  // namespace mirtal
