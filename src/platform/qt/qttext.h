#pragma once
// Between the program's texts and Qt's strings.

#include "platform/text.h"

#include <QString>

namespace mirtal {

inline QString toQString(const Text& text) { return QString::fromStdU32String(text); }
inline Text fromQString(const QString& text) { return text.toStdU32String(); }

}  // namespace mirtal
