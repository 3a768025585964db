/*
 * Turns a finished, refused or user-given synthesis into the texts a user reads, without choosing
 * any teeth itself. Tables are made in steps: a pair or speed becomes a row of five cells, the
 * rows gather in a list, and that list goes under a header row whose cells stand in the same
 * order. Findings and refusals are sentences whose numbered placeholders are filled from the
 * caller's values, so the checks that lead to them lie with the callers. Small helpers for shafts,
 * splits, box limits and places of given teeth are shared among these sentences, which keeps their
 * wording alike. Nothing here keeps state between calls, so the functions can be called in any
 * order.
 */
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

// The digits argument of every formatFixed call here, so the texts differ only in the last
// argument, the number of decimals.
constexpr int AllDigits = 18;

// Copies fixed five-cell rows into a grid. With no rows the grid still holds its header, so a
// synthesis that built nothing gives a table of one row.
TextGrid gridOf(const SynthesisRow& header, const std::vector<SynthesisRow>& rows)
{
    // The inner braces make one row from the iterator pair; the outer ones make that row the first
    // of the grid.
    TextGrid grid{{header.begin(), header.end()}};
    for (const SynthesisRow& row : rows)
        grid.emplace_back(row.begin(), row.end());
    return grid;
}

// The cells must keep the order of synthesisToothColumns, since nothing but position ties a cell
// to its heading. The sum is taken as passed and not checked against z1 + z2.
SynthesisRow toothRow(const Text& shafts, int z1, int z2, int sum)
{
    return {shafts, intToText(z1), intToText(z2), toothRatioText(z1, z2), intToText(sum)};
}

// A speed several combinations make shows each of them, the one farthest
// from the target (whose deviation the row gives) first: "317,47 / 316,80".
Text actualSpeedsText(const SynthesisSpeed& speed)
{
    // With one combination, or none listed, speed.actual alone is the whole text.
    if (speed.actuals.size() < 2)
        return checkSpeedText(speed.actual);
    // The speed the deviation belongs to goes first, and the loop then leaves out one occurrence
    // of it. Further equal speeds stay: actuals a, b, a with actual a give "a / b / a". The
    // comparison is exact, so it relies on speed.actual being one of the listed values; were it
    // rounded, nothing would be left out and it would show twice.
    std::vector<Text> actuals{checkSpeedText(speed.actual)};
    bool skipped = false;
    for (const Extended actual : speed.actuals)
        if (actual == speed.actual && !skipped)
            skipped = true;
        else
            actuals.push_back(checkSpeedText(actual));
    return joined(actuals, U" / ");
}

}  // namespace

SynthesisRow synthesisToothColumns()
{
    return {TR("Synthesis", "Валы"), TR("Synthesis", "Z1"), TR("Synthesis", "Z2"),
            TR("Synthesis", "Передат. отношение"), TR("Synthesis", "Сумма Z")};
}

// The heading of the target column follows the same choice as targetSpeedText, so header and rows
// must be given the same targets; synthesisSpeedsTable takes both from targetKind.
SynthesisRow synthesisSpeedColumns(SynthesisTargets targets)
{
    return {TR("Check", "№"),
            targets == SynthesisTargets::Standard ? TR("Check", "Стандартная") : TR("Check", "Номинальная"),
            TR("Check", "Фактическая"), TR("Check", "Отклонение, %"), TR("Check", "В допуске")};
}

std::vector<SynthesisRow> synthesisToothRows(const Synthesis& synthesis)
{
    std::vector<SynthesisRow> rows;
    // The constant pair joins shafts 0 and 1, ahead of the first group, hence shaftsText(0) and
    // its place before the loop.
    if (synthesis.constantPair) {
        const ConstantPair& c = *synthesis.constantPair;
        rows.push_back(toothRow(shaftsText(0), c.z1, c.z2, c.z1 + c.z2));
    }
    // Groups are stored from 0 but named from 1: index 0 becomes group 1 with shafts "1-2", index
    // 1 becomes "2-3". Without the + 1 the first group would carry the constant pair's shafts.
    for (std::size_t g = 0; g < synthesis.groups.size(); ++g)
        for (const SynthesisPair& pair : synthesis.groups[g].pairs)
            rows.push_back(toothRow(shaftsText(static_cast<int>(g) + 1), pair.z1, pair.z2, pair.z1 + pair.z2));
    return rows;
}

