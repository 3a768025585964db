#include "languageoption.h"

#include "platform/qt/qttext.h"
#include "platform/qt/translation.h"

namespace mirtal::cli {

OrWhy<Language, QString> chosenLanguage(const QStringList& arguments)
{
    std::optional<QString> name;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if ((argument == "--lang" || argument == "-lang") && i + 1 < arguments.size())
            name = arguments[i + 1];
        else if (argument.startsWith("--lang="))
            name = argument.mid(7);
    }
    if (!name)
        return languageOfEnvironment();
    if (const std::optional<Language> language = languageNamed(*name))
        return *language;
    return Refusal{toQString(format(TR("Cli", "язык %1 не предлагается; есть: %2"), quoted(fromQString(*name)),
                                    fromQString(languageNames())))};
}

}  // namespace mirtal::cli
