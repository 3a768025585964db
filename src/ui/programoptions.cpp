#include "programoptions.h"

#include "platform/qt/qttext.h"
#include "settings.h"

#include <cstdio>

namespace mirtal {

ProgramCommand readProgramArguments(const QStringList& arguments)
{
    const QStringList given = arguments.mid(1);
    const qsizetype end = given.contains("--") ? given.indexOf("--") : given.size();
    for (qsizetype i = 0; i < end; ++i) {
        if (given[i] == "--help" || given[i] == "-h")
            return {ProgramCommand::Kind::Help, {}, {}};
        if (given[i] == "--version")
            return {ProgramCommand::Kind::Version, {}, {}};
    }
    ProgramCommand command;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& argument = given[i];
        if (i < end && argument.startsWith('-') && argument != "-")
            return {ProgramCommand::Kind::Usage, {}, QString("неизвестный параметр %1").arg(quoted(argument))};
        if (i == end)
            continue;
        if (!command.file.isEmpty())
            return {ProgramCommand::Kind::Usage, {}, QString("лишний аргумент %1").arg(quoted(argument))};
        command.file = argument;
    }
    return command;
}

QString programHelpText()
{
    return "Использование: mirtal [параметры] [ФАЙЛ.mirtal]\n"
           "Окно кинематического расчёта коробки скоростей (подач) станка.\n"
           "\n"
           "Параметры:\n"
           "  -h, --help    Показать эту справку.\n"
           "  --version     Показать версию программы.\n"
           "\n"
           "ФАЙЛ.mirtal — файл проекта, который окно откроет при запуске.\n"
           "Принимаются и параметры Qt, например -platform offscreen или -style Fusion.\n"
           "Тот же расчёт из командной строки: mirtal-calc --help.\n";
}

QString programVersionText() { return QString("mirtal (Мирталь) %1\n").arg(ProgramVersion); }

int answerWithoutWindow(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ProgramCommand command = readProgramArguments(arguments);
    if (command.kind != ProgramCommand::Kind::Help && command.kind != ProgramCommand::Kind::Version)
        return -1;
    const QByteArray text =
        (command.kind == ProgramCommand::Kind::Help ? programHelpText() : programVersionText()).toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int refuseUsage(const ProgramCommand& command)
{
    const QByteArray text = ("mirtal: " + command.why + "\nСправка: mirtal --help\n").toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    return ProgramUsageStatus;
}

}  // namespace mirtal
