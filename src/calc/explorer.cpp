/*
 * Runs a sweep over every decomposition and variant of a request, and ranks the results. A sweep
 * index names one design: designAt turns it into a candidate and a variant, exploreDesign
 * calculates, checks and, if asked, synthesises and sizes it, and rankExplored sorts the collected
 * list. Each design depends only on the request and its index, so the designs can be made one by
 * one and ranked at the end. A design that fails stays in the list with a message and ranks after
 * the usable ones. The three orders build on group functions whose enumerator order is the ranking
 * order.
 */
#include "explorer.h"
#include "platform/language.h"

#include "designcheck.h"
#include "platform/convert.h"
#include "structure.h"
#include "synthesisproblem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace mirtal {

namespace {

constexpr Phrase CheckNotAvailable =
    TR("Check", "Проверка передач невозможна: таблица зубьев не соответствует расчёту.");

// Each group is taken as one character with one separator between groups, so "3x2x2", five
// characters long, counts as (5 + 1) / 2 = 3.
Text noVariantsMessage(const Text& decomposition)
{
    // Counted as the cascade counts groups when it looks for the variants.
    const long long groups = (static_cast<long long>(decomposition.size()) + 1) / 2;
    return format(TR("Explorer", "В каталоге нет структурных вариантов для %1 групп разложения %2."), intToText(groups),
                  quoted(decomposition));
}

// The formula, the gears and the fan of a design's structure.
void describeStructure(ExploredDesign& design, const std::vector<DesignGroup>& groups)
{
    // Without groups the formula, gear count and fan flag keep their defaults, so callers may pass
    // an empty list for a structure that could not be read.
    if (groups.empty())
        return;
    // Groups of 3, 2 and 2 with characteristics 1, 3 and 6 give "12 = 3(1)·2(3)·2(6)". Seven pairs
    // make 14 gears, and the fan holds because no characteristic is smaller than the one before
    // it; 1, 6, 3 would break it, equal neighbours would not.
    long long speeds = 1;
    int pairs = 0;
    Text formula;
    design.fan = true;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        speeds *= groups[i].size;
        pairs += groups[i].size;
        if (i > 0)
            formula += U"·";
        formula += intToText(groups[i].size) + U"(" + intToText(groups[i].characteristic) + U")";
        if (i > 0 && groups[i].characteristic < groups[i - 1].characteristic)
            design.fan = false;
    }
    design.formula = intToText(speeds) + U" = " + formula;
    design.gears = 2 * pairs;
}

// What the pairs and the check say of a completed run.
void describeResult(ExploredDesign& design, const Design& run)
{
    // A run that finished but cannot be checked is left not completed, so it ranks as failed and
    // shows the message.
    const std::optional<DesignCheck> check = checkDesign(run);
    if (!check) {
        design.message = CheckNotAvailable;
        return;
    }
    design.completed = true;
    design.warnings = run.warnings;
    for (const GearPair& pair : run.pairs) {
        // Takes the tooth sum only from a pair numbered 1, while the largest tooth number is
        // sought over all pairs.
        if (pair.pair == 1)
            design.toothSums.push_back(pair.sum);
        design.maxTeeth = std::max({design.maxTeeth, static_cast<int>(pair.z1), static_cast<int>(pair.z2)});
    }
    design.undercut = static_cast<int>(check->undercut.size());
    // Must come before withinLimit is set to true, or a design without any checked speed would
    // count as within the limit. Its deviation stays unset, and ranksBefore puts it last among
    // equals.
    if (check->speeds.empty())
        return;
    Extended worst = 0;
    design.withinLimit = true;
    for (const CheckedSpeed& speed : check->speeds) {
        // The size of the deviation counts, not its sign: -2.1 and 1.5 give a worst of 2.1.
        worst = std::max(worst, std::fabs(speed.deviationPercent));
        design.withinLimit = design.withinLimit && speed.withinLimit;
    }
    design.worstDeviationPercent = worst;
}

