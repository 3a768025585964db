// mirtal-calc --design and --save-design: a design file stands for the
// options it was saved from, and options given beside it win.

#include "calc/designfile.h"
#include "cli/cli.h"
#include "clirun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <sys/stat.h>

namespace mirtal::cli {
namespace {

using Result = CalcRun;

// Runs the calculator inside the test process with an empty standard input. The option lists below
// hold options only, so the program's name is put in front here. A run that saves a design and a
// later run that reads it share nothing but the file on disk, which is why the saving run comes
// first in the tests below.
Result run(QStringList arguments)
{
    arguments.prepend("mirtal-calc");
    return runCalc(arguments);
}

// A complete set of inputs: saved runs built on it finish with ExitCompleted. Rows make their
// variants by text replacement, which works on substrings of every element, so a replaced text
// such as "1450" or "1-3-2" has to occur in one element only. replaceInStrings changes the list in
// place, hence the copies taken first.
const QStringList WorkedExample = {"--in", "1450", "--min", "100", "--speeds", "12", "--ratio",
                                   "1,26 - универсальные", "--decomposition", "3x2x2", "--variant", "1-3-2"};

// GoogleTest builds a new fixture for each test and each parameter row, so every one starts with
// an empty folder of its own and all of them can use the name d.mirtal without meeting another
// row's file.
class CliDesign : public testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }

    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
    // failure is recorded but the calling test goes on. The file is closed when f goes out of
    // scope, so the bytes are on disk before the next run reads them.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// The name becomes part of the test's name through the lambda given at the instantiation, so it
// must be unique in its table and made of letters and digits.
struct SavedRow {
    const char* name;
    QStringList saved;  // the inputs and settings saved with --save-design
    QStringList asked;  // what both runs ask for besides
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing row would be printed as
// the raw bytes of the struct.
void PrintTo(const SavedRow& row, std::ostream* os) { *os << row.name; }

class DesignStandsForItsOptions : public CliDesign, public testing::WithParamInterface<SavedRow> {};

// Compares the two runs with each other, not with a stored text, so a row may also describe a run
// that fails, as long as both fail alike.
TEST_P(DesignStandsForItsOptions, GivingExactlyTheirOutput)
{
    const SavedRow& row = GetParam();
    // This run must come first: it writes the file the next one reads. Its output is compared too,
    // so saving must add nothing to either stream.
    const Result direct = run(row.saved + row.asked + QStringList{"--save-design", file("d.mirtal")});
    // The asked options are given again because they say what to print or check, not what the
    // design is.
    const Result fromFile = run(QStringList{"--design", file("d.mirtal")} + row.asked);
    EXPECT_EQ(fromFile.status, direct.status) << fromFile.err;
    EXPECT_EQ(fromFile.out, direct.out);
    EXPECT_EQ(fromFile.err, direct.err);
    // Two runs that both print nothing would pass the comparisons above.
    EXPECT_FALSE(direct.out.empty());
}

// SynthesisSettings moves several settings at once, so that one lost in the file would show in the
// output. ListsLeftOut saves a design with no ratio, decomposition or variant, and FailingDesign
// one whose variant has been changed to 1-2-3.
INSTANTIATE_TEST_SUITE_P(
    Saved, DesignStandsForItsOptions,
    testing::Values(SavedRow{"Text", WorkedExample, {}}, SavedRow{"JsonWithCheck", WorkedExample, {"--json", "--check"}},
                    SavedRow{"SynthesisSettings",
                             WorkedExample + QStringList{"--zmin", "20", "--targets", "nominal", "--constant-pair",
                                                         "off", "--box", "feed", "--split", "5,4,3"},
                             {"--synthesize", "--json"}},
                    SavedRow{"ListsLeftOut", {"--in", "1450", "--min", "100", "--speeds", "12"}, {}},
                    SavedRow{"FailingDesign", QStringList(WorkedExample).replaceInStrings("1-3-2", "1-2-3"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliDesign, SavesTheTextsAsGivenAndNullForListsLeftOut)
{
    // The run ends in ExitFailed because the inputs are incomplete, and still the design has to be
    // written. "31.5" with a point and "1,26" with a comma show that the texts are not normalised
    // on the way.
    ASSERT_EQ(run({"--in", "31.5", "--min", "10", "--ratio", "1,26 - универсальные", "--save-design", file("d.mirtal")})
                  .status,
              ExitFailed);
    const auto design = loadDesignFile(QFile::encodeName(file("d.mirtal")).toStdString());
    ASSERT_TRUE(design);
    // The empty places are the number of speeds, the decomposition and the variant, none of which
    // was given. They must come back as nullopt, which differs from an empty text.
    EXPECT_EQ(design->inputs, (RunRequest{U"31.5", U"10", std::nullopt, Text(U"1,26 - универсальные"), std::nullopt,
                                          std::nullopt}));
    EXPECT_EQ(design->synthesis, SynthesisSettings());
}

struct OverrideRow {
    const char* name;
    QStringList over;      // given beside --design
    QStringList expected;  // the same run without the file
};

void PrintTo(const OverrideRow& row, std::ostream* os) { *os << row.name; }

class ExplicitOptions : public CliDesign, public testing::WithParamInterface<OverrideRow> {};

// Standard error is not compared here, only shown when the statuses differ.
TEST_P(ExplicitOptions, ReplaceWhatTheFileSays)
{
    // The file also holds --zmin 20, away from what a plain run uses. The OneSetting row needs it
    // to show that replacing the box leaves the teeth setting alone; the rows without --synthesize
    // expect the output of a run that never had it.
    ASSERT_EQ(run(WorkedExample + QStringList{"--zmin", "20", "--save-design", file("d.mirtal")}).status,
              ExitCompleted);
    const Result fromFile = run(QStringList{"--design", file("d.mirtal")} + GetParam().over);
    const Result direct = run(GetParam().expected);
    EXPECT_EQ(fromFile.status, direct.status) << fromFile.err;
    EXPECT_EQ(fromFile.out, direct.out);
}

// RatioWithAPoint gives 1.41 beside the file and 1,41 in the direct run, so both decimal marks
// must lead to the same output.
INSTANTIATE_TEST_SUITE_P(
    Over, ExplicitOptions,
    testing::Values(OverrideRow{"Edit", {"--in", "2000"}, QStringList(WorkedExample).replaceInStrings("1450", "2000")},
                    OverrideRow{"List", {"--variant", "2-1-3"},
                                QStringList(WorkedExample).replaceInStrings("1-3-2", "2-1-3")},
                    OverrideRow{"RatioWithAPoint", {"--ratio", "1.41"},
                                QStringList(WorkedExample).replaceInStrings("1,26 - универсальные", "1,41")},
                    OverrideRow{"OneSetting", {"--synthesize", "--box", "feed", "--json"},
                                WorkedExample + QStringList{"--synthesize", "--zmin", "20", "--box", "feed", "--json"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliDesign, SavingOverTheFileItReadsKeepsWhatWasNotReplaced)
{
    ASSERT_EQ(run(WorkedExample + QStringList{"--zmin", "20", "--save-design", file("d.mirtal")}).status,
              ExitCompleted);
    // The same path is read and written in one run, so the old design has to be fully read before
    // the file is replaced.
    ASSERT_EQ(run({"--design", file("d.mirtal"), "--min", "90", "--save-design", file("d.mirtal")}).status,
              ExitCompleted);
    const auto design = loadDesignFile(QFile::encodeName(file("d.mirtal")).toStdString());
    ASSERT_TRUE(design);
    // The first check is the option given beside the file; the next two are an input and a
    // synthesis setting that only the file could supply.
    EXPECT_EQ(design->inputs.min, U"90");
    EXPECT_EQ(design->inputs.variant, Text(U"1-3-2"));
    EXPECT_EQ(design->synthesis.minTeeth, 20);
}

struct UnusableRow {
    const char* name;
    QByteArray bytes;  // empty: `file` is made another way
    const char* reason;
};

void PrintTo(const UnusableRow& row, std::ostream* os) { *os << row.name; }

class UnusableDesign : public CliDesign, public testing::WithParamInterface<UnusableRow> {};

// A row with bytes gets a file with that content. Folder and Fifo are made by name, and Missing
// matches no branch, so nothing exists at the path.
TEST_P(UnusableDesign, IsBadUsageNamingTheFile)
{
    const QString path = file("d.mirtal");
    const std::string name = GetParam().name;
    if (!GetParam().bytes.isEmpty()) {
        write("d.mirtal", GetParam().bytes);
    } else if (name == "Folder") {
        ASSERT_TRUE(QDir(dir.path()).mkdir("d.mirtal"));
    } else if (name == "Fifo") {
        // Opening a FIFO for reading waits until someone opens it for writing, and nobody does
        // here. If the kind of file were not checked before such an open, this row would hang
        // instead of failing.
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    const Result result = run({"--design", path});
    EXPECT_EQ(result.status, ExitUsage);
    EXPECT_EQ(result.out, "");
    // The whole message is compared, with its line end, so nothing else may be printed to standard
    // error.
    EXPECT_EQ(result.err,
              "mirtal-calc: файл проекта «" + path.toStdString() + "» не открыт: " + GetParam().reason + "\n");
}

// BadJson counts from one: the text `{"format": ` has 11 characters, so the missing value is
// reported at position 12, just past the end. WrongType has the right format and version, so it
// gets as far as the check of a single value, where 1450 is a number and not a string.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableDesign,
    testing::Values(UnusableRow{"Missing", {}, "такого файла нет"}, UnusableRow{"Folder", {}, "это не обычный файл"},
                    UnusableRow{"Fifo", {}, "это не обычный файл"},
                    UnusableRow{"BadJson", "{\"format\": ", "файл повреждён, это не текст JSON (строка 1, позиция 12: "
                                                             "текст кончился, а значения нет)"},
                    UnusableRow{"OtherJson", "{\"zmin\": 18}", "это не файл проекта «Мирталь»"},
                    UnusableRow{"Newer", "{\"format\": \"mirtal-design\", \"version\": 2}",
                                "файл записан более новой версией программы (версия формата 2), эта версия читает "
                                "только версию 1"},
                    UnusableRow{"WrongType",
                                "{\"format\": \"mirtal-design\", \"version\": 1, \"inputs\": {\"in\": 1450}}",
                                "файл повреждён: значение «inputs.in» должно быть строкой"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliDesign, GoesOnlyWithASingleRun)
{
    // A good design is saved first, so that the refusals below cannot come from a file that is
    // missing or damaged.
    ASSERT_EQ(run(WorkedExample + QStringList{"--save-design", file("d.mirtal")}).status, ExitCompleted);
    // The last list gives a synthesis setting without --synthesize, which is refused beside
    // --design, although the saving runs above accept --zmin without it.
    for (const QStringList& arguments :
         {QStringList{"--design", file("d.mirtal"), "--explore"}, QStringList{"--design", file("d.mirtal"), "--batch"},
          QStringList{"--list", "--save-design", file("e.mirtal")},
          QStringList{"--design", file("d.mirtal"), "--design", file("d.mirtal")},
          QStringList{"--design", file("d.mirtal"), "--zmin", "20"}}) {
        const Result result = run(arguments);
        EXPECT_EQ(result.status, ExitUsage) << arguments.join(' ').toStdString();
        // rfind with position 0 can match only at the start, so this tests the prefix.
        EXPECT_EQ(result.err.rfind("mirtal-calc: ", 0), 0u);
    }
    // The --list run was refused, so it must not have left its design behind.
    EXPECT_FALSE(QFile::exists(file("e.mirtal")));
}

}  // namespace
}  // namespace mirtal::cli
