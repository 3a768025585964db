#include "run.h"

#include "platform/convert.h"
#include "platform/format.h"
#include "steps.h"
#include "structure.h"
#include "teeth.h"

#include <algorithm>
#include <cmath>

namespace mirtal {

namespace {

void normalise(TextEdit& edit) { edit.setText(NormalisedSpeedText(edit.text())); }

Text groupWarning(const GroupWithoutExactSum& group)
{
    return U"Для группы " + intToText(group.group) + U"-" + intToText(group.group + 1) +
           U" ни одна сумма зубьев от " + intToText(MinToothSum) + U" до " + intToText(MaxToothSum) +
           U" не укладывается в допуск передаточного отношения; взята сумма " +
           intToText(group.sum) + U" с наименьшим отклонением " +
           formatFixed(group.deviation, 18, 6) + U".";
}

}  // namespace

Text NormalisedSpeedText(Text text)
{
    std::replace(text.begin(), text.end(), U'.', U',');
    return text;
}

void ClearTableRows(StringTable& table, int fromRow)
{
    for (int row = fromRow; row < table.rowCount(); ++row)
        for (int col = 0; col < table.colCount(); ++col)
            table.setCell(col, row, Text());
}

bool readSpeed(Text text, Extended& value)
{
    return tryStrToFloat(NormalisedSpeedText(std::move(text)), value) && value > 0;
}

RunInputs currentInputs(const CalcForm& form)
{
    return {form.EdVhod.text(),          form.EdMinVyh.text(),         form.CBNumbVel.selectedText(),
            form.CBGeomProg.selectedText(), form.CBStupen.selectedText(), form.CBStructure.selectedText()};
}

bool RunCalculation(CalcForm& form, TCalcState& state)
{
    normalise(form.EdVhod);
    normalise(form.EdMinVyh);

    Extended nIn = 0, nMin = 0;
    if (!readSpeed(form.EdVhod.text(), nIn) || !readSpeed(form.EdMinVyh.text(), nMin)) {
        form.messages.showError(SpeedInputError);
        return false;
    }

    const PickList* lists[] = {&form.CBNumbVel, &form.CBGeomProg, &form.CBStupen, &form.CBStructure};
    if (std::any_of(std::begin(lists), std::end(lists), [](const PickList* l) { return !l->hasSelection(); })) {
        form.messages.showError(ListSelectionError);
        return false;
    }

    form.Tag = 0;
    ParseStructure(form.CBStupen.selectedText(), form.CBStructure.selectedText(), state);
    if (state.GroupCount == 0)
        throw EConvertError(U"Разложение «" + form.CBStupen.selectedText() + U"» не содержит ни одной группы");

    Extended n = nIn;
    state.TotalSteps = 0;
    state.Fi = strToFloat(form.CBGeomProg.selectedText().substr(0, 4));
    if (!(state.Fi > 1))
        throw EConvertError(U"Показатель прогрессии «" + form.CBGeomProg.selectedText() +
                            U"» должен быть больше 1");
    const std::int32_t speedCount = strToInt(form.CBNumbVel.selectedText());
    if (speedCount < 1 || speedCount > MaxSpeeds)
        throw EConvertError(U"Число скоростей «" + form.CBNumbVel.selectedText() + U"» должно быть от 1 до " +
                            intToText(MaxSpeeds));
    state.SpeedCount = static_cast<Int16>(speedCount);

    if (!StepSearch(nIn, nMin, n, state)) {
        form.messages.showError(SpeedInputError);
        return false;
    }
    SplitReductions(state);

    // Rows below this design's pairs must not show an earlier, larger design.
    ClearTableRows(form.StringGrid2, 1);
    state.RatioError = false;
    const GroupArray reductions = state.GroupReduction;
    const std::vector<GroupWithoutExactSum> groupsWithoutSum = CalcTeeth(reductions, form.StringGrid2, state);
    if (state.RatioError) {
        form.messages.showError(RatioLimitError);
        return false;
    }

    OneBased<Extended, MaxSpeeds> speeds;
    speeds[1] = n * state.Fi;
    for (int k = 2; k <= state.SpeedCount; ++k)
        speeds[k] = speeds[k - 1] * state.Fi;
    // A speed beyond the extended range is no result to show.
    if (!std::isfinite(speeds[state.SpeedCount])) {
        form.messages.showError(SpeedInputError);
        return false;
    }
    state.Speeds = speeds;

    for (int b = 0; b < SpeedsTableRows; ++b) {
        for (int a = 0; a < SpeedsTableCols; ++a) {
            const int k = SpeedsTableCols * b + a + 1;
            form.StringGrid1.setCell(a, b, k <= state.SpeedCount
                                               ? U"n" + intToText(k) + U"=" + formatSpeed(state.Speeds[k])
                                               : Text());
        }
    }

    form.Tag = 1;
    if (form.showDiagrams)
        form.showDiagrams();
    for (const auto& group : groupsWithoutSum)
        form.messages.showWarning(groupWarning(group));
    return true;
}

void WriteToothTableHeader(StringTable& table)
{
    static const Text header[] = {U"Валы", U"Передат.отнош.", U"Степень fi", U"Z1", U"Z2", U"Сумма Z"};
    for (int col = 0; col < 6; ++col)
        table.setCell(col, 0, header[col]);
}

}  // namespace mirtal
