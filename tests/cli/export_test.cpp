/*
 * Runs the calculator's command line in-process on one worked example plus export options, then
 * judges the run by its exit status, its two output streams and what is left on disk. Pictures are
 * checked by pixels or by their SVG view box, PDFs by searching their raw bytes for the page box.
 * A table of usage errors and a table of diagrams that cannot be drawn pin the wording and status
 * of refusals. The remaining tests cover how a file is replaced: through symbolic links, over an
 * old file, and in a folder that refuses writing.
 */
#include "cli/cli.h"
#include "clirun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <unistd.h>
#include <string>
#include <vector>

namespace mirtal::cli {
namespace {

// Tests below change this list by looking up a value such as "1450" or "1-3-2", so those values
// must stay spelled as the lookups spell them and occur once. A value not found gives index -1,
// which is no valid position. The list must also stay above the tables built from it, because
// globals in one source file are initialised from top to bottom.
const QStringList WorkedExample = {"mirtal-calc", "--in", "1450", "--min", "100", "--speeds", "12",
                                   "--ratio", "1,26 - универсальные", "--decomposition", "3x2x2", "--variant",
                                   "1-3-2"};

using Outcome = CalcRun;

Outcome run(const QStringList& arguments) { return runCalc(arguments); }

// Googletest builds a new fixture object for each test, so a test starts with an empty folder,
// which is deleted with its contents when the test ends.
class Export : public testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }
};

// The match is exact: a grey pixel from smoothed edges is neither black nor white. qRgb gives full
// opacity, so a transparent pixel fails both checks as well.
bool isBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }
bool isWhite(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); }

// Grid bottom line y = 135, dots 18 + 38k; chart bottom line y = 281, dots 29 + 33k.
TEST_F(Export, PngShowsTheDotsOnTheBottomShaftLinesOnWhite)
{
    const Outcome outcome = run(WorkedExample + QStringList{"--diagrams", file("d.png")});
    ASSERT_EQ(outcome.status, ExitCompleted) << outcome.err;
    EXPECT_NE(outcome.out.find("Частоты вращения"), std::string::npos) << "the usual result is printed too";
    const QImage image(file("d.png"));
    // This is the size used when --size is not given. It is asserted, not just expected, because
    // the pixel reads below must lie inside the image.
    ASSERT_EQ(image.size(), QSize(455, 293));
    struct Line {
        int y, first, step;
    };
    // The twelve dots are the twelve speeds of the example. The last ones sit at x = 18 + 38 * 11
    // = 436 in the grid and x = 29 + 33 * 11 = 392 in the chart.
    for (const Line& line : {Line{135, 18, 38}, Line{281, 29, 33}}) {
        for (int k = 0; k < 12; ++k) {
            const int x = line.first + line.step * k;
            SCOPED_TRACE(testing::Message() << "dot at " << x << "," << line.y);
            // Between dots the pixel one below the line is black, so white here shows that the dot
            // was painted after the line and covers it.
            EXPECT_TRUE(isWhite(image, x, line.y + 1)) << "filled white over the shaft line";
            EXPECT_TRUE(isBlack(image, x, line.y + 2)) << "outlined";
            EXPECT_TRUE(isWhite(image, x, line.y + 3)) << "nothing below";
            // Twelve dots leave eleven gaps, so there is no midpoint to test after the last dot.
            if (k < 11) {
                // The halves are whole numbers: the first midpoints are 18 + 19 = 37 in the grid
                // and 29 + 16 = 45 in the chart.
                const int between = x + line.step / 2;
                EXPECT_TRUE(isBlack(image, between, line.y - 1) && isBlack(image, between, line.y + 1))
                    << "shaft line 3 wide";
            }
        }
    }
    EXPECT_TRUE(isWhite(image, 2, 2));
    EXPECT_TRUE(isWhite(image, 450, 150));
    EXPECT_TRUE(isWhite(image, 452, 281)) << "shaft lines keep their right margin";
}

