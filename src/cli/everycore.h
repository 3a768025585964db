#pragma once
// The explorer's sweep on every core the process may run on (its CPU
// affinity, so `taskset -c 0` gives one): the designs of the sweep taken in
// turn by as many threads, then ranked once all are in. Each design is
// explored on its own and reads only the request, so the result is that of
// exploreVariants, whatever the number of cores and the order designs finish in.

#include "calc/explorer.h"

#include <vector>

namespace mirtal::cli {

// The cores this process may run on, at least 1.
unsigned usableCores();

std::vector<ExploredDesign> exploreOnEveryCore(const ExploreRequest& request);

}  // namespace mirtal::cli
