#include "freshrun.h"

#include "platform/convert.h"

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

}  // namespace mirtal
