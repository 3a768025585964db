/*
 * Picks the folder the catalogue is read from and loads it from there. locateCatalogue tries the
 * working folder, then the installed one, and wraps the outcome in a CatalogueLocation;
 * loadCatalogueAt takes that value and either loads or hands back its message, so locating comes
 * first.
 */
#include "cataloguefolder.h"

#include "platform/language.h"
#include "platform/lineloader.h"

namespace mirtal {

namespace {

bool holdsACatalogueFile(const std::string& folder)
{
    for (const CatalogueFile file : {CatalogueFile::Speeds, CatalogueFile::Variants})
        if (fileExists(folder + "/" + fileName(file)))
            return true;
    return false;
}

Text noCatalogueMessage(const std::string& working, const std::optional<std::string>& installed)
{
    const Text speeds = fromUtf8(fileName(CatalogueFile::Speeds));
    const Text variants = fromUtf8(fileName(CatalogueFile::Variants));
    // The installed folder is dereferenced only below this branch; here the text has three
    // placeholders instead of four.
    if (!installed)
        return format(TR("Catalogue", "Нет файлов каталога «%1» и «%2» ни в рабочей папке %3, а папку установки "
                                      "программа не знает!\rОбратитесь к разработчику!"),
                      speeds, variants, quoted(fromUtf8(working)));
    return format(TR("Catalogue", "Нет файлов каталога «%1» и «%2» ни в рабочей папке %3, ни в папке установки "
                                  "программы %4!\rОбратитесь к разработчику!"),
                  speeds, variants, quoted(fromUtf8(working)), quoted(fromUtf8(*installed)));
}

}  // namespace

CatalogueLocation locateCatalogue(const std::string& working, const std::optional<std::string>& installed)
{
    if (holdsACatalogueFile(working))
        return {working, std::nullopt};
    if (installed && holdsACatalogueFile(*installed))
        return {*installed, std::nullopt};
    // The folder is filled in here too, but loadCatalogueAt tests the message first and then does
    // not read from it.
    return {working, noCatalogueMessage(working, installed)};
}

std::optional<Text> loadCatalogueAt(const CatalogueLocation& location, Catalogue& catalogue)
{
    if (location.missing) {
        // Emptied as after a failed load, so lines of an earlier load do not outlive the message.
        catalogue = {};
        return location.missing;
    }
    return loadCatalogue(location.folder, catalogue);
}

}  // namespace mirtal