std::vector<SynthesisRow> synthesisSpeedRows(const Synthesis& synthesis)
{
    std::vector<SynthesisRow> rows;
    // Rows keep the order of synthesis.speeds; nothing is sorted here, so ascending numbers depend
    // on how that list was filled.
    for (const SynthesisSpeed& speed : synthesis.speeds)
        rows.push_back({intToText(speed.number), targetSpeedText(speed.target, synthesis.targetKind),
                        actualSpeedsText(speed), deviationText(speed.deviationPercent),
                        withinLimitText(speed.withinLimit)});
    return rows;
}

TextGrid synthesisToothTable(const Synthesis& synthesis)
{
    return gridOf(synthesisToothColumns(), synthesisToothRows(synthesis));
}

TextGrid synthesisSpeedsTable(const Synthesis& synthesis)
{
    return gridOf(synthesisSpeedColumns(synthesis.targetKind), synthesisSpeedRows(synthesis));
}

Text toothRatioText(int z1, int z2)
{
    // The casts come before the division, as an integer one would drop the fraction: 23 and 45
    // give 0,5111, not 0. z2 has to be nonzero.
    return formatFixed(static_cast<Extended>(z1) / static_cast<Extended>(z2), AllDigits, 4);
}

Text toothPairText(int z1, int z2) { return intToText(z1) + U"/" + intToText(z2); }

Text shaftNumeral(int shaft)
{
    // Roman numerals end below 4000; a shaft beyond that keeps its digits.
    if (shaft <= 0 || shaft >= 4000)
        return intToText(shaft);
    // Values must run from largest to smallest, with the subtractive forms as entries of their
    // own, because the loop takes the first that fits. For 14 it takes X, leaving 4, then IV,
    // giving "XIV"; without the IV entry it would write "XIIII".
    static const std::pair<int, const char32_t*> numerals[] = {
        {1000, U"M"}, {900, U"CM"}, {500, U"D"}, {400, U"CD"}, {100, U"C"}, {90, U"XC"}, {50, U"L"},
        {40, U"XL"},  {10, U"X"},   {9, U"IX"},  {5, U"V"},    {4, U"IV"},  {1, U"I"}};
    Text text;
    // Each value is used as often as it fits before the next is tried. The final entry, 1, brings
    // any remainder down to zero, so the loop always uses up the whole number.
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
        marks.push_back(TR("Synthesis", "по умолчанию"));
    // A run's split is marked only when the synthesis found it feasible, even if the numbers are
    // equal. One split can earn both marks, which then share one pair of brackets, separated by a
    // comma.
    if (synthesis.runSplitFeasible && split == runSplit)
        marks.push_back(TR("Synthesis", "как в расчёте"));
    const Text text = splitText(split);
    return marks.empty() ? text : text + U" (" + joined(marks, U", ") + U")";
}

Text splitLine(const Synthesis& synthesis)
{
    return format(TR("Synthesis", "Распределение редукции: %1"), splitText(synthesis.split));
}

Text worstDeviationLine(const Synthesis& synthesis)
{
    return format(TR("Synthesis", "Наибольшее отклонение %1 % при допустимом %2"),
                  deviationText(synthesis.worstDeviationPercent), limitPercentText(synthesis.limitPercent));
}

Text verdictLine(const Synthesis& synthesis)
{
    // The message has to be looked at first: when nothing was built there may be no speeds to
    // count, and a count of zero would read as every speed being within the limit.
    if (synthesis.message)
        return *synthesis.message;
    const auto beyond = std::count_if(synthesis.speeds.begin(), synthesis.speeds.end(),
                                      [](const SynthesisSpeed& speed) { return !speed.withinLimit; });
    if (beyond == 0)
        return TR("Synthesis", "Все частоты в допуске.");
    return format(TR("Synthesis", "Отклонения сверх допуска: %1 из %2."), intToText(beyond),
                  intToText(static_cast<long long>(synthesis.speeds.size())));
}

