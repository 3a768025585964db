#include "commandlinecatalogue.h"

#include "modulepath.h"

#include <climits>

#include <unistd.h>

namespace mirtal::cli {

CatalogueLocation commandLineCatalogue(const std::optional<std::string>& given)
{
    if (given)
        return {*given, std::nullopt};
    // Named in full, so that a message about it says which folder it was.
    char path[PATH_MAX];
    const std::string working = getcwd(path, sizeof path) ? std::string(path) : std::string(".");
    const std::optional<std::string> program = programFolder();
    const std::string installed = program ? *program + "/" + MIRTAL_DATA_FROM_BINDIR : MIRTAL_DATA_INSTALLED;
    return locateCatalogue(working, installed);
}

}  // namespace mirtal::cli
