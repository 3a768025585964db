#pragma once
// What the window and its dialogs say about a file they wrote: why one was
// not written, and what of the old file a written one could not keep.

#include "platform/qt/messagebox.h"
#include "platform/qt/replacingfile.h"

#include <QString>

namespace mirtal {

// How the messages name the file's fate: a design is saved, an export or a
// report written.
enum class FileFate { Saved, Written };

// `existed` is whether a file stood under that name before. An error box
// when the file was not written, a warning when it was with a note; true
// when written.
bool reportWrite(MessageBoxes& messages, const QString& path, const WriteOutcome& outcome, FileFate fate, bool existed);
// The same with the fate as the Russian word, "сохранён" or "записан".
bool reportWrite(MessageBoxes& messages, const QString& path, const WriteOutcome& outcome, const Text& what,
                 bool existed);

}  // namespace mirtal
