#pragma once
// Why a file could not be written, in the words the messages use after the
// file's name: every reason a replacing write gives, in one place.

#include <QString>

#include <sys/types.h>

namespace mirtal {

// The system's error of a failed step (errno) as the user reads it.
QString writeFailureReason(int error);

// A target that is no regular file and no symbolic link, by its file type
// (st_mode): a device, a FIFO, a socket or a folder is never replaced.
QString notReplacedReason(mode_t type);

// The new file belongs to another user or group than the old one did: the
// names (or numbers) of what was not kept.
QString ownerNotKeptNote(uid_t oldOwner, gid_t oldGroup, bool ownerKept, bool groupKept);

}  // namespace mirtal
