#include "writereport.h"

#include "platform/qt/qttext.h"

#include <QDir>

namespace mirtal {

bool reportWrite(MessageBoxes& messages, const QString& path, const WriteOutcome& outcome, const Text& what,
                 bool existed)
{
    const Text file = quoted(fromQString(QDir::toNativeSeparators(path)));
    if (!outcome.written) {
        messages.showError(U"Ошибка! Файл " + file + U" не " + what + U": " + fromQString(outcome.why) + U"." +
                           (existed ? U"\rФайл на диске остался прежним." : U""));
        return false;
    }
    if (!outcome.note.isEmpty())
        messages.showWarning(U"Файл " + file + U" " + what + U", но " + fromQString(outcome.note) + U".");
    return true;
}

}  // namespace mirtal
