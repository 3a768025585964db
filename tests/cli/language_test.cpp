// The language mirtal-calc speaks, as a process started in a given locale:
// Russian for a Russian locale, for C or POSIX and for none, English for any
// other; --lang over the locale, and a language not offered refused.

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// The order of the fields matters: runIn fills them by position, exit code first, then the two
// outputs.
struct Ended {
    int status = -1;
    std::string out, err;
};

// `locale` as NAME=VALUE pairs over an environment without any locale.
Ended runIn(const QStringList& locale, const QStringList& arguments)
{
    // The rest of the machine's environment is kept, but the three locale variables go first.
    // Otherwise an LC_ALL set by whoever runs the tests would outrank the LANG a row gives.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(name);
    // The name is what stands before the first "=", the value everything after it. "LC_ALL="
    // therefore sets the variable to an empty value, which is not the same as leaving it out.
    for (const QString& pair : locale)
        environment.insert(pair.section('=', 0, 0), pair.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(MIRTAL_DATA_DIR);
    process.start(MIRTAL_CALC, arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Must stay above localeRows, which copies it: objects of one source file are initialised in the
// order they are defined.
const QStringList English = {"LANG=en_US.UTF-8"};

// The name becomes the last part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct LocaleRow {
    std::string name;
    QStringList locale;
    QStringList arguments;
    bool english;
};

class Locale : public testing::TestWithParam<LocaleRow> {};

TEST_P(Locale, ChoosesTheLanguageOfTheHelp)
{
    // The row's arguments come after --help, so a language option must count even when it follows
    // the request for help.
    const Ended ended = runIn(GetParam().locale, QStringList{"--help"} + GetParam().arguments);
    EXPECT_EQ(ended.status, 0);
    // Without a newline, find gives npos and the whole output is taken as the first line.
    const std::string firstLine = ended.out.substr(0, ended.out.find('\n'));
    EXPECT_EQ(firstLine,
              GetParam().english ? "Usage: mirtal-calc [options]" : "Использование: mirtal-calc [параметры]");
}

// The rows fix the order of precedence: the option, then LC_ALL, LC_MESSAGES and LANG. In
// AllCOverLang, LC_ALL=C beats an English LANG and gives Russian; in EmptyAllIsNone, the empty
// LC_ALL is passed over and LANG decides.
const LocaleRow localeRows[] = {
    {"Russian", {"LANG=ru_RU.UTF-8"}, {}, false},
    {"C", {"LANG=C"}, {}, false},
    {"Posix", {"LANG=POSIX"}, {}, false},
    {"None", {}, {}, false},
    {"CUtf8", {"LANG=C.UTF-8"}, {}, false},
    {"English", English, {}, true},
    {"German", {"LANG=de_DE.UTF-8"}, {}, true},
    {"AllOverLang", {"LC_ALL=en_US.UTF-8", "LANG=ru_RU.UTF-8"}, {}, true},
    {"AllCOverLang", {"LC_ALL=C", "LANG=en_US.UTF-8"}, {}, false},
    {"MessagesOverLang", {"LC_MESSAGES=en_GB.UTF-8", "LANG=ru_RU.UTF-8"}, {}, true},
    {"AllOverMessages", {"LC_ALL=ru_RU.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}, {}, false},
    {"EmptyAllIsNone", {"LC_ALL=", "LANG=en_US.UTF-8"}, {}, true},
    {"OptionOverLocale", {"LANG=ru_RU.UTF-8"}, {"--lang", "en"}, true},
    {"OptionWithEquals", English, {"--lang=ru"}, false},
    {"SingleDashOption", English, {"-lang", "ru"}, false},
};
INSTANTIATE_TEST_SUITE_P(Language, Locale, testing::ValuesIn(localeRows),
                         [](const auto& info) { return info.param.name; });

TEST(Language, ANotOfferedOneIsAUsageErrorNamingTheOffered)
{
    // The three spellings of the option stand alone, before another option and after one. The
    // refusal itself is written in the locale's language, as the one asked for does not exist.
    for (const QStringList& arguments :
         {QStringList{"--lang", "de"}, QStringList{"--lang=de", "--list"}, QStringList{"--explore", "-lang=xx"}}) {
        const Ended russian = runIn({"LANG=ru_RU.UTF-8"}, arguments);
        EXPECT_EQ(russian.status, 2) << arguments.join(' ').toStdString();
        // Nothing on standard output means that --list or --explore did not start before the
        // language was refused.
        EXPECT_TRUE(russian.out.empty());
        // The newline in the expected text closes the list of languages, so offering a third one
        // means changing both messages here.
        EXPECT_TRUE(contains(russian.err, "не предлагается; есть: ru, en\n")) << russian.err;
        const Ended english = runIn(English, arguments);
        EXPECT_EQ(english.status, 2);
        EXPECT_TRUE(contains(english.err, "is not offered; the languages offered: ru, en\n")) << english.err;
    }
}

// Option and value alternate, and further options are appended after them. The ratio is written
// with a point here.
const QStringList WorkedExample = {"--in",    "1450", "--min",           "100",   "--speeds",  "12",
                                   "--ratio", "1.26", "--decomposition", "3x2x2", "--variant", "1-3-2"};

TEST(Language, TheWorkedExampleInEnglish)
{
    const Ended text = runIn(English, WorkedExample + QStringList{"--check", "--synthesize"});
    EXPECT_EQ(text.status, 0) << text.err;
    // The rows Russian writes "n1=90,6" and "0,3100": the numbers with a point.
    for (const char* line : {"Speeds:\n", "n1=90.6 ", "Tooth numbers of the gears:\n", "1-2     0.3100  -5",
                             "Design check:\n", "Gear synthesis:\n", "All speeds within tolerance.\n"})
        EXPECT_TRUE(contains(text.out, line)) << line;
    // A Russian heading left among the English ones would pass the checks above; this catches it.
    EXPECT_FALSE(contains(text.out, "Частоты")) << text.out;
}

TEST(Language, TheReportInEnglish)
{
    QTemporaryDir dir;
    const QString report = dir.filePath("r.pdf");
    const Ended ended = runIn(English, WorkedExample + QStringList{"--report", report});
    // Without a report there is nothing to read below, so the test stops with the program's own
    // message.
    ASSERT_EQ(ended.status, 0) << ended.err;
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", report, "-"});
    // A program that cannot be started also makes waitForFinished return false, so a machine
    // without pdftotext skips the test instead of failing it. A nonzero exit code still counts as
    // a normal exit and goes on to the checks.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit)
        GTEST_SKIP() << "pdftotext does not run here";
    const std::string pages = pdftotext.readAllStandardOutput().toStdString();
    for (const char* part : {"Input data:", "Tooth numbers of the gears:", "0.3100", "n12=1.15E3"})
        EXPECT_TRUE(contains(pages, part)) << part << "\n" << pages;
}

TEST(Language, MessagesAndTheOptionParsersInEnglish)
{
    const Ended unknown = runIn(English, {"--bogus"});
    EXPECT_EQ(unknown.status, 2);
    // Comparing the whole text also shows that nothing else reached standard error.
    EXPECT_EQ(unknown.err, "mirtal-calc: unknown option “--bogus”\n");
    const Ended missing = runIn(English, {"--in"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "mirtal-calc: wrong options: Missing value after '--in'.\n");
    const Ended none = runIn(English, {});
    EXPECT_TRUE(contains(none.err, "mirtal-calc: no options given; for their list: mirtal-calc --help\n")) << none.err;
}

}  // namespace
