#include "replacingfile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace mirtal {

ReplacingFile::ReplacingFile(const QString& target) : target_(target), temp_(target + ".XXXXXX") {}

QIODevice* ReplacingFile::open()
{
    if (!temp_.open())
        return nullptr;
    // An existing file keeps its permissions; a new one gets what the
    // umask leaves of rw-rw-rw-, as any file the user creates.
    struct stat existing {};
    mode_t mode = 0;
    if (::lstat(QFile::encodeName(target_).constData(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(temp_.handle(), mode);
    return &temp_;
}

bool ReplacingFile::commit()
{
    bool complete = temp_.flush() && temp_.error() == QFileDevice::NoError;
    complete = complete && (::fsync(temp_.handle()) == 0 || errno == EINVAL);
    temp_.close();
    complete = complete && temp_.error() == QFileDevice::NoError &&
               std::rename(QFile::encodeName(temp_.fileName()).constData(), QFile::encodeName(target_).constData()) ==
                   0;
    temp_.setAutoRemove(!complete);
    return complete;
}

bool replaceFile(const QString& target, const QByteArray& bytes)
{
    ReplacingFile file(target);
    QIODevice* device = file.open();
    return device && device->write(bytes) == bytes.size() && file.commit();
}

}  // namespace mirtal
