// The design report as files: the PDF's text as pdftotext reads it back, the
// OpenDocument text's content.xml as unzip gives it, each written whole or
// not at all.

#include "calc/balance.h"
#include "calc/sizingtext.h"
#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "platform/qt/qttext.h"
#include "print/qt/designreportfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace mirtal {
namespace {

// Runs the calculation and the synthesis once, in the constructor, and keeps the four parts a
// report is made from, so that a test can compare the written file with the very data behind it.
struct Designed {
    RunInputs inputs;
    SynthesisSettings settings;
    Synthesis synthesis;
    std::vector<GroupShape> structure;

    explicit Designed(const RunRequest& request, const DriveSettings& drive = {})
    {
        // Has to come before synthesizeRun, which reads the settings; set later, the belt would be
        // missing from the synthesis.
        settings.drive = drive;
        const Design design = calculate(request);
        inputs = inputsShown(design, request);
        synthesis = synthesizeRun(design, settings);
        // Dereferenced without a check, so the request must be one that gives a synthesis problem.
        structure = synthesisProblem(design)->groups;
    }
    DesignReport report() const { return designReport(inputs, settings, synthesis, structure); }
};

const RunRequest WorkedExample{U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                               Text(U"1-3-2")};
const RunRequest EighteenSpeeds{U"1000", U"40", Text(U"18"), Text(U"1,26 - универсальные"), Text(U"3x3x2"),
                                Text(U"1-2-3")};

// A tool's standard output, or nothing when it is not installed.
std::optional<QByteArray> toolOutput(const QString& name, const QStringList& arguments)
{
    // Empty when the tool is not on the search path. That alone gives nullopt, on which the tests
    // skip; a tool that runs and fails gives empty or partial output, and the test fails.
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished();
    return process.readAllStandardOutput();
}

// Counts the page objects in the raw bytes; 0 when the file cannot be opened. Latin-1 turns each
// byte into one character, so binary streams do no harm to the search.
int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The last class keeps out the page tree: "/Type /Page" before a line end counts, "/Type
    // /Pages" does not.
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

class DesignReportFile : public ::testing::Test {
protected:
    // Writes the design's report into the test's own directory and gives back the path. The name
    // must end in a known extension, since the format is dereferenced even after the expectation
    // on it has failed.
    QString write(const Designed& design, const QString& name)
    {
        const QString path = dir.filePath(name);
        const std::optional<DesignReportFormat> format = designReportFormatOf(path);
        EXPECT_TRUE(format);
        EXPECT_TRUE(writeDesignReportFile(path, *format, design.report()).written);
        return path;
    }

