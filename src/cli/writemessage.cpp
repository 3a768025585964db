#include "writemessage.h"

#include "platform/qt/qttext.h"

namespace mirtal::cli {

std::string writeMessage(const QString& fileName, const WriteOutcome& outcome)
{
    if (!outcome.written)
        return QString("mirtal-calc: не удалось записать файл %1: %2\n").arg(quoted(fileName), outcome.why).toStdString();
    if (!outcome.note.isEmpty())
        return QString("mirtal-calc: файл %1 записан, но %2\n").arg(quoted(fileName), outcome.note).toStdString();
    return {};
}

}  // namespace mirtal::cli