std::vector<Text> synthesisSettingsLines(const SynthesisSettings& settings)
{
    const bool standard = settings.targets == SynthesisTargets::Standard;
    const bool speedBox = settings.box == GearboxKind::Speed;
    return {format(TR("Synthesis", "Наименьшее число зубьев: %1"), intToText(settings.minTeeth)),
            format(TR("Synthesis", "Наибольшая сумма зубьев: %1"), intToText(settings.maxToothSum)),
            standard ? TR("Synthesis", "Цели: стандартный ряд") : TR("Synthesis", "Цели: номинальный ряд"),
            settings.constantPair ? TR("Synthesis", "Постоянная передача: есть")
                                  : TR("Synthesis", "Постоянная передача: нет"),
            speedBox ? TR("Synthesis", "Коробка: скоростей") : TR("Synthesis", "Коробка: подач")};
}

std::vector<Text> synthesisRuleLines(const SynthesisSettings& settings)
{
    // One line for the objective, one for the gap. A gap of 0 means no rule, so it is worded as
    // "any" rather than "not less than 0". The call of text() gives both branches of the choice
    // the same type.
    return {settings.objective == SynthesisObjective::Deviation ? TR("Synthesis", "Подбор: наименьшее отклонение")
                                                                : TR("Synthesis", "Подбор: наименьшая сумма зубьев"),
            settings.blockGap > 0
                ? format(TR("Synthesis", "Разница зубьев в тройном блоке: не меньше %1"), intToText(settings.blockGap))
                : TR("Synthesis", "Разница зубьев в тройном блоке: любая").text()};
}

std::optional<Text> searchLimitLine(const Synthesis& synthesis)
{
    // Nothing built is already explained by the message in verdictLine, and an exact answer needs
    // no caveat, so the line appears only for a result that a longer search might better.
    if (!synthesis.built() || synthesis.exact)
        return std::nullopt;
    return TR("Synthesis",
              "Перебор остановлен по пределу работы: показан лучший найденный вариант, лучший может существовать.")
        .text();
}

Text synthesisHeading(const Synthesis& synthesis)
{
    return synthesis.given ? GivenTeethTitle : SynthesisTitle;
}

Text nothingWithinBudgetProblem()
{
    return TR("Synthesis", "Перебор остановлен по пределу работы раньше, чем найден хотя бы один вариант.");
}

Text synthesisGroupName(int group)
{
    return format(TR("Synthesis", "Группа %1 (валы %2)"), intToText(group), shaftsText(group));
}

// The feed box's upper limit is put together at run time because the decimal sign is not fixed;
// the speed box's limits have no decimals and need no such care.
Text boxLimitsText(GearboxKind box)
{
    return box == GearboxKind::Feed ? Text(U"1/5…2") + decimalSign() + U"8" : Text(U"1/4…2");
}

Text minTeethRangeProblem()
{
    return format(TR("Synthesis", "Наименьшее число зубьев должно быть от %1 до %2."), intToText(MinTeethLowest),
                  intToText(MinTeethHighest));
}

Text maxSumRangeProblem(int minTeeth)
{
    // Both gears of a pair have at least minTeeth teeth, so no smaller sum than twice that can
    // work: a minimum of 18 makes the lowest allowed sum 36.
    return format(TR("Synthesis", "Наибольшая сумма зубьев должна быть от %1 до %2."), intToText(2 * minTeeth),
                  intToText(MaxToothSumHighest));
}

Text blockGapRangeProblem()
{
    return format(TR("Synthesis", "Разница зубьев соседних колёс тройного блока должна быть от 0 до %1."),
                  intToText(BlockGapHighest));
}

Text ratioNotStandardProblem(Extended ratio, const NearestStandardRatio& nearest)
{
    // The standard value is computed again from its step number, so the sentence agrees with the
    // formula it prints: 4 steps give 10^(4/40), shown as 1,26 and then as 1,2589. The deviation
    // is a signed fraction, hence fabs and the factor 100: -0.0132 is shown as 1,32 %.
    const Extended standard = standardRatio(nearest.steps);
    return format(TR("Synthesis", "Показатель прогрессии %1 не является стандартным: ближайший стандартный %2 "
                                  "(10^(%3/40) = %4) отличается от него на %5 %, а допускается не больше %6 %."),
                  formatFixed(ratio, AllDigits, 2), formatFixed(standard, AllDigits, 2), intToText(nearest.steps),
                  formatFixed(standard, AllDigits, 4), formatFixed(std::fabs(nearest.deviation) * 100, AllDigits, 2),
                  shortNumberText(StandardRatioTolerance * 100, 2));
}

