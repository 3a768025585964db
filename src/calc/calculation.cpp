#include "calculation.h"

#include "platform/convert.h"
#include "platform/format.h"
#include "steps.h"
#include "structure.h"

#include <algorithm>
#include <cmath>

namespace mirtal {

namespace {

Text groupWarning(const GroupWithoutExactSum& group)
{
    return U"Для группы " + shaftsText(group.group) + U" ни одна сумма зубьев от " + intToText(MinToothSum) +
           U" до " + intToText(MaxToothSum) + U" не укладывается в допуск передаточного отношения; взята сумма " +
           intToText(group.sum) + U" с наименьшим отклонением " + formatFixed(group.deviation, 18, 6) + U".";
}

// The run after the input checks; a malformed list item raises EConvertError.
void calculateDesign(const RunRequest& request, Extended nIn, Extended nMin, TCalcState& state, CalcResult& r)
{
    ParseStructure(*request.decomposition, *request.variant, state);
    if (state.GroupCount == 0)
        throw EConvertError(U"Разложение «" + *request.decomposition + U"» не содержит ни одной группы");

    Extended n = nIn;
    state.TotalSteps = 0;
    state.Fi = strToFloat(request.ratio->substr(0, 4));
    if (!(state.Fi > 1))
        throw EConvertError(U"Показатель прогрессии «" + *request.ratio + U"» должен быть больше 1");
    r.Fi = state.Fi;
    const std::int32_t speedCount = strToInt(*request.speeds);
    if (speedCount < 1 || speedCount > MaxSpeeds)
        throw EConvertError(U"Число скоростей «" + *request.speeds + U"» должно быть от 1 до " +
                            intToText(MaxSpeeds));
    state.SpeedCount = static_cast<Int16>(speedCount);

    if (!stepSearch(nIn, nMin, n, state)) {
        r.message = SpeedInputError;
        return;
    }
    r.totalSteps = state.TotalSteps;
    splitReductions(state);

    state.RatioError = false;
    const GroupArray reductions = state.GroupReduction;
    ToothRows rows = CalcTeeth(reductions, state);
    r.teethWritten = true;
    r.pairs = std::move(rows.pairs);
    if (state.RatioError) {
        r.message = RatioLimitError;
        return;
    }

    OneBased<Extended, MaxSpeeds> speeds;
    speeds[1] = n * state.Fi;
    for (int k = 2; k <= state.SpeedCount; ++k)
        speeds[k] = speeds[k - 1] * state.Fi;
    // A speed beyond the extended range is no result to show.
    if (!std::isfinite(speeds[state.SpeedCount])) {
        r.message = SpeedInputError;
        return;
    }
    state.Speeds = speeds;
    for (int k = 1; k <= state.SpeedCount; ++k)
        r.speeds.push_back(state.Speeds[k]);
    for (const GroupWithoutExactSum& group : rows.withoutExactSum)
        r.warnings.push_back(groupWarning(group));
    r.completed = true;
}

}  // namespace

Text normalisedSpeedText(Text text)
{
    std::replace(text.begin(), text.end(), U'.', U',');
    return text;
}

void clearTableRows(StringTable& table, int fromRow)
{
    for (int row = fromRow; row < table.rowCount(); ++row)
        for (int col = 0; col < table.colCount(); ++col)
            table.setCell(col, row, Text());
}

bool readSpeed(Text text, Extended& value)
{
    return tryStrToFloat(normalisedSpeedText(std::move(text)), value) && value > 0;
}

void writeToothTableHeader(StringTable& table)
{
    static const Text header[] = {U"Валы", U"Передат.отнош.", U"Степень fi", U"Z1", U"Z2", U"Сумма Z"};
    for (int col = 0; col < 6; ++col)
        table.setCell(col, 0, header[col]);
}

CalcResult calculate(const RunRequest& request, TCalcState& state)
{
    CalcResult r;
    r.editIn = normalisedSpeedText(request.in);
    r.editMin = normalisedSpeedText(request.min);
    Extended nIn = 0, nMin = 0;
    if (!readSpeed(r.editIn, nIn) || !readSpeed(r.editMin, nMin)) {
        r.message = SpeedInputError;
        return r;
    }
    if (!request.speeds || !request.ratio || !request.decomposition || !request.variant) {
        r.message = ListSelectionError;
        return r;
    }
    r.inputSpeed = nIn;
    r.minSpeed = nMin;
    r.markerCleared = true;
    try {
        calculateDesign(request, nIn, nMin, state, r);
    } catch (const EConvertError& e) {
        r.error = e.message();
    }
    return r;
}

std::optional<Text> requestProblem(const RunRequest& request)
{
    if (!request.speeds || !request.decomposition)
        return std::nullopt;
    std::int32_t count = 0;
    const std::optional<long long> speeds = decompositionSpeeds(*request.decomposition);
    if (!speeds || !tryStrToInt(*request.speeds, count) || count < 1 || count > MaxSpeeds || *speeds == count)
        return std::nullopt;
    return U"Ошибка! Разложение «" + *request.decomposition + U"» даёт " + intToText(*speeds) +
           U" скоростей, а не " + intToText(count) + U"!";
}

void writeResultTables(const CalcResult& result, StringTable& speedsTable, StringTable& toothTable)
{
    if (result.teethWritten) {
        // Rows below this design's pairs must not show an earlier, larger design.
        clearTableRows(toothTable, 1);
        writeToothRows(result.pairs, toothTable);
    }
    if (!result.completed)
        return;
    const int count = static_cast<int>(result.speeds.size());
    for (int b = 0; b < SpeedsTableRows; ++b) {
        for (int a = 0; a < SpeedsTableCols; ++a) {
            const int k = SpeedsTableCols * b + a + 1;
            speedsTable.setCell(a, b,
                                k <= count ? U"n" + intToText(k) + U"=" +
                                                 formatSpeed(result.speeds[static_cast<std::size_t>(k - 1)])
                                           : Text());
        }
    }
}

std::optional<Text> missingInputs(const RunRequest& request, const Text& purpose, bool designLists)
{
    const auto blank = [](const Text& text) {
        return std::all_of(text.begin(), text.end(), [](char32_t c) { return c == U' '; });
    };
    std::vector<Text> missing;
    if (blank(request.in))
        missing.push_back(U"частоту вращения на входе");
    if (blank(request.min))
        missing.push_back(U"минимальную частоту вращения на выходе");
    if (!request.speeds)
        missing.push_back(U"число скоростей");
    if (!request.ratio)
        missing.push_back(U"показатель геометрической прогрессии");
    if (designLists && !request.decomposition)
        missing.push_back(U"разложение скоростей по ступеням");
    if (designLists && !request.variant)
        missing.push_back(U"структурный вариант");
    if (missing.empty())
        return std::nullopt;
    return U"Ошибка! Для " + purpose + U" укажите: " + joined(missing, U", ") + U"!";
}

}  // namespace mirtal
