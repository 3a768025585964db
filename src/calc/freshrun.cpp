#include "freshrun.h"

#include "platform/convert.h"
#include "structure.h"

namespace mirtal {

namespace {

MemoryPickList listFor(const std::optional<Text>& item)
{
    return item ? MemoryPickList::withSelected(*item) : MemoryPickList();
}

}  // namespace

CalcSession::CalcSession() { WriteToothTableHeader(toothTable_); }

FreshRun CalcSession::press(const RunRequest& request)
{
    MemoryEdit in(request.in), min(request.min);
    const MemoryPickList speeds = listFor(request.speeds), ratio = listFor(request.ratio),
                         decomposition = listFor(request.decomposition), variant = listFor(request.variant);
    RecordingSink sink;
    CalcForm form{in, min, speeds, ratio, decomposition, variant, speedsTable_, toothTable_, sink, tag_, nullptr};
    FreshRun run;
    try {
        run.completed = RunCalculation(form, state_);
    } catch (const EConvertError& e) {
        run.error = e.message();
    }
    run.errorBoxes = static_cast<int>(sink.errors.size());
    if (!sink.errors.empty())
        run.message = sink.errors.front();
    run.warnings = sink.warnings;
    run.marker = tag_;
    run.editIn = in.text();
    run.editMin = min.text();
    run.inputs = currentInputs(form);
    run.state = state_;
    run.speedsTable = speedsTable_;
    run.toothTable = toothTable_;
    return run;
}

FreshRun RunFresh(const RunRequest& request) { return CalcSession().press(request); }

std::optional<Text> RequestProblem(const RunRequest& request)
{
    if (!request.speeds || !request.decomposition)
        return std::nullopt;
    std::int32_t count = 0;
    const std::optional<long long> speeds = DecompositionSpeeds(*request.decomposition);
    if (!speeds || !tryStrToInt(*request.speeds, count) || count < 1 || count > MaxSpeeds || *speeds == count)
        return std::nullopt;
    return U"Ошибка! Разложение «" + *request.decomposition + U"» даёт " + intToText(*speeds) +
           U" скоростей, а не " + intToText(count) + U"!";
}

FreshRun RunChecked(const RunRequest& request)
{
    const std::optional<Text> problem = RequestProblem(request);
    if (!problem)
        return RunFresh(request);
    FreshRun run;
    WriteToothTableHeader(run.toothTable);
    run.message = problem;
    run.errorBoxes = 1;
    run.editIn = NormalisedSpeedText(request.in);
    run.editMin = NormalisedSpeedText(request.min);
    run.inputs = {run.editIn,
                  run.editMin,
                  request.speeds.value_or(Text()),
                  request.ratio.value_or(Text()),
                  request.decomposition.value_or(Text()),
                  request.variant.value_or(Text())};
    return run;
}

}  // namespace mirtal
