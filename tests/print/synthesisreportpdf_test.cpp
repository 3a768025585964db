// The synthesis report through Qt's PDF writer and printer: what pdftotext
// reads back is what the report writes.

#include "calc/synthesisproblem.h"
#include "calc/synthesistext.h"
#include "platform/qt/qttext.h"
#include "print/qt/printjob.h"
#include "print/synthesisreport.h"

#include <QFile>
#include <QProcess>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace mirtal {
namespace {

struct Synthesised {
    RunInputs inputs;
    SynthesisSettings settings;
    Synthesis synthesis;

    explicit Synthesised(const RunRequest& request)
    {
        const Design design = calculate(request);
        inputs = inputsShown(design, request);
        synthesis = synthesizeRun(design, settings);
    }
    SynthesisReport report() const { return {inputs, settings, synthesis}; }
};

const RunRequest WorkedExample{U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                               Text(U"1-3-2")};
// Twenty-four speeds: the speeds table alone fills most of a page. (Not
// 3x2x2x2 as 1-2-3-4: its triple block of pairs one step of 1,06 apart
// keeps no gap of 4 teeth within a sum of 120.)
const RunRequest TwentyFourSpeeds{U"1450", U"31,5", Text(U"24"), Text(U"1,06 - вспомогательное"), Text(U"4x3x2"),
                                  Text(U"1-2-3")};

// The text of a PDF as pdftotext reads it, its runs of white space made one
// space; empty when the tool is not installed.
QString pdfText(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

class SynthesisReportPdf : public ::testing::Test {
protected:
    QString write(const Synthesised& design, const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(writeSynthesisReportPdf(file, design.report()));
        file.close();
        return path;
    }

    // Every text of the report that is no drawing's: the title, the tables'
    // headers and cells, the findings.
    static void expectReportTexts(const QString& text, const Synthesis& s)
    {
        std::vector<Text> expected{SynthesisReportTitle, worstDeviationLine(s), verdictLine(s), splitLine(s)};
        for (const SynthesisRow& header : {synthesisToothColumns(), synthesisSpeedColumns(s.targetKind)})
            expected.insert(expected.end(), header.begin(), header.end());
        for (const std::vector<SynthesisRow>& rows : {synthesisToothRows(s), synthesisSpeedRows(s)})
            for (const SynthesisRow& row : rows)
                expected.insert(expected.end(), row.begin(), row.end());
        for (const Text& t : expected)
            EXPECT_TRUE(text.contains(toQString(t))) << toUtf8(t);
    }

    QTemporaryDir dir;
};

TEST_F(SynthesisReportPdf, WritesTheTitleAndTheTablesAsText)
{
    const Synthesised design(WorkedExample);
    ASSERT_TRUE(design.synthesis.built());
    const QString path = write(design, "synthesis.pdf");
    const QString text = pdfText(path);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(pdfPages(path), 1);
    EXPECT_TRUE(text.startsWith(toQString(SynthesisReportTitle))) << text.left(80).toStdString();
    expectReportTexts(text, design.synthesis);
    // The labels of the chart come out too.
    for (const Text label : {U"54/53", U"36/35", U"1250", U"об/мин"})
        EXPECT_TRUE(text.contains(toQString(label))) << toUtf8(label);
}

// As many pages as the sheet numbers say, each numbered.
TEST_F(SynthesisReportPdf, NumbersTheSheetsOfALongerReport)
{
    const Synthesised design(TwentyFourSpeeds);
    ASSERT_TRUE(design.synthesis.built());
    const QString path = write(design, "long.pdf");
    const QString text = pdfText(path);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const int pages = pdfPages(path);
    ASSERT_GE(pages, 2);
    for (int k = 1; k <= pages; ++k)
        EXPECT_TRUE(text.contains(QString("Лист %1 из %2").arg(k).arg(pages))) << k;
    expectReportTexts(text, design.synthesis);
}

TEST_F(SynthesisReportPdf, PrintsTheSameOnAPrinter)
{
    const Synthesised design(WorkedExample);
    const QString path = dir.filePath("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(printSynthesisReport(printer, design.report()));
    EXPECT_EQ(printer.resolution(), ReportUnitsPerInch);
    const QString text = pdfText(path);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    expectReportTexts(text, design.synthesis);
}

}  // namespace
}  // namespace mirtal
