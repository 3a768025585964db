/*
 * Picks the language from the command line before anything else is parsed here, falling back to
 * the environment, and words the refusal of an unknown name.
 */
#include "languageoption.h"

#include "clitext.h"
#include "platform/qt/translation.h"

namespace mirtal::cli {

OrWhy<Language, QString> chosenLanguage(const QStringList& arguments)
{
    std::optional<QString> name;
    // Starts past the program name. The last option wins: `--lang en --lang=ru` gives ru. A final
    // `--lang` with no name after it is ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if ((argument == "--lang" || argument == "-lang") && i + 1 < arguments.size())
            name = arguments[i + 1];
        else if (argument.startsWith("--lang=") || argument.startsWith("-lang="))
            name = argument.section('=', 1);
    }
    if (!name)
        return languageOfEnvironment();
    if (const std::optional<Language> language = languageNamed(*name))
        return *language;
    return Refusal{languageRefusal(*name)};
}

QString languageRefusal(const QString& name)
{
    return said(TR("Cli", "язык %1 не предлагается; есть: %2"), quoted(name), languageNames());
}

}  // namespace mirtal::cli
