#pragma once
// One run of Calculate as a value: what the six inputs gave, as far as the
// run got. calculate() (calculation.h) makes it and nothing changes it after;
// every reader takes it const: the diagrams, the reports, the design check,
// the synthesis problem, the JSON, the explorer. The window alone keeps the
// record the Calculate command is described with, CalcState, and fills it from
// this value (recordOver) in its button handler.

#include "calcstate.h"
#include "platform/text.h"
#include "teeth.h"

#include <optional>
#include <vector>

namespace mirtal {

// How far a run got, each stage after all those before it. The stages from
// GroupCount on are the writes the run makes into the calculation record, in
// the order it makes them; a run that ends early has made the ones up to its
// stage and no other.
enum class RunStage {
    Started,       // ended at the speed or list check: nothing written
    InputsRead,    // past the input checks
    GroupCount,    // the number of groups of the decomposition
    Structure,     // the pair counts and characteristics
    StepsCleared,  // TotalSteps set to 0 before the ratio is read
    Ratio,         // Fi
    SpeedCount,
    Steps,       // the step search's count
    Reductions,  // the split of the steps over the groups
    Teeth,       // the tooth numbers: the pairs and whether a ratio lay beyond the limit
    Speeds,      // the speed series
};

struct DesignGroup {
    Int16 size = 0;            // gear pairs
    Int16 characteristic = 0;  // in steps of Fi
    Int16 reduction = 0;       // steps of Fi by which the slowest pair reduces
    bool operator==(const DesignGroup&) const = default;
};

struct Design {
    RunStage reached = RunStage::Started;
    bool completed = false;
    std::optional<Text> message;  // the error box the run ended with
    std::optional<Text> error;    // the conversion error of a malformed list item
    std::vector<Text> warnings;   // shown after a completed run
    Text editIn, editMin;         // the edits after normalisation

    Extended inputSpeed = 0;    // nIn, once read
    Extended minimumSpeed = 0;  // nMin, once read
    // As the decomposition gave it, also when the variant could not be read
    // after it; groups then stays empty.
    Int16 groupCount = 0;
    std::vector<DesignGroup> groups;  // in decomposition order, once the structure was read
    Extended Fi = 0;
    Int16 speedCount = 0;
    // Steps of Fi from nIn down to the lowest speed: speed m (from 1) is
    // nominally nIn·Fi^(m - 1 - totalSteps).
    Int16 totalSteps = 0;
    // The first speed of the series as the step search leaves it, once it
    // has counted: also for a run that fails at the tooth numbers after it.
    Extended lowestSpeed = 0;
    bool ratioError = false;
    // The tooth table's rows: every pair of a completed run; after a ratio
    // beyond the limit, those written before it.
    std::vector<GearPair> pairs;
    std::vector<Extended> speeds;  // of a completed run, lowest first

    bool reachedTeeth() const { return reached >= RunStage::Teeth; }
    bool operator==(const Design&) const = default;
};

// The calculation record after the run of `design` over `record`: the fields
// the run wrote in the stages it reached replaced, everything else as it was.
TCalcState recordOver(TCalcState record, const Design& design);

// The speeds table as a completed run shows it: SpeedsTableRows rows of
// SpeedsTableCols cells, "n1=90,6" and so on, the cells beyond the last
// speed empty; nothing for a run that did not complete.
constexpr int SpeedsTableCols = 6;
constexpr int SpeedsTableRows = 4;
std::optional<TextGrid> speedsTableTexts(const Design& design);

// The tooth table's rows below its header, from row 1 to the last pair's
// row, six cells each (a row without a pair empty); nothing for a run that
// did not reach the tooth numbers.
std::optional<TextGrid> toothRowTexts(const Design& design);

// The tooth table's header row, in the program's language.
std::vector<Text> toothTableHeader();

}  // namespace mirtal