Text groupCountProblem()
{
    return format(TR("Synthesis", "Число групп должно быть от 1 до %1."), intToText(MaxGroups));
}

Text groupWithoutPairsProblem(int group)
{
    return format(TR("Synthesis", "%1: нет передач для синтеза."), synthesisGroupName(group));
}

Text tooManySpeedsProblem()
{
    return format(TR("Synthesis", "Синтез возможен не больше чем для %1 скоростей."), intToText(MaxSpeeds));
}

Text speedsNotDistinctProblem(long long speeds)
{
    return format(TR("Synthesis", "Структурный вариант не даёт ряда из %1 разных скоростей: синтез невозможен."),
                  intToText(speeds));
}

Text speedsNotPositiveProblem() { return TR("Synthesis", "Частоты вращения должны быть больше нуля."); }

Text noStandardSpeedProblem(Extended speed)
{
    return format(TR("Synthesis", "Для частоты вращения %1 об/мин нет стандартного значения (ряд R40 от 0,01 до "
                                  "10^6 об/мин)."),
                  formatFixed(speed, AllDigits, 2));
}

Text groupTooWideProblem(int group, const GroupShape& shape, int fits, GearboxKind box)
{
    // The span counts the gaps between pairs, not the pairs: 3 pairs with characteristic 6 cover
    // (3 - 1) * 6 = 12 steps. `fits` must be counted in the same steps, for the same box.
    return format(TR("Synthesis", "%1: её %2 передачи с характеристикой %3 охватывают %4 ступеней, а в пределах %5 "
                                  "помещается не больше %6."),
                  synthesisGroupName(group), intToText(shape.pairs), intToText(shape.characteristic),
                  intToText((shape.pairs - 1) * shape.characteristic), boxLimitsText(box), intToText(fits));
}

Text stepsNotSplittableProblem(int steps, int lowest, int highest, GearboxKind box)
{
    return format(TR("Synthesis", "Редукцию в %1 ступеней нельзя распределить по группам: в пределах %2 они вместе "
                                  "дают от %3 до %4 ступеней."),
                  intToText(steps), boxLimitsText(box), intToText(lowest), intToText(highest));
}

Text splitGroupCountProblem(const std::vector<int>& split, std::size_t groups)
{
    // Both counts are shown because the split is one number per group: "0, 6, 6" has three entries
    // and cannot serve a structure of two groups.
    return format(TR("Synthesis", "Распределение редукции %1 дано для групп: %2, а в структуре их %3."),
                  quoted(splitText(split)), intToText(static_cast<long long>(split.size())),
                  intToText(static_cast<long long>(groups)));
}

Text splitOutOfRangeProblem(const std::vector<int>& split, int group, int lowest, int highest, GearboxKind box)
{
    return format(
        TR("Synthesis", "Распределение редукции %1: %2 допускает редукцию от %3 до %4 ступеней в пределах %5."),
        quoted(splitText(split)), synthesisGroupName(group), intToText(lowest), intToText(highest), boxLimitsText(box));
}

Text splitSumProblem(const std::vector<int>& split, int steps)
{
    return format(TR("Synthesis", "Распределение редукции %1 в сумме не даёт %2 ступеней."), quoted(splitText(split)),
                  intToText(steps));
}

Text noTeethProblem(int group, const SynthesisSettings& settings, int blockGap)
{
    // Two whole sentences rather than one with an added tail, so each can be translated by itself.
    // The gap applied to this group comes as a parameter, apart from settings.blockGap, since a
    // group without triple blocks is not bound by it.
    const Phrase without = TR("Synthesis", "%1: ни при одной сумме зубьев от %2 до %3 нет колёс не меньше %4 зубьев "
                                           "с передаточными отношениями в пределах %5.");
    const Phrase withGap = TR("Synthesis", "%1: ни при одной сумме зубьев от %2 до %3 нет колёс не меньше %4 зубьев "
                                           "с передаточными отношениями в пределах %5 и с разницей не меньше %6 "
                                           "зубьев у соседних колёс тройного блока.");
    // The gap is passed in either case, though only the longer sentence has a %6 for it. Sums
    // start at twice the least teeth, the same lower end as in maxSumRangeProblem.
    return format(blockGap > 0 ? withGap : without, synthesisGroupName(group), intToText(2 * settings.minTeeth),
                  intToText(settings.maxToothSum), intToText(settings.minTeeth), boxLimitsText(settings.box),
                  intToText(blockGap));
}