// Reduces a synthesis to what the ranking and the list need. One that was not built keeps only its
// message and is never sized.
ExploredSynthesis summaryOf(const Synthesis& synthesis, const StrengthSettings& strength)
{
    ExploredSynthesis summary;
    summary.message = synthesis.message;
    if (!synthesis.built())
        return summary;
    summary.worstDeviationPercent = synthesis.worstDeviationPercent;
    summary.withinLimit = synthesis.withinLimit;
    summary.totalSum = synthesis.totalSum;
    // A failed sizing does not undo the synthesis: its deviation and tooth sum stay, and the
    // reason goes into sizingMessage, apart from the synthesis's own message.
    const Sizing sizing = sizeSynthesis(synthesis, strength);
    if (sizing.sized())
        summary.totalCentreDistance = sizing.totalCentreDistance;
    else
        summary.sizingMessage = sizing.message;
    return summary;
}

// A design that was never run has no tooth numbers either; its synthesis
// says so in the same words as of a run that stopped early.
void synthesiseUnrun(const ExploreRequest& request, ExploredDesign& design)
{
    if (request.synthesis)
        design.synthesis = summaryOf(synthesisWithoutProblem(*request.synthesis), request.strength);
}

// Takes one design through the request check, the calculation, the synthesis and the check of the
// pairs. Whatever stops it, the structure is still described if it can be read.
ExploredDesign explore(const ExploreRequest& request, const Text& decomposition, const Text& variant)
{
    ExploredDesign design;
    design.decomposition = decomposition;
    design.variant = variant;
    const RunRequest runRequest{request.in, request.min, request.speeds, request.ratio, decomposition, variant};
    // The structure is read once: by the run, or, where the run does not
    // get that far, on its own.
    const auto parsedAlone = [&] { return structureOf(decomposition, variant).value_or(std::vector<DesignGroup>{}); };
    // Nothing is calculated for a refused request, so the synthesis summary has to come from
    // synthesiseUnrun.
    if (const std::optional<Text> problem = requestProblem(runRequest)) {
        describeStructure(design, parsedAlone());
        design.message = problem;
        synthesiseUnrun(request, design);
        return design;
    }
    const Design run = calculate(runRequest);
    // The run's groups are filled only once it has reached the structure stage; before that they
    // are read from the decomposition and variant.
    describeStructure(design, run.reached >= RunStage::Structure ? run.groups : parsedAlone());
    if (request.synthesis) {
        // The sweep's structures are the catalogue's: a typed formula is no design of it.
        SynthesisSettings settings = *request.synthesis;
        settings.formula.reset();
        // The synthesis is asked for even when the run stopped early, and its summary then carries
        // its own message.
        design.synthesis = summaryOf(synthesizeRun(run, settings), request.strength);
    }
    // The run's message comes before its error, and the last branch makes sure an unfinished
    // design never goes without a reason.
    if (run.completed)
        describeResult(design, run);
    else if (run.message)
        design.message = run.message;
    else if (run.error)
        design.message = run.error;
    else
        design.message = TR("Explorer", "Расчёт не завершён.").text();
    return design;
}

// Group first, then fewer gears, then the smaller worst deviation. Ties are left equal, so the
// stable sort keeps the order they came in.
bool ranksBefore(const ExploredDesign& a, const ExploredDesign& b)
{
    const RankGroup ga = rankGroupOf(a), gb = rankGroupOf(b);
    if (ga != gb)
        return ga < gb;
    // Failed designs are all equal to one another, as their gear counts and deviations say nothing
    // about merit.
    if (ga == RankGroup::Failed)
        return false;
    if (a.gears != b.gears)
        return a.gears < b.gears;
    // A design whose speeds could not be multiplied out has no deviation to offer.
    constexpr Extended none = std::numeric_limits<Extended>::infinity();
    const Extended da = a.worstDeviationPercent.value_or(none);
    const Extended db = b.worstDeviationPercent.value_or(none);
    return da < db;
}

