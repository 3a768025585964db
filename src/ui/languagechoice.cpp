/*
 * Settles which language the run uses and stores the user's choice for later runs.
 * useStartLanguage gathers the request, the stored name and the environment's language, lets
 * startLanguage rank them, and applies the winner before Qt's own Russian texts are added.
 * keepLanguage writes only to the settings, so the running program goes on in its present
 * language, which is what languageChoiceNote tells the user.
 */
#include "languagechoice.h"

#include "platform/qt/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace mirtal {

namespace {

constexpr const char* LanguageKey = "language";

QSettings programSettings() { return QSettings("mirtal", "mirtal"); }

// Qt's Russian texts, for its print and file dialogs; in English it speaks its own.
void useQtsRussianTexts()
{
    // Lives as long as the program: the application object keeps a pointer to it.
    static QTranslator qtTexts;
    // A repeated call finds the texts loaded and does not load them again. If loading fails
    // nothing is installed, and Qt's dialogs stay in English.
    if (qtTexts.isEmpty() &&
        !qtTexts.load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    QCoreApplication::installTranslator(&qtTexts);
}

}  // namespace

Language startLanguage(std::optional<Language> asked, const std::optional<QString>& kept, Language environment)
{
    if (asked)
        return *asked;
    // A stored name that languageNamed turns down counts as no choice at all, and the environment
    // decides.
    if (kept)
        if (const std::optional<Language> language = languageNamed(*kept))
            return *language;
    return environment;
}

std::optional<QString> keptLanguageName()
{
    // An invalid value means the key is absent. An empty string under the key is still valid and
    // is returned as a name, for startLanguage to judge.
    const QVariant kept = programSettings().value(LanguageKey);
    return kept.isValid() ? std::optional(kept.toString()) : std::nullopt;
}

void keepLanguage(Language language) { programSettings().setValue(LanguageKey, languageName(language)); }

void useStartLanguage(std::optional<Language> asked)
{
    const Language language = startLanguage(asked, keptLanguageName(), languageOfEnvironment());
    useLanguage(language);
    if (language == Language::Russian)
        useQtsRussianTexts();
}

QString ownName(Language language) { return language == Language::English ? "English" : "Русский"; }

Text languageChoiceNote(Language chosen, Language inUse)
{
    if (chosen == inUse)
        return chosen == Language::English
                   ? U"Программа и дальше будет работать на английском языке (English).\rThe program stays in English."
                   : U"Программа и дальше будет работать на русском языке.\rThe program stays in Russian.";
    return chosen == Language::English
               ? U"Выбран английский язык (English): он будет применён при следующем запуске программы.\r"
                 U"English is chosen: it applies the next time the program starts."
               : U"Выбран русский язык: он будет применён при следующем запуске программы.\r"
                 U"Russian (русский) is chosen: it applies the next time the program starts.";
}

}  // namespace mirtal
