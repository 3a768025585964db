#pragma once
// Where the catalogue is read from, the same for the window, --list and
// --explore. A folder named by hand (--catalogue) is that folder. Otherwise
// the working folder, as it always was, when it holds either catalogue file
// (one without the other is a broken catalogue of the user's, reported as
// such, not passed over), else the installed data folder, which a copy
// started from anywhere else (a desktop menu, a script) finds from its
// program's folder. When neither holds a file the message names both.

#include "catalogue.h"

#include <optional>
#include <string>

namespace mirtal {

struct CatalogueLocation {
    std::string folder;           // where the catalogue is loaded from
    std::optional<Text> missing;  // instead: neither folder holds a catalogue file
};

// `installed` is nothing when the program cannot tell its own folder.
CatalogueLocation locateCatalogue(const std::string& working, const std::optional<std::string>& installed);

// loadCatalogue() at the location, or the location's own message.
std::optional<Text> loadCatalogueAt(const CatalogueLocation& location, Catalogue& catalogue);

}  // namespace mirtal
