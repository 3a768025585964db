// The window program's command line: --help and --version answer without a
// window or a display, an unknown option is bad usage, one file is opened.

#include "ui/programoptions.h"
#include "windowtest.h"

#include <QProcess>
#include <QTest>

using namespace mirtal;

// Lets the kind travel in a QVariant, which addColumn and QFETCH rely on. The macro specialises a
// Qt template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(mirtal::ProgramCommand::Kind)

class ProgramOptionsTest : public QObject {
    Q_OBJECT

private:
    // What a finished run left behind. The status stays -1 when there is no exit code to give,
    // after a timeout or a crash.
    struct Ended {
        int status = -1;
        QString out, err;
    };

    // The installed-style program as a process, on the platform given (none:
    // no display at all), in the locale given (C unless told).
    static Ended runProgram(const QStringList& arguments, const QString& platform, const QString& locale = "C.UTF-8")
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Cleared so that the desktop and language of whoever runs the tests do not reach the
        // program. LC_ALL and LC_MESSAGES outrank LANG, so either one left in place would override
        // the locale set below.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
            environment.remove(name);
        environment.insert("LANG", locale);
        // An empty platform leaves the variable unset; with both display variables gone as well,
        // the program has no display to find.
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);
        process.setProcessEnvironment(environment);
        process.start(MIRTAL_PROGRAM, arguments);
        // A program that opens its window would not end by itself, so the wait is limited to 20
        // seconds. The second wait lets the killed process finish before the QProcess is
        // destroyed; the caller then gets -1 and empty texts.
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        // An exit code means nothing after a crash, so only a normal exit passes it on.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    void readsTheArguments_data()
    {
        using Kind = ProgramCommand::Kind;
        QTest::addColumn<QStringList>("arguments");  // after the program's name
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("why");
        QTest::newRow("nothing") << QStringList{} << Kind::OpenWindow << "" << "";
        QTest::newRow("a file") << QStringList{"a.mirtal"} << Kind::OpenWindow << "a.mirtal" << "";
        QTest::newRow("help") << QStringList{"--help"} << Kind::Help << "" << "";
        QTest::newRow("short help") << QStringList{"-h"} << Kind::Help << "" << "";
        // Help wins over whatever stands beside it, and a file named earlier is not kept.
        QTest::newRow("help after a file") << QStringList{"a.mirtal", "--help"} << Kind::Help << "" << "";
        QTest::newRow("help beside an unknown option") << QStringList{"--bogus", "--help"} << Kind::Help << "" << "";
        QTest::newRow("version") << QStringList{"--version"} << Kind::Version << "" << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Kind::Usage << ""
                                        << "неизвестный параметр «--bogus»";
        QTest::newRow("unknown short option") << QStringList{"-x", "a.mirtal"} << Kind::Usage << ""
                                              << "неизвестный параметр «-x»";
        // The complaint names the second file, and the first is not reported as one to open.
        QTest::newRow("two files") << QStringList{"a.mirtal", "b.mirtal"} << Kind::Usage << ""
                                   << "лишний аргумент «b.mirtal»";
        // After a bare -- everything is a file name, even what would otherwise be an option.
        QTest::newRow("a file named like an option") << QStringList{"--", "--help"} << Kind::OpenWindow << "--help"
                                                     << "";
        QTest::newRow("a file after the end of options") << QStringList{"--", "a.mirtal"} << Kind::OpenWindow
                                                         << "a.mirtal" << "";
        QTest::newRow("a lone dash is a name") << QStringList{"-"} << Kind::OpenWindow << "-" << "";
    }

    void readsTheArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(ProgramCommand::Kind, kind);
        QFETCH(QString, file);
        QFETCH(QString, why);
        // The reader expects the program's name first, as in argv; the rows leave it out and it is
        // put back here.
        const ProgramCommand command = readProgramArguments(QStringList{"mirtal"} + arguments);
        QCOMPARE(command.kind, kind);
        QCOMPARE(command.file, file);
        QCOMPARE(command.why, why);
    }

    void readsTheLanguageAskedFor_data()
    {
        using Kind = ProgramCommand::Kind;
        QTest::addColumn<QStringList>("arguments");  // after the program's name
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("language");  // -1: none asked for
        QTest::addColumn<QString>("why");
        // An int column can hold "none" beside the languages. This holds only while no Language
        // has a negative value, since the test takes 0 and above as a language asked for.
        const int none = -1, ru = int(Language::Russian), en = int(Language::English);
        QTest::newRow("none") << QStringList{"a.mirtal"} << Kind::OpenWindow << "a.mirtal" << none << "";
        QTest::newRow("en") << QStringList{"--lang", "en"} << Kind::OpenWindow << "" << en << "";
        QTest::newRow("ru, joined") << QStringList{"--lang=ru", "a.mirtal"} << Kind::OpenWindow << "a.mirtal" << ru
                                    << "";
        // Repeating the option is no error; the later value replaces the earlier.
        QTest::newRow("the last one") << QStringList{"--lang", "ru", "--lang", "en"} << Kind::OpenWindow << "" << en
                                      << "";
        QTest::newRow("with the help") << QStringList{"--lang", "en", "--help"} << Kind::Help << "" << en << "";
        // A language that is refused is not kept either, so the result says none was asked for.
        QTest::newRow("not offered") << QStringList{"--lang", "de"} << Kind::Usage << "" << none
                                     << "язык «de» не предлагается; есть: ru, en";
        QTest::newRow("a name is no language")
            << QStringList{"--lang=EN"} << Kind::Usage << "" << none << "язык «EN» не предлагается; есть: ru, en";
        QTest::newRow("no language") << QStringList{"a.mirtal", "--lang"} << Kind::Usage << "" << none
                                     << "после --lang нужен язык: ru, en";
        QTest::newRow("an empty language")
            << QStringList{"--lang="} << Kind::Usage << "" << none << "после --lang нужен язык: ru, en";
        // The -- is not swallowed as the option's value, nor is the "en" behind it taken; the
        // language counts as missing.
        QTest::newRow("the end of options is no language")
            << QStringList{"--lang", "--", "en"} << Kind::Usage << "" << none << "после --lang нужен язык: ru, en";
        QTest::newRow("a file named like it")
            << QStringList{"--", "--lang"} << Kind::OpenWindow << "--lang" << none << "";
        // Reading goes on past the first error to find the language, so that the complaint can be
        // made in it. The error reported is still the first one.
        QTest::newRow("the language said with a later error")
            << QStringList{"--bogus", "--lang", "en"} << Kind::Usage << "" << en << "неизвестный параметр «--bogus»";
    }

    void readsTheLanguageAskedFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(ProgramCommand::Kind, kind);
        QFETCH(QString, file);
        QFETCH(int, language);
        QFETCH(QString, why);
        const ProgramCommand command = readProgramArguments(QStringList{"mirtal"} + arguments);
        QCOMPARE(command.kind, kind);
        QCOMPARE(command.file, file);
        // Presence is compared before the value: a row with -1 needs an empty optional, and the
        // value is read only when there is one.
        QCOMPARE(command.language.has_value(), language >= 0);
        if (command.language)
            QCOMPARE(int(*command.language), language);
        QCOMPARE(command.why, why);
    }

    // The rows expect Russian for C, POSIX and a Russian locale, and English for the American and
    // German ones. The last two show --lang overriding the locale in both directions.
    void theHelpSpeaksTheLanguageOfTheLocaleOrTheOneAsked_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("firstLine");
        const QString russian = "Использование: mirtal [параметры] [ФАЙЛ.mirtal]\n";
        const QString english = "Usage: mirtal [options] [FILE.mirtal]\n";
        QTest::newRow("C") << QStringList{"--help"} << "C" << russian;
        QTest::newRow("POSIX") << QStringList{"--help"} << "POSIX" << russian;
        QTest::newRow("Russian") << QStringList{"--help"} << "ru_RU.UTF-8" << russian;
        QTest::newRow("American") << QStringList{"--help"} << "en_US.UTF-8" << english;
        QTest::newRow("German") << QStringList{"--help"} << "de_DE.UTF-8" << english;
        QTest::newRow("asked over the locale") << QStringList{"--lang", "ru", "--help"} << "en_US.UTF-8" << russian;
        QTest::newRow("asked in C") << QStringList{"--help", "--lang=en"} << "C" << english;
    }

    void theHelpSpeaksTheLanguageOfTheLocaleOrTheOneAsked()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(QString, firstLine);
        const Ended help = runProgram(arguments, QString(), locale);
        QCOMPARE(help.status, 0);
        // Only the first line is fixed, so the list of options may grow; on failure the whole
        // output is shown.
        QVERIFY2(help.out.startsWith(firstLine), qPrintable(help.out));
        QCOMPARE(help.err, QString());
    }

    // The language asked for cannot be used to complain about itself, so the message follows the
    // locale: English under en_US, Russian under the default C.UTF-8. The offscreen platform rules
    // out a missing display as the cause.
    void aLanguageNotOfferedIsBadUsageInTheLocalesLanguage()
    {
        const Ended ended = runProgram({"--lang", "de"}, "offscreen", "en_US.UTF-8");
        QCOMPARE(ended.status, ProgramUsageStatus);
        QCOMPARE(ended.err, QString("mirtal: language “de” is not offered; there are: ru, en\nHelp: mirtal --help\n"));
        const Ended russian = runProgram({"--lang", "de"}, "offscreen");
        QCOMPARE(russian.status, ProgramUsageStatus);
        QCOMPARE(russian.err, QString("mirtal: язык «de» не предлагается; есть: ru, en\nСправка: mirtal --help\n"));
    }

    // The arguments are good here and only the display is missing, so the status is 1 and not the
    // one for bad usage. The first run shows that --lang reaches this message too; the second has
    // only the C locale to go by.
    void withoutADisplayTheWindowSaysSoInItsLanguage()
    {
        const Ended english = runProgram({"--lang", "en"}, QString());
        QCOMPARE(english.status, 1);
        QVERIFY2(english.err.startsWith("Mirtal: no display."), qPrintable(english.err));
        const Ended russian = runProgram({}, QString());
        QCOMPARE(russian.status, 1);
        QVERIFY2(russian.err.startsWith("Мирталь: нет дисплея."), qPrintable(russian.err));
    }

    // Asked from a terminal without a display: the answer, and no window.
    void helpAndVersionNeedNoDisplay()
    {
        const Ended help = runProgram({"--help"}, QString());
        QCOMPARE(help.status, 0);
        QVERIFY2(help.out.startsWith("Использование: mirtal [параметры] [ФАЙЛ.mirtal]\n"), qPrintable(help.out));
        QVERIFY(help.out.contains("--version"));
        QCOMPARE(help.err, QString());
        const Ended version = runProgram({"--version"}, QString());
        QCOMPARE(version.status, 0);
        // Stops short of the number, so a new version does not break the test.
        QVERIFY2(version.out.startsWith("mirtal (Мирталь) "), qPrintable(version.out));
    }

    // With the offscreen platform a window could open. The program would then run into the time
    // limit and come back as -1, so the usage status also shows that it stopped before waiting in
    // a window.
    void anUnknownOptionIsBadUsageBeforeAnyWindow()
    {
        const Ended ended = runProgram({"--bogus"}, "offscreen");
        QCOMPARE(ended.status, ProgramUsageStatus);
        QCOMPARE(ended.err, QString("mirtal: неизвестный параметр «--bogus»\nСправка: mirtal --help\n"));
        QCOMPARE(ended.out, QString());
    }

    // Qt's own options are Qt's: taken before the program reads the rest.
    void qtsOwnOptionsAreNoUnknownOptions()
    {
        // If Qt did not take -platform and its value first, the complaint would be about
        // -platform. The two files make the run end by itself: a.mirtal is accepted as the file
        // and b.mirtal is one too many.
        const Ended ended = runProgram({"-platform", "offscreen", "a.mirtal", "b.mirtal"}, "offscreen");
        QCOMPARE(ended.status, ProgramUsageStatus);
        QCOMPARE(ended.err, QString("mirtal: лишний аргумент «b.mirtal»\nСправка: mirtal --help\n"));
    }
};

// The program under test runs in processes of its own with the environment runProgram builds, so
// the platform and locale variables cleared there do not carry over from this one.
int main(int argc, char** argv)
{
    ProgramOptionsTest test;
    return mirtal::testing::runWindowTest(test, argc, argv);
}

#include "programoptions_test.moc"
