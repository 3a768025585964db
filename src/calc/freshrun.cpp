#include "freshrun.h"

#include "platform/convert.h"

namespace mirtal {

namespace {

MemoryPickList listFor(const std::optional<Text>& item)
{
    return item ? MemoryPickList::withSelected(*item) : MemoryPickList();
}

}  // namespace

FreshRun RunFresh(const RunRequest& request)
{
    FreshRun run;
    WriteToothTableHeader(run.toothTable);
    MemoryEdit in(request.in), min(request.min);
    const MemoryPickList speeds = listFor(request.speeds), ratio = listFor(request.ratio),
                         decomposition = listFor(request.decomposition), variant = listFor(request.variant);
    RecordingSink sink;
    CalcForm form{in, min, speeds, ratio, decomposition, variant, run.speedsTable, run.toothTable, sink,
                  run.marker, nullptr};
    try {
        run.completed = RunCalculation(form, run.state);
    } catch (const EConvertError& e) {
        run.error = e.message();
    }
    if (!sink.errors.empty())
        run.message = sink.errors.front();
    run.warnings = sink.warnings;
    run.editIn = in.text();
    run.editMin = min.text();
    run.inputs = currentInputs(form);
    return run;
}

}  // namespace mirtal
