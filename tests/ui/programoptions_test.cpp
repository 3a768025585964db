// The window program's command line: --help and --version answer without a
// window or a display, an unknown option is bad usage, one file is opened.

#include "ui/programoptions.h"
#include "windowtest.h"

#include <QProcess>
#include <QTest>

using namespace mirtal;

Q_DECLARE_METATYPE(mirtal::ProgramCommand::Kind)

class ProgramOptionsTest : public QObject {
    Q_OBJECT

private:
    struct Ended {
        int status = -1;
        QString out, err;
    };

    // The installed-style program as a process, on the platform given (none:
    // no display at all).
    static Ended runProgram(const QStringList& arguments, const QString& platform)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        if (!platform.isEmpty())
            environment.insert("QT_QPA_PLATFORM", platform);
        process.setProcessEnvironment(environment);
        process.start(MIRTAL_PROGRAM, arguments);
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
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
        QTest::newRow("help after a file") << QStringList{"a.mirtal", "--help"} << Kind::Help << "" << "";
        QTest::newRow("help beside an unknown option") << QStringList{"--bogus", "--help"} << Kind::Help << "" << "";
        QTest::newRow("version") << QStringList{"--version"} << Kind::Version << "" << "";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << Kind::Usage << ""
                                        << "неизвестный параметр «--bogus»";
        QTest::newRow("unknown short option") << QStringList{"-x", "a.mirtal"} << Kind::Usage << ""
                                              << "неизвестный параметр «-x»";
        QTest::newRow("two files") << QStringList{"a.mirtal", "b.mirtal"} << Kind::Usage << ""
                                   << "лишний аргумент «b.mirtal»";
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
        const ProgramCommand command = readProgramArguments(QStringList{"mirtal"} + arguments);
        QCOMPARE(command.kind, kind);
        QCOMPARE(command.file, file);
        QCOMPARE(command.why, why);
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
        QVERIFY2(version.out.startsWith("mirtal (Мирталь) "), qPrintable(version.out));
    }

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
        const Ended ended = runProgram({"-platform", "offscreen", "a.mirtal", "b.mirtal"}, "offscreen");
        QCOMPARE(ended.status, ProgramUsageStatus);
        QCOMPARE(ended.err, QString("mirtal: лишний аргумент «b.mirtal»\nСправка: mirtal --help\n"));
    }
};

int main(int argc, char** argv)
{
    ProgramOptionsTest test;
    return mirtal::testing::runWindowTest(test, argc, argv);
}

#include "programoptions_test.moc"
