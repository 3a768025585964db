/*
 * Builds the text that lists a catalogue: speeds first, then variants, then the problems
 * checkCatalogue finds, all from one loaded Catalogue. The text and a verdict go back together in
 * a Listing, and nothing is printed here.
 */
#include "listing.h"

#include "catalogue/check.h"
#include "output.h"
#include "platform/language.h"

#include <algorithm>

namespace mirtal::cli {

namespace {

std::string joined(const StringList& items) { return toUtf8(mirtal::joined(items, U", ")); }

}  // namespace

Listing catalogueListing(const CatalogueLocation& location)
{
    Catalogue catalogue;
    // Without a loaded catalogue there is nothing to list or check, so the failure's messages
    // become the whole text.
    if (const auto failure = loadCatalogueAt(location, catalogue))
        return {messageLines(*failure), false};
    std::string out =
        toUtf8(format(TR("Cli", "Числа скоростей (%1):"), fromUtf8(fileName(CatalogueFile::Speeds)))) + "\n";
    for (const SpeedsEntry& entry : listSpeeds(catalogue))
        out += "  " + toUtf8(entry.key) + ": " + joined(entry.decompositions) + "\n";
    out += toUtf8(format(TR("Cli", "Структурные варианты (%1):"), fromUtf8(fileName(CatalogueFile::Variants)))) + "\n";
    for (const VariantsEntry& entry : listVariants(catalogue))
        out += "  " + toUtf8(entry.key) + ": " + joined(entry.variants) + "\n";

    const std::vector<CatalogueProblem> problems = checkCatalogue(catalogue);
    if (!problems.empty())
        out += toUtf8(TR("Cli", "Ошибки каталога:")) + "\n";
    for (const CatalogueProblem& problem : problems) {
        out += fileName(problem.file);
        // A problem whose line is not positive names the file alone, as in `file: what`.
        if (problem.line > 0)
            out += toUtf8(format(TR("Cli", ", строка %1"), intToText(problem.line)));
        out += ": " + toUtf8(problem.what) + "\n";
    }
    // Problems make the listing unsound but leave the entries above in the text.
    return {out, problems.empty()};
}

}  // namespace mirtal::cli
