#pragma once

#include <string>

namespace mirtal::cli {

// The catalogue in `folder` as the cascade offers it, then one line for every
// rule it breaks. Sets `sound` to false when anything is wrong or missing.
std::string catalogueListing(const std::string& folder, bool& sound);

}  // namespace mirtal::cli
