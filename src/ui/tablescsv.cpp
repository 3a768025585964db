/*
 * Builds the opening lines of the tables' CSV text and tells whether the page's inputs still equal
 * those calculated from.
 */
#include "tablescsv.h"

#include "calc/synthesistext.h"
#include "platform/csv.h"
#include "platform/language.h"
#include "print/report.h"

namespace mirtal {

bool inputsChanged(const RunInputs& calculated, const RunRequest& shown)
{
    // An input the request leaves unset compares as empty text, so unset and empty count as the
    // same.
    return RunInputs{shown.in,
                     shown.min,
                     shown.speeds.value_or(Text()),
                     shown.ratio.value_or(Text()),
                     shown.decomposition.value_or(Text()),
                     shown.variant.value_or(Text())} != calculated;
}

Text tablesCsvHead(const RunInputs& calculated, bool changedSince, const SynthesisSettings& settings)
{
    Text csv = csvLine({TR("TablesCsv", "Исходные данные:")});
    const auto texts = inputTexts(calculated);
    // Labels and texts are paired by index, so both must keep one order.
    for (std::size_t i = 0; i < InputLabels.size(); ++i)
        csv += csvLine({InputLabels[i], *texts[i]});
    if (changedSince)
        csv += csvLine({InputsChangedNote});
    csv += U"\r\n" + csvLine({TR("TablesCsv", "Настройки синтеза:")});
    std::vector<Text> lines = synthesisSettingsLines(settings);
    lines.push_back(format(TR("TablesCsv", "Распределение редукции: %1"),
                           settings.split ? splitText(*settings.split) : TR("TablesCsv", "по умолчанию").text()));
    for (const Text& line : lines) {
        // Splits at the first ": ", the colon staying with the label: "A: b: c" gives "A:" and "b:
        // c". The split's line is worded the same way to pass through here.
        const std::size_t colon = line.find(U": ");
        csv += csvLine({line.substr(0, colon + 1), line.substr(colon + 2)});
    }
    return csv + U"\r\n";
}

}  // namespace mirtal
