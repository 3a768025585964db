/*
 * Reads the command line into a ProgramCommand and prints the answers that need no window.
 * answerWithoutWindow and refuseWithoutDisplay parse the raw arguments themselves, then create a
 * QCoreApplication and set the language before making the text they print. refuseUsage instead
 * prints the reason that an earlier parse put into the command. That reason is translated during
 * parsing, so it is in whatever language was set at that moment.
 */
#include "programoptions.h"

#include "languagechoice.h"
#include "platform/qt/qttext.h"
#include "platform/qt/translation.h"
#include "settings.h"

#include <QCoreApplication>

#include <cstdio>

namespace mirtal {

namespace {

// The equals sign is part of the prefix, so an argument such as --language is reported as unknown
// and not read as a language.
bool isLanguageOption(const QString& argument) { return argument == "--lang" || argument.startsWith("--lang="); }

// The language an option names, or why it names none.
std::optional<QString> readLanguage(const QString& name, std::optional<Language>& language)
{
    // Both a bare --lang with nothing to follow it and --lang= arrive here as an empty name.
    if (name.isEmpty())
        return QCoreApplication::translate("ProgramOptions", "после --lang нужен язык: %1").arg(languageNames());
    // This overwrites an earlier result: of several --lang options the last one named counts, and
    // a name not offered clears the one before it.
    language = languageNamed(name);
    if (language)
        return std::nullopt;
    // Both values go in with a single arg call, so a %2 typed by the user inside the name is not
    // itself replaced.
    return QCoreApplication::translate("ProgramOptions", "язык %1 не предлагается; есть: %2")
        .arg(quoted(name), languageNames());
}

// These still include Qt's own options, since no application object has taken them out yet.
QStringList rawArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Buffered output may fail only when it is flushed, so the flush decides the result: 0 if it
// succeeds, 1 if not. answerWithoutWindow returns this as the exit status.
int write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    return std::fflush(stream) == 0 ? 0 : 1;
}

}  // namespace

ProgramCommand readProgramArguments(const QStringList& arguments)
{
    const QStringList given = arguments.mid(1);
    // Options are recognised only before the first "--". In `mirtal -- --help` the end is 0, so
    // --help is taken as the file name.
    const qsizetype end = given.contains("--") ? given.indexOf("--") : given.size();
    ProgramCommand command;
    std::optional<QString> why;  // the first thing wrong
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& argument = given[i];
        std::optional<QString> wrong;
        if (i == end)
            continue;
        // A bare --lang consumes the next argument by advancing i, so that it is not read again as
        // a file; the check against end keeps it from swallowing "--". The 7 is the length of
        // "--lang=", so "--lang=en" gives "en".
        if (i < end && isLanguageOption(argument))
            wrong = readLanguage(argument == "--lang" ? (i + 1 < end ? given[++i] : QString()) : argument.mid(7),
                                 command.language);
        else if (i < end && argument.startsWith('-') && argument != "-")
            wrong = QCoreApplication::translate("ProgramOptions", "неизвестный параметр %1").arg(quoted(argument));
        else if (!command.file.isEmpty())
            wrong = QCoreApplication::translate("ProgramOptions", "лишний аргумент %1").arg(quoted(argument));
        else
            command.file = argument;
        // Reading goes on after an error, so a --lang further along is still found and the error
        // can be told in that language.
        if (!why)
            why = wrong;
    }
    // This second pass runs before the error is looked at, so help wins over bad usage. It also
    // sees arguments the first pass consumed: `--lang --help` still shows the help. Of --help and
    // --version, the earlier one is answered.
    for (qsizetype i = 0; i < end; ++i) {
        if (given[i] == "--help" || given[i] == "-h")
            return {ProgramCommand::Kind::Help, {}, {}, command.language};
        if (given[i] == "--version")
            return {ProgramCommand::Kind::Version, {}, {}, command.language};
    }
    if (why)
        return {ProgramCommand::Kind::Usage, {}, *why, command.language};
    return command;
}

QString programHelpText()
{
    return QCoreApplication::translate("ProgramOptions",
                                       "Использование: mirtal [параметры] [ФАЙЛ.mirtal]\n"
                                       "Окно кинематического расчёта коробки скоростей (подач) станка.\n"
                                       "\n"
                                       "Параметры:\n"
                                       "  -h, --help    Показать эту справку.\n"
                                       "  --version     Показать версию программы.\n"
                                       "  --lang ЯЗЫК   Язык окна на этот запуск: ru или en (без него — язык,\n"
                                       "                выбранный в меню «Вид → Язык», иначе язык системы).\n"
                                       "\n"
                                       "ФАЙЛ.mirtal — файл проекта, который окно откроет при запуске.\n"
                                       "Принимаются и параметры Qt, например -platform offscreen или -style Fusion.\n"
                                       "Тот же расчёт из командной строки: mirtal-calc --help.\n");
}

QString programVersionText()
{
    return QCoreApplication::translate("ProgramOptions", "mirtal (Мирталь) %1\n").arg(ProgramVersion);
}

int answerWithoutWindow(int argc, char** argv)
{
    const QStringList arguments = rawArguments(argc, argv);
    const ProgramCommand asked = readProgramArguments(arguments);
    // Usage errors also give -1 here: the raw arguments may hold Qt options that look unknown now
    // and are gone at the later reading.
    if (asked.kind != ProgramCommand::Kind::Help && asked.kind != ProgramCommand::Kind::Version)
        return -1;
    // A translation needs an application object; one without a display will do.
    QCoreApplication application(argc, argv);
    useStartLanguage(asked.language);
    return write(stdout, asked.kind == ProgramCommand::Kind::Help ? programHelpText() : programVersionText());
}

int refuseUsage(const ProgramCommand& command)
{
    write(stderr, "mirtal: " + command.why + "\n" +
                      QCoreApplication::translate("ProgramOptions", "Справка: mirtal --help") + "\n");
    return ProgramUsageStatus;
}

int refuseWithoutDisplay(int argc, char** argv)
{
    // Only the language is used from this parse; errors in the arguments go unmentioned, as there
    // is no window to open anyway.
    const ProgramCommand asked = readProgramArguments(rawArguments(argc, argv));
    QCoreApplication application(argc, argv);
    useStartLanguage(asked.language);
    write(stderr,
          QCoreApplication::translate("ProgramOptions", "Мирталь: нет дисплея. Запустите программу на рабочем столе "
                                                        "(или без экрана: xvfb-run mirtal).\n"));
    return 1;
}

}  // namespace mirtal
