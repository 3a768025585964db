// mirtal-calc as a process of its own, where only a real process shows the
// behaviour: the environment it starts in, limits set on it, what reaches its
// standard error, how it ends.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

const QStringList WorkedExample = {"--in", "1450", "--min", "100", "--speeds", "12", "--ratio",
                                   "1,26 - универсальные", "--decomposition", "3x2x2", "--variant", "1-3-2"};

struct Ended {
    bool crashed = false;
    int status = -1;
    std::string out, err;
};

// The system's fonts, but a font cache of the test's own: a program that runs
// out of memory or file size while fontconfig renews a cache must not leave a
// cut cache file behind for every other program on the machine (as root it
// could write the system's). The system's fonts.conf is not included, since
// fontconfig writes into its cache folder too: only its folders and rules.
QProcessEnvironment withOwnFontCache(QProcessEnvironment environment)
{
    static const QTemporaryDir folder;
    static const QString config = [] {
        const QString path = folder.filePath("fonts.conf");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QString("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                               "  <dir>/usr/share/fonts</dir>\n  <dir>/usr/local/share/fonts</dir>\n"
                               "  <cachedir>%1</cachedir>\n  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                               "</fontconfig>\n")
                           .arg(folder.filePath("cache"))
                           .toUtf8());
        file.close();
        // The cache filled once by a run without limits, so that a limited
        // run finds it whole and has nothing to write.
        QProcessEnvironment warm = QProcessEnvironment::systemEnvironment();
        warm.insert("FONTCONFIG_FILE", path);
        warm.insert("XDG_CACHE_HOME", folder.filePath("xdg-cache"));
        QProcess run;
        run.setProcessEnvironment(warm);
        run.start(MIRTAL_CALC, {"--in", "1450", "--min", "100", "--speeds", "12", "--ratio", "1,26", "--decomposition",
                                "3x2x2", "--variant", "1-3-2", "--report", folder.filePath("warm.pdf")});
        run.waitForFinished(60000);
        return path;
    }();
    environment.insert("FONTCONFIG_FILE", config);
    environment.insert("XDG_CACHE_HOME", folder.filePath("xdg-cache"));
    return environment;
}

// The machine's environment with a Russian locale: what these tests expect
// must not change with the language of whoever runs them.
QProcessEnvironment systemInRussian()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LC_ALL");
    environment.remove("LC_MESSAGES");
    environment.insert("LANG", "C.UTF-8");
    return environment;
}

