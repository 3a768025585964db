#pragma once
// Where the program finds the files it reads: the catalogue and the About
// box's link files. The working folder comes first, as it always has; a copy
// started from anywhere else, as a desktop menu starts an installed one, finds
// them in the data folder that the install lays out beside its executable's
// folder.

#include <QString>

namespace mirtal {

// The installed data folder of the running program, found from its
// executable's folder, so a package moved to another prefix still finds it.
QString installedDataFolder();

// The folder to load the catalogue from: `working` when it holds either
// catalogue file, else `installed`.
QString catalogueFolder(const QString& working, const QString& installed);

// Where to read the data file `name`: in `working` when it is there, else in
// `installed`.
QString dataFilePath(const QString& name, const QString& working, const QString& installed);

}  // namespace mirtal
