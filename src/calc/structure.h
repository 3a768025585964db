#pragma once

#include "calcstate.h"
#include "design.h"
#include "platform/text.h"

#include <optional>

namespace mirtal {

// Reads the structural formula: one digit per group at positions 1, 3, 5, ...
// of the decomposition (pair counts) and of the variant (order numbers in the
// kinematic order). Sets GroupCount, GroupSize and GroupChar; a group's
// characteristic is the product of the pair counts of the groups before it in
// the kinematic order.
// Raises EConvertError for a read position that is not a digit, and for texts
// the state cannot hold: more than MaxGroups groups or order numbers, fewer
// order numbers than groups, a characteristic above 32767. A failure in the
// decomposition leaves the state as it was; a later one leaves the new
// GroupCount with the old sizes and characteristics.
void ParseStructure(const Text& decomposition, const Text& variant, TCalcState& state);

// The groups of a structural formula as ParseStructure reads them, for a
// reader without a record; nothing where ParseStructure raises, or for a
// decomposition without groups.
std::optional<std::vector<DesignGroup>> structureOf(const Text& decomposition, const Text& variant);

// The number of speeds a decomposition gives, the product of its pair counts
// as ParseStructure reads them; nothing for a text it would refuse or one
// without groups.
std::optional<long long> decompositionSpeeds(const Text& decomposition);

}  // namespace mirtal
