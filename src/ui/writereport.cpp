/*
 * Tells the user how writing a file ended: an error box when it was not written, a warning when it
 * was but with a note, and nothing when all went well.
 */
#include "writereport.h"

#include "platform/language.h"
#include "platform/qt/qttext.h"

#include <QDir>

namespace mirtal {

namespace {

Text notWritten(FileFate fate, const Text& file, const Text& why)
{
    return fate == FileFate::Saved ? format(TR("WriteReport", "Ошибка! Файл %1 не сохранён: %2."), file, why)
                                   : format(TR("WriteReport", "Ошибка! Файл %1 не записан: %2."), file, why);
}

Text writtenBut(FileFate fate, const Text& file, const Text& note)
{
    return fate == FileFate::Saved ? format(TR("WriteReport", "Файл %1 сохранён, но %2."), file, note)
                                   : format(TR("WriteReport", "Файл %1 записан, но %2."), file, note);
}

}  // namespace

// Returns whether the file was written, so a warning still gives true. The existed flag matters
// only on failure, where it adds that the file on disk is unchanged.
bool reportWrite(MessageBoxes& messages, const QString& path, const WriteOutcome& outcome, FileFate fate, bool existed)
{
    const Text file = quoted(fromQString(QDir::toNativeSeparators(path)));
    if (!outcome.written) {
        Text message = notWritten(fate, file, fromQString(outcome.why));
        if (existed)
            message += U"\r" + TR("WriteReport", "Файл на диске остался прежним.").text();
        messages.showError(message);
        return false;
    }
    if (!outcome.note.isEmpty())
        messages.showWarning(writtenBut(fate, file, fromQString(outcome.note)));
    return true;
}

// Picks the wording from the participle: exactly "сохранён" means saved, and any other text falls
// to written.
bool reportWrite(MessageBoxes& messages, const QString& path, const WriteOutcome& outcome, const Text& what,
                 bool existed)
{
    return reportWrite(messages, path, outcome, what == U"сохранён" ? FileFate::Saved : FileFate::Written, existed);
}

}  // namespace mirtal
