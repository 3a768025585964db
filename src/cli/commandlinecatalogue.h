#pragma once
// The catalogue --list and --explore read, found as the window finds its own.

#include "catalogue/cataloguefolder.h"

#include <optional>
#include <string>

namespace mirtal::cli {

// The folder --catalogue names; without it the working folder or the
// installed data folder, seen from the program's folder.
CatalogueLocation commandLineCatalogue(const std::optional<std::string>& given);

}  // namespace mirtal::cli
