#pragma once
// Which language the program speaks and where its translation comes from:
// the program's own English texts built into it, and Qt's for its dialogs.

#include "platform/language.h"

#include <QString>

#include <optional>

namespace mirtal {

// The language of the locale the environment names (LC_ALL, else
// LC_MESSAGES, else LANG): Russian for a Russian locale, for C or POSIX and
// for none, so that scripts keep the output they had; English for any other.
Language languageOfEnvironment();

// "ru" or "en"; nothing for any other name.
std::optional<Language> languageNamed(const QString& name);
QString languageName(Language language);
// The names offered, for a message: "ru, en".
QString languageNames();

// Sets the language for the whole run and installs its translation; call
// once the application object exists and before any text is made. (A test
// may call it again to go back.)
void useLanguage(Language language);

}  // namespace mirtal
