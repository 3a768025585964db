/*
 * Turns the outcome of a write into one line of text, testing failure first, so a note is reported
 * only for a file that was written.
 */
#include "writemessage.h"

#include "clitext.h"

namespace mirtal::cli {

std::string writeMessage(const QString& fileName, const WriteOutcome& outcome)
{
    if (!outcome.written)
        return "mirtal-calc: " +
               said(TR("Cli", "не удалось записать файл %1: %2"), quoted(fileName), outcome.why).toStdString() + "\n";
    if (!outcome.note.isEmpty())
        return "mirtal-calc: " +
               said(TR("Cli", "файл %1 записан, но %2"), quoted(fileName), outcome.note).toStdString() + "\n";
    return {};
}

}  // namespace mirtal::cli
