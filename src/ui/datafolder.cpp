#include "datafolder.h"

#include "catalogue/catalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mirtal {

QString installedDataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + MIRTAL_DATA_FROM_BINDIR);
}

QString catalogueFolder(const QString& working, const QString& installed)
{
    const QDir folder(working);
    // One file without the other is a broken catalogue of the user's, to be
    // reported as such, not passed over for the installed one.
    for (const char* name : {fileName(CatalogueFile::Speeds), fileName(CatalogueFile::Variants)})
        if (QFileInfo::exists(folder.filePath(name)))
            return working;
    return installed;
}

QString dataFilePath(const QString& name, const QString& working, const QString& installed)
{
    const QString path = QDir(working).filePath(name);
    return QFileInfo::exists(path) ? path : QDir(installed).filePath(name);
}

}  // namespace mirtal
