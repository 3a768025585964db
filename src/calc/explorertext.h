#pragma once
// The ranked designs as the user reads them, in one place for the window's
// dialog and the command-line table.

#include "explorer.h"
#include "platform/language.h"

#include <array>

namespace mirtal {

inline constexpr Phrase ExplorerTitle = TR("Explorer", "Подбор варианта");

enum ExplorerColumn {
    ExRank,
    ExFormula,
    ExDecomposition,
    ExVariant,
    ExCompleted,
    ExGears,
    ExMaxTeeth,
    ExToothSums,
    ExDeviation,
    ExWithinLimit,
    ExUndercut,
    ExFan,
    ExNote,
    ExplorerColumnCount
};

inline constexpr std::array<Phrase, ExplorerColumnCount> ExplorerColumns = {
    TR("Explorer", "№"),         TR("Explorer", "Формула"),   TR("Explorer", "Разложение"), TR("Explorer", "Вариант"),
    TR("Explorer", "Расчёт"),    TR("Explorer", "Колёс"),     TR("Explorer", "Наиб. Z"),    TR("Explorer", "Суммы Z"),
    TR("Explorer", "Откл., %"),  TR("Explorer", "В допуске"), TR("Explorer", "Подрез."),    TR("Explorer", "Веер"),
    TR("Explorer", "Примечание")};

// The mark after "да" of a design completed with a group's tooth sum taken
// outside the tolerance; the note says which.
inline const Text ApproximateSumMark = U"*";

// The cells of the design ranked `rank` (from 1), in the order of ExplorerColumns.
// A failed design shows its structure and reason only; a line break of a
// message becomes a blank.
std::array<Text, ExplorerColumnCount> explorerCells(const ExploredDesign& design, int rank);

// How many designs fall into each rank group, as one line.
Text explorerSummary(const std::vector<ExploredDesign>& designs);
// The same counts after the synthesis, by which a synthesised sweep is ranked:
// " После синтеза все частоты в допуске: 22, …", to follow that summary.
Text synthesisSummary(const std::vector<ExploredDesign>& designs);

// The synthesis's columns, to the right of ExplorerColumns when the sweep synthesises.
enum ExplorerSynthesisColumn {
    ExSynthesisDeviation,
    ExSynthesisWithinLimit,
    ExSynthesisTotalSum,
    ExSynthesisCentreDistances,
    ExplorerSynthesisColumnCount
};

inline constexpr std::array<Phrase, ExplorerSynthesisColumnCount> ExplorerSynthesisColumns = {
    TR("Explorer", "Синтез: откл., %"), TR("Explorer", "Синтез: в допуске"), TR("Explorer", "Синтез: сумма Z"),
    TR("Explorer", "Сумма a, мм")};

// What the synthesis built of a design and the total of its centre
// distances; "—" in each when it built nothing, and in the total when the box
// could not be sized; empty when the design was not synthesised.
std::array<Text, ExplorerSynthesisColumnCount> explorerSynthesisCells(const ExploredDesign& design);

inline constexpr Phrase SynthesisNotBuiltTitle = TR("Explorer", "Синтез невозможен:");

// One line per design the synthesis could not build, in the given (rank)
// order: its rank, decomposition and variant as the table names them, and
// the reason on one line: "13  3x2x2 / 1-2-3: ...".
std::vector<Text> synthesisNotBuiltLines(const std::vector<ExploredDesign>& designs);

inline constexpr Phrase NotSizedTitle = TR("Explorer", "Расчёт на прочность невозможен:");

// The same for the designs built but not sized, with the sizing's reason.
std::vector<Text> notSizedLines(const std::vector<ExploredDesign>& designs);

// The objectives as the user picks them, in the order of ExploreObjective.
inline constexpr std::array<Phrase, 2> ExploreObjectiveNames = {TR("Explorer", "наименьшее отклонение"),
                                                                TR("Explorer", "наименьшие межосевые расстояния")};

}  // namespace mirtal
