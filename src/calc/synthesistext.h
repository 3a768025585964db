#pragma once
// The synthesis as the user reads it, in one place for the command-line output,
// the window, the drawings and the report: the tooth and speeds tables as cells, the settings and the
// findings as lines. Every text says it is the synthesis, so that it is never
// taken for Calculate's own tooth numbers.

#include "platform/language.h"
#include "platform/text.h"
#include "preferred.h"
#include "synthesis.h"

#include <array>
#include <vector>

namespace mirtal {

inline constexpr Phrase SynthesisTitle = TR("Synthesis", "Синтез передач:");
inline constexpr Phrase GivenTeethTitle = TR("Synthesis", "Заданные числа зубьев:");
inline constexpr Phrase BrokenRulesHeading = TR("Synthesis", "Нарушены правила:");
inline constexpr Phrase NoRuleBroken = TR("Synthesis", "Правила не нарушены.");
// Before the synthesis of a structure Calculate ended with an error on.
inline constexpr Phrase SynthesisBuildsWhatCalculateRefuses =
    TR("Synthesis", "Расчёт закончился ошибкой, но синтез передач строит эту структуру:");
inline constexpr Phrase GivenTeethOfWhatCalculateRefuses =
    TR("Synthesis", "Расчёт закончился ошибкой; заданные числа зубьев оценены ниже:");

using SynthesisRow = std::array<Text, 5>;

SynthesisRow synthesisToothColumns();
// The speeds table's header; the target column says what the targets are.
SynthesisRow synthesisSpeedColumns(SynthesisTargets targets);

// One row per pair: the constant pair (shafts "0-1") first when there is one,
// then every group in decomposition order with its pairs slowest first. Empty
// when nothing was built.
std::vector<SynthesisRow> synthesisToothRows(const Synthesis& synthesis);
// One row per speed, by number.
std::vector<SynthesisRow> synthesisSpeedRows(const Synthesis& synthesis);

// The tables as grids of texts: the header first, then the rows.
TextGrid synthesisToothTable(const Synthesis& synthesis);
TextGrid synthesisSpeedsTable(const Synthesis& synthesis);

// z1/z2 with four decimals: "0,5111".
Text toothRatioText(int z1, int z2);
// The teeth of a pair as the speed chart labels its ray: "46/44".
Text toothPairText(int z1, int z2);
// The drawings' name of a shaft numbered as the tables number it: "I", "II",
// "III", …; shaft 0, which only the constant pair has, stays "0".
Text shaftNumeral(int shaft);
// A target as the speeds table and the chart write it: a standard value with
// its own digits (90, 11,2), a nominal one with two decimals (90,56).
Text targetSpeedText(Extended target, SynthesisTargets targets);
// The input speed with at most two decimals: 1450, 1000,5.
Text inputSpeedText(Extended speed);

// "0, 6, 6".
Text splitText(const std::vector<int>& split);
// A split as the list of feasible ones offers it, the default and the run's
// own marked: "0, 6, 6 (по умолчанию)", "5, 4, 3 (как в расчёте)".
Text splitChoiceText(const std::vector<int>& split, const Synthesis& synthesis, const std::vector<int>& runSplit);
// "Распределение редукции: 0, 6, 6".
Text splitLine(const Synthesis& synthesis);
// "Наибольшее отклонение 0,71 % при допустимом ±2,6 %".
Text worstDeviationLine(const Synthesis& synthesis);
// "Все частоты в допуске." or "Отклонения сверх допуска: 2 из 12."; the
// reason when nothing was built.
Text verdictLine(const Synthesis& synthesis);
// The settings, one line each: the least teeth, the largest sum, the
// targets, the constant pair, the kind of gearbox.
std::vector<Text> synthesisSettingsLines(const SynthesisSettings& settings);
// What is optimised and the gap of a triple block, one line each.
std::vector<Text> synthesisRuleLines(const SynthesisSettings& settings);
// "Синтез по сумме зубьев прерван …" when the work budget ran out first;
// nothing for an exact answer.
std::optional<Text> searchLimitLine(const Synthesis& synthesis);
// "Заданные числа зубьев" for given teeth, the title otherwise.
Text synthesisHeading(const Synthesis& synthesis);

// --- Why nothing is built: every reason the synthesis gives -----------------

// "Группа 2 (валы 2-3)".
Text synthesisGroupName(int group);
// "1/4…2" or "1/5…2,8".
Text boxLimitsText(GearboxKind box);
Text minTeethRangeProblem();
Text maxSumRangeProblem(int minTeeth);
Text blockGapRangeProblem();
Text ratioNotStandardProblem(Extended ratio, const NearestStandardRatio& nearest);
Text groupCountProblem();
Text groupWithoutPairsProblem(int group);
Text tooManySpeedsProblem();
Text speedsNotDistinctProblem(long long speeds);
Text speedsNotPositiveProblem();
Text noStandardSpeedProblem(Extended speed);
// A group whose pairs span more steps than the box holds.
Text groupTooWideProblem(int group, const GroupShape& shape, int fits, GearboxKind box);
Text stepsNotSplittableProblem(int steps, int lowest, int highest, GearboxKind box);
Text splitGroupCountProblem(const std::vector<int>& split, std::size_t groups);
Text splitOutOfRangeProblem(const std::vector<int>& split, int group, int lowest, int highest, GearboxKind box);
Text splitSumProblem(const std::vector<int>& split, int steps);
// No sum makes every pair of the group; `blockGap` when its triple blocks
// kept a gap (0: no rule applied).
Text noTeethProblem(int group, const SynthesisSettings& settings, int blockGap);
inline constexpr Phrase SynthesisCancelled = TR("Synthesis", "Синтез прерван.");

// --- Given teeth: what cannot be read, and the rules they break -------------

// "Постоянная передача (валы 0-1)" for group 0, the group's name otherwise;
// with ", передача 2" when a pair is named.
Text givenPlace(int group, int pair = 0);
Text givenTeethEmptyProblem();
Text givenGroupCountProblem(std::size_t given, std::size_t groups);
Text givenGroupEmptyProblem(int group);
Text givenPairCountProblem(int group, std::size_t given, int pairs);
Text givenPairUnreadableProblem(int group, int pair, const Text& text);
Text givenTeethOutOfRangeProblem(int group, int pair, long long teeth);
Text givenTwoSumsRule(int group, const std::vector<int>& sums);
Text givenUnderMinimumRule(int group, int pair, const Text& gear, int teeth, int minTeeth);
Text givenRatioOutsideRule(int group, int pair, int z1, int z2, GearboxKind box);
Text givenBlockGapRule(int group, const std::vector<int>& block, int smaller, int larger, int gap);
Text nothingWithinBudgetProblem();

}  // namespace mirtal
