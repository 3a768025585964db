#pragma once

#include "catalogue/cataloguefolder.h"

#include <string>

namespace mirtal::cli {

struct Listing {
    std::string text;
    bool sound = false;  // nothing wrong or missing
};

// The catalogue at `location` as the cascade offers it, then one line for
// every rule it breaks.
Listing catalogueListing(const CatalogueLocation& location);

}  // namespace mirtal::cli
