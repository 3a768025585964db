// Every phrase of the sources has its finished English translation, and every
// translation keeps the arguments of its template: the sources are read
// afresh by the translation tools into a copy of the translation file, so a
// phrase added or changed since the file was last brought up to date fails
// here, naming it.

#include "calc/calculation.h"
#include "calc/designchecktext.h"
#include "calc/synthesistext.h"
#include "catalogue/catalogue.h"
#include "platform/format.h"
#include "platform/qt/translation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Message {
    QString context, source, translation, type;
};

// An element's text, where the translation tools write a carriage return as
// an element of its own, <byte value="xd"/>.
QString textOf(QXmlStreamReader& xml)
{
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte") {
            text += QChar(xml.attributes().value("value").mid(1).toUShort(nullptr, 16));
            xml.skipCurrentElement();
        }
    }
    return text;
}

std::vector<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.push_back({context, {}, {}, {}});
        else if (xml.name() == u"source" && !messages.empty())
            messages.back().source = textOf(xml);
        else if (xml.name() == u"translation" && !messages.empty()) {
            messages.back().type = xml.attributes().value("type").toString();
            messages.back().translation = textOf(xml);
        }
    }
    return messages;
}

QSet<QString> argumentsOf(const QString& text)
{
    QSet<QString> arguments;
    static const QRegularExpression argument("%[1-9]");
    for (const QRegularExpressionMatch& match : argument.globalMatch(text))
        arguments.insert(match.captured());
    return arguments;
}

std::string where(const Message& m) { return (m.context + ": " + m.source).toStdString(); }

TEST(Translations, EveryPhraseOfTheSourcesHasItsFinishedEnglishWithItsArguments)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath("mirtal_en.ts");
    ASSERT_TRUE(QFile::copy(MIRTAL_TRANSLATION, copy));
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess lupdate;
    lupdate.start(MIRTAL_LUPDATE, QStringList{MIRTAL_LUPDATE_ARGUMENTS} + QStringList{MIRTAL_SOURCES, "-ts", copy});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<Message> messages = messagesOf(copy);
    for (const Message& m : messages) {
        EXPECT_TRUE(m.type.isEmpty()) << "not finished: " << where(m);
        EXPECT_FALSE(m.translation.isEmpty()) << "no English: " << where(m);
        EXPECT_EQ(argumentsOf(m.translation), argumentsOf(m.source)) << "arguments changed: " << where(m);
    }
    // The file in the sources is the one the build translates with.
    EXPECT_EQ(messagesOf(MIRTAL_TRANSLATION).size(), messages.size())
        << "translations/mirtal_en.ts is not up to date: cmake --build build --target update_translations";
}

}  // namespace

namespace {

using namespace mirtal;

// The core's texts once English is chosen: the template translated, the
// arguments in their places, numbers with the decimal point, quotes English.
class English : public ::testing::Test {
protected:
    void SetUp() override { useLanguage(Language::English); }
    void TearDown() override { useLanguage(Language::Russian); }
};

TEST_F(English, TheCoresTextsAreEnglishWithTheirArgumentsAndNumbersWithAPoint)
{
    const RunRequest request{U"1450", U"100", Text(U"12"), Text(U"1,26"), Text(U"3x2x2x2"), Text(U"1-2-3-4")};
    const struct {
        Text made, expected;
    } rows[] = {
        {*requestProblem(request), U"Error! The decomposition “3x2x2x2” gives 24 speeds, not 12!"},
        {formatFixed(90.5625L, 18, 2), U"90.56"},
        {CheckColumns[4], U"Deviation, %"},
        {toothTableHeader()[2], U"Power of fi"},
        {synthesisGroupName(2), U"Group 2 (shafts 2-3)"},
        {boxLimitsText(GearboxKind::Feed), U"1/5…2.8"},
        {loadFailureMessage("mirtal.sk", LoadFailure::NotAFile),
         U"The file “mirtal.sk” is not a regular file!\rContact the developer!"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(toUtf8(row.made), toUtf8(row.expected));
}

TEST_F(English, BackInRussianEveryTextIsItsTemplateAgain)
{
    useLanguage(Language::Russian);
    EXPECT_EQ(toUtf8(synthesisGroupName(2)), "Группа 2 (валы 2-3)");
    EXPECT_EQ(toUtf8(formatFixed(90.5625L, 18, 2)), "90,56");
}

}  // namespace
