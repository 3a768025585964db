#pragma once
// The command line's phrases as Qt strings, their arguments Qt strings too.

#include "platform/language.h"
#include "platform/qt/qttext.h"

#include <QString>

namespace mirtal::cli {

template <typename... Arguments>
QString said(const Phrase& phrase, const Arguments&... arguments)
{
    return toQString(format(phrase, fromQString(arguments)...));
}

}  // namespace mirtal::cli
