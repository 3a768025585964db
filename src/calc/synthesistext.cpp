#include "synthesistext.h"

#include "designchecktext.h"
#include "platform/format.h"
#include "platform/text.h"
#include "teeth.h"

#include <algorithm>
#include <cmath>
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
            rows.push_back(toothRow(shaftsText(static_cast<int>(g) + 1), pair.z1, pair.z2, pair.z1 + pair.z2));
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

std::vector<Text> synthesisRuleLines(const SynthesisSettings& settings)
{
    return {Text(U"Подбор: ") + (settings.objective == SynthesisObjective::Deviation ? U"наименьшее отклонение"
                                                                                     : U"наименьшая сумма зубьев"),
            U"Разница зубьев в тройном блоке: " +
                (settings.blockGap > 0 ? U"не меньше " + intToText(settings.blockGap) : Text(U"любая"))};
}

std::optional<Text> searchLimitLine(const Synthesis& synthesis)
{
    if (!synthesis.built() || synthesis.exact)
        return std::nullopt;
    return U"Перебор остановлен по пределу работы: показан лучший найденный вариант, лучший может существовать.";
}

Text synthesisHeading(const Synthesis& synthesis)
{
    return synthesis.given ? GivenTeethTitle : SynthesisTitle;
}

Text nothingWithinBudgetProblem()
{
    return U"Перебор остановлен по пределу работы раньше, чем найден хотя бы один вариант.";
}

Text synthesisGroupName(int group) { return U"Группа " + intToText(group) + U" (валы " + shaftsText(group) + U")"; }

Text boxLimitsText(GearboxKind box) { return box == GearboxKind::Feed ? U"1/5…2,8" : U"1/4…2"; }

Text minTeethRangeProblem()
{
    return U"Наименьшее число зубьев должно быть от " + intToText(MinTeethLowest) + U" до " +
           intToText(MinTeethHighest) + U".";
}

Text maxSumRangeProblem(int minTeeth)
{
    return U"Наибольшая сумма зубьев должна быть от " + intToText(2 * minTeeth) + U" до " +
           intToText(MaxToothSumHighest) + U".";
}

Text blockGapRangeProblem()
{
    return U"Разница зубьев соседних колёс тройного блока должна быть от 0 до " + intToText(BlockGapHighest) + U".";
}

Text ratioNotStandardProblem(Extended ratio, const NearestStandardRatio& nearest)
{
    const Extended standard = standardRatio(nearest.steps);
    return U"Показатель прогрессии " + formatFixed(ratio, AllDigits, 2) + U" не является стандартным: ближайший " +
           U"стандартный " + formatFixed(standard, AllDigits, 2) + U" (10^(" + intToText(nearest.steps) + U"/40) = " +
           formatFixed(standard, AllDigits, 4) + U") отличается от него на " +
           formatFixed(std::fabs(nearest.deviation) * 100, AllDigits, 2) + U" %, а допускается не больше " +
           shortNumberText(StandardRatioTolerance * 100, 2) + U" %.";
}

Text groupCountProblem() { return U"Число групп должно быть от 1 до " + intToText(MaxGroups) + U"."; }

Text groupWithoutPairsProblem(int group) { return synthesisGroupName(group) + U": нет передач для синтеза."; }

Text tooManySpeedsProblem()
{
    return U"Синтез возможен не больше чем для " + intToText(MaxSpeeds) + U" скоростей.";
}

Text speedsNotDistinctProblem(long long speeds)
{
    return U"Структурный вариант не даёт ряда из " + intToText(speeds) + U" разных скоростей: синтез невозможен.";
}

Text speedsNotPositiveProblem() { return U"Частоты вращения должны быть больше нуля."; }

Text noStandardSpeedProblem(Extended speed)
{
    return U"Для частоты вращения " + formatFixed(speed, AllDigits, 2) +
           U" об/мин нет стандартного значения (ряд R40 от 0,01 до 10^6 об/мин).";
}

Text groupTooWideProblem(int group, const GroupShape& shape, int fits, GearboxKind box)
{
    return synthesisGroupName(group) + U": её " + intToText(shape.pairs) + U" передачи с характеристикой " +
           intToText(shape.characteristic) + U" охватывают " + intToText((shape.pairs - 1) * shape.characteristic) +
           U" ступеней, а в пределах " + boxLimitsText(box) + U" помещается не больше " + intToText(fits) + U".";
}

Text stepsNotSplittableProblem(int steps, int lowest, int highest, GearboxKind box)
{
    return U"Редукцию в " + intToText(steps) + U" ступеней нельзя распределить по группам: в пределах " +
           boxLimitsText(box) + U" они вместе дают от " + intToText(lowest) + U" до " + intToText(highest) +
           U" ступеней.";
}

