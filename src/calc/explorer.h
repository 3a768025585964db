#pragma once
// The variant explorer. For one input speed, minimum speed, number of speeds
// and ratio it takes every decomposition of that number of speeds with every
// structural variant of its number of groups, runs each design from a fresh
// start exactly as Calculate would, checks what the tooth numbers give, and
// ranks the designs. The candidates come in as plain data, in catalogue order;
// catalogue/explorecandidates.h builds them as the cascade offers them.

#include "calcstate.h"
#include "platform/text.h"

#include <optional>
#include <vector>

namespace mirtal {

// One decomposition with the variants the catalogue has for its number of groups.
struct ExploreCandidate {
    Text decomposition;
    std::vector<Text> variants;  // empty when the catalogue has none
};

struct ExploreRequest {
    Text in, min;       // the two edits as typed
    Text speeds, ratio;  // the selected items of the number-of-speeds and ratio lists
    std::vector<ExploreCandidate> candidates;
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
};

enum class RankGroup { CompletedWithinLimit, CompletedBeyondLimit, Failed };
RankGroup rankGroupOf(const ExploredDesign& design);

// Completed designs whose speeds are all within the limit first, then the
// other completed ones, then the failed ones; within the first two groups
// fewer gears first, then the smaller worst deviation (a design without one
// last); ties, and the failed designs, keep their order.
void rankDesigns(std::vector<ExploredDesign>& designs);

// Every candidate design, each variant of a decomposition in turn, then
// ranked. A decomposition without variants is one failed design.
std::vector<ExploredDesign> exploreVariants(const ExploreRequest& request);

// The inputs the sweep needs and does not have, named in one message; an edit
// of blanks only counts as missing.
std::optional<Text> missingExploreInputs(const Text& in, const Text& min, bool speedsSelected, bool ratioSelected);

// Why the sweep cannot start from these inputs, or nothing: the missing ones,
// else a speed that Calculate would refuse, with Calculate's message.
std::optional<Text> exploreInputsProblem(const Text& in, const Text& min, bool speedsSelected, bool ratioSelected);

}  // namespace mirtal
