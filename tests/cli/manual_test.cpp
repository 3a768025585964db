// mirtal-calc(1), the English page and the Russian one, keeps up with the
// program: an option added to --help without an entry in a manual page, or an
// entry left for an option that is gone, fails here.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QSet<QString> optionNames(const QString& text)
{
    QSet<QString> names;
    static const QRegularExpression name(R"((?<![\w-])(--?[a-z][a-z-]*))");
    for (auto match = name.globalMatch(text); match.hasNext();)
        names.insert(match.next().captured(1));
    return names;
}

// The options at the start of each line of the help's option list.
QSet<QString> helpOptions()
{
    QProcess calc;
    calc.start(MIRTAL_CALC, {"--help"});
    EXPECT_TRUE(calc.waitForFinished(30000));
    EXPECT_EQ(calc.exitCode(), 0);
    QSet<QString> names;
    for (const QString& line : QString::fromUtf8(calc.readAllStandardOutput()).split('\n'))
        if (line.startsWith("  -"))
            names += optionNames(line.mid(2).section("  ", 0, 0));
    return names;
}

// The options named in the tag line of each entry (".TP" and the next line).
QSet<QString> manualEntries(const QString& path)
{
    QFile page(path);
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QStringList lines = QString::fromUtf8(page.readAll()).split('\n');
    QSet<QString> names;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == ".TP" && lines[i + 1].startsWith(".B"))
            names += optionNames(QString(lines[i + 1]).replace("\\-", "-"));
    return names;
}

class ManualPage : public testing::TestWithParam<const char*> {};

TEST_P(ManualPage, HasAnEntryForEveryOptionOfTheHelpAndNoOther)
{
    const QSet<QString> help = helpOptions();
    const QSet<QString> manual = manualEntries(GetParam());
    ASSERT_GT(help.size(), 10);
    for (const QString& option : help)
        EXPECT_TRUE(manual.contains(option)) << GetParam() << " has no entry for " << option.toStdString();
    for (const QString& option : manual)
        EXPECT_TRUE(help.contains(option)) << "mirtal-calc --help does not list " << option.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Manual, ManualPage,
                         testing::Values(MIRTAL_MANUAL_DIR "/mirtal-calc.1.in", MIRTAL_MANUAL_DIR "/ru/mirtal-calc.1.in"),
                         [](const auto& info) { return info.index == 0 ? "English" : "Russian"; });

}  // namespace