bool synthesisRanksBefore(const ExploredDesign& a, const ExploredDesign& b)
{
    const SynthesisRankGroup ga = synthesisRankGroupOf(a), gb = synthesisRankGroupOf(b);
    if (ga != gb)
        return ga < gb;
    // The dereferences below rely on summaryOf, which copies the deviation and the tooth sum for
    // each built synthesis.
    if (ga != SynthesisRankGroup::NotBuilt) {
        const Extended da = *a.synthesis->worstDeviationPercent, db = *b.synthesis->worstDeviationPercent;
        if (da != db)
            return da < db;
        // The tooth sum decides only among designs within the limit: at equal deviation a sum of
        // 240 goes before 252. Beyond the limit, equal deviations fall through to the sweep index.
        if (ga == SynthesisRankGroup::BuiltWithinLimit && *a.synthesis->totalSum != *b.synthesis->totalSum)
            return *a.synthesis->totalSum < *b.synthesis->totalSum;
    }
    // The sweep index makes the order complete, so the result does not depend on the order in
    // which the designs were collected.
    return a.sweepIndex < b.sweepIndex;
}

bool sizingRanksBefore(const ExploredDesign& a, const ExploredDesign& b)
{
    const SizingRankGroup ga = sizingRankGroupOf(a), gb = sizingRankGroupOf(b);
    if (ga != gb)
        return ga < gb;
    // The enumerators up to SizedBeyondLimit must be just the sized groups, since the centre
    // distance is dereferenced for them. An unsized group placed among them would read an empty
    // optional.
    if (ga <= SizingRankGroup::SizedBeyondLimit) {
        const Extended ta = *a.synthesis->totalCentreDistance, tb = *b.synthesis->totalCentreDistance;
        if (ta != tb)
            return ta < tb;
    }
    // Equal distances, and designs without a distance, fall back on the synthesis order, which
    // ends with the sweep index.
    return synthesisRanksBefore(a, b);
}

}  // namespace

RankGroup rankGroupOf(const ExploredDesign& design)
{
    if (!design.completed)
        return RankGroup::Failed;
    return design.withinLimit ? RankGroup::CompletedWithinLimit : RankGroup::CompletedBeyondLimit;
}

void rankDesigns(std::vector<ExploredDesign>& designs)
{
    // ranksBefore does not look at the sweep index, so the stable sort is what keeps ties in sweep
    // order when the list comes in that order.
    std::stable_sort(designs.begin(), designs.end(), ranksBefore);
}

SynthesisRankGroup synthesisRankGroupOf(const ExploredDesign& design)
{
    if (!design.synthesis || !design.synthesis->built())
        return SynthesisRankGroup::NotBuilt;
    return design.synthesis->withinLimit ? SynthesisRankGroup::BuiltWithinLimit : SynthesisRankGroup::BuiltBeyondLimit;
}

void rankSynthesisedDesigns(std::vector<ExploredDesign>& designs)
{
    std::stable_sort(designs.begin(), designs.end(), synthesisRanksBefore);
}

SizingRankGroup sizingRankGroupOf(const ExploredDesign& design)
{
    switch (synthesisRankGroupOf(design)) {
    case SynthesisRankGroup::NotBuilt: return SizingRankGroup::NotBuilt;
    case SynthesisRankGroup::BuiltWithinLimit:
        return design.synthesis->sized() ? SizingRankGroup::SizedWithinLimit : SizingRankGroup::NotSized;
    // Leaves the switch for the return below it. With no default label, a compiler can warn when a
    // new synthesis group is not handled here.
    case SynthesisRankGroup::BuiltBeyondLimit: break;
    }
    return design.synthesis->sized() ? SizingRankGroup::SizedBeyondLimit : SizingRankGroup::NotSized;
}

void rankByCentreDistances(std::vector<ExploredDesign>& designs)
{
    std::stable_sort(designs.begin(), designs.end(), sizingRanksBefore);
}

std::vector<ExploredDesign> exploreVariants(const ExploreRequest& request)
{
    const std::size_t count = exploreDesignCount(request);
    std::vector<ExploredDesign> designs;
    designs.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        designs.push_back(exploreDesign(request, i));
    rankExplored(request, designs);
    return designs;
}

// A candidate without variants still counts as one design, so that its message appears in the
// list: candidates with 6, 0 and 3 variants make 6 + 1 + 3 = 10. designAt must count the same way.
std::size_t exploreDesignCount(const ExploreRequest& request)
{
    std::size_t count = 0;
    for (const ExploreCandidate& candidate : request.candidates)
        count += std::max<std::size_t>(candidate.variants.size(), 1);
    return count;
}

