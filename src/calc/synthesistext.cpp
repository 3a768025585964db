#include "synthesistext.h"

#include "designchecktext.h"
#include "platform/format.h"
#include "platform/text.h"
#include "teeth.h"

#include <algorithm>
#include <utility>

namespace mirtal {

namespace {

constexpr int AllDigits = 18;

TextGrid gridOf(const SynthesisRow& header, const std::vector<SynthesisRow>& rows)
{
    TextGrid grid{{header.begin(), header.end()}};
    for (const SynthesisRow& row : rows)
        grid.emplace_back(row.begin(), row.end());
    return grid;
}

SynthesisRow toothRow(const Text& shafts, int z1, int z2, int sum)
{
    return {shafts, intToText(z1), intToText(z2), toothRatioText(z1, z2), intToText(sum)};
}

}  // namespace

SynthesisRow synthesisSpeedColumns(SynthesisTargets targets)
{
    return {U"№", targets == SynthesisTargets::Standard ? U"Стандартная" : U"Номинальная", U"Фактическая",
            U"Отклонение, %", U"В допуске"};
}

std::vector<SynthesisRow> synthesisToothRows(const Synthesis& synthesis)
{
    std::vector<SynthesisRow> rows;
    if (synthesis.constantPair) {
        const ConstantPair& c = *synthesis.constantPair;
        rows.push_back(toothRow(shaftsText(0), c.z1, c.z2, c.z1 + c.z2));
    }
    for (std::size_t g = 0; g < synthesis.groups.size(); ++g)
        for (const SynthesisPair& pair : synthesis.groups[g].pairs)
            rows.push_back(toothRow(shaftsText(static_cast<int>(g) + 1), pair.z1, pair.z2, synthesis.groups[g].sum));
    return rows;
}

std::vector<SynthesisRow> synthesisSpeedRows(const Synthesis& synthesis)
{
    std::vector<SynthesisRow> rows;
    for (const SynthesisSpeed& speed : synthesis.speeds)
        rows.push_back({intToText(speed.number), targetSpeedText(speed.target, synthesis.targetKind),
                        checkSpeedText(speed.actual), deviationText(speed.deviationPercent),
                        withinLimitText(speed.withinLimit)});
    return rows;
}

TextGrid synthesisToothTable(const Synthesis& synthesis)
{
    return gridOf(SynthesisToothColumns, synthesisToothRows(synthesis));
}

TextGrid synthesisSpeedsTable(const Synthesis& synthesis)
{
    return gridOf(synthesisSpeedColumns(synthesis.targetKind), synthesisSpeedRows(synthesis));
}

Text toothRatioText(int z1, int z2)
{
    return formatFixed(static_cast<Extended>(z1) / static_cast<Extended>(z2), AllDigits, 4);
}

Text toothPairText(int z1, int z2) { return intToText(z1) + U"/" + intToText(z2); }

Text shaftNumeral(int shaft)
{
    // Roman numerals end below 4000; a shaft beyond that keeps its digits.
    if (shaft <= 0 || shaft >= 4000)
        return intToText(shaft);
    static const std::pair<int, const char32_t*> numerals[] = {
        {1000, U"M"}, {900, U"CM"}, {500, U"D"}, {400, U"CD"}, {100, U"C"}, {90, U"XC"}, {50, U"L"},
        {40, U"XL"},  {10, U"X"},   {9, U"IX"},  {5, U"V"},    {4, U"IV"},  {1, U"I"}};
    Text text;
    for (const auto& [value, numeral] : numerals)
        for (; shaft >= value; shaft -= value)
            text += numeral;
    return text;
}

Text targetSpeedText(Extended target, SynthesisTargets targets)
{
    return targets == SynthesisTargets::Standard ? preferredNumberText(target) : checkSpeedText(target);
}

Text inputSpeedText(Extended speed) { return shortNumberText(speed, 2); }

Text splitText(const std::vector<int>& split)
{
    std::vector<Text> reductions;
    for (const int r : split)
        reductions.push_back(intToText(r));
    return joined(reductions, U", ");
}

Text splitChoiceText(const std::vector<int>& split, const Synthesis& synthesis, const std::vector<int>& runSplit)
{
    std::vector<Text> marks;
    if (split == synthesis.defaultSplit)
        marks.push_back(U"по умолчанию");
    if (synthesis.runSplitFeasible && split == runSplit)
        marks.push_back(U"как в расчёте");
    const Text text = splitText(split);
    return marks.empty() ? text : text + U" (" + joined(marks, U", ") + U")";
}

Text splitLine(const Synthesis& synthesis) { return U"Распределение редукции: " + splitText(synthesis.split); }

Text worstDeviationLine(const Synthesis& synthesis)
{
    return U"Наибольшее отклонение " + deviationText(synthesis.worstDeviationPercent) + U" % при допустимом " +
           limitPercentText(synthesis.limitPercent);
}

Text verdictLine(const Synthesis& synthesis)
{
    if (synthesis.message)
        return *synthesis.message;
    const auto beyond = std::count_if(synthesis.speeds.begin(), synthesis.speeds.end(),
                                      [](const SynthesisSpeed& speed) { return !speed.withinLimit; });
    if (beyond == 0)
        return U"Все частоты в допуске.";
    return U"Отклонения сверх допуска: " + intToText(beyond) + U" из " +
           intToText(static_cast<long long>(synthesis.speeds.size())) + U".";
}

std::vector<Text> synthesisSettingsLines(const SynthesisSettings& settings)
{
    return {U"Наименьшее число зубьев: " + intToText(settings.minTeeth),
            U"Наибольшая сумма зубьев: " + intToText(settings.maxToothSum),
            Text(U"Цели: ") + (settings.targets == SynthesisTargets::Standard ? U"стандартный ряд" : U"номинальный ряд"),
            Text(U"Постоянная передача: ") + (settings.constantPair ? U"есть" : U"нет"),
            Text(U"Коробка: ") + (settings.box == GearboxKind::Speed ? U"скоростей" : U"подач")};
}

}  // namespace mirtal
