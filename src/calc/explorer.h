#pragma once
// The variant explorer. For one input speed, minimum speed, number of speeds
// and ratio it takes every decomposition of that number of speeds with every
// structural variant of its number of groups, runs each design from a fresh
// start exactly as Calculate would, checks what the tooth numbers give, and
// ranks the designs. The candidates come in as plain data, in catalogue order;
// catalogue/explorecandidates.h builds them as the cascade offers them. Asked
// to, it also synthesises every design from its own run and ranks by that.

#include "boxsizing.h"
#include "calcstate.h"
#include "platform/language.h"
#include "platform/text.h"
#include "synthesis.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace mirtal {

// One decomposition with the variants the catalogue has for its number of groups.
struct ExploreCandidate {
    Text decomposition;
    std::vector<Text> variants;  // empty when the catalogue has none
};

// How a synthesised sweep is ranked: by what the synthesis built (the
// deviation, then the sum of the tooth sums), or by the size of the box, the
// total of its centre distances at the strength settings.
enum class ExploreObjective { Deviation, CentreDistances };

struct ExploreRequest {
    ExploreRequest() = default;
    // Spelled out so that a sweep without the synthesis still reads as the five inputs.
    ExploreRequest(Text in_, Text min_, Text speeds_, Text ratio_, std::vector<ExploreCandidate> candidates_,
                   std::optional<SynthesisSettings> synthesis_ = std::nullopt)
        : in(std::move(in_)), min(std::move(min_)), speeds(std::move(speeds_)), ratio(std::move(ratio_)),
          candidates(std::move(candidates_)), synthesis(std::move(synthesis_))
    {
    }

    Text in, min;       // the two edits as typed
    Text speeds, ratio;  // the selected items of the number-of-speeds and ratio lists
    std::vector<ExploreCandidate> candidates;
    std::optional<SynthesisSettings> synthesis;  // synthesise every design with these settings
    // Every design the synthesis builds is sized with these.
    StrengthSettings strength;
    ExploreObjective objective = ExploreObjective::Deviation;
};

// What the synthesis made of one design.
struct ExploredSynthesis {
    std::optional<Extended> worstDeviationPercent;  // none when nothing was built
    bool withinLimit = false;
    std::optional<int> totalSum;  // every group's sum and the constant pair's; none when nothing was built
    std::optional<Text> message;  // why nothing was built
    // Of every group and the constant pair, at the strength settings; none
    // when nothing was built or the box could not be sized.
    std::optional<Extended> totalCentreDistance;
    std::optional<Text> sizingMessage;  // why a built box could not be sized

    bool built() const { return !message.has_value(); }
    bool sized() const { return totalCentreDistance.has_value(); }
    bool operator==(const ExploredSynthesis&) const = default;
};

struct ExploredDesign {
    int sweepIndex = 0;  // position in catalogue order, from 0
    Text decomposition;
    std::optional<Text> variant;  // none when the catalogue offers no variant for the decomposition
    // "12 = 3(1)·2(6)·2(3)": the product of the pair counts, then each group in
    // decomposition order with its characteristic; empty when the texts are
    // not a structural formula.
    Text formula;
    bool completed = false;
    std::optional<Text> message;  // why the design failed
    std::vector<Text> warnings;   // of a completed run: a group's sum taken outside the tolerance
    std::vector<int> toothSums;   // per group; empty for a failed design
    int gears = 0;                // two per pair, from the structure, also for a failed design
    int maxTeeth = 0;             // 0 for a failed design
    // The largest magnitude of a speed's deviation from the series; none for
    // a failed design or when the check could not multiply out the speeds.
    std::optional<Extended> worstDeviationPercent;
    bool withinLimit = false;  // every speed within ±10·(Fi - 1) %
    int undercut = 0;          // gears with fewer teeth than MinTeethWithoutUndercut
    // Characteristics non-decreasing along the shafts: the kinematic order
    // follows the shafts from the input, the order usually preferred.
    bool fan = false;
    // Only when the sweep synthesises. A design Calculate refuses may still
    // be built, as long as its run got as far as the tooth numbers.
    std::optional<ExploredSynthesis> synthesis;
    // False for a design the sweep has not explored (yet): its structure is
    // known, and the message says why nothing else is.
    bool explored = true;

    bool operator==(const ExploredDesign&) const = default;
};

enum class RankGroup { CompletedWithinLimit, CompletedBeyondLimit, Failed };
RankGroup rankGroupOf(const ExploredDesign& design);

// Completed designs whose speeds are all within the limit first, then the
// other completed ones, then the failed ones; within the first two groups
// fewer gears first, then the smaller worst deviation (a design without one
// last); ties, and the failed designs, keep their order.
void rankDesigns(std::vector<ExploredDesign>& designs);

enum class SynthesisRankGroup { BuiltWithinLimit, BuiltBeyondLimit, NotBuilt };
// A design without a synthesis counts as not built.
SynthesisRankGroup synthesisRankGroupOf(const ExploredDesign& design);

// By what the synthesis built, whatever Calculate made of the design: those
// within the limit first, by the smaller worst deviation, then the smaller
// total sum; then those beyond it, by the smaller worst deviation; then those
// it could not build. Ties, and the designs not built, go in catalogue order
// (sweepIndex).
void rankSynthesisedDesigns(std::vector<ExploredDesign>& designs);

enum class SizingRankGroup { SizedWithinLimit, SizedBeyondLimit, NotSized, NotBuilt };
SizingRankGroup sizingRankGroupOf(const ExploredDesign& design);

// By the size of the box the synthesis built: those sized with every speed
// within the limit first, then the other sized ones, each by the smaller total
// of centre distances; then those built but not sized, then those not built.
// Ties, and the last two groups, go as rankSynthesisedDesigns puts them.
void rankByCentreDistances(std::vector<ExploredDesign>& designs);

// Every candidate design, each variant of a decomposition in turn, then
// ranked: by the request's objective when it synthesises, else by
// rankDesigns. A decomposition without variants is one failed design.
std::vector<ExploredDesign> exploreVariants(const ExploreRequest& request);

// The same sweep one design at a time, for a caller that spreads it over
// threads: the designs exploreVariants takes, the one at `sweepIndex` in
// catalogue order (from 0) explored as exploreVariants explores it, and the
// ranking it ends with. Each design runs on a state of its own and reads
// nothing but the request, so any number of them may run at once.
std::size_t exploreDesignCount(const ExploreRequest& request);
ExploredDesign exploreDesign(const ExploreRequest& request, std::size_t sweepIndex);
void rankExplored(const ExploreRequest& request, std::vector<ExploredDesign>& designs);

// The design at `sweepIndex` as known before it is explored: its texts and
// structure, `why` its message (and its synthesis's, when the sweep
// synthesises). It ranks with the designs that cannot be built.
inline constexpr Phrase DesignNotYetExplored = TR("Explorer", "ещё не рассчитан");
inline constexpr Phrase DesignNotExplored = TR("Explorer", "Не рассчитан: перебор прерван.");
ExploredDesign unexploredDesign(const ExploreRequest& request, std::size_t sweepIndex, const Text& why);

// The inputs the sweep needs and does not have, named in one message; an edit
// of blanks only counts as missing.
std::optional<Text> missingExploreInputs(const Text& in, const Text& min, bool speedsSelected, bool ratioSelected);

// Why the sweep cannot start from these inputs, or nothing: the missing ones,
// else a speed that Calculate would refuse, with Calculate's message.
std::optional<Text> exploreInputsProblem(const Text& in, const Text& min, bool speedsSelected, bool ratioSelected);

}  // namespace mirtal