    // Made anew for each test and removed with its files when the test ends.
    QTemporaryDir dir;
};

// Every speed's equation as one line of the PDF's text, whose numbers give
// the speed of the speeds table; the sheets as many as they say.
TEST_F(DesignReportFile, ThePdfHoldsAnEquationForEverySpeed)
{
    DriveSettings belt;
    belt.belt = true;
    // Two designs driven without a belt and one with it. Each run writes report.pdf again over the
    // one before.
    for (const auto& [request, drive] : {std::pair{WorkedExample, DriveSettings{}}, std::pair{EighteenSpeeds, DriveSettings{}},
                                         std::pair{WorkedExample, belt}}) {
        const Designed design(request, drive);
        ASSERT_TRUE(design.synthesis.built());
        // The synthesis has a belt exactly when one was asked for; otherwise the third run would
        // only repeat the first.
        ASSERT_EQ(design.synthesis.belt.has_value(), drive.belt);
        const QString path = write(design, "report.pdf");
        // The dash sends the text to standard output, and -layout keeps what stands on one printed
        // line on one line of text, which the search for whole equations needs.
        const std::optional<QByteArray> text = toolOutput("pdftotext", {"-layout", path, "-"});
        if (!text)
            GTEST_SKIP() << "pdftotext is not installed";
        const QString lines = QString::fromUtf8(*text);
        const std::vector<BalanceChain> chains = balanceChains(design.synthesis, design.structure);
        ASSERT_EQ(chains.size(), design.synthesis.speeds.size());
        for (const BalanceChain& chain : chains) {
            const Text equation = balanceEquationText(chain, design.synthesis.inputSpeed);
            EXPECT_TRUE(lines.contains(toQString(equation))) << toUtf8(equation);
            const Text actual = synthesisSpeedRows(design.synthesis)[static_cast<std::size_t>(chain.number - 1)][2];
            // The unit right after the number makes sure that the whole number matches and not
            // just its first digits.
            EXPECT_TRUE(equation.find(U"= " + actual + U" об/мин") != Text::npos) << toUtf8(equation);
        }
        const int pages = pdfPages(path);
        ASSERT_GE(pages, 2);
        for (int k = 1; k <= pages; ++k)
            EXPECT_TRUE(lines.contains(QString("Лист %1 из %2").arg(k).arg(pages))) << k;
    }
}

// content.xml holds the tables as tables, every cell of them, the
// equations as paragraphs; the three diagrams are pictures in the zip.
TEST_F(DesignReportFile, TheOdtUnzipsToTablesEquationsAndPictures)
{
    const Designed design(WorkedExample);
    const QString path = write(design, "chapter.odt");
    // With -p unzip writes only the entry's bytes to standard output; with -l it lists the names
    // of the entries.
    const std::optional<QByteArray> content = toolOutput("unzip", {"-p", path, "content.xml"});
    const std::optional<QByteArray> listing = toolOutput("unzip", {"-l", path});
    if (!content || !listing)
        GTEST_SKIP() << "unzip is not installed";
    const QString xml = QString::fromUtf8(*content);
    // Teeth, speeds, shafts, group geometry, pair loads.
    EXPECT_EQ(xml.count("<table:table "), 5);
    const DesignReport report = design.report();
    // The angle brackets on both sides make the cell the whole content of an element: ">3<" is not
    // found in ">36<".
    for (const auto& grid : {shaftGrid(report.sizing), groupGrid(report.sizing)})
        for (const auto& row : grid)
            for (const Text& cell : row)
                if (!cell.empty())
                    EXPECT_TRUE(xml.contains(">" + toQString(cell) + "<")) << toUtf8(cell);
    for (const auto& row : synthesisToothRows(design.synthesis))
        for (const Text& cell : row)
            EXPECT_TRUE(xml.contains(">" + toQString(cell) + "<")) << toUtf8(cell);
    for (const BalanceChain& chain : balanceChains(design.synthesis, design.structure))
        EXPECT_TRUE(xml.contains(">" + toQString(balanceEquationText(chain, design.synthesis.inputSpeed)) + "<"));
    EXPECT_EQ(xml.count("<draw:image "), 3);
    const QString files = QString::fromUtf8(*listing);
    for (const char* entry : {"mimetype", "META-INF/manifest.xml", "Pictures/Picture1", "Pictures/Picture3"})
        EXPECT_TRUE(files.contains(entry)) << entry;
    // The entry was asked for after unzip had already answered twice, so the result is
    // dereferenced directly. Only the start is compared, which lets a line end follow.
    EXPECT_TRUE(QString::fromUtf8(*toolOutput("unzip", {"-p", path, "mimetype"}))
                    .startsWith("application/vnd.oasis.opendocument.text"));
}

// Nothing is written where the file cannot be, and the reason is given; an
// old file is replaced whole.
TEST_F(DesignReportFile, AFailedWriteLeavesNothingAndSaysWhy)
{
    const Designed design(WorkedExample);
    // The directory "none" is never made, so neither format can open its file. The function is
    // called directly, as write() expects success.
    for (const char* name : {"none/r.pdf", "none/r.odt"}) {
        const QString path = dir.filePath(name);
        const WriteOutcome outcome = writeDesignReportFile(path, *designReportFormatOf(path), design.report());
        EXPECT_FALSE(outcome.written) << name;
        EXPECT_FALSE(outcome.why.isEmpty()) << name;
        EXPECT_FALSE(QFile::exists(path));
    }
    for (const char* name : {"old.pdf", "old.odt"}) {
        // Closed before the report is written and opened again by name afterwards, so the second
        // opening reads the new file. A PDF begins with "%PDF", and a zip archive, which an ODT
        // is, with "PK".
        QFile old(dir.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        write(design, name);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        const QByteArray bytes = old.readAll();
        EXPECT_TRUE(bytes.startsWith(QByteArray(name).endsWith("pdf") ? "%PDF" : "PK")) << name;
    }
    // The list is sorted by name, hence odt before pdf. It would also show a partial file left
    // beside the two by any of the writes above.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"old.odt", "old.pdf"}));
}

struct FormatCase {
    const char* fileName;
    std::optional<DesignReportFormat> format;
};

class DesignReportFormatOf : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DesignReportFormatOf, GoesByTheExtension)
{
    EXPECT_EQ(designReportFormatOf(GetParam().fileName), GetParam().format);
}

// Only the last extension counts, in either case: "dir.pdf/r.Odt" is ODT despite its directory,
// "r.odt.txt" is neither, and a bare "odt" has no extension at all.
INSTANTIATE_TEST_SUITE_P(
    Extensions, DesignReportFormatOf,
    ::testing::Values(FormatCase{"r.pdf", DesignReportFormat::Pdf}, FormatCase{"R.PDF", DesignReportFormat::Pdf},
                      FormatCase{"r.odt", DesignReportFormat::Odt}, FormatCase{"dir.pdf/r.Odt", DesignReportFormat::Odt},
                      FormatCase{"r.odt.txt", std::nullopt}, FormatCase{"r.docx", std::nullopt},
                      FormatCase{"odt", std::nullopt}, FormatCase{"", std::nullopt}));

}  // namespace
}  // namespace mirtal
