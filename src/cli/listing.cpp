#include "listing.h"

#include "catalogue/check.h"
#include "output.h"

#include <algorithm>

namespace mirtal::cli {

namespace {

std::string joined(const StringList& items) { return toUtf8(mirtal::joined(items, U", ")); }

}  // namespace

Listing catalogueListing(const CatalogueLocation& location)
{
    Catalogue catalogue;
    if (const auto failure = loadCatalogueAt(location, catalogue))
        return {messageLines(*failure), false};
    std::string out = "Числа скоростей (" + std::string(fileName(CatalogueFile::Speeds)) + "):\n";
    for (const SpeedsEntry& entry : listSpeeds(catalogue))
        out += "  " + toUtf8(entry.key) + ": " + joined(entry.decompositions) + "\n";
    out += "Структурные варианты (" + std::string(fileName(CatalogueFile::Variants)) + "):\n";
    for (const VariantsEntry& entry : listVariants(catalogue))
        out += "  " + toUtf8(entry.key) + ": " + joined(entry.variants) + "\n";

    const std::vector<CatalogueProblem> problems = checkCatalogue(catalogue);
    if (!problems.empty())
        out += "Ошибки каталога:\n";
    for (const CatalogueProblem& problem : problems) {
        out += fileName(problem.file);
        if (problem.line > 0)
            out += ", строка " + std::to_string(problem.line);
        out += ": " + toUtf8(problem.what) + "\n";
    }
    return {out, problems.empty()};
}

}  // namespace mirtal::cli
