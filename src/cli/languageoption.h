#pragma once
// The language mirtal-calc speaks: --lang ru|en, else the locale's.

#include "platform/language.h"
#include "platform/orwhy.h"

#include <QString>
#include <QStringList>

namespace mirtal::cli {

// The language the arguments ask for (--lang NAME or --lang=NAME), else the
// environment's; the usage error for a language not offered.
OrWhy<Language, QString> chosenLanguage(const QStringList& arguments);

// The usage error for --lang `name`, a language not offered.
QString languageRefusal(const QString& name);

}  // namespace mirtal::cli
