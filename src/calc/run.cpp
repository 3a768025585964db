/*
 * Carries one press of Calculate from the form's controls to a request, through the calculation
 * and back to the controls. The edits, a cleared marker and the tables are written whatever the
 * outcome.
 */
#include "run.h"

#include "platform/convert.h"

namespace mirtal {

RunInputs currentInputs(const CalcForm& form)
{
    return {form.EdVhod.text(),          form.EdMinVyh.text(),         form.CBNumbVel.selectedText(),
            form.CBGeomProg.selectedText(), form.CBStupen.selectedText(), form.CBStructure.selectedText()};
}

RunRequest requestOf(const CalcForm& form)
{
    // A list with nothing selected gives an absent value, not an empty text.
    auto item = [](const PickList& list) { return list.hasSelection() ? std::optional(list.selectedText()) : std::nullopt; };
    return {form.EdVhod.text(),   form.EdMinVyh.text(), item(form.CBNumbVel),
            item(form.CBGeomProg), item(form.CBStupen),  item(form.CBStructure)};
}

CalcResult runCalculation(CalcForm& form, TCalcState& state)
{
    CalcResult result = calculate(requestOf(form), state);
    form.EdVhod.setText(result.editIn);
    form.EdMinVyh.setText(result.editMin);
    if (result.markerCleared)
        form.Tag = 0;
    writeResultTables(result, form.StringGrid1, form.StringGrid2);
    // Thrown only after the controls are updated, so the caller reports the error over this run's
    // tables.
    if (result.error)
        throw EConvertError(*result.error);
    if (result.message) {
        form.messages.showError(*result.message);
        return result;
    }
    // Reached only without an error or message; a failed run shows no warnings.
    form.Tag = 1;
    if (form.showDiagrams)
        form.showDiagrams();
    for (const Text& warning : result.warnings)
        form.messages.showWarning(warning);
    return result;
}

}  // namespace mirtal
