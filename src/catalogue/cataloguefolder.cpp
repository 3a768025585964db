#include "cataloguefolder.h"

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
    const Text files = U"Нет файлов каталога «" + fromUtf8(fileName(CatalogueFile::Speeds)) + U"» и «" +
                       fromUtf8(fileName(CatalogueFile::Variants)) + U"» ни в рабочей папке " +
                       quoted(fromUtf8(working));
    const Text where = installed ? U", ни в папке установки программы " + quoted(fromUtf8(*installed))
                                 : Text(U", а папку установки программа не знает");
    return files + where + U"!\rОбратитесь к разработчику!";
}

}  // namespace

CatalogueLocation locateCatalogue(const std::string& working, const std::optional<std::string>& installed)
{
    if (holdsACatalogueFile(working))
        return {working, std::nullopt};
    if (installed && holdsACatalogueFile(*installed))
        return {*installed, std::nullopt};
    return {working, noCatalogueMessage(working, installed)};
}

std::optional<Text> loadCatalogueAt(const CatalogueLocation& location, Catalogue& catalogue)
{
    if (location.missing) {
        catalogue = {};
        return location.missing;
    }
    return loadCatalogue(location.folder, catalogue);
}

}  // namespace mirtal
