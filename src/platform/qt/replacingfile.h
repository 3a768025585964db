#pragma once
// A file written whole or not at all: the new file is written beside its
// target under a temporary name and renamed over it only once every byte is
// on disk, so a failed write leaves whatever was there. A symbolic link is
// replaced by the new file, never written through: QSaveFile would follow it
// and overwrite its target, another file of the user's or a device.

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

class QIODevice;

namespace mirtal {

class ReplacingFile {
public:
    explicit ReplacingFile(const QString& target);

    // Nothing when no file can be created in the target's folder.
    QIODevice* open();

    // True once the complete file stands under the target's name; otherwise
    // the temporary file is gone and the target untouched.
    bool commit();

private:
    QString target_;
    QTemporaryFile temp_;
};

// The bytes as the whole new content of `target`, as above.
bool replaceFile(const QString& target, const QByteArray& bytes);

}  // namespace mirtal
