#pragma once

#include "catalogue/cataloguefolder.h"

#include <string>

namespace mirtal::cli {

// The catalogue at `location` as the cascade offers it, then one line for
// every rule it breaks. Sets `sound` to false when anything is wrong or missing.
std::string catalogueListing(const CatalogueLocation& location, bool& sound);

}  // namespace mirtal::cli
