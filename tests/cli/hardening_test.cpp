// mirtal-calc against what a careless script or a hostile input gives it:
// huge texts, huge pictures, batch lines a design file would refuse, and a
// program started away from its data folder.

#include "cli/cli.h"
#include "clirun.h"
#include "cli/picturesize.h"
#include "calc/designfile.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace mirtal::cli {
namespace {

// Puts the program name in front, so the lists in the tests hold options only. The input text is
// what the program reads in batch mode; it stays empty for the other runs.
CalcRun run(QStringList arguments, const std::string& input = {})
{
    arguments.prepend("mirtal-calc");
    return runCalc(arguments, input);
}

const QStringList WorkedExample = {"--in", "1450", "--min", "100", "--speeds", "12", "--ratio",
                                   "1,26 - универсальные", "--decomposition", "3x2x2", "--variant", "1-3-2"};

// Works on a copy and returns it, so the shared example stays as it is. An option already present
// must be followed by its value, which is overwritten: with "--speeds", "12" becomes the new text.
// An absent option is appended together with its value.
QStringList withOption(QStringList arguments, const QString& option, const QString& value)
{
    const qsizetype at = arguments.indexOf(option);
    if (at < 0)
        return arguments << option << value;
    arguments[at + 1] = value;
    return arguments;
}

// 20 000 items, or 40 000 characters.
const QString ManyItems = QStringList(20000, "1").join(',');
const QString ManyLetters(40000, 'x');

struct LongInputRow {
    const char* name;
    QStringList arguments;
};

// Printing the name alone keeps a failure report from dumping tens of thousands of characters.
void PrintTo(const LongInputRow& row, std::ostream* os) { *os << row.name; }

// The same flood is sent through a different option in each row, because the messages that quote
// the input differ. The last row hides a line break in front of the long part, so cutting the
// quotation at the first line would not be the same as limiting its length.
const LongInputRow longInputRows[] = {
    {"SplitOfManyGroups", WorkedExample + QStringList{"--synthesize", "--split", ManyItems}},
    {"SplitOfLetters", WorkedExample + QStringList{"--synthesize", "--split", QStringList(20000, "x").join(',')}},
    {"LeastTeeth", WorkedExample + QStringList{"--synthesize", "--zmin", ManyLetters}},
    {"Decomposition", withOption(WorkedExample, "--decomposition", QStringList(20000, "2").join('x'))},
    {"NumberOfSpeeds", withOption(WorkedExample, "--speeds", QString(40000, '9'))},
    {"DesignFile", {"--design", ManyLetters}},
    {"Size", WorkedExample + QStringList{"--diagrams", "d.png", "--size", ManyLetters}},
    {"PictureName", WorkedExample + QStringList{"--diagrams", ManyLetters}},
    {"UnknownOption", {"--" + ManyLetters}},
    {"ExtraArgument", WorkedExample + QStringList{ManyLetters}},
    {"ExploredNumberOfSpeeds", {"--explore", "--catalogue", MIRTAL_DATA_DIR, "--in", "1450", "--min", "100",
                                "--speeds", QString(40000, '7'), "--ratio", "1,26"}},
    {"TwoLinesOfInput", withOption(WorkedExample, "--decomposition", "2x2\n" + ManyLetters)},
};

class LongInput : public testing::TestWithParam<LongInputRow> {};

// Whatever the program says about the input, it says it in lines a terminal
// holds, as it says it about a short one.
TEST_P(LongInput, IsQuotedByAtMostALineOfIt)
{
    const CalcRun result = run(GetParam().arguments);
    EXPECT_NE(result.status, ExitCompleted);
    // The inputs are about 40 000 characters long, so a single full quotation would break this
    // limit.
    EXPECT_LT(result.out.size() + result.err.size(), 4000u) << result.err.substr(0, 300);
    // Both streams are checked together. Lengths are in bytes, and a Cyrillic letter takes two in
    // UTF-8, so 400 bytes hold about 200 such letters.
    std::istringstream lines(result.out + result.err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LT(line.size(), 400u) << line.substr(0, 300);
}

INSTANTIATE_TEST_SUITE_P(Hardening, LongInput, testing::ValuesIn(longInputRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct RasterRow {
    const char* name;
    DiagramFormat format;
    QSize size;
    bool drawn;
};

void PrintTo(const RasterRow& row, std::ostream* os) { *os << row.name; }

// The cap is on the area: 10000 * 10000 is exactly 100 million pixels and passes, one more row
// does not. For the thin picture 32767 * 3051 = 99 972 117 passes and 32767 * 3052 = 100 004 884
// is refused. SVG and PDF hold shapes instead of a pixel buffer, so the largest sides are accepted
// there.
const RasterRow rasterRows[] = {
    {"PngAtTheCap", DiagramFormat::Png, {10000, 10000}, true},
    {"PngOneRowBeyond", DiagramFormat::Png, {10000, 10001}, false},
    {"PngOfTheLargestSize", DiagramFormat::Png, {32767, 32767}, false},
    {"PngLongAndThin", DiagramFormat::Png, {32767, 3051}, true},
    {"PngLongAndThinBeyond", DiagramFormat::Png, {32767, 3052}, false},
    {"SvgOfTheLargestSize", DiagramFormat::Svg, {32767, 32767}, true},
    {"PdfOfTheLargestSize", DiagramFormat::Pdf, {32767, 32767}, true},
};

class RasterCap : public testing::TestWithParam<RasterRow> {};

TEST_P(RasterCap, HoldsForPngOnly)
{
    // An empty result means that the size is accepted.
    const auto problem = pictureSizeProblem(GetParam().format, GetParam().size);
    EXPECT_EQ(!problem, GetParam().drawn);
    if (problem) {
        EXPECT_TRUE(problem->contains("100 мегапикселей")) << problem->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Hardening, RasterCap, testing::ValuesIn(rasterRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Hardening, AHugePngIsRefusedBeforeAnythingIsDrawnOrWritten)
{
    for (const char* option : {"--diagrams", "--chart", "--scheme"}) {
        SCOPED_TRACE(option);
        QTemporaryDir dir;
        const QString png = dir.filePath("huge.png");
        // Both sides are within the 32767 limit, so it is the area of 900 megapixels that is
        // refused. --synthesize is given for all three options because --chart and --scheme are
        // usage errors without it.
        const CalcRun result = run(WorkedExample + QStringList{"--synthesize", option, png, "--size", "30000x30000"});
        EXPECT_EQ(result.status, ExitUsage);
        EXPECT_EQ(result.err, "mirtal-calc: рисунок PNG 30000x30000 больше предела в 100 мегапикселей: возьмите "
                              "размер поменьше или файл .svg либо .pdf\n");
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
}

// A value for "in" as a batch line and a design file both hold it.
struct JsonTextRow {
    const char* name;
    // This is raw JSON with its quotation marks, pasted in as it stands, so a row can also bring
    // in a second key.
    std::string value;
    const char* what;  // what the reader says is wrong; empty for a text it takes
};

void PrintTo(const JsonTextRow& row, std::ostream* os) { *os << row.name; }

const JsonTextRow jsonTextRows[] = {
    {"LoneHighSurrogate", R"("\ud800")", "одиночный суррогат в \\u"},
    {"LoneLowSurrogate", R"("\udc00x")", "одиночный суррогат в \\u"},
    {"HighSurrogateThenNoLow", R"("\ud800\u0041")", "одиночный суррогат в \\u"},
    {"KeyGivenTwice", R"("1450", "in": "2000")", "ключ «in» повторяется"},
    {"NotUtf8", "\"14\xff""50\"", "текст не в кодировке UTF-8"},
    {"SurrogatePair", R"("\ud83d\ude00")", ""},
    {"PlainText", R"("1450")", ""},
};

class OneJsonReading : public testing::TestWithParam<JsonTextRow> {};

// What a design file refuses a batch line refuses, as an answer of its own
// line; the batch goes on with the next.
TEST_P(OneJsonReading, ForTheBatchAndTheDesignFile)
{
    const std::string value = GetParam().value;
    const std::string line = R"({"in": )" + value + R"(, "min": "100"})";
    // The second line is valid and must be answered normally. A refused line does not fail the
    // batch, so the status is still ExitCompleted.
    const CalcRun result = run({"--batch"}, line + "\n" + R"({"in": "1450"})" + "\n");
    ASSERT_EQ(result.status, ExitCompleted);
    const QStringList answers = QString::fromStdString(result.out).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(answers.size(), 2);
    const QJsonObject answer = QJsonDocument::fromJson(answers[0].toUtf8()).object();
    EXPECT_TRUE(QJsonDocument::fromJson(answers[1].toUtf8()).object().contains("edits")) << "the batch goes on";

    // The same value goes into an otherwise acceptable design file, so a refusal can come only
    // from that value.
    const std::string design = R"({"format": "mirtal-design", "version": 1, "inputs": {"in": )" + value +
                               R"(, "min": "100", "speeds": null, "ratio": null, "decomposition": null, "variant": null}})";
    const auto read = parseDesignFile(design);
    // An empty reason marks a text that both readers must take; the checks of the error below do
    // not apply to it.
    if (*GetParam().what == '\0') {
        EXPECT_FALSE(answer.contains("usage")) << answers[0].toStdString();
        EXPECT_TRUE(read);
        return;
    }
    const QString usage = answer["usage"].toString();
    // The start and the end are compared separately because the position between them differs from
    // row to row.
    EXPECT_TRUE(usage.startsWith("строка не является JSON: позиция ")) << usage.toStdString();
    EXPECT_TRUE(usage.endsWith(QString::fromUtf8(GetParam().what))) << usage.toStdString();
    // The error may be read only when there is no parsed design, so the test must stop here
    // otherwise.
    ASSERT_FALSE(read);
    const DesignFileError& error = read.why();
    EXPECT_EQ(error.problem, DesignFileProblem::NotJson);
    // The detail ends in the same words as the batch answer, which shows that both readers refuse
    // the text for the same reason.
    EXPECT_TRUE(QString::fromStdU32String(error.detail).endsWith(QString::fromUtf8(GetParam().what)));
}

INSTANTIATE_TEST_SUITE_P(Hardening, OneJsonReading, testing::ValuesIn(jsonTextRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirtal::cli
