/*
 * Runs the command-line calculator inside the test process and compares its exit status, standard
 * output and standard error with expected text, JSON fields and numbers worked by hand. Many tests
 * copy one of two constant argument lists, a fully chosen design or a sweep over the catalogue,
 * change or append a few arguments and pass the result through run(). One batch test calls runCli
 * over pipes instead, because there the moment of the answer matters. The later synthesis tests
 * reuse the same worked design, so a change to its inputs moves expected numbers throughout.
 */
#include "cli/cli.h"
#include "clirun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <poll.h>
#include <unistd.h>

namespace mirtal::cli {
namespace {

using Result = CalcRun;

// The list is taken by value, so putting the program name in front leaves the shared constants
// untouched. The input is what a batch reads its lines from; it is empty unless a test gives one.
Result run(QStringList arguments, const std::string& input = {})
{
    arguments.prepend("mirtal-calc");
    return runCalc(arguments, input);
}

// Tests change these arguments by position as well as by text: index 7 must stay the ratio.
// replaceInStrings works on substrings, so a value that is swapped this way, such as 1450, 3x2x2
// or 1-3-2, has to occur in one element alone.
const QStringList WorkedExample = {"--in", "1450", "--min", "100", "--speeds", "12", "--ratio",
                                   "1,26 - универсальные", "--decomposition", "3x2x2", "--variant", "1-3-2"};

// Text that does not hold a JSON object gives an empty object and no error; lookups in it then
// read as 0, an empty string or false. A sweep prints an array, so its tests parse the output
// themselves.
QJsonObject jsonOf(const std::string& text) { return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object(); }

// Decomposition and variant are left out because the sweep runs through them itself. Adding
// --variant to this list is a usage error.
const QStringList ExploreWorkedInputs = {"--explore", "--catalogue", MIRTAL_DATA_DIR, "--in", "1450", "--min", "100",
                                         "--speeds", "12", "--ratio", "1,26 - универсальные"};

TEST(Cli, PrintsTheWorkedExampleAsJson)
{
    const Result result = run(WorkedExample + QStringList{"--json"});
    EXPECT_EQ(result.status, ExitCompleted);
    const QJsonObject json = jsonOf(result.out);
    EXPECT_EQ(json["marker"].toInt(), 1);
    // Reading a missing key of a const object gives an undefined value, for which isNull() is
    // false. These two lines therefore ask for keys that are present and null.
    EXPECT_TRUE(json["message"].isNull());
    EXPECT_TRUE(json["error"].isNull());
    EXPECT_EQ(json["warnings"].toArray().size(), 0);
    EXPECT_EQ(json["edits"].toObject()["in"].toString(), "1450");
    const QJsonObject state = json["state"].toObject();
    EXPECT_EQ(state["GroupCount"].toInt(), 3);
    EXPECT_EQ(state["GroupSize"].toArray(), (QJsonArray{3, 2, 2}));
    // The variant 1-3-2 ranks the groups. The first has rank 1 and characteristic 1, the third has
    // rank 2 and takes the first one's size, 3, and the second has rank 3 and takes 3·2 = 6.
    EXPECT_EQ(state["GroupChar"].toArray(), (QJsonArray{1, 6, 3}));
    // Steps of the ratio by which each group's slowest pair reduces the speed. They add up to
    // TotalSteps: 5 + 4 + 3 = 12. SpeedCount is 12 as well in this example, but it counts speeds
    // and not steps.
    EXPECT_EQ(state["GroupReduction"].toArray(), (QJsonArray{5, 4, 3}));
    EXPECT_EQ(state["TotalSteps"].toInt(), 12);
    EXPECT_EQ(state["SpeedCount"].toInt(), 12);
    const QJsonArray speeds = json["speeds_table"].toArray();
    ASSERT_EQ(speeds.size(), 4);
    // The lowest speed is 1450 / 1,26^12 = 90,6 and not the 100 asked for; the highest is 1450 /
    // 1,26 = 1150,8, which is printed as 1,15E3. With six speeds to a row the twelve fill two
    // rows, and the third stays blank.
    EXPECT_EQ(speeds[0].toArray()[0].toString(), "n1=90,6");
    EXPECT_EQ(speeds[1].toArray()[5].toString(), "n12=1,15E3");
    EXPECT_EQ(speeds[2].toArray(), (QJsonArray{"", "", "", "", "", ""}));
    // Row 0 holds the headers. The 3 + 2 + 2 = 7 pairs follow in rows 1 to 7, so row 7 is the last
    // pair of the last group, between shafts 3 and 4.
    const QJsonArray teeth = json["tooth_table"].toArray();
    ASSERT_EQ(teeth.size(), 9);
    EXPECT_EQ(teeth[0].toArray()[1].toString(), "Передат.отнош.");
    EXPECT_EQ(teeth[7].toArray()[0].toString(), "3-4");
}

TEST(Cli, KeepsTheCarriageReturnOfAMessage)
{
    QStringList arguments = WorkedExample;
    // The second group has characteristic 6, so its two ratios would have to lie 1,78^6 = 31,8
    // apart, while the range from 1/4 to 2 has room for a factor of 8.
    arguments[7] = "1,78 - простые станки";
    const QJsonObject json = jsonOf(run(arguments + QStringList{"--json"}).out);
    EXPECT_EQ(json["message"].toString(),
              "Ошибка! Конструкция невозможна!\rНарушено ограничение на передаточноеотношение: 1/4<=i<=2!");
    EXPECT_EQ(json["marker"].toInt(), 0);
}

TEST(Cli, WritesBothTablesAsAlignedText)
{
    const Result result = run(WorkedExample);
    // Three spaces and not two, because the column is as wide as its longest cell: n7=362,4 in the
    // row below has one character more than n1=90,6.
    EXPECT_NE(result.out.find("n1=90,6   n2=114,0"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Валы  Передат.отнош.  Степень fi  Z1  Z2  Сумма Z"), std::string::npos) << result.out;
}

// The name becomes part of the generated test's name, so it must be unique and consist of letters,
// digits or underscores. PrintTo makes a failure show that name rather than the raw bytes of the
// struct.
struct StatusCase {
    const char* name;
    QStringList arguments;
    // With --synthesize the synthesis decides the status: the variant 1-2-3 completes although
    // Calculate refuses it, and the worked design fails once --split leaves nothing to build.
    // Asking for a report as well makes the refused run a failure again.
    int status;
    friend void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }
};

class ExitStatus : public ::testing::TestWithParam<StatusCase> {};

// A usage error has to be exactly one line on standard error that starts with the program name;
// rfind with position 0 can match at the start alone. For the other statuses the text is left open
// here, since other tests compare it.
TEST_P(ExitStatus, TellsCompletedFailedAndBadUsageApart)
{
    const Result result = run(GetParam().arguments);
    EXPECT_EQ(result.status, GetParam().status) << result.out << result.err;
    if (GetParam().status == ExitUsage) {
        EXPECT_EQ(result.err.rfind("mirtal-calc: ", 0), 0u);
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    }
}

// Usage means the arguments are refused as such: unknown, repeated, stray, out of range, without a
// value or not allowed together. Failed means they were accepted but gave no result, as with 3xax2
// or 13 speeds. A batch or sweep that ran completes whatever its single lines or designs did.
// U+FFFD in a path is what decoding leaves of bytes that are not UTF-8. replaceInStrings changes
// its list in place, hence the copies. The pattern ^12$ is anchored because a plain 12 could also
// match inside the data folder's path.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ExitStatus,
    ::testing::Values(StatusCase{"Completed", WorkedExample, ExitCompleted},
                      StatusCase{"NoInputs", {}, ExitFailed},
                      StatusCase{"ListWithoutSelection", {"--in", "1450", "--min", "100"}, ExitFailed},
                      StatusCase{"MalformedItem", QStringList(WorkedExample).replaceInStrings("3x2x2", "3xax2"),
                                 ExitFailed},
                      StatusCase{"UnknownOption", {"--bogus"}, ExitUsage},
                      StatusCase{"MissingValue", {"--in"}, ExitUsage},
                      StatusCase{"StrayArgument", {"1450"}, ExitUsage},
                      StatusCase{"Help", {"--help"}, ExitCompleted},
                      StatusCase{"ExploreRan", ExploreWorkedInputs, ExitCompleted},
                      StatusCase{"ExploreWithoutCatalogue",
                                 QStringList(ExploreWorkedInputs).replaceInStrings(MIRTAL_DATA_DIR, "/nonexistent"),
                                 ExitFailed},
                      StatusCase{"ExploreSpeedsWithoutBlock",
                                 QStringList(ExploreWorkedInputs).replaceInStrings(QRegularExpression("^12$"), "13"),
                                 ExitFailed},
                      StatusCase{"ExploreUnreadableSpeed",
                                 QStringList(ExploreWorkedInputs).replaceInStrings("1450", "abc"), ExitFailed},
                      StatusCase{"ExploreMissingInput", {"--explore", "--in", "1450"}, ExitUsage},
                      StatusCase{"ExploreWithBatch", ExploreWorkedInputs + QStringList{"--batch"}, ExitUsage},
                      StatusCase{"ExploreWithVariant", ExploreWorkedInputs + QStringList{"--variant", "1-2-3"},
                                 ExitUsage},
                      StatusCase{"RepeatedOption", WorkedExample + QStringList{"--in", "2000"}, ExitUsage},
                      StatusCase{"RepeatedFlag", WorkedExample + QStringList{"--json", "--json"}, ExitUsage},
                      StatusCase{"HelpUnderBothNames", {"-h", "--help"}, ExitUsage},
                      StatusCase{"ListWithBatch", {"--list", "--batch"}, ExitUsage},
                      StatusCase{"ListWithExplore", {"--list", "--explore"}, ExitUsage},
                      StatusCase{"ListWithAnInput", {"--list", "--in", "1450"}, ExitUsage},
                      StatusCase{"BatchWithAnInput", {"--batch", "--speeds", "12"}, ExitUsage},
                      StatusCase{"BatchWithJsonAndCheck", {"--batch", "--json", "--check"}, ExitCompleted},
                      StatusCase{"SingleRunWithCatalogue", WorkedExample + QStringList{"--catalogue", "."}, ExitUsage},
                      StatusCase{"CataloguePathNotUtf8", {"--list", "--catalogue", "data\uFFFD"}, ExitUsage},
                      StatusCase{"DecompositionOfAnotherNumberOfSpeeds",
                                 QStringList(WorkedExample).replaceInStrings("3x2x2", "2x2x2"), ExitFailed},
                      StatusCase{"Synthesized", WorkedExample + QStringList{"--synthesize"}, ExitCompleted},
                      // Calculate refuses the fan structure at the ratio limit; the synthesis builds it.
                      StatusCase{"SynthesizedWhereCalculateFailed",
                                 QStringList(WorkedExample).replaceInStrings("1-3-2", "1-2-3") +
                                     QStringList{"--synthesize"},
                                 ExitCompleted},
                      StatusCase{"SynthesizedButNoReportOfAFailedRun",
                                 QStringList(WorkedExample).replaceInStrings("1-3-2", "1-2-3") +
                                     QStringList{"--synthesize", "--report", "unwritten.pdf"},
                                 ExitFailed},
                      StatusCase{"SynthesisNotBuilt", WorkedExample + QStringList{"--synthesize", "--split", "1,2"},
                                 ExitFailed},
                      StatusCase{"SynthesisSettingWithoutSynthesize", WorkedExample + QStringList{"--zmin", "20"},
                                 ExitUsage},
                      StatusCase{"SynthesisZminOutOfRange", WorkedExample + QStringList{"--synthesize", "--zmin", "5"},
                                 ExitUsage},
                      StatusCase{"SynthesisZminNotANumber",
                                 WorkedExample + QStringList{"--synthesize", "--zmin", "x"}, ExitUsage},
                      StatusCase{"SynthesisSumTooLarge",
                                 WorkedExample + QStringList{"--synthesize", "--max-sum", "201"}, ExitUsage},
                      StatusCase{"SynthesisUnknownTargets",
                                 WorkedExample + QStringList{"--synthesize", "--targets", "r20"}, ExitUsage},
                      StatusCase{"SynthesisUnknownBox", WorkedExample + QStringList{"--synthesize", "--box", "lathe"},
                                 ExitUsage},
                      StatusCase{"SynthesisConstantPairNotOnOff",
                                 WorkedExample + QStringList{"--synthesize", "--constant-pair", "yes"}, ExitUsage},
                      StatusCase{"SynthesisSplitNotNumbers",
                                 WorkedExample + QStringList{"--synthesize", "--split", "1,x,6"}, ExitUsage},
                      StatusCase{"BatchWithSynthesize", {"--batch", "--synthesize"}, ExitUsage},
                      // The sweep ran, whatever the synthesis built of its designs.
                      StatusCase{"ExploreSynthesizedNothingBuilt",
                                 ExploreWorkedInputs + QStringList{"--synthesize", "--zmin", "30"}, ExitCompleted}),
    [](const auto& info) { return std::string(info.param.name); });

// The sizes multiply to 2·2·2 = 8 against the 12 asked for. The refusal comes before any speed is
// put into the table. A batch words it the same and still ends as completed, because the failure
// belongs to that line's answer.
TEST(Cli, ADecompositionOfAnotherNumberOfSpeedsIsRefusedNamingBothNumbers)
{
    const QStringList arguments = QStringList(WorkedExample).replaceInStrings("3x2x2", "2x2x2");
    const QJsonObject json = jsonOf(run(arguments + QStringList{"--json"}).out);
    EXPECT_EQ(json["message"].toString(), "Ошибка! Разложение «2x2x2» даёт 8 скоростей, а не 12!");
    EXPECT_EQ(json["marker"].toInt(), 0);
    EXPECT_EQ(json["speeds_table"].toArray()[0].toArray()[0].toString(), "") << "no speed of a wrong design";
    const Result batch = run({"--batch"}, R"({"in":"1450","min":"100","speeds":"12","ratio":"1,26",)"
                                          R"("decomposition":"2x2x2","variant":"1-2-3"})"
                                          "\n");
    EXPECT_EQ(batch.status, ExitCompleted);
    EXPECT_EQ(jsonOf(batch.out)["message"].toString(), "Ошибка! Разложение «2x2x2» даёт 8 скоростей, а не 12!");
}

// Whole outputs are compared, so an input that is echoed back has to show the comma too. The batch
// test below sees this in a single field: 31.5 comes back as 31,5.
TEST(Cli, APointInTheRatioIsTheDecimalComma)
{
    QStringList withPoint = WorkedExample;
    withPoint[7] = "1.26 - универсальные";
    EXPECT_EQ(run(withPoint).out, run(WorkedExample).out);
    EXPECT_EQ(run(withPoint + QStringList{"--json"}).out, run(WorkedExample + QStringList{"--json"}).out);
}

// An empty command line still runs the calculation, on empty inputs. The calculation's own message
// goes to standard output and the pointer to --help to standard error, so both have to appear.
TEST(Cli, WithoutArgumentsPointsToTheHelp)
{
    const Result result = run({});
    EXPECT_EQ(result.status, ExitFailed);
    EXPECT_NE(result.out.find("Ошибка ввода частоты вращения!"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "mirtal-calc: параметры не заданы; их список: mirtal-calc --help\n");
}

// dropped names the options to leave out of the worked example; err is the whole text expected on
// standard error, with its line end.
struct MissingListCase {
    const char* name;
    QStringList dropped;
    std::string err;
    friend void PrintTo(const MissingListCase& c, std::ostream* os) { *os << c.name; }
};

class MissingList : public ::testing::TestWithParam<MissingListCase> {};

TEST_P(MissingList, IsNamedOnStandardError)
{
    QStringList arguments = WorkedExample;
    // Each option of the worked example is followed by its value, so two elements go: the option
    // and what belongs to it.
    for (const QString& option : GetParam().dropped)
        arguments.remove(arguments.indexOf(option), 2);
    const Result result = run(arguments);
    EXPECT_EQ(result.status, ExitFailed);
    EXPECT_NE(result.out.find("Ошибка! Выберите значение из списка!"), std::string::npos);
    EXPECT_EQ(result.err, GetParam().err);
}

// One missing option is named in the singular, several in the plural and separated by commas, so
// both wordings need a case.
INSTANTIATE_TEST_SUITE_P(
    Cli, MissingList,
    ::testing::Values(MissingListCase{"Variant", {"--variant"}, "mirtal-calc: не задан параметр --variant\n"},
                      MissingListCase{"SpeedsAndRatio",
                                      {"--speeds", "--ratio"},
                                      "mirtal-calc: не заданы параметры --speeds, --ratio\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A part of an item that cannot be read as a number is told under the error key and leaves message
// null, whereas a design that is refused uses message. In 3xax2 the offending part is the letter
// a, which the text quotes.
TEST(Cli, AConversionErrorIsReportedAsTheError)
{
    const QJsonObject json =
        jsonOf(run(QStringList(WorkedExample).replaceInStrings("3x2x2", "3xax2") + QStringList{"--json"}).out);
    EXPECT_TRUE(json["message"].isNull());
    EXPECT_TRUE(json["error"].toString().contains("«a»"));
}

TEST(Cli, BatchAnswersEveryLineInOrderAndGoesOnAfterABadOne)
{
    // Five lines: a complete design, text that is not JSON, a null that counts as nothing
    // selected, an array in place of an object, and a number where a string is required. The last
    // line has no line end and must be answered all the same.
    const std::string input =
        R"({"in":"1450","min":"100","speeds":"12","ratio":"1,26 - универсальные","decomposition":"3x2x2","variant":"1-3-2"})"
        "\nnot json\n"
        R"({"in":"31.5","min":"10","speeds":null})"
        "\n[1]\n"
        R"({"in":1450})";
    const Result result = run({"--batch"}, input);
    EXPECT_EQ(result.status, ExitCompleted);
    // The output ends with a line end, which would otherwise give an empty sixth element.
    QStringList lines = QString::fromStdString(result.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(jsonOf(lines[0].toStdString())["marker"].toInt(), 1);
    EXPECT_TRUE(jsonOf(lines[1].toStdString()).contains("usage"));
    const QJsonObject third = jsonOf(lines[2].toStdString());
    EXPECT_EQ(third["message"].toString(), "Ошибка! Выберите значение из списка!");
    EXPECT_EQ(third["edits"].toObject()["in"].toString(), "31,5");
    EXPECT_TRUE(jsonOf(lines[3].toStdString()).contains("usage"));
    EXPECT_TRUE(jsonOf(lines[4].toStdString()).contains("usage"));
}

// A caller that sends one request and waits for its answer gets it before it
// sends the next: the batch holds back no answer while no request is waiting.
TEST(Cli, BatchAnswersEachRequestBeforeTheNextArrives)
{
    int requests[2], answers[2];
    ASSERT_EQ(pipe(requests), 0);
    ASSERT_EQ(pipe(answers), 0);
    // The streams take over these two descriptors, and fclose closes them. The other end of each
    // pipe stays a plain descriptor for write, poll and read and is closed with close.
    std::FILE* in = fdopen(requests[0], "r");
    std::FILE* out = fdopen(answers[1], "w");
    std::FILE* err = std::tmpfile();
    int status = -1;
    std::thread batch([&] { status = runCli({"mirtal-calc", "--batch"}, in, out, err); });
    // Reads one answer byte by byte straight from the descriptor, because a buffered stream could
    // already hold bytes that poll no longer sees. If nothing comes within 20 seconds the line
    // read so far is returned; an empty one then gives marker 0, and the test fails without
    // hanging.
    auto answer = [&] {
        std::string line;
        pollfd ready{answers[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 20000) == 1 && read(answers[0], &c, 1) == 1 && c != '\n')
            line.push_back(c);
        return line;
    };
    const std::string request = R"({"in":"1450","min":"100","speeds":"12","ratio":"1,26","decomposition":"3x2x2",)"
                                R"("variant":"1-3-2"})"
                                "\n";
    // The second request is written after the first answer has been read. A batch that waited for
    // more input, or kept the answer in its output buffer, would let the poll run out.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(write(requests[1], request.data(), request.size()), static_cast<ssize_t>(request.size()));
        EXPECT_EQ(jsonOf(answer())["marker"].toInt(), 1);
    }
    // Closing the writing end is what the batch sees as the end of its input, so join() can
    // return. The streams have to stay open until then, as the thread is still using them.
    close(requests[1]);
    batch.join();
    EXPECT_EQ(status, ExitCompleted);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    close(answers[0]);
}

TEST(Cli, BatchAnswersALineLongerThanOneMebibyteWithAnErrorAndGoesOn)
{
    const std::string good = R"({"in":"1450","min":"100","speeds":"12","ratio":"1,26","decomposition":"3x2x2",)"
                             R"("variant":"1-3-2"})";
    const std::string tooLong = R"({"in":")" + std::string(1 << 20, '1') + R"("})";
    const Result result = run({"--batch"}, good + "\n" + tooLong + "\n" + good + "\n");
    EXPECT_EQ(result.status, ExitCompleted);
    const QStringList lines = QString::fromStdString(result.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(jsonOf(lines[0].toStdString())["marker"].toInt(), 1);
    EXPECT_EQ(jsonOf(lines[1].toStdString()), (QJsonObject{{"usage", "строка длиннее 1 МиБ"}}));
    EXPECT_EQ(jsonOf(lines[2].toStdString())["marker"].toInt(), 1);
}

TEST(Cli, CheckAddsTheActualSpeedsAndFindingsToTheJson)
{
    const QJsonObject json = jsonOf(run(WorkedExample + QStringList{"--json", "--check"}).out);
    const QJsonObject check = json["check"].toObject();
    // The limit is 10·(φ − 1) percent: 10·0,26 = 2,6.
    EXPECT_EQ(check["limit_percent"].toDouble(), 2.6);
    EXPECT_FALSE(check["too_many_combinations"].toBool());
    const QJsonArray speeds = check["speeds"].toArray();
    ASSERT_EQ(speeds.size(), 12);
    const QJsonObject first = speeds[0].toObject();
    // QJsonObject keeps its keys sorted, so the expected names are in alphabetical order and a new
    // key has to be put in at its place.
    EXPECT_EQ(first.keys(), (QStringList{"actual", "deviation_percent", "nominal", "number", "standard",
                                         "within_limit"}));
    EXPECT_EQ(first["number"].toInt(), 1);
    // The nominal speed comes from the series, 1450 / 1,26^12, and not from the teeth. The
    // deviation below is taken from the standard value 90 instead, which is why it is near 7 % and
    // not near 6,3 %.
    EXPECT_NEAR(first["nominal"].toDouble(), 90.556882, 5e-7);
    EXPECT_EQ(first["standard"].toDouble(), 90);
    EXPECT_NEAR(first["actual"].toDouble(), 2600.0 / 27, 1e-9);  // 1450 · 10/30 · 12/29 · 13/27
    EXPECT_NEAR(first["deviation_percent"].toDouble(), 2600.0 / 27 / 90 * 100 - 100, 1e-9);  // against 90
    // toBool() gives false for null too, so the type is checked first; otherwise a missing verdict
    // would pass for a negative one.
    EXPECT_TRUE(first["within_limit"].isBool());
    EXPECT_FALSE(first["within_limit"].toBool());
    EXPECT_TRUE(speeds[4].toObject()["within_limit"].toBool());
    const QJsonArray undercut = check["undercut"].toArray();
    // A gear counts with fewer than 17 teeth. In a pair that speeds up, the smaller gear is Z2, so
    // a finding names the gear as well as the shafts and the row within the group.
    ASSERT_EQ(undercut.size(), 6);
    EXPECT_EQ(undercut[0].toObject(), (QJsonObject{{"shafts", "1-2"}, {"row", 1}, {"gear", "Z1"}, {"teeth", 10}}));
    EXPECT_EQ(undercut[4].toObject()["gear"].toString(), "Z2");
    // The ratios of a group spread over φ to the power characteristic·(size − 1). Here that is
    // 1,26^2 = 1,6, 1,26^6 = 4,0 and 1,26^3 = 2,0, none of them above 8.
    EXPECT_EQ(check["wide_groups"].toArray(), QJsonArray());
}

TEST(Cli, CheckIsNullForARunThatDidNotCompleteAndAbsentUnlessAsked)
{
    // A check that was asked for but could not be made stays in the answer as null, while one not
    // asked for has no key. A reader can tell the two apart, so contains() is tested as well as
    // the value.
    QStringList arguments = WorkedExample;
    arguments[7] = "1,78 - простые станки";
    const QJsonObject failed = jsonOf(run(arguments + QStringList{"--json", "--check"}).out);
    ASSERT_TRUE(failed.contains("check"));
    EXPECT_TRUE(failed["check"].isNull());
    EXPECT_FALSE(jsonOf(run(WorkedExample + QStringList{"--json"}).out).contains("check"));
}

TEST(Cli, CheckAppliesToEveryLineOfABatch)
{
    // In the second line the variant 1-1 gives both groups the characteristic 1. Their steps add
    // up to 0, 1, 1 and 2, so the two middle combinations have the same nominal speed. The third
    // line lacks the other inputs and does not complete.
    const std::string input =
        R"({"in":"1450","min":"100","speeds":"12","ratio":"1,26","decomposition":"3x2x2","variant":"1-3-2"})"
        "\n"
        R"({"in":"1450","min":"900","speeds":"4","ratio":"1,26","decomposition":"2x2","variant":"1-1"})"
        "\n"
        R"({"in":"1450"})";
    const QStringList lines =
        QString::fromStdString(run({"--batch", "--check"}, input).out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(jsonOf(lines[0].toStdString())["check"].toObject()["speeds"].toArray().size(), 12);
    // Two combinations give the same nominal speed: both are listed.
    const QJsonArray overlapping = jsonOf(lines[1].toStdString())["check"].toObject()["speeds"].toArray();
    ASSERT_EQ(overlapping.size(), 4);
    EXPECT_EQ(overlapping[1].toObject()["nominal"], overlapping[2].toObject()["nominal"]);
    EXPECT_TRUE(jsonOf(lines[2].toStdString())["check"].isNull());
}

TEST(Cli, CheckFollowsTheTextOutput)
{
    const std::string out = run(WorkedExample + QStringList{"--check"}).out;
    const std::size_t title = out.find("\nПроверка передач:\n");
    ASSERT_NE(title, std::string::npos) << out;
    // A heading that is not found gives npos, the largest value of its type, so this comparison
    // fails in that case as well as when the order is wrong.
    EXPECT_GT(title, out.find("Числа зубьев для зубчатых колес:"));
    // The row shows 96,30 / 90 = 1,0700, hence 7,00 % and outside the limit of 2,6 %. The rows
    // carry no padding after the last column.
    EXPECT_NE(out.find("№   Номинальная  Стандартная  Фактическая  Отклонение, %  В допуске\n"
                       "1   90,56        90           96,30        7,00           нет\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Допустимое отклонение: ±2,6 %\n"
                       "Опасность подрезания зубьев (менее 17 зубьев):\n"
                       "  валы 1-2, строка 1, Z1 = 10\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Диапазон регулирования группы больше 8: нет\n"), std::string::npos) << out;
    EXPECT_EQ(run(WorkedExample).out.find("Проверка передач"), std::string::npos);
}

// The minimum given makes the lowest speed's tooth ratio fall short of its
// nominal by exactly the limit, 1 % at φ = 1,10. A ratio of 1,10 has no
// standard series, so the deviation is the one from the nominal speed.
TEST(Cli, CheckCountsADeviationOfExactlyTheLimitAsWithinIt)
{
    // The reduction takes two steps, so the nominal speed is 2741 / 1,21 = 2265,29. The teeth give
    // 2741·9/11 = 2242,64, and 9/11·1,21 = 0,99 is exactly 1 % short. Rounding in the division may
    // land on either side of the limit, so a bare comparison without tolerance could turn the
    // verdict.
    const QStringList arguments = {"--in",     "2741", "--min",           "2,3591949370e+03", "--speeds", "3",
                                   "--ratio",  "1,10", "--decomposition", "3",                "--variant", "5",
                                   "--check"};
    const std::string out = run(arguments).out;
    EXPECT_NE(out.find("1  2265,29      —            2242,64      -1,00          да\n"), std::string::npos) << out;
    const QJsonObject first =
        jsonOf(run(arguments + QStringList{"--json"}).out)["check"].toObject()["speeds"].toArray()[0].toObject();
    EXPECT_NEAR(first["deviation_percent"].toDouble(), -1, 1e-9);
    EXPECT_TRUE(first["within_limit"].toBool());
    EXPECT_TRUE(first["standard"].isNull());
}

// Input and minimum speed are kept as text, because they go onto the command line with a decimal
// comma.
struct FarSpeedCase {
    const char* name;
    QString in, min;
    friend void PrintTo(const FarSpeedCase& c, std::ostream* os) { *os << c.name; }
};

class FarSpeeds : public ::testing::TestWithParam<FarSpeedCase> {};

TEST_P(FarSpeeds, HaveNoStandardValue)
{
    const QStringList arguments = {"--in",    GetParam().in, "--min",           GetParam().min, "--speeds",  "4",
                                   "--ratio", "1,26",        "--decomposition", "2x2",          "--variant", "1-2",
                                   "--check"};
    const std::string out = run(arguments).out;
    const std::size_t table = out.find("Проверка передач:\n");
    ASSERT_NE(table, std::string::npos) << out;
    const QStringList rows = QString::fromStdString(out.substr(table)).split('\n').mid(2, 4);
    for (const QString& row : rows)
        EXPECT_EQ(row.split(' ', Qt::SkipEmptyParts).value(2), "—") << row.toStdString();
    const QJsonArray speeds =
        jsonOf(run(arguments + QStringList{"--json"}).out)["check"].toObject()["speeds"].toArray();
    ASSERT_EQ(speeds.size(), 4);
    for (const QJsonValue& speed : speeds)
        EXPECT_TRUE(speed.toObject()["standard"].isNull());
}

// The ratio 1,26 has a standard series, unlike the 1,10 of the test above, so the dash here comes
// from the size of the speeds: a few thousandths of a revolution at one end, millions at the
// other.
INSTANTIATE_TEST_SUITE_P(Cli, FarSpeeds,
                         ::testing::Values(FarSpeedCase{"BelowOneHundredthOfARevolution", "0,004", "0,002"},
                                           FarSpeedCase{"AboveAMillion", "3000000", "2000000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cli, ExploreListsEveryDesignAsJsonInRankOrder)
{
    const Result result = run(ExploreWorkedInputs + QStringList{"--json"});
    EXPECT_EQ(result.status, ExitCompleted);
    const QJsonArray designs = QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array();
    // 4x3 and 3x4 have two groups and 2! variants each, the three orders of 3x2x2 have three
    // groups and 3! each: 2·2 + 3·6 = 22.
    ASSERT_EQ(designs.size(), 22);
    // The set of keys is the same for designs that did not complete; their missing values are null
    // or empty, not left out.
    for (const QJsonValue& design : designs)
        EXPECT_EQ(design.toObject().keys(),
                  (QStringList{"completed", "decomposition", "fan", "formula", "gears", "max_teeth", "message",
                               "tooth_sums", "undercut", "variant", "within_limit", "worst_deviation_percent"}));
    const QJsonObject first = designs[0].toObject();
    EXPECT_EQ(first["decomposition"].toString(), "2x2x3");
    EXPECT_EQ(first["variant"].toString(), "3-1-2");
    // Each factor is a group's size with its characteristic in brackets. In 3-1-2 the second group
    // ranks first with 1, the third next with the second one's size, 2, and the first last with
    // 2·3 = 6.
    EXPECT_EQ(first["formula"].toString(), "12 = 2(6)·2(1)·3(2)");
    EXPECT_TRUE(first["completed"].toBool());
    EXPECT_TRUE(first["message"].isNull());
    // One sum per group, from pairs such as 10/31, 13/27 and 14/27. The 31 among them is also the
    // largest gear reported below, and 2 + 2 + 3 pairs make the 14 gears.
    EXPECT_EQ(first["tooth_sums"].toArray(), (QJsonArray{41, 40, 41}));
    EXPECT_EQ(first["gears"].toInt(), 14);
    EXPECT_EQ(first["max_teeth"].toInt(), 31);
    // Speed 2: 1450 · 10/31 · 13/27 · 14/27 = 2639000/22599 against its standard 112.
    EXPECT_NEAR(first["worst_deviation_percent"].toDouble(), 4.263463, 5e-7);
    EXPECT_TRUE(first["within_limit"].isBool());
    EXPECT_FALSE(first["within_limit"].toBool());
    EXPECT_EQ(first["undercut"].toInt(), 4);
    EXPECT_TRUE(first["fan"].isBool());
    // Eight designs complete and take indices 0 to 7, so index 8 is the first that did not. With
    // two groups for twelve steps one group must reduce by at least six, and 1,26^-6 = 0,2499 is
    // just below 1/4.
    const QJsonObject failed = designs[8].toObject();
    EXPECT_EQ(failed["decomposition"].toString(), "4x3");
    EXPECT_FALSE(failed["completed"].toBool());
    EXPECT_EQ(failed["message"].toString(),
              "Ошибка! Конструкция невозможна!\rНарушено ограничение на передаточноеотношение: 1/4<=i<=2!");
    // What follows from the teeth has no value here: null for a number or verdict, an empty array
    // for the sums. Whether the design is a fan follows from its structure and is told anyway.
    EXPECT_TRUE(failed["worst_deviation_percent"].isNull());
    EXPECT_TRUE(failed["within_limit"].isNull());
    EXPECT_EQ(failed["tooth_sums"].toArray(), QJsonArray());
    EXPECT_TRUE(failed["fan"].toBool());
}

TEST(Cli, ExplorePrintsTheRankedTableAlignedUnderRussianHeaders)
{
    const std::string out = run(ExploreWorkedInputs).out;
    // rfind with position 0 returns 0 if the output starts with this text and npos otherwise, so
    // nothing may be printed before the header. The first row has no remark and ends without
    // trailing spaces.
    EXPECT_EQ(out.rfind("№   Формула              Разложение  Вариант  Расчёт  Колёс  Наиб. Z  Суммы Z     Откл., %  "
                        "В допуске  Подрез.  Веер  Примечание\n"
                        "1   12 = 2(6)·2(1)·3(2)  2x2x3       3-1-2    да      14     31       41, 40, 41  4,26      "
                        "нет        4        нет\n",
                        0),
              0u)
        << out;
    EXPECT_NE(out.find("\n9   12 = 4(1)·3(4)       4x3         1-2      нет     14"), std::string::npos) << out;
    // The message holds a carriage return between its sentences; in the table a space takes its
    // place, so that a design stays on one line.
    EXPECT_NE(out.find("Ошибка! Конструкция невозможна! Нарушено ограничение"), std::string::npos);
    // The three counts divide up the designs: 0 + 8 + 14 = 22.
    EXPECT_NE(out.find("Вариантов: 22; все частоты в допуске: 0, с отклонениями сверх допуска: 8, не рассчитаны: 14.\n"),
              std::string::npos);
}

TEST(Cli, ExploreNamesTheMissingInputs)
{
    // Both missing inputs are named in one message, by their meaning and not by their option
    // names.
    const Result result = run({"--explore", "--in", "1450", "--speeds", "12"});
    EXPECT_EQ(result.err, "mirtal-calc: Ошибка! Для подбора варианта укажите: минимальную частоту вращения на выходе, "
                          "показатель геометрической прогрессии!\n");
}

TEST(Cli, ListsTheShippedCatalogueWithoutProblems)
{
    const Result result = run({"--list", "--catalogue", MIRTAL_DATA_DIR});
    EXPECT_EQ(result.status, ExitCompleted);
    // The order is the catalogue's own and not sorted. The sweep falls back on it for designs it
    // cannot rank, which is why 4x3 leads them there.
    EXPECT_NE(result.out.find("  12: 4x3, 3x4, 3x2x2, 2x3x2, 2x2x3\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("  2: 1-2, 2-1\n"), std::string::npos);
}

TEST(Cli, ListNamesEveryBrokenLineAndAMissingFile)
{
    const auto folder = std::filesystem::temp_directory_path() / "mirtal-cli-list";
    // The folder has a fixed name, so files left by an interrupted run are removed first; the
    // first listing needs it empty to report several missing files.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const QStringList arguments{"--list", "--catalogue", QString::fromStdString(folder.string())};
    Result result = run(arguments);
    EXPECT_EQ(result.status, ExitFailed);
    EXPECT_NE(result.out.find("Нет нескольких файлов!"), std::string::npos);

    std::ofstream(folder / "mirtal.sk") << "*\n12\n*\n3x2x3\n";
    std::ofstream(folder / "mirtal.ss") << "*\n3\n*\n1-2-3\n";
    result = run(arguments);
    EXPECT_EQ(result.status, ExitFailed);
    EXPECT_NE(result.out.find("mirtal.sk, строка 4: разложение «3x2x3» не даёт 12 скоростей"), std::string::npos)
        << result.out;
    std::filesystem::remove_all(folder);
}

// --- The synthesis beside the run ----------------------------------------

TEST(CliSynthesis, FollowsTheRunsOwnAnswerUnchangedAndMeetsTheStandard)
{
    const Result plain = run(WorkedExample);
    const Result result = run(WorkedExample + QStringList{"--synthesize"});
    ASSERT_EQ(result.status, ExitCompleted) << result.err;
    // Calculate's answer first, as it is without the synthesis.
    EXPECT_EQ(result.out.substr(0, plain.out.size()), plain.out);
    // The plain output has been matched as a prefix, so the searches below look at the synthesis
    // alone and cannot find a similar line in Calculate's tables.
    const std::string synthesis = result.out.substr(plain.out.size());
    // The targets 100, 125 … 1250 from the requested 100; speed 1 is
    // 1450·54/53·36/35·23/90·23/89 = 100,36, speed 2 the worst at 125,89.
    for (const char* line : {"\nСинтез передач:\n", "\nНаименьшее число зубьев: 18\n", "\nКоробка: скоростей\n",
                             "\nРаспределение редукции: 0, 6, 6\n",
                             "\nВалы  Z1  Z2  Передат. отношение  Сумма Z\n", "\n0-1   54  53  1,0189              107\n",
                             "\n3-4   38  74  0,5135              112\n",
                             "\n1   100          100,36       0,36           да\n",
                             "\n12  1250         1258,38      0,67           да\n",
                             "\nНаибольшее отклонение 0,72 % при допустимом ±2,6 %\nВсе частоты в допуске.\n"})
        EXPECT_NE(synthesis.find(line), std::string::npos) << line << synthesis;
}

// Where Calculate ends with an error on a structure the synthesis builds, a
// line says so before the synthesis; where Calculate completes, none.
TEST(CliSynthesis, SaysBeforeItWhenItBuildsWhatCalculateRefuses)
{
    // The notice has to stand directly before the title of the synthesis, with no blank line
    // between, and a blank line has to come before it.
    const std::string line = "Расчёт закончился ошибкой, но синтез передач строит эту структуру:\nСинтез передач:\n";
    QStringList refused = WorkedExample;
    // In 1-2-3 the last group has characteristic 6. If it is reduced by three steps, its upper
    // ratio is 1,26^3 = 2,0004, just over the 2 that Calculate allows.
    refused[refused.indexOf("1-3-2")] = "1-2-3";
    const Result fan = run(refused + QStringList{"--synthesize"});
    ASSERT_EQ(fan.status, ExitCompleted) << fan.err;
    EXPECT_NE(fan.out.find("Конструкция невозможна"), std::string::npos);
    EXPECT_NE(fan.out.find("\n\n" + line), std::string::npos) << fan.out;
    const Result worked = run(WorkedExample + QStringList{"--synthesize"});
    EXPECT_EQ(worked.out.find("Расчёт закончился ошибкой"), std::string::npos) << worked.out;
}

TEST(CliSynthesis, GivesItsObjectBesideTheRunsKeys)
{
    const Result result = run(WorkedExample + QStringList{"--synthesize", "--json"});
    ASSERT_EQ(result.status, ExitCompleted);
    const QJsonObject json = jsonOf(result.out);
    EXPECT_EQ(json["tooth_table"].toArray()[1].toArray()[3].toString(), "10");  // Calculate's own teeth stay
    const QJsonObject s = json["synthesis"].toObject();
    EXPECT_TRUE(s["message"].isNull());
    // Like Calculate's 5, 4, 3, this split adds up to 12 steps. The first group's slowest pair
    // stays near 1 with 36/35, and the other two come near 1,26^-6 = 0,25 with 23/90 and 23/89.
    EXPECT_EQ(s["split"].toArray(), (QJsonArray{0, 6, 6}));
    EXPECT_EQ(s["default_split"].toArray(), (QJsonArray{0, 6, 6}));
    EXPECT_EQ(s["splits"].toArray().first().toArray(), (QJsonArray{0, 6, 6}));
    EXPECT_TRUE(s["splits"].toArray().contains(QJsonArray{5, 4, 3}));  // the run's own split
    // Tells whether the run's own split 5, 4, 3 could be built, although another one was chosen.
    EXPECT_TRUE(s["run_split_feasible"].toBool());
    EXPECT_EQ(s["constant_pair"].toObject(), (QJsonObject{{"z1", 54}, {"z2", 53}}));
    // The constant pair 54 + 53, then one sum for each group: 36 + 35, 23 + 90 and 23 + 89,
    // together 403.
    EXPECT_EQ(s["total_sum"].toInt(), 107 + 71 + 113 + 112);
    EXPECT_TRUE(s["within_limit"].toBool());
    EXPECT_DOUBLE_EQ(s["limit_percent"].toDouble(), 2.6);
    const QJsonArray targets = s["targets"].toArray();
    ASSERT_EQ(targets.size(), 12);
    // The targets start at the minimum asked for, while Calculate's own series starts at 90,56.
    // The synthesis is measured against these targets.
    EXPECT_EQ(targets.first().toDouble(), 100);  // the requested minimum
    EXPECT_EQ(targets.last().toDouble(), 1250);
    const QJsonArray groups = s["groups"].toArray();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].toObject()["shafts"].toString(), "1-2");
    // The power is the exponent of 1,26 that the pair aims at. 23/89 = 0,258 lies a little above
    // 1,26^-6 = 0,250; it is the product along the whole chain that has to meet the target.
    EXPECT_EQ(groups[2].toObject()["pairs"].toArray()[0].toObject(),
              (QJsonObject{{"power", -6}, {"z1", 23}, {"z2", 89}}));
    // Every speed is the product of its teeth and within the limit.
    double worst = 0;
    for (const QJsonValue& value : s["speeds"].toArray()) {
        const QJsonObject speed = value.toObject();
        EXPECT_TRUE(speed["within_limit"].toBool()) << speed["number"].toInt();
        EXPECT_NEAR(speed["deviation_percent"].toDouble(),
                    (speed["actual"].toDouble() / speed["target"].toDouble() - 1) * 100, 1e-9);
        worst = std::max(worst, std::fabs(speed["deviation_percent"].toDouble()));
    }
    // The worst deviation is reported without its sign, so the loop compares magnitudes: a speed
    // that is too low counts like one that is too high.
    EXPECT_DOUBLE_EQ(s["worst_deviation_percent"].toDouble(), worst);
}

TEST(CliSynthesis, SettingsReachTheSynthesis)
{
    // The values differ from those of a run without settings, such as 18 teeth at the least and
    // the split 0, 6, 6, so that a setting lost on the way shows in the result.
    const Result result = run(WorkedExample + QStringList{"--synthesize", "--json", "--zmin", "20", "--max-sum", "150",
                                                          "--targets", "nominal", "--constant-pair", "off", "--box",
                                                          "feed", "--split", "5,4,3"});
    ASSERT_EQ(result.status, ExitCompleted) << result.err;
    const QJsonObject s = jsonOf(result.out)["synthesis"].toObject();
    EXPECT_EQ(s["split"].toArray(), (QJsonArray{5, 4, 3}));
    EXPECT_TRUE(s["constant_pair"].isNull());
    EXPECT_EQ(s["targets"].toArray().first().toDouble(), 100);  // nMin·Fi^0, the requested minimum
    // The sum limit holds for a group and the least number of teeth for both gears of a pair,
    // since either may be the smaller one.
    for (const QJsonValue& group : s["groups"].toArray()) {
        EXPECT_LE(group.toObject()["sum"].toInt(), 150);
        for (const QJsonValue& pair : group.toObject()["pairs"].toArray()) {
            EXPECT_GE(pair.toObject()["z1"].toInt(), 20);
            EXPECT_GE(pair.toObject()["z2"].toInt(), 20);
        }
    }
}

TEST(CliSynthesis, SaysWhyNothingWasBuilt)
{
    // The split is well formed, so it passes as an argument. That it has two parts for three
    // groups can be told only once the structure is known, hence a failed run and no usage error.
    const Result result = run(WorkedExample + QStringList{"--synthesize", "--split", "1,2"});
    EXPECT_EQ(result.status, ExitFailed);
    EXPECT_NE(result.out.find("Распределение редукции «1, 2» дано для групп: 2, а в структуре их 3."),
              std::string::npos)
        << result.out;
    // With an unreadable speed Calculate stops before there are any teeth. The synthesis object is
    // still written, with a message, null values and no groups, so a reader finds the same key as
    // after a success.
    const Result early = run(QStringList(WorkedExample).replaceInStrings("1450", "abc") +
                             QStringList{"--synthesize", "--json"});
    EXPECT_EQ(early.status, ExitFailed);
    const QJsonObject s = jsonOf(early.out)["synthesis"].toObject();
    EXPECT_EQ(s["message"].toString(), "Синтез невозможен: расчёт остановился раньше чисел зубьев.");
    EXPECT_TRUE(s["worst_deviation_percent"].isNull());
    EXPECT_EQ(s["groups"].toArray().size(), 0);
}

TEST(CliSynthesis, ABatchLineAsksForItWithItsOwnSettings)
{
    const std::string request = R"("in":"1450","min":"100","speeds":"12","ratio":"1,26","decomposition":"3x2x2",)"
                                R"("variant":"1-3-2")";
    // Nine lines from one design: without the synthesis, with it, with its settings, with a
    // setting but no synthesize, then four values of the wrong type, and last a number of teeth
    // out of range. In a batch the split is a string and the constant pair a JSON boolean, while
    // the command line takes on or off.
    const std::string input = "{" + request + "}\n" +                                                        //
                              "{" + request + R"(,"synthesize":true})" + "\n" +                              //
                              "{" + request + R"(,"synthesize":true,"zmin":20,"max_sum":150,"targets":"nominal",)" +
                              R"("box":"feed","split":"5,4,3","constant_pair":false})" + "\n" +               //
                              "{" + request + R"(,"zmin":20})" + "\n" +                                       //
                              "{" + request + R"(,"synthesize":"yes"})" + "\n" +                              //
                              "{" + request + R"(,"synthesize":true,"zmin":20.5})" + "\n" +                   //
                              "{" + request + R"(,"synthesize":true,"split":[5,4,3]})" + "\n" +               //
                              "{" + request + R"(,"synthesize":true,"constant_pair":"off"})" + "\n" +         //
                              "{" + request + R"(,"synthesize":true,"zmin":50})" + "\n";
    const Result result = run({"--batch"}, input);
    ASSERT_EQ(result.status, ExitCompleted);
    std::vector<QJsonObject> lines;
    std::istringstream stream(result.out);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(jsonOf(line));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_FALSE(lines[0].contains("synthesis"));
    EXPECT_EQ(lines[1]["synthesis"].toObject()["split"].toArray(), (QJsonArray{0, 6, 6}));
    const QJsonObject set = lines[2]["synthesis"].toObject();
    EXPECT_EQ(set["split"].toArray(), (QJsonArray{5, 4, 3}));
    EXPECT_TRUE(set["constant_pair"].isNull());
    EXPECT_EQ(lines[3]["usage"].toString(), "ключ «zmin» задаётся только вместе с «synthesize»: true");
    EXPECT_EQ(lines[4]["usage"].toString(), "значение «synthesize» должно быть true или false");
    EXPECT_EQ(lines[5]["usage"].toString(), "значение «zmin» должно быть целым числом");
    EXPECT_EQ(lines[6]["usage"].toString(), "значение «split» должно быть строкой «auto» или «r1,r2,…»");
    EXPECT_EQ(lines[7]["usage"].toString(), "значение «constant_pair» должно быть true или false");
    // A whole number passes the check of the keys, and the range from 12 to 40 is applied by the
    // synthesis itself. The answer is therefore an ordinary one whose synthesis holds the message,
    // whereas the command line treats such a value as a usage error.
    EXPECT_EQ(lines[8]["synthesis"].toObject()["message"].toString(),
              "Наименьшее число зубьев должно быть от 12 до 40.");
}

// The objective, the block gap and given teeth, from the command line and from a batch line.
TEST(CliSynthesis, TheObjectiveAndTheBlockGapReachTheSynthesis)
{
    // EXPECT_EQ and not ASSERT_EQ, because the ASSERT macros return without a value and do not
    // compile in a function that returns one.
    auto synthesisOf = [](const QStringList& settings) {
        const Result result = run(WorkedExample + QStringList{"--synthesize", "--json"} + settings);
        EXPECT_EQ(result.status, ExitCompleted) << result.err;
        return jsonOf(result.out)["synthesis"].toObject();
    };
    const QJsonObject deviation = synthesisOf({});
    const QJsonObject size = synthesisOf({"--objective", "size"});
    // Smaller by the sums, larger by the deviation, and still within the limit.
    EXPECT_LT(size["total_sum"].toInt(), deviation["total_sum"].toInt());
    EXPECT_GT(size["worst_deviation_percent"].toDouble(), deviation["worst_deviation_percent"].toDouble());
    EXPECT_TRUE(size["within_limit"].toBool());
    // The three pairs of the first group form one block; each inner array lists the rows that
    // belong together.
    EXPECT_EQ(deviation["groups"].toArray()[0].toObject()["blocks"].toArray(), (QJsonArray{QJsonArray{1, 2, 3}}));
    EXPECT_TRUE(deviation["exact"].toBool());
    EXPECT_FALSE(deviation["given"].toBool());
    // The ends of the gap's range are taken, beyond them refused.
    for (const auto& [value, usable] : {std::pair{"0", true}, std::pair{"10", true}, std::pair{"11", false},
                                        std::pair{"-1", false}})
        EXPECT_EQ(run(WorkedExample + QStringList{"--synthesize", "--block-gap", value}).status != ExitUsage, usable)
            << value;
    EXPECT_EQ(run(WorkedExample + QStringList{"--synthesize", "--objective", "speed"}).status, ExitUsage);
    // The value size was accepted above, so the refusal here comes from the missing --synthesize.
    EXPECT_EQ(run(WorkedExample + QStringList{"--objective", "size"}).status, ExitUsage);
}

// The published milling design's own teeth against its standard series:
// n4 = 77,70 is -2,87 %, beyond ±2,6 %.
TEST(CliSynthesis, GivenTeethAreWeighedWithTheirBrokenRules)
{
    const QStringList milling = {"--in", "1000", "--min", "40", "--speeds", "18", "--ratio", "1,26",
                                 "--decomposition", "3x3x2", "--variant", "1-2-3"};
    // Groups are separated by semicolons and pairs by commas, in the order of --decomposition.
    // Speed 4 is 1000·31/62·46/74·30/120 = 77,70 against 80. The pairs 30/120 = 1/4 and 100/50 = 2
    // sit exactly on the ratio limits and break no rule, so both limits are inclusive.
    const QString teeth = "31/62, 36/57, 41/52; 29/91, 46/74, 67/53; 30/120, 100/50";
    // --teeth asks for the synthesis section by itself; --synthesize is not needed beside it.
    const Result text = run(milling + QStringList{"--teeth", teeth});
    ASSERT_EQ(text.status, ExitCompleted) << text.err;
    for (const char* line : {"\nЗаданные числа зубьев:\n", "\n4   80           77,70        -2,87          нет\n",
                             "\nОтклонения сверх допуска: 1 из 18.\n", "\nПравила не нарушены.\n"})
        EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
    // Two sums in a group, a gear under the least teeth, a ratio below 1/4.
    const Result broken = run(milling + QStringList{"--teeth", "31/62, 36/57, 41/53; 29/91, 46/74, 67/53; 10/140, 100/50",
                                                      "--json"});
    // The first group's sums are 93, 93 and 94. The gear with 10 teeth breaks the second rule and
    // 10/140 = 1/14 the third, so a single pair can count twice.
    const QJsonObject given = jsonOf(broken.out)["synthesis"].toObject();
    EXPECT_TRUE(given["given"].toBool());
    EXPECT_EQ(given["broken_rules"].toArray().size(), 3) << broken.out;
    // Teeth that cannot be read make a failed run, not a usage error.
    const Result unreadable = run(milling + QStringList{"--teeth", "31/62; x"});
    EXPECT_EQ(unreadable.status, ExitFailed);
    // A batch line asks for the same by its keys.
    const std::string request = R"("in":"1000","min":"40","speeds":"18","ratio":"1,26","decomposition":"3x3x2",)"
                                R"("variant":"1-2-3")";
    // As on the command line, teeth stands without synthesize. In the third line the gap is a
    // string, which is refused even though its text is a number.
    const Result batch = run({"--batch"}, "{" + request + R"(,"teeth":")" + teeth.toStdString() + R"("})" + "\n{" +
                                              request + R"(,"synthesize":true,"objective":"size","block_gap":0})" +
                                              "\n{" + request + R"(,"synthesize":true,"block_gap":"4"})" + "\n");
    std::vector<QJsonObject> lines;
    std::istringstream stream(batch.out);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(jsonOf(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]["synthesis"].toObject()["given"].toBool());
    EXPECT_TRUE(lines[1]["synthesis"].toObject()["within_limit"].toBool());
    EXPECT_EQ(lines[2]["usage"].toString(), "значение «block_gap» должно быть целым числом");
}

// --- The sweep with the synthesis ------------------------------------------

QJsonArray exploreJsonOf(const QStringList& settings)
{
    const Result result = run(ExploreWorkedInputs + QStringList{"--synthesize", "--json"} + settings);
    EXPECT_EQ(result.status, ExitCompleted) << result.err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.out)).array();
}

TEST(CliExploreSynthesis, AddsTheSummaryToEveryDesignAndRanksByIt)
{
    const QJsonArray designs = exploreJsonOf({});
    ASSERT_EQ(designs.size(), 22);
    for (const QJsonValue& design : designs) {
        EXPECT_EQ(design.toObject().keys(),
                  (QStringList{"completed", "decomposition", "fan", "formula", "gears", "max_teeth", "message",
                               "synthesis", "tooth_sums", "undercut", "variant", "within_limit",
                               "worst_deviation_percent"}));
        // The summary has the same keys whether or not a design could be built. It has two
        // messages because building the teeth and sizing the gearbox can fail separately.
        EXPECT_EQ(design["synthesis"].toObject().keys(),
                  (QStringList{"message", "sizing_message", "total_centre_distance", "total_sum", "within_limit",
                               "worst_deviation_percent"}));
    }
    // 3x2x2 as 2-1-3, split 1, 5, 6: speed 9, 1450·59/57·62/50·22/66·47/46 =
    // 633,85 against the standard 630.
    const QJsonObject first = designs[0].toObject();
    EXPECT_EQ(first["decomposition"].toString(), "3x2x2");
    EXPECT_EQ(first["variant"].toString(), "2-1-3");
    const QJsonObject s = first["synthesis"].toObject();
    // The characteristics of 2-1-3 are 2, 1 and 6, and speed 9 lies 8 = 2 + 6 steps above the
    // lowest. So the first group uses its middle pair 62/50, the second its lowest 22/66 and the
    // third its upper 47/46, behind the constant pair 59/57.
    EXPECT_NEAR(s["worst_deviation_percent"].toDouble(), (1450.0 * 59 / 57 * 62 / 50 * 22 / 66 * 47 / 46 / 630 - 1) * 100,
                1e-9);
    EXPECT_TRUE(s["within_limit"].toBool());
    // The same four pairs as above: 59 + 57, 62 + 50, 22 + 66 and 47 + 46, together 409.
    EXPECT_EQ(s["total_sum"].toInt(), 116 + 112 + 88 + 93);
    EXPECT_TRUE(s["message"].isNull());
    // Sized at 7,5 kW and the default settings: what the table shows.
    EXPECT_EQ(s["total_centre_distance"].toDouble(), 590);
    EXPECT_TRUE(s["sizing_message"].isNull());
    // Calculate's own answer stays beside it: it refuses this design at the ratio limit.
    EXPECT_FALSE(first["completed"].toBool());
    EXPECT_TRUE(first["worst_deviation_percent"].isNull());
    // The fan structure that Calculate refuses is among those built within the limit.
    bool fanFound = false;
    // The design is looked up by its names and not by its index, so the test does not depend on
    // its rank. The flag makes the test fail if the design is not in the list at all.
    for (const QJsonValue& design : designs)
        if (design["decomposition"].toString() == "3x2x2" && design["variant"].toString() == "1-2-3") {
            fanFound = true;
            EXPECT_FALSE(design["completed"].toBool());
            EXPECT_TRUE(design["synthesis"]["within_limit"].toBool());
            EXPECT_EQ(design["synthesis"]["total_sum"].toInt(), 403);
        }
    EXPECT_TRUE(fanFound);
}

TEST(CliExploreSynthesis, PrintsItsColumnsAtTheRightAndListsWhatItCannotBuild)
{
    // One split is applied to the whole sweep. Designs with two groups cannot use three
    // reductions, so this run has both built and unbuilt rows.
    const Result result = run(ExploreWorkedInputs + QStringList{"--synthesize", "--split", "0,6,6"});
    ASSERT_EQ(result.status, ExitCompleted) << result.err;
    const std::string& out = result.out;
    EXPECT_EQ(out.rfind("№   Формула              Разложение  Вариант  Расчёт  Колёс  Наиб. Z  Суммы Z     Откл., %  "
                        "В допуске  Подрез.  Веер  Примечание  ",
                        0),
              0u)
        << out;
    const std::string header = out.substr(0, out.find('\n') + 1);
    // The text from the first such heading to the line end is compared as a whole, so these four
    // columns have to be the last ones and in this order.
    EXPECT_EQ(header.substr(header.find("Синтез")), "Синтез: откл., %  Синтез: в допуске  Синтез: сумма Z  Сумма a, мм\n");
    // 2x3x2 as 1-2-3 fits 0, 6, 6 best (speed 10, 1450·22/21·59/47·34/83·57/56
    // = 795,08 against 800); 4x3 has two groups for the three reductions.
    EXPECT_NE(out.find("\n1   12 = 2(1)·3(2)·2(6)  2x3x2       1-2-3    нет     14"), std::string::npos) << out;
    // The sum is that of the teeth traced above: 43 + 106 + 117 + 113 = 379. Searching on to the
    // start of row 2 ties the values to row 1.
    EXPECT_NE(out.find("  0,61              да                 379              593,5\n2   "), std::string::npos) << out;
    // Ten designs are built, so the first that is not gets number 11. It shows dashes in the
    // synthesis columns, and the list below the table refers to it by the same number.
    EXPECT_NE(out.find("\n11  12 = 4(1)·3(4)       4x3         1-2      нет     14"), std::string::npos) << out;
    EXPECT_NE(out.find("  —                 —                  —                —\n12  "), std::string::npos) << out;
    EXPECT_NE(out.find("\nВариантов: 22; все частоты в допуске: 0, с отклонениями сверх допуска: 8, не рассчитаны: "
                       "14.\nСинтез невозможен:\n"
                       "  11  4x3 / 1-2: Распределение редукции «0, 6, 6» дано для групп: 3, а в структуре их 2.\n"),
              std::string::npos)
        << out;
    // The header, 22 designs, the line of counts, the title of the list and its 12 designs. Four
    // of these have two groups; the other eight have three, but no teeth for this split. A message
    // that broke over two lines would change the count.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1 + 22 + 1 + 1 + 12);
}

TEST(CliExploreSynthesis, GivesEveryDesignTheSettings)
{
    // 30 teeth at the least within a sum of 120 leave no ratio below 30/90,
    // and every design needs one somewhere.
    const QJsonArray designs = exploreJsonOf({"--zmin", "30"});
    ASSERT_EQ(designs.size(), 22);
    // A design that was not built has null for its numbers but false for its verdict, so
    // within_limit can be read without looking at the message first.
    for (const QJsonValue& design : designs) {
        const QJsonObject s = design["synthesis"].toObject();
        EXPECT_TRUE(s["message"].toString().contains("нет колёс не меньше 30 зубьев"))
            << s["message"].toString().toStdString();
        EXPECT_TRUE(s["worst_deviation_percent"].isNull());
        EXPECT_TRUE(s["total_sum"].isNull());
        EXPECT_FALSE(s["within_limit"].toBool());
    }
    // Nothing built: the catalogue's own order.
    EXPECT_EQ(designs[0]["decomposition"].toString(), "4x3");
    // Without a result to rank by, designs keep the order in which the catalogue offers them: 4x3
    // comes first, and the last is the final variant of the last decomposition.
    EXPECT_EQ(designs[21]["variant"].toString(), "3-2-1");
}

}  // namespace
}  // namespace mirtal::cli
