#pragma once
// A file written whole or not at all: the new file is written beside its
// target (unnamed where the system allows, so a killed program leaves nothing
// behind) and renamed over it only once every byte is on disk, so a failed
// write leaves whatever was there. The new file keeps the old one's
// permissions, never its set-user-ID, set-group-ID or sticky bit, and its
// owner and group where the process may set them. Only a regular file or a
// symbolic link is ever replaced: a device, a FIFO, a socket or a folder under
// the target's name is refused and left alone. An export replaces a symbolic
// link by the new file, never writing through it to another file of the
// user's or a device; a document is saved where its link points, as editors
// save, so the link stays.

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

namespace mirtal {

// What became of a replacing write. `why`: why nothing was written, as a
// clause after the file's name ("нет такой папки"). `note`: what of the old
// file the new one could not keep, as a clause after "файл записан, но".
struct WriteOutcome {
    bool written = false;
    QString why;
    QString note;
    explicit operator bool() const { return written; }
};

enum class LinkTarget { Replace, Follow };

class ReplacingFile {
public:
    explicit ReplacingFile(const QString& target, LinkTarget link = LinkTarget::Replace);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The new file's content goes here; nothing when no file can be made for
    // the target, and failure() then says why.
    QIODevice* open();
    WriteOutcome failure() const;

    // Once the content is complete: the file stands under the target's name,
    // or nothing was renamed and the reason is given.
    WriteOutcome commit();
    // The content could not be completed: nothing is renamed; the reason is
    // the device's write error when there was one.
    WriteOutcome abandon();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// The bytes as the whole new content of `target`, as above.
WriteOutcome replaceFile(const QString& target, const QByteArray& bytes, LinkTarget link = LinkTarget::Replace);

// A limit on file size then fails a write as a full disk does, with an error
// to report, instead of ending the process by its signal. Called once at start.
void failWritesBeyondFileSizeLimit();

}  // namespace mirtal