namespace {

Text splitNamed(const std::vector<int>& split) { return U"Распределение редукции " + quoted(splitText(split)); }

}  // namespace

Text splitGroupCountProblem(const std::vector<int>& split, std::size_t groups)
{
    return splitNamed(split) + U" дано для групп: " + intToText(static_cast<long long>(split.size())) +
           U", а в структуре их " + intToText(static_cast<long long>(groups)) + U".";
}

Text splitOutOfRangeProblem(const std::vector<int>& split, int group, int lowest, int highest, GearboxKind box)
{
    return splitNamed(split) + U": " + synthesisGroupName(group) + U" допускает редукцию от " + intToText(lowest) +
           U" до " + intToText(highest) + U" ступеней в пределах " + boxLimitsText(box) + U".";
}

Text splitSumProblem(const std::vector<int>& split, int steps)
{
    return splitNamed(split) + U" в сумме не даёт " + intToText(steps) + U" ступеней.";
}

Text noTeethProblem(int group, const SynthesisSettings& settings, int blockGap)
{
    const Text gap = blockGap > 0 ? U" и с разницей не меньше " + intToText(blockGap) +
                                        U" зубьев у соседних колёс тройного блока"
                                  : Text();
    return synthesisGroupName(group) + U": ни при одной сумме зубьев от " + intToText(2 * settings.minTeeth) +
           U" до " + intToText(settings.maxToothSum) + U" нет колёс не меньше " + intToText(settings.minTeeth) +
           U" зубьев с передаточными отношениями в пределах " + boxLimitsText(settings.box) + gap + U".";
}

Text givenPlace(int group, int pair)
{
    const Text place = group == 0 ? U"Постоянная передача (валы " + shaftsText(0) + U")" : synthesisGroupName(group);
    return pair > 0 ? place + U", передача " + intToText(pair) : place;
}

Text givenTeethEmptyProblem() { return U"Числа зубьев не заданы."; }

Text givenGroupCountProblem(std::size_t given, std::size_t groups)
{
    return U"Дано групп зубьев: " + intToText(static_cast<long long>(given)) + U", а в структуре групп " +
           intToText(static_cast<long long>(groups)) + U" (" + intToText(static_cast<long long>(groups) + 1) +
           U" — с постоянной передачей первой).";
}

Text givenGroupEmptyProblem(int group) { return givenPlace(group) + U": не задано ни одной передачи."; }

Text givenPairCountProblem(int group, std::size_t given, int pairs)
{
    return givenPlace(group) + U": дано передач " + intToText(static_cast<long long>(given)) + U", а нужно " +
           intToText(pairs) + U".";
}

Text givenPairUnreadableProblem(int group, int pair, const Text& text)
{
    return givenPlace(group, pair) + U": «" + text + U"» — нужно два числа зубьев через «/», например 46/44.";
}

Text givenTeethOutOfRangeProblem(int group, int pair, long long teeth)
{
    return givenPlace(group, pair) + U": число зубьев " + intToText(teeth) + U" — нужно от 1 до 999.";
}

Text givenTwoSumsRule(int group, const std::vector<int>& sums)
{
    std::vector<Text> texts;
    for (const int sum : sums)
        texts.push_back(intToText(sum));
    return givenPlace(group) + U": у передач разные суммы зубьев (" + joined(texts, U", ") +
           U"), а в группе она одна.";
}

Text givenUnderMinimumRule(int group, int pair, const Text& gear, int teeth, int minTeeth)
{
    return givenPlace(group, pair) + U": " + gear + U" = " + intToText(teeth) + U" меньше наименьшего числа зубьев " +
           intToText(minTeeth) + U".";
}

Text givenRatioOutsideRule(int group, int pair, int z1, int z2, GearboxKind box)
{
    return givenPlace(group, pair) + U": передаточное отношение " + toothPairText(z1, z2) + U" = " +
           toothRatioText(z1, z2) + U" вне пределов " + boxLimitsText(box) + U".";
}

Text givenBlockGapRule(int group, const std::vector<int>& block, int smaller, int larger, int gap)
{
    return givenPlace(group) + U": в тройном блоке передач " + intToText(block.front()) + U"–" +
           intToText(block.back()) + U" колёса " + intToText(smaller) + U" и " + intToText(larger) +
           U" различаются на " + intToText(larger - smaller) + U", а нужно не меньше " + intToText(gap) + U".";
}

}  // namespace mirtal
