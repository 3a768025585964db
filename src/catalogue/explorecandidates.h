#pragma once
// What the variant explorer sweeps for a number of speeds, read from the
// catalogue exactly as the cascade would offer it.

#include "calc/explorer.h"
#include "catalogue.h"

#include <optional>
#include <vector>

namespace mirtal {

// The decompositions of the first block of mirtal.sk keyed `speeds`, in file
// order, each with the items of the first block of mirtal.ss keyed by its
// number of groups (none when there is no such block). Nothing when the number
// of speeds has no block.
std::optional<std::vector<ExploreCandidate>> exploreCandidates(const Catalogue& catalogue, const Text& speeds);

}  // namespace mirtal
