/*
 * Turns explored designs into the strings a table and its accompanying lines show, without ranking
 * or calculating anything. The cell builders start from blank cells and return early for designs
 * that were not explored, failed or were not synthesised, so what stays unset reads as blank. The
 * line builders take the designs in the order given and number them by position, so the vector has
 * to be ranked beforehand. The summaries count through the ranking's own group functions, which
 * keeps their figures in step with the sort order.
 */
#include "explorertext.h"

#include "designchecktext.h"

#include <algorithm>
#include <functional>

namespace mirtal {

namespace {

Text oneLine(Text text)
{
    // A cell and a reason line each hold one line, so whatever breaks withLineBreaks leaves in the
    // text become blanks, one for one.
    text = withLineBreaks(std::move(text), U' ');
    std::replace(text.begin(), text.end(), U'\n', U' ');
    return text;
}

Text oneLineEach(const std::vector<Text>& texts, const Text& separator)
{
    std::vector<Text> lines;
    for (const Text& text : texts)
        lines.push_back(oneLine(text));
    return joined(lines, separator);
}

}  // namespace

std::array<Text, ExplorerColumnCount> explorerCells(const ExploredDesign& design, int rank)
{
    std::array<Text, ExplorerColumnCount> cells;
    cells[ExRank] = intToText(rank);
    cells[ExFormula] = design.formula;
    cells[ExDecomposition] = design.decomposition;
    cells[ExVariant] = design.variant.value_or(U"—");
    // Set before the early returns below, because the gear count comes from the structure and is
    // known for a failed design too.
    if (design.gears > 0)
        cells[ExGears] = intToText(design.gears);
    // Tested before completed, whose default is false: otherwise a design still waiting for its
    // turn would be shown as refused. Its completed cell stays blank.
    if (!design.explored) {
        cells[ExNote] = oneLine(design.message.value_or(Text()));
        return cells;
    }
    if (!design.completed) {
        cells[ExCompleted] = withinLimitText(false);
        cells[ExNote] = oneLine(design.message.value_or(Text()));
        return cells;
    }
    cells[ExCompleted] = withinLimitText(true) + (design.warnings.empty() ? Text() : ApproximateSumMark);
    cells[ExMaxTeeth] = intToText(design.maxTeeth);
    std::vector<Text> sums;
    for (int sum : design.toothSums)
        sums.push_back(intToText(sum));
    cells[ExToothSums] = oneLineEach(sums, U", ");
    // A completed design may still lack a deviation, when the speeds could not be multiplied out;
    // the cell then stays blank.
    if (design.worstDeviationPercent)
        cells[ExDeviation] = deviationText(*design.worstDeviationPercent);
    cells[ExWithinLimit] = withinLimitText(design.withinLimit);
    cells[ExUndercut] = intToText(design.undercut);
    cells[ExFan] = withinLimitText(design.fan);
    cells[ExNote] = oneLineEach(design.warnings, U" ");
    return cells;
}

std::array<Text, ExplorerSynthesisColumnCount> explorerSynthesisCells(const ExploredDesign& design)
{
    std::array<Text, ExplorerSynthesisColumnCount> cells;
    if (!design.synthesis)
        return cells;
    const ExploredSynthesis& s = *design.synthesis;
    // An unexplored design can carry a synthesis whose message only says that it has not been
    // explored. Checked before built(), so that it gives blanks instead of dashes.
    if (!design.explored)
        return cells;
    if (!s.built()) {
        cells.fill(U"—");
        return cells;
    }
    // built() looks at the message alone, so a synthesis without one must carry both the deviation
    // and the total sum dereferenced here.
    cells[ExSynthesisDeviation] = deviationText(*s.worstDeviationPercent);
    cells[ExSynthesisWithinLimit] = withinLimitText(s.withinLimit);
    cells[ExSynthesisTotalSum] = intToText(*s.totalSum);
    cells[ExSynthesisCentreDistances] = s.sized() ? shortNumberText(*s.totalCentreDistance, 4) : Text(U"—");
    return cells;
}

namespace {

// "13  3x2x2 / 1-2-3: why" for each design that has a reason.
std::vector<Text> reasonLines(const std::vector<ExploredDesign>& designs,
                              const std::function<std::optional<Text>(const ExploredSynthesis&)>& reason)
{
    std::vector<Text> lines;
    for (std::size_t k = 0; k < designs.size(); ++k) {
        const ExploredDesign& d = designs[k];
        const std::optional<Text> why = d.synthesis ? reason(*d.synthesis) : std::nullopt;
        if (!why)
            continue;
        // The rank is the position among all the designs, not among the lines written: with a
        // reason only at index 12, the single line starts with 13.
        lines.push_back(intToText(static_cast<long long>(k) + 1) + U"  " + d.decomposition + U" / " +
                        d.variant.value_or(U"—") + U": " + oneLine(*why));
    }
    return lines;
}

}  // namespace

std::vector<Text> synthesisNotBuiltLines(const std::vector<ExploredDesign>& designs)
{
    return reasonLines(designs, [](const ExploredSynthesis& s) { return s.message; });
}

std::vector<Text> notSizedLines(const std::vector<ExploredDesign>& designs)
{
    // The built() test keeps a design that was not built out of this list, so no design stands in
    // both lists.
    return reasonLines(designs, [](const ExploredSynthesis& s) { return s.built() ? s.sizingMessage : std::nullopt; });
}

Text synthesisSummary(const std::vector<ExploredDesign>& designs)
{
    // Each design falls into exactly one group, so the three counts add up to the number of
    // designs.
    int within = 0, beyond = 0, notBuilt = 0;
    for (const ExploredDesign& design : designs) {
        switch (synthesisRankGroupOf(design)) {
        case SynthesisRankGroup::BuiltWithinLimit: ++within; break;
        case SynthesisRankGroup::BuiltBeyondLimit: ++beyond; break;
        case SynthesisRankGroup::NotBuilt: ++notBuilt; break;
        }
    }
    return format(TR("Explorer", " После синтеза все частоты в допуске: %1, с отклонениями сверх допуска: %2, "
                                 "синтез невозможен: %3."),
                  intToText(within), intToText(beyond), intToText(notBuilt));
}

Text explorerSummary(const std::vector<ExploredDesign>& designs)
{
    int within = 0, beyond = 0, failed = 0;
    for (const ExploredDesign& design : designs) {
        switch (rankGroupOf(design)) {
        case RankGroup::CompletedWithinLimit: ++within; break;
        case RankGroup::CompletedBeyondLimit: ++beyond; break;
        case RankGroup::Failed: ++failed; break;
        }
    }
    return format(TR("Explorer", "Вариантов: %1; все частоты в допуске: %2, с отклонениями сверх допуска: %3, "
                                 "не рассчитаны: %4."),
                  intToText(static_cast<long long>(designs.size())), intToText(within), intToText(beyond),
                  intToText(failed));
}

}  // namespace mirtal