// Runs `script` in sh with the program as $0 and `arguments` as "$@", so that
// the script can set limits before it execs the program.
Ended runInShell(const QString& script, const QStringList& arguments, const QByteArray& input = {},
                 QProcessEnvironment environment = systemInRussian())
{
    QProcess process;
    process.setProcessEnvironment(withOwnFontCache(environment));
    process.start("/bin/sh", QStringList{"-c", script, MIRTAL_CALC} + arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::CrashExit, process.exitCode(),
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

Ended runProgram(const QStringList& arguments, QProcessEnvironment environment = systemInRussian())
{
    return runInShell(R"(exec "$0" "$@")", arguments, {}, environment);
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct DisplayRow {
    std::string name;
    QStringList arguments;  // %1 is a fresh folder
    int status;
};

void PrintTo(const DisplayRow& row, std::ostream* os) { *os << row.name; }

const DisplayRow displayRows[] = {
    {"Help", {"--help"}, 0},
    {"Diagrams", WorkedExample + QStringList{"--diagrams", "%1/d.png"}, 0},
    {"Report", WorkedExample + QStringList{"--report", "%1/r.pdf"}, 0},
    {"QtsPlatformOptionIsNoOptionOfOurs", {"-platform", "xcb", "--help"}, 2},
};

class WithoutDisplay : public testing::TestWithParam<DisplayRow> {};

TEST_P(WithoutDisplay, EveryPathRunsWhateverPlatformTheEnvironmentNames)
{
    QTemporaryDir dir;
    QStringList arguments;
    for (const QString& argument : GetParam().arguments)
        arguments << (argument.contains("%1") ? argument.arg(dir.path()) : argument);
    QProcessEnvironment environment = systemInRussian();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    const Ended ended = runProgram(arguments, environment);
    EXPECT_FALSE(ended.crashed) << ended.err;
    EXPECT_EQ(ended.status, GetParam().status) << ended.err;
}

INSTANTIATE_TEST_SUITE_P(Process, WithoutDisplay, testing::ValuesIn(displayRows),
                         [](const auto& info) { return info.param.name; });

// Run from cron or a bare session, a drawing run has no runtime folder named
// (or an empty name): it takes Qt's own fallback without Qt's warning.
TEST(Process, ADrawingRunWithoutARuntimeFolderSaysNothing)
{
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "unset");
        QTemporaryDir dir;
        QProcessEnvironment environment = systemInRussian();
        environment.remove("XDG_RUNTIME_DIR");
        if (empty)
            environment.insert("XDG_RUNTIME_DIR", "");
        const Ended ended = runProgram(WorkedExample + QStringList{"--diagrams", dir.filePath("d.svg")}, environment);
        EXPECT_EQ(ended.status, 0) << ended.err;
        EXPECT_EQ(ended.err, "");
    }
}

struct WriteErrorRow {
    std::string name;
    QStringList export_;  // the option and the file name
};

void PrintTo(const WriteErrorRow& row, std::ostream* os) { *os << row.name; }

const WriteErrorRow writeErrorRows[] = {
    {"Report", {"--report", "r.pdf"}},
    {"SvgDiagrams", {"--diagrams", "d.svg"}},
    {"PngDiagrams", {"--diagrams", "d.png"}},
    {"PdfDiagrams", {"--diagrams", "d.pdf"}},
};

class WriteError : public testing::TestWithParam<WriteErrorRow> {};

// A file size limit of one block fails the writes as a full disk does (and
// the signal it would send is ignored, as a full disk sends none).
TEST_P(WriteError, IsStatus2NamingTheFileAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(GetParam().export_[1]);
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // Whether or not the shell passes the signal on ignored, the program ignores it.
    for (const char* script : {R"(trap '' XFSZ; ulimit -f 1; exec "$0" "$@")", R"(ulimit -f 1; exec "$0" "$@")"}) {
        SCOPED_TRACE(script);
        const Ended ended = runInShell(script, WorkedExample + QStringList{GetParam().export_[0], target});
        EXPECT_FALSE(ended.crashed);
        EXPECT_EQ(ended.status, 2);
        EXPECT_EQ(ended.err, "mirtal-calc: не удалось записать файл «" + target.toStdString() +
                                 "»: файл больше разрешённого процессу размера\n");
        EXPECT_EQ(contentsOf(target), "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{GetParam().export_[1]})
            << "nothing left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Process, WriteError, testing::ValuesIn(writeErrorRows),
                         [](const auto& info) { return info.param.name; });

TEST(Process, AFileThatCannotBeCreatedIsOneLineOfErrorWithoutQtsWarnings)
{
    for (const auto& [option, suffix] :
         {std::pair{"--report", "pdf"}, std::pair{"--diagrams", "png"}, std::pair{"--save-design", "mirtal"}}) {
        const QString target = QString("/nonexistent/mirtal.") + suffix;
        const Ended ended = runProgram(WorkedExample + QStringList{option, target});
        EXPECT_EQ(ended.status, 2) << option;
        EXPECT_EQ(ended.err, "mirtal-calc: не удалось записать файл «" + target.toStdString() + "»: нет такой папки\n");
    }
}

// What the dynamic loader reports loading: a text-only run loads no GUI
// library, a drawing run its drawing module and what that needs.
std::string loadedLibraries(const QStringList& arguments)
{
    QProcessEnvironment environment = systemInRussian();
    environment.insert("LD_DEBUG", "files");
    return runProgram(arguments, environment).err;
}

TEST(Process, ATextOnlyRunLoadsNoGuiLibrary)
{
    for (const QStringList& arguments : {WorkedExample, WorkedExample + QStringList{"--json", "--check"},
                                         QStringList{"--list"}, QStringList{"--help"}}) {
        const std::string loaded = loadedLibraries(arguments);
        EXPECT_NE(loaded.find("libQt6Core.so"), std::string::npos) << loaded.substr(0, 2000);
        for (const char* library : {"libQt6Gui.so", "libQt6Widgets.so", "libQt6PrintSupport.so", "libQt6Svg.so",
                                    "mirtal-calc-drawing.so"})
            EXPECT_EQ(loaded.find(library), std::string::npos) << library;
    }
}

TEST(Process, ADrawingRunLoadsItsModule)
{
    QTemporaryDir dir;
    const std::string loaded = loadedLibraries(WorkedExample + QStringList{"--report", dir.filePath("r.pdf")});
    EXPECT_NE(loaded.find("mirtal-calc-drawing.so"), std::string::npos);
    EXPECT_NE(loaded.find("libQt6Gui.so"), std::string::npos);
    EXPECT_FALSE(contentsOf(dir.filePath("r.pdf")).isEmpty());
}

TEST(Process, SpeaksRussianInTheOptionParsersMessages)
{
    const Ended ended = runProgram({"--in"});
    EXPECT_EQ(ended.status, 2);
    EXPECT_EQ(ended.err, "mirtal-calc: неверные параметры: Отсутствует значение после «--in».\n");
}

TEST(Process, RefusesAPathThatIsNotUtf8AndWritesNothing)
{
    QTemporaryDir dir;
    const Ended ended = runInShell(R"sh(dir=$1; shift; exec "$0" "$@" --diagrams "$dir/$(printf 'd\377.png')")sh",
                                   QStringList{dir.path()} + WorkedExample);
    EXPECT_EQ(ended.status, 2) << ended.err;
    EXPECT_EQ(ended.err.rfind("mirtal-calc: путь «", 0), 0u) << ended.err;
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

// With just the address space a batch needs to start, a long line runs out of
// memory: the program says so and ends with status 1 instead of aborting.
TEST(Process, RunningOutOfMemoryEndsWithAMessage)
{
    if (Sanitized)
        GTEST_SKIP() << "the sanitizers' shadow memory needs an unlimited address space";
    const QString limited = R"(ulimit -v %1; exec "$0" "$@")";
    auto startsCleanly = [&](long kib) {
        const Ended ended = runInShell(limited.arg(kib), {"--batch"});
        return ended.status == 0 && ended.err.empty();
    };
    long fits = 4L << 20, fails = 16L;  // KiB
    ASSERT_TRUE(startsCleanly(fits));
    while (fits - fails > 64) {
        const long middle = (fits + fails) / 2;
        (startsCleanly(middle) ? fits : fails) = middle;
    }
    // Reading, copying and parsing a line of almost 1 MiB takes several times
    // the room left.
    const QByteArray line = R"({"in":")" + QByteArray((1 << 20) - 16, '1') + R"("})" + "\n";
    const Ended ended = runInShell(limited.arg(fits + 512), {"--batch"}, line);
    EXPECT_FALSE(ended.crashed);
    EXPECT_EQ(ended.status, 1) << ended.err;
    const std::string message = "mirtal-calc: не хватает памяти\n";
    EXPECT_TRUE(ended.err.size() >= message.size() && ended.err.substr(ended.err.size() - message.size()) == message)
        << ended.err;
}

// A picture too large for the memory left is a shortage of memory, said as
// such with status 1, not a file that could not be written.
TEST(Process, APictureThatDoesNotFitInMemoryIsSaidSo)
{
    if (Sanitized)
        GTEST_SKIP() << "the sanitizers' shadow memory needs an unlimited address space";
    QTemporaryDir dir;
    const QString png = dir.filePath("d.png");
    const QString limited = R"(ulimit -v %1; exec "$0" "$@")";
    auto drawn = [&](long kib, const QString& size) {
        return runInShell(limited.arg(kib), WorkedExample + QStringList{"--diagrams", png, "--size", size});
    };
    long fits = 8L << 20, fails = 16L;  // KiB
    ASSERT_EQ(drawn(fits, "455x293").status, 0);
    while (fits - fails > 1024) {
        const long middle = (fits + fails) / 2;
        const Ended ended = drawn(middle, "455x293");
        (ended.status == 0 && ended.err.empty() ? fits : fails) = middle;
    }
    QFile::remove(png);
    // The pixels of 10000x10000 alone take 400 MB; a quarter of that is left.
    const Ended ended = drawn(fits + 100 * 1024, "10000x10000");
    EXPECT_FALSE(ended.crashed);
    EXPECT_EQ(ended.status, 1) << ended.err;
    EXPECT_EQ(ended.err, "mirtal-calc: не хватает памяти\n");
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// With /proc hidden the program cannot tell its own folder: a module of the
// drawing module's name in the working folder is never loaded, and the run
// draws nothing unless the installed module is there.
TEST(Process, WithoutProcAModuleInTheWorkingFolderIsNeverLoaded)
{
    if (Sanitized)
        GTEST_SKIP() << "the sanitizers' runtime cannot start without /proc";
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(MIRTAL_NULL_ENTRY_MODULE, dir.filePath("mirtal-calc-drawing.so")));
    QProcessEnvironment environment = systemInRussian();
    environment.insert("MIRTAL_PLANTED_MARK", dir.filePath("planted-ran"));
    const QString hideProc = R"(cd "$1" && shift && mount -t tmpfs none /proc && exec "$0" "$@")";
    // Root hides it in a mount namespace of its own, another user in a user namespace too.
    Ended ended;
    for (const char* unshare : {"unshare -m", "unshare -rm"}) {
        ended = runInShell(QString(R"(exec %1 sh -c '%2' "$0" "$@")").arg(unshare, hideProc),
                           QStringList{dir.path()} + WorkedExample + QStringList{"--report", "r.pdf"}, {},
                           environment);
        if (ended.err.find("unshare") == std::string::npos && ended.err.find("mount") == std::string::npos)
            break;
    }
    if (ended.err.find("unshare") != std::string::npos || ended.err.find("mount:") != std::string::npos)
        GTEST_SKIP() << "no mount namespace here: " << ended.err;
    EXPECT_FALSE(QFile::exists(dir.filePath("planted-ran"))) << "the planted module ran";
    if (ended.status != 0) {
        EXPECT_EQ(ended.status, 1);
        EXPECT_EQ(ended.err.rfind("mirtal-calc: не удалось загрузить модуль рисования: папка программы неизвестна", 0), 0u)
            << ended.err;
        EXPECT_FALSE(QFile::exists(dir.filePath("r.pdf")));
    }
}

// Away from any catalogue, --list and --explore say where they looked.
TEST(Process, WithoutACatalogueAnywhereListAndExploreNameBothFolders)
{
    QTemporaryDir dir;
    const QString inDir = R"(cd "$1" && shift && exec "$0" "$@")";
    for (const QStringList& arguments :
         {QStringList{"--list"}, QStringList{"--explore", "--in", "1450", "--min", "100", "--speeds", "12", "--ratio", "1,26"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Ended ended = runInShell(inDir, QStringList{dir.path()} + arguments);
        EXPECT_EQ(ended.status, 1);
        const std::string text = ended.out + ended.err;
        EXPECT_NE(text.find("ни в рабочей папке «" + dir.path().toStdString() + "»"), std::string::npos) << text;
        EXPECT_NE(text.find("ни в папке установки программы «"), std::string::npos) << text;
    }
}

}  // namespace
