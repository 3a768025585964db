#include "runtimedir.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace mirtal {

void ensureRuntimeDir()
{
    // Qt takes an empty variable for an unset one, and warns all the same.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(getuid());
    struct stat info {};
    if (mkdir(dir.constData(), 0700) != 0 && stat(dir.constData(), &info) != 0)
        return;
    if (stat(dir.constData(), &info) == 0 && info.st_uid == getuid() && (info.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", dir);
}

bool displayAvailable()
{
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

}  // namespace mirtal
