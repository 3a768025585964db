// mirtal-calc(1) keeps up with the program: an option added to --help without
// an entry in the manual page, or an entry left for an option that is gone,
// fails here.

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
QSet<QString> manualEntries()
{
    QFile page(MIRTAL_MANUAL_DIR "/mirtal-calc.1.in");
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    const QStringList lines = QString::fromUtf8(page.readAll()).split('\n');
    QSet<QString> names;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == ".TP" && lines[i + 1].startsWith(".B"))
            names += optionNames(QString(lines[i + 1]).replace("\\-", "-"));
    return names;
}

TEST(ManualPage, HasAnEntryForEveryOptionOfTheHelpAndNoOther)
{
    const QSet<QString> help = helpOptions();
    const QSet<QString> manual = manualEntries();
    ASSERT_GT(help.size(), 10);
    for (const QString& option : help)
        EXPECT_TRUE(manual.contains(option)) << "mirtal-calc(1) has no entry for " << option.toStdString();
    for (const QString& option : manual)
        EXPECT_TRUE(help.contains(option)) << "mirtal-calc --help does not list " << option.toStdString();
}

}  // namespace
