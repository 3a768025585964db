#pragma once
// What mirtal-calc says about a file it wrote or could not write.

#include "platform/qt/replacingfile.h"

#include <QString>

#include <string>

namespace mirtal::cli {

// The line of standard error for a write: why a file was not written
// ("mirtal-calc: не удалось записать файл «…»: нет такой папки"), what of the
// old file a written one could not keep, or nothing.
std::string writeMessage(const QString& fileName, const WriteOutcome& outcome);

}  // namespace mirtal::cli
