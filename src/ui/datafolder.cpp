/*
 * Resolves paths afresh on each call by looking at the disk, so a file put in the working folder
 * later is found.
 */
#include "datafolder.h"

#include "catalogue/cataloguefolder.h"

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
    // Paths cross to the catalogue code as bytes in the file system's encoding and are decoded the
    // same way on return.
    const CatalogueLocation location =
        locateCatalogue(QFile::encodeName(working).toStdString(), QFile::encodeName(installed).toStdString());
    return location.missing ? installed : QFile::decodeName(QByteArray::fromStdString(location.folder));
}

QString dataFilePath(const QString& name, const QString& working, const QString& installed)
{
    const QString path = QDir(working).filePath(name);
    return QFileInfo::exists(path) ? path : QDir(installed).filePath(name);
}

}  // namespace mirtal
