/*
 * Picks Russian or English from a name or the environment and switches the program's texts to it.
 * Texts in the source are Russian, so that language runs without a translator. For English one
 * catalogue serves both Qt's lookups and, through translated(), the program's own.
 */
#include "translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstdlib>
#include <string>

namespace mirtal {

namespace {

std::string translated(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

bool russianOrPlain(const QString& locale)
{
    return locale.isEmpty() || locale == "C" || locale == "POSIX" || locale.startsWith("C.") ||
           locale.startsWith("ru");
}

}  // namespace

Language languageOfEnvironment()
{
    // The first non-empty variable decides: LC_ALL=en_US.UTF-8 gives English even with
    // LANG=ru_RU.UTF-8.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = QString::fromLocal8Bit(qgetenv(variable));
        if (!value.isEmpty())
            return russianOrPlain(value) ? Language::Russian : Language::English;
    }
    return Language::Russian;
}

std::optional<Language> languageNamed(const QString& name)
{
    if (name == "ru")
        return Language::Russian;
    if (name == "en")
        return Language::English;
    return std::nullopt;
}

QString languageName(Language language) { return language == Language::English ? "en" : "ru"; }

QString languageNames() { return "ru, en"; }

void useLanguage(Language language)
{
    // Lives as long as the program: the application object keeps a pointer to
    // it. Qt's own texts are English already.
    static QTranslator own;
    setLanguage(language);
    if (language == Language::English) {
        // Loaded on the first switch to English and kept for later ones.
        if (own.isEmpty() && !own.load(":/i18n/mirtal_en.qm"))
            return;
        QCoreApplication::installTranslator(&own);
        setTranslator(translated);
    } else {
        // Does nothing when the translator was never installed, as on a first call with Russian.
        QCoreApplication::removeTranslator(&own);
        setTranslator(nullptr);
    }
}

}  // namespace mirtal
