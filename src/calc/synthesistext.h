#pragma once
// The synthesis as the user reads it, in one place for the command-line output,
// the window, the drawings and the report: the tooth and speeds tables as cells, the settings and the
// findings as lines. Every text says it is the synthesis, so that it is never
// taken for Calculate's own tooth numbers.

#include "platform/text.h"
#include "synthesis.h"

#include <array>
#include <vector>

namespace mirtal {

inline const Text SynthesisTitle = U"Синтез передач:";
// Before the synthesis of a structure Calculate ended with an error on.
inline const Text SynthesisBuildsWhatCalculateRefuses =
    U"Расчёт закончился ошибкой, но синтез передач строит эту структуру:";

using SynthesisRow = std::array<Text, 5>;

inline const SynthesisRow SynthesisToothColumns = {U"Валы", U"Z1", U"Z2", U"Передат. отношение", U"Сумма Z"};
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

}  // namespace mirtal
