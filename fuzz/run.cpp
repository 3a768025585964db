// Any six input texts, as typed into the edits or found in a hand-edited
// catalogue, and then another six in the same window: every run terminates,
// keeps its promises, and a press starts afresh whatever the press before left.
//
// Input: the texts separated by line feeds (edits, number of speeds, ratio,
// decomposition, variant); a list whose text is missing or a lone NUL byte has
// no selection. Texts 7 to 12, if present, are the second press; otherwise the
// first six are pressed again.

#include "invariant.h"
#include "runchecks.h"

#include "platform/convert.h"

using namespace mirtal;
using mirtal::fuzz::require;

namespace {

bool sameDesign(const TCalcState& a, const TCalcState& b)
{
    if (a.GroupCount != b.GroupCount || a.SpeedCount != b.SpeedCount || a.TotalSteps != b.TotalSteps ||
        !(a.Fi == b.Fi) || a.RatioError != b.RatioError)
        return false;
    for (int i = 1; i <= a.GroupCount; ++i)
        if (a.GroupSize[i] != b.GroupSize[i] || a.GroupChar[i] != b.GroupChar[i] ||
            a.GroupReduction[i] != b.GroupReduction[i])
            return false;
    for (int k = 1; k <= a.SpeedCount; ++k)
        if (!(a.Speeds[k] == b.Speeds[k]))
            return false;
    return true;
}

bool sameTable(const StringTable& a, const StringTable& b, int fromRow)
{
    const int rows = std::max(a.rowCount(), b.rowCount());
    for (int row = fromRow; row < rows; ++row)
        for (int col = 0; col < a.colCount(); ++col) {
            const Text x = row < a.rowCount() ? a.cell(col, row) : Text();
            const Text y = row < b.rowCount() ? b.cell(col, row) : Text();
            if (x != y)
                return false;
        }
    return true;
}

bool sameOutcome(const FreshRun& a, const FreshRun& b)
{
    return a.design.completed == b.design.completed && a.design.message == b.design.message &&
           a.design.error == b.design.error && a.design.warnings == b.design.warnings;
}

// The second press against a fresh run of the same inputs, and against what
// the first press left.
void checkSecondPress(const RunRequest& request, const FreshRun& before, const FreshRun& second,
                      const FreshRun& fresh)
{
    require(sameOutcome(second, fresh), "a press ends as the same press on a fresh window does");
    if (!fuzz::passesInputChecks(request)) {
        require(second.marker == before.marker, "a press stopped by the input checks keeps the marker");
        require(second.record == before.record, "a press stopped by the input checks keeps the state");
        require(sameTable(second.speedsTable, before.speedsTable, 0) &&
                    sameTable(second.toothTable, before.toothTable, 0),
                "a press stopped by the input checks keeps both tables");
        return;
    }
    if (second.design.completed) {
        require(second.marker == 1, "a completed press sets the marker");
        require(sameDesign(second.record, fresh.record), "no value of an earlier press enters the design");
        require(sameTable(second.speedsTable, fresh.speedsTable, 0), "no earlier speed stays in the speeds table");
        require(sameTable(second.toothTable, fresh.toothTable, 0), "no earlier pair stays in the tooth table");
        require(second.toothTable.rowCount() >= before.toothTable.rowCount(), "the tooth table never shrinks");
        return;
    }
    require(second.marker == 0, "a failed design is never shown as a result");
    require(second.record.Speeds == before.record.Speeds, "a failed press keeps the earlier speeds");
    require(sameTable(second.speedsTable, before.speedsTable, 0), "a failed press keeps the earlier speeds table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes = fuzz::bytesOf(data, size);
    if (!bytes.empty() && bytes.back() == '\n')
        bytes.remove_suffix(1);
    const std::vector<std::string_view> texts = fuzz::splitInto(bytes, '\n', 12);
    const RunRequest first = fuzz::requestAt(texts, 0);
    const RunRequest second = texts.size() > 6 ? fuzz::requestAt(texts, 6) : first;

    const FreshRun freshFirst = runFresh(first);
    fuzz::checkRun(first, freshFirst);
    const FreshRun freshSecond = runFresh(second);
    fuzz::checkRun(second, freshSecond);

    CalcSession window;
    const FreshRun pressedFirst = window.press(first);
    require(pressedFirst.errorBoxes <= 1, "a press shows at most one error box");
    require(sameOutcome(pressedFirst, freshFirst) && pressedFirst.record == freshFirst.record &&
                sameTable(pressedFirst.speedsTable, freshFirst.speedsTable, 0) &&
                sameTable(pressedFirst.toothTable, freshFirst.toothTable, 0),
            "a press on a new window is the fresh run");
    const FreshRun pressedSecond = window.press(second);
    require(pressedSecond.errorBoxes <= 1, "a press shows at most one error box");
    checkSecondPress(second, pressedFirst, pressedSecond, freshSecond);
    return 0;
}
