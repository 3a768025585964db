#pragma once
// Between the program's texts and Qt's strings.

#include "platform/text.h"

#include <QString>

namespace mirtal {

inline QString toQString(const Text& text) { return QString::fromStdU32String(text); }
inline Text fromQString(const QString& text) { return text.toStdU32String(); }
// As quoted(Text): «text», at most a line of it.
inline QString quoted(const QString& text) { return toQString(quoted(fromQString(text))); }

}  // namespace mirtal
