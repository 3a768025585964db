#pragma once
// The language the window program speaks. It is chosen in «Вид → Язык» and
// kept in the settings under "language" ("ru" or "en") for the next start, or
// asked for one run with `mirtal --lang`; without either, the locale's. It is
// set once as the program starts: the texts already made stay in the
// language they were made in.

#include "platform/language.h"

#include <QString>

#include <optional>

namespace mirtal {

// The language to start in: the one asked for, else the one the settings
// keep where they name one offered, else the environment's.
Language startLanguage(std::optional<Language> asked, const std::optional<QString>& kept, Language environment);

// What the settings keep under "language"; nothing while they keep nothing.
std::optional<QString> keptLanguageName();
void keepLanguage(Language language);

// Sets the run's language from what was asked, the settings and the
// environment, with Qt's own texts (its print and file dialogs) in Russian
// where the program speaks Russian. Call once the application object exists
// and before any text is made.
void useStartLanguage(std::optional<Language> asked);

// The language's name in that language, as the menu offers it.
QString ownName(Language language);

// What the window says once a language is chosen in the menu: in both
// languages, since the user may read only the one chosen.
Text languageChoiceNote(Language chosen, Language inUse);

}  // namespace mirtal