TEST_F(Export, SvgSpansTheSizeAskedFor)
{
    // The upper-case extension is deliberate: the format must be recognised whatever the case of
    // the letters.
    ASSERT_EQ(run(WorkedExample + QStringList{"--diagrams", file("d.SVG"), "--size", "1600x1320"}).status,
              ExitCompleted);
    QFile svg(file("d.SVG"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("viewBox=\"0 0 1600 1320\""));
}

TEST_F(Export, PdfPageIsTheSizeInPoints)
{
    ASSERT_EQ(run(WorkedExample + QStringList{"--diagrams", file("d.pdf")}).status, ExitCompleted);
    QFile pdf(file("d.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The decimals are optional, so both 455 and 455.00 match. The search works on the file's
    // plain bytes, so the page dictionary must not be stored compressed.
    static const QRegularExpression mediaBox(R"(/MediaBox \[0 0 455(\.0+)? 293(\.0+)?\])");
    EXPECT_TRUE(mediaBox.match(QString::fromLatin1(bytes)).hasMatch());
}

TEST_F(Export, FailedRunWritesNoFile)
{
    QStringList arguments = WorkedExample;
    // A malformed number counts as a failed calculation, so the status is ExitFailed and not the
    // ExitUsage given for wrong options.
    arguments[arguments.indexOf("1450")] = "1450x";
    const Outcome outcome = run(arguments + QStringList{"--diagrams", file("d.png")});
    EXPECT_EQ(outcome.status, ExitFailed);
    EXPECT_FALSE(QFile::exists(file("d.png")));
}

TEST_F(Export, ReportIsOneA4PageAtThreeHundredUnitsPerInch)
{
    ASSERT_EQ(run(WorkedExample + QStringList{"--report", file("r.pdf")}).status, ExitCompleted);
    QFile pdf(file("r.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromLatin1(pdf.readAll());
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The page tree node is written as /Type /Pages, so the pattern demands a character other than
    // "s" after /Page; otherwise the tree would be counted as a second page.
    EXPECT_EQ(bytes.count(QRegularExpression(R"(/Type\s*/Page[^s])")), 1);
    // A4 is 210 x 297 mm, which at 72 points per inch rounds to 595 x 842.
    static const QRegularExpression a4(R"(/MediaBox \[0 0 595(\.\d+)? 842(\.\d+)?\])");
    EXPECT_TRUE(a4.match(bytes).hasMatch());
}

TEST_F(Export, FailedRunWritesNoReport)
{
    QStringList arguments = WorkedExample;
    arguments[arguments.indexOf("1,26 - универсальные")] = "1,78 - простые станки";
    EXPECT_EQ(run(arguments + QStringList{"--report", file("r.pdf")}).status, ExitFailed);
    EXPECT_FALSE(QFile::exists(file("r.pdf")));
}

// Rows with runs set to false are refused before any result is printed, so standard output must be
// empty. Rows with true have acceptable options, and the trouble appears when the file is to be
// written.
struct UsageRow {
    std::string name;
    QStringList extra;  // after the worked example's options; %1 is a fresh folder
    bool runs;          // the usual result is printed before the error
};

// Googletest finds this overload through the namespace of its argument, so it must stay in the
// namespace of UsageRow. Failures then show the row's name instead of a dump of its bytes.
void PrintTo(const UsageRow& row, std::ostream* os) { *os << row.name; }

// The size limit is that of a signed 16-bit number: 32767 is the largest side, so 32768 is the
// first one refused. U+FFFD is the character that decoding puts in place of bytes that are not
// UTF-8, so a path holding it no longer names the file the user meant. A missing folder cannot be
// seen from the text of the options, which is why those rows still print the result.
const UsageRow usageRows[] = {
    {"UnknownExtension", {"--diagrams", "%1/d.bmp"}, false},
    {"NoExtension", {"--diagrams", "%1/d"}, false},
    {"SizeWithoutDiagrams", {"--size", "455x293"}, false},
    {"SizeWithoutHeight", {"--diagrams", "%1/d.png", "--size", "455"}, false},
    {"SizeZero", {"--diagrams", "%1/d.png", "--size", "0x293"}, false},
    {"SizeBeyond16Bits", {"--diagrams", "%1/d.png", "--size", "455x32768"}, false},
    {"SizeNegative", {"--diagrams", "%1/d.png", "--size", "-455x293"}, false},
    {"WithBatch", {"--batch", "--diagrams", "%1/d.png"}, false},
    {"FolderMissing", {"--diagrams", "%1/none/d.png"}, true},
    {"FileIsAFolder", {"--diagrams", "%1/folder.png"}, true},
    {"ReportNotPdf", {"--report", "%1/r.png"}, false},
    {"ReportWithBatch", {"--batch", "--report", "%1/r.pdf"}, false},
    {"ReportFolderMissing", {"--report", "%1/none/r.pdf"}, true},
    {"PathNotUtf8", {"--diagrams", "%1/d\uFFFD.png"}, false},
    {"ReportPathNotUtf8", {"--report", "%1/r\uFFFD.pdf"}, false},
    {"ChartWithoutSynthesize", {"--chart", "%1/c.png"}, false},
    {"SchemeWithoutSynthesize", {"--scheme", "%1/s.png"}, false},
    {"SynthesisReportWithoutSynthesize", {"--synthesis-report", "%1/r.pdf"}, false},
    {"SchemeUnknownExtension", {"--synthesize", "--scheme", "%1/s.bmp"}, false},
    {"SynthesisReportNotPdf", {"--synthesize", "--synthesis-report", "%1/r.png"}, false},
    {"SizeOfAChartWrong", {"--synthesize", "--chart", "%1/c.png", "--size", "455x0"}, false},
    {"ChartFolderMissing", {"--synthesize", "--chart", "%1/none/c.png"}, true},
    {"SynthesisReportFolderMissing", {"--synthesize", "--synthesis-report", "%1/none/r.pdf"}, true},
    {"ChartPathNotUtf8", {"--synthesize", "--chart", "%1/c\uFFFD.png"}, false},
    {"DesignReportWithoutSynthesize", {"--design-report", "%1/r.pdf"}, false},
    {"DesignReportNeitherPdfNorOdt", {"--synthesize", "--design-report", "%1/r.docx"}, false},
    {"DesignReportNoExtension", {"--synthesize", "--design-report", "%1/odt"}, false},
    {"DesignReportFolderMissing", {"--synthesize", "--design-report", "%1/none/r.odt"}, true},
};

class ExportUsage : public testing::TestWithParam<UsageRow> {};

TEST_P(ExportUsage, IsOneLineAndStatus2WithoutAFile)
{
    QTemporaryDir dir;
    // The FileIsAFolder row needs this folder as its target. Being a folder, it does not disturb
    // the count of files at the end.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    QStringList extra;
    // QString::arg warns when a string has no placeholder, so the folder is put only into
    // arguments that contain %1.
    for (const QString& argument : GetParam().extra)
        extra << (argument.contains("%1") ? argument.arg(dir.path()) : argument);
    const Outcome outcome = run(WorkedExample + extra);
    EXPECT_EQ(outcome.status, ExitUsage);
    // rfind with position 0 can match at the very start alone, so this is a test for the prefix.
    EXPECT_EQ(outcome.err.rfind("mirtal-calc: ", 0), 0u) << outcome.err;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_EQ(!outcome.out.empty(), GetParam().runs) << outcome.out;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Export, ExportUsage, testing::ValuesIn(usageRows),
                         [](const auto& info) { return info.param.name; });

// A file that cannot be opened gives the same empty bytes as an empty one, so a caller that must
// tell them apart needs a further check.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fatal assertion leaves just this function, which must therefore return void; the calling test
// carries on after it. Opening for writing cuts an existing file to nothing, and the destructor
// closes the file before the program under test runs.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every file a run writes, each with the extension it needs.
const std::vector<std::pair<QStringList, QString>> exports = {{{"--report"}, "r.pdf"},
                                                              {{"--diagrams"}, "d.png"},
                                                              {{"--save-design"}, "d.mirtal"},
                                                              {{"--synthesize", "--chart"}, "c.svg"},
                                                              {{"--synthesize", "--scheme"}, "s.png"},
                                                              {{"--synthesize", "--synthesis-report"}, "sr.pdf"},
                                                              {{"--synthesize", "--design-report"}, "dr.pdf"},
                                                              {{"--synthesize", "--design-report"}, "dr.odt"}};

TEST_F(Export, ReplacesASymbolicLinkAndLeavesItsTargetAlone)
{
    for (const auto& [option, name] : exports) {
        if (option.contains("--save-design"))
            continue;  // a document, saved through its link (below)
        SCOPED_TRACE(option.join(' ').toStdString());
        writeFile(file("target"), "the user's own file");
        ASSERT_TRUE(QFile::link(file("target"), file(name)));
        // Writing through the link would overwrite the target, so the program has to put a new
        // regular file in the place of the link itself.
        ASSERT_EQ(run(WorkedExample + option + QStringList{file(name)}).status, ExitCompleted);
        EXPECT_EQ(contentsOf(file("target")), "the user's own file");
        EXPECT_FALSE(QFileInfo(file(name)).isSymLink());
        EXPECT_FALSE(contentsOf(file(name)).isEmpty());
        QFile::remove(file(name));
    }
}

// As an editor saves: the file the link points at gets the new text and
// keeps its permissions; the link stays a link.
TEST_F(Export, ASavedDesignGoesWhereItsSymbolicLinkPoints)
{
    // The target lies in another folder than the link, so a file saved beside the link by mistake
    // can be told from one saved at the target.
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    writeFile(file("real/d.mirtal"), "old");
    // Mode 0640 differs from the 0644 that a new file gets under the common umask of 022, so a
    // file recreated without its old permissions would be noticed.
    ASSERT_TRUE(QFile::setPermissions(file("real/d.mirtal"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                  QFileDevice::ReadGroup));
    // A relative link is resolved from the folder that holds it, not from the working directory of
    // the test.
    ASSERT_TRUE(QFile::link("real/d.mirtal", file("d.mirtal")));
    ASSERT_EQ(run(WorkedExample + QStringList{"--save-design", file("d.mirtal")}).status, ExitCompleted);
    EXPECT_TRUE(QFileInfo(file("d.mirtal")).isSymLink());
    EXPECT_TRUE(contentsOf(file("real/d.mirtal")).contains("\"mirtal-design\""));
    // For a file owned by the current user Qt reports the owner's rights a second time as the User
    // flags, so both sets are expected although only the owner's were set.
    EXPECT_EQ(QFile::permissions(file("real/d.mirtal")),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                  QFileDevice::ReadGroup);
    // A temporary file left next to the target would appear in this listing.
    EXPECT_EQ(QDir(file("real")).entryList(QDir::Files), QStringList{"d.mirtal"});
}

TEST_F(Export, ReplacesAnOldFileWholeAndLeavesNothingElse)
{
    for (const auto& [option, name] : exports) {
        SCOPED_TRACE(option.join(' ').toStdString());
        writeFile(file(name), "old");
        ASSERT_EQ(run(WorkedExample + option + QStringList{file(name)}).status, ExitCompleted);
        // A missing file would also differ from "old"; the exact listing that follows proves the
        // new one exists and that no temporary file stays beside it.
        EXPECT_NE(contentsOf(file(name)), "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        // The next round expects its own file to be the only one in the folder, so this one has to
        // go.
        QFile::remove(file(name));
    }
}

TEST_F(Export, FailingInAReadOnlyFolderKeepsTheOldFile)
{
    // Permission bits do not stop root, so the failure this test needs would not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    for (const auto& [option, name] : exports) {
        SCOPED_TRACE(option.join(' ').toStdString());
        writeFile(file(name), "old");
        // Without the write bit no entry can be created, renamed or removed here, while the
        // execute bit still lets paths be looked up.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const Outcome outcome = run(WorkedExample + option + QStringList{file(name)});
        // The rights come back before any check, so that the removal below and the deletion of the
        // temporary folder can succeed.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(outcome.status, ExitUsage);
        EXPECT_NE(outcome.err.find(file(name).toStdString()), std::string::npos) << outcome.err;
        // The old file itself is still writable, so overwriting it in place would have worked even
        // in this folder. Finding it unchanged shows that the program does not fall back to that.
        EXPECT_EQ(contentsOf(file(name)), "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
        QFile::remove(file(name));
    }
}

TEST_F(Export, TheSynthesisDrawsItsChartSchemeAndReport)
{
    // A single --size governs both the chart and the scheme, while the report keeps its A4 page.
    const Outcome outcome =
        run(WorkedExample + QStringList{"--synthesize", "--chart", file("c.svg"), "--scheme", file("s.png"),
                                        "--synthesis-report", file("r.pdf"), "--size", "800x500"});
    ASSERT_EQ(outcome.status, ExitCompleted) << outcome.err;
    EXPECT_TRUE(outcome.err.empty()) << outcome.err;
    const QByteArray svg = contentsOf(file("c.svg"));
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 800 500\""));
    EXPECT_TRUE(svg.contains("54/53")) << "the constant pair's ray is labelled";
    const QImage scheme(file("s.png"));
    ASSERT_EQ(scheme.size(), QSize(800, 500));
    int black = 0;
    for (int y = 0; y < scheme.height(); ++y)
        for (int x = 0; x < scheme.width(); ++x)
            black += isBlack(scheme, x, y) ? 1 : 0;
    // The picture has 800 * 500 = 400 000 pixels; the low threshold tells a drawing from a blank
    // page without fixing its exact look.
    EXPECT_GT(black, 1000) << "gears and shafts drawn";
    const QString pdf = QString::fromLatin1(contentsOf(file("r.pdf")));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    static const QRegularExpression a4(R"(/MediaBox \[0 0 595(\.\d+)? 842(\.\d+)?\])");
    EXPECT_TRUE(a4.match(pdf).hasMatch());
}

TEST_F(Export, TheSynthesisIsDrawnWhereCalculateFailedButCalculatesDiagramsAreNot)
{
    QStringList fan = WorkedExample;
    fan[fan.indexOf("1-3-2")] = "1-2-3";
    // With only the synthesis chart asked for, the run counts as completed. Adding --diagrams
    // below turns the same inputs into a failure, yet the scheme is still written.
    EXPECT_EQ(run(fan + QStringList{"--synthesize", "--chart", file("c.png")}).status, ExitCompleted);
    EXPECT_TRUE(QFile::exists(file("c.png")));
    EXPECT_EQ(run(fan + QStringList{"--synthesize", "--scheme", file("s.png"), "--diagrams", file("d.png")}).status,
              ExitFailed);
    EXPECT_TRUE(QFile::exists(file("s.png")));
    EXPECT_FALSE(QFile::exists(file("d.png")));
}

TEST_F(Export, ASynthesisNotBuiltDrawsNothing)
{
    // The split is well formed but yields no synthesis, so the status is ExitFailed, not
    // ExitUsage.
    const Outcome outcome =
        run(WorkedExample + QStringList{"--synthesize", "--split", "1,2", "--chart", file("c.png")});
    EXPECT_EQ(outcome.status, ExitFailed);
    EXPECT_FALSE(QFile::exists(file("c.png")));
}

TEST_F(Export, ASynthesisDrawingWithoutRoomIsNamedAndTheFileWritten)
{
    // The second text of each pair is the phrase that the error message uses for the missing
    // drawing.
    for (const auto& [option, name] :
         {std::pair{"--chart", "графика частот вращения синтеза"}, std::pair{"--scheme", "кинематической схемы"}}) {
        SCOPED_TRACE(option);
        const QString svg = file("tiny.svg");
        const Outcome outcome = run(WorkedExample + QStringList{"--synthesize", option, svg, "--size", "20x20"});
        EXPECT_EQ(outcome.status, ExitFailed);
        // Passing both texts in one call fills the placeholders in a single pass, so a percent
        // sign in the path cannot be taken for %2.
        EXPECT_EQ(outcome.err, QString("mirtal-calc: в файле «%1» нет %2: размер 20x20 слишком мал\n")
                                   .arg(svg, QString(name))
                                   .toStdString());
        EXPECT_TRUE(contentsOf(svg).contains("<svg"));
    }
}

struct MissingDiagramRow {
    std::string name;
    QStringList arguments;
    std::string err;  // the whole of standard error; %1 is the file
};

void PrintTo(const MissingDiagramRow& row, std::ostream* os) { *os << row.name; }

// A width of 15 is the very limit the first message names. A width of 26250 is below 32767 and so
// passes as an option, but the drawing's own coordinates overflow. The last row needs a whole
// argument list of its own, since the example has twelve speeds.
const MissingDiagramRow missingDiagramRows[] = {
    {"ChartTooNarrow",
     WorkedExample + QStringList{"--size", "15x15"},
     "mirtal-calc: в файле «%1» нет графика частот вращения: рисунок не шире 15 единиц\n"},
    {"ChartBeyond16Bits",
     WorkedExample + QStringList{"--size", "26250x293"},
     "mirtal-calc: в файле «%1» нет графика частот вращения: при таком размере координаты рисунка выходят за "
     "пределы от -32768 до 32767\n"},
    {"GridOfOneSpeed",
     {"mirtal-calc", "--in", "1450", "--min", "1000", "--speeds", "1", "--ratio", "1,26", "--decomposition", "1",
      "--variant", "1"},
     "mirtal-calc: в файле «%1» нет структурной сетки: меньше двух скоростей\n"},
};

class MissingDiagram : public testing::TestWithParam<MissingDiagramRow> {};

TEST_P(MissingDiagram, IsNamedWithWhyAndTheFileIsWrittenWithStatus1)
{
    QTemporaryDir dir;
    const QString svg = dir.filePath("d.svg");
    const Outcome outcome = run(GetParam().arguments + QStringList{"--diagrams", svg});
    // Unlike the usage errors above, a diagram that cannot be drawn does not stop the export: the
    // file is written without it and the status tells the caller.
    EXPECT_EQ(outcome.status, ExitFailed);
    EXPECT_EQ(outcome.err, QString::fromStdString(GetParam().err).arg(svg).toStdString());
    EXPECT_TRUE(contentsOf(svg).contains("<svg"));
}

INSTANTIATE_TEST_SUITE_P(Export, MissingDiagram, testing::ValuesIn(missingDiagramRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mirtal::cli