namespace {

// The candidate of a sweep index and the variant it takes there, none for a
// decomposition without variants.
std::pair<const ExploreCandidate*, const Text*> designAt(const ExploreRequest& request, std::size_t sweepIndex)
{
    std::size_t first = 0;  // the sweep index of the candidate's first design
    for (const ExploreCandidate& candidate : request.candidates) {
        const std::size_t designs = std::max<std::size_t>(candidate.variants.size(), 1);
        // With 6, 0 and 3 variants, index 6 is the second candidate with a null variant and index
        // 7 the first variant of the third. The pointers lead into the request, which must outlive
        // them.
        if (sweepIndex < first + designs)
            return {&candidate, candidate.variants.empty() ? nullptr : &candidate.variants[sweepIndex - first]};
        first += designs;
    }
    throw std::out_of_range("exploreDesign: no design " + std::to_string(sweepIndex) + " in the sweep");
}

}  // namespace

ExploredDesign exploreDesign(const ExploreRequest& request, std::size_t sweepIndex)
{
    const auto [candidate, variant] = designAt(request, sweepIndex);
    ExploredDesign design;
    if (!variant) {
        design.decomposition = candidate->decomposition;
        design.message = noVariantsMessage(candidate->decomposition);
        synthesiseUnrun(request, design);
    } else {
        design = explore(request, candidate->decomposition, *variant);
    }
    // Set last, because the assignment from explore replaces the whole design and would wipe an
    // index set earlier.
    design.sweepIndex = static_cast<int>(sweepIndex);
    return design;
}

// Stands in for a design that was not calculated, giving the caller's reason. It keeps the names
// and the structure, which need no run, and the index, so it can be ranked along with the others.
ExploredDesign unexploredDesign(const ExploreRequest& request, std::size_t sweepIndex, const Text& why)
{
    const auto [candidate, variant] = designAt(request, sweepIndex);
    ExploredDesign design;
    design.sweepIndex = static_cast<int>(sweepIndex);
    design.explored = false;
    design.decomposition = candidate->decomposition;
    if (variant) {
        design.variant = *variant;
        describeStructure(design, structureOf(candidate->decomposition, *variant).value_or(std::vector<DesignGroup>{}));
    }
    design.message = why;
    // Filled by position: the reason must stay in the message's place if ExploredSynthesis gains
    // or moves a member. The summary has no results, only the reason.
    if (request.synthesis)
        design.synthesis = ExploredSynthesis{std::nullopt, false, std::nullopt, why, std::nullopt, std::nullopt};
    return design;
}

void rankExplored(const ExploreRequest& request, std::vector<ExploredDesign>& designs)
{
    // Centre distances exist only with a synthesis, so without one the objective is ignored and
    // the plain ranking applies.
    if (request.synthesis && request.objective == ExploreObjective::CentreDistances)
        rankByCentreDistances(designs);
    else if (request.synthesis)
        rankSynthesisedDesigns(designs);
    else
        rankDesigns(designs);
}

std::optional<Text> missingExploreInputs(const Text& in, const Text& min, bool speedsSelected, bool ratioSelected)
{
    // Only whether a list has a selection matters here, so an empty text stands for any selected
    // item. The decomposition and variant are passed as absent because the sweep supplies them.
    const std::optional<Text> selected = Text();
    return missingInputs({in, min, speedsSelected ? selected : std::nullopt, ratioSelected ? selected : std::nullopt,
                          std::nullopt, std::nullopt},
                         TR("Explorer", "подбора варианта"), false);
}

std::optional<Text> exploreInputsProblem(const Text& in, const Text& min, bool speedsSelected, bool ratioSelected)
{
    // Missing inputs are reported first, so an empty speed field is called missing and not a
    // malformed number.
    if (auto missing = missingExploreInputs(in, min, speedsSelected, ratioSelected))
        return missing;
    if (!readSpeed(in) || !readSpeed(min))
        return SpeedInputError;
    return std::nullopt;
}

}  // namespace mirtal