Text givenPlace(int group, int pair)
{
    // Group 0 stands for the constant pair and pair 0 for no pair in particular, so real pairs
    // count from 1: (2, 1) names group 2 with shafts 2-3, pair 1, while (2, 0) names the group
    // alone.
    const Text place = group == 0 ? format(TR("Synthesis", "Постоянная передача (валы %1)"), shaftsText(0))
                                  : synthesisGroupName(group);
    return pair > 0 ? format(TR("Synthesis", "%1, передача %2"), place, intToText(pair)) : place;
}

Text givenTeethEmptyProblem() { return TR("Synthesis", "Числа зубьев не заданы."); }

Text givenGroupCountProblem(std::size_t given, std::size_t groups)
{
    // The constant pair may come as an extra group in front, so a structure of 3 groups is told
    // that it has 3, or 4 with that pair first.
    return format(
        TR("Synthesis", "Дано групп зубьев: %1, а в структуре групп %2 (%3 — с постоянной передачей первой)."),
        intToText(static_cast<long long>(given)), intToText(static_cast<long long>(groups)),
        intToText(static_cast<long long>(groups) + 1));
}

Text givenGroupEmptyProblem(int group)
{
    return format(TR("Synthesis", "%1: не задано ни одной передачи."), givenPlace(group));
}

Text givenPairCountProblem(int group, std::size_t given, int pairs)
{
    return format(TR("Synthesis", "%1: дано передач %2, а нужно %3."), givenPlace(group),
                  intToText(static_cast<long long>(given)), intToText(pairs));
}

Text givenPairUnreadableProblem(int group, int pair, const Text& text)
{
    return format(TR("Synthesis", "%1: «%2» — нужно два числа зубьев через «/», например 46/44."),
                  givenPlace(group, pair), text);
}

Text givenTeethOutOfRangeProblem(int group, int pair, long long teeth)
{
    // The range 1 to 999 is written into the sentence itself, so a change to the check that calls
    // this needs the same change here and in the translations. The count is a long long, so a
    // typed number too large for an int can still be shown.
    return format(TR("Synthesis", "%1: число зубьев %2 — нужно от 1 до 999."), givenPlace(group, pair),
                  intToText(teeth));
}

Text givenTwoSumsRule(int group, const std::vector<int>& sums)
{
    std::vector<Text> texts;
    for (const int sum : sums)
        texts.push_back(intToText(sum));
    // The sums are listed in the order and number received; removing repeats is up to the caller.
    return format(TR("Synthesis", "%1: у передач разные суммы зубьев (%2), а в группе она одна."), givenPlace(group),
                  joined(texts, U", "));
}

Text givenUnderMinimumRule(int group, int pair, const Text& gear, int teeth, int minTeeth)
{
    return format(TR("Synthesis", "%1: %2 = %3 меньше наименьшего числа зубьев %4."), givenPlace(group, pair), gear,
                  intToText(teeth), intToText(minTeeth));
}

Text givenRatioOutsideRule(int group, int pair, int z1, int z2, GearboxKind box)
{
    return format(TR("Synthesis", "%1: передаточное отношение %2 = %3 вне пределов %4."), givenPlace(group, pair),
                  toothPairText(z1, z2), toothRatioText(z1, z2), boxLimitsText(box));
}

Text givenBlockGapRule(int group, const std::vector<int>& block, int smaller, int larger, int gap)
{
    // The block must not be empty, as its first and last pair numbers are read, and it is shown as
    // a range, which suits consecutive pairs. `larger` must not be below `smaller`, or the
    // difference turns negative: for pairs 1 to 3 with gears 20 and 23 and a gap of 4, the text
    // says they differ by 3 where at least 4 is needed.
    return format(TR("Synthesis", "%1: в тройном блоке передач %2–%3 колёса %4 и %5 различаются на %6, а нужно не "
                                  "меньше %7."),
                  givenPlace(group), intToText(block.front()), intToText(block.back()), intToText(smaller),
                  intToText(larger), intToText(larger - smaller), intToText(gap));
}

}  // namespace mirtal
