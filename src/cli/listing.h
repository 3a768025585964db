#pragma once

#include <string>

namespace mirtal::cli {

struct Listing {
    std::string text;
    bool sound = false;  // nothing wrong or missing
};

// The catalogue in `folder` as the cascade offers it, then one line for every
// rule it breaks.
Listing catalogueListing(const std::string& folder);

}  // namespace mirtal::cli
