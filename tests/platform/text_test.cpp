/*
 * Checks the conversions between UTF-8 bytes and Text, the writing of whole numbers, and the short
 * quotation made of a longer text. Text holds one element per code point, so sizes and limits here
 * count characters and not bytes.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace mirtal {
namespace {

TEST(Utf8, RoundTripsCyrillicOneCharacterPerCodePoint)
{
    const std::string bytes = "Мирталь 3×2";
    const Text text = fromUtf8(bytes);
    // Seven letters, a space and "3×2" make 11 characters, though they take 19 bytes.
    EXPECT_EQ(text.size(), 11u);
    EXPECT_EQ(text[0], U'М');
    EXPECT_EQ(toUtf8(text), bytes);
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters)
{
    // The literal is split because the hex escape would otherwise take in the "b".
    EXPECT_EQ(fromUtf8("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(fromUtf8("\xC3"), U"\uFFFD");                // truncated sequence
    EXPECT_EQ(fromUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");      // overlong
    EXPECT_EQ(fromUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
    // A cut sequence gives one replacement for each of its bytes, not one for the whole.
    EXPECT_EQ(fromUtf8("\xE2\x82"), U"\uFFFD\uFFFD");
}

TEST(IntToText, WritesPlainDecimal)
{
    EXPECT_EQ(intToText(0), U"0");
    EXPECT_EQ(intToText(-23), U"-23");
    EXPECT_EQ(intToText(32767), U"32767");
}

}  // namespace
}  // namespace mirtal

namespace mirtal {
namespace {

struct QuoteRow {
    const char* name;
    Text text, expected;
};

void PrintTo(const QuoteRow& row, std::ostream* os) { *os << row.name; }

Text repeated(char32_t c, std::size_t count) { return Text(count, c); }

// The numbers 39 and 38 hold for a limit of 80: 40 characters in front, the ellipsis and 39
// behind. Changing MaxQuotedLength means changing them. A single long line loses its middle,
// whereas a text with further lines loses its end.
const QuoteRow quoteRows[] = {
    {"Empty", U"", U"«»"},
    {"Short", U"3x2x2", U"«3x2x2»"},
    {"AtTheLimit", repeated(U'a', MaxQuotedLength), U"«" + repeated(U'a', MaxQuotedLength) + U"»"},
    {"OneBeyondKeepsBothEnds", U"<" + repeated(U'a', MaxQuotedLength - 1) + U">",
     U"«<" + repeated(U'a', 39) + U"…" + repeated(U'a', 38) + U">»"},
    {"CyrillicCountsCharacters", repeated(U'ж', MaxQuotedLength), U"«" + repeated(U'ж', MaxQuotedLength) + U"»"},
    {"SecondLineLeftOut", U"первая\nвторая", U"«первая…»"},
    {"CarriageReturnEndsTheLine", U"1,26\r- универсальные", U"«1,26…»"},
    {"LongFirstLineCut", repeated(U'b', 100) + U"\nc", U"«" + repeated(U'b', MaxQuotedLength - 1) + U"…»"},
};

class Quoted : public testing::TestWithParam<QuoteRow> {};

TEST_P(Quoted, IsAtMostALineOfTheText)
{
    const Text quote = quoted(GetParam().text);
    EXPECT_EQ(quote, GetParam().expected);
    // The two extra characters are the quotation marks, which the limit leaves out.
    EXPECT_LE(quote.size(), MaxQuotedLength + 2);
}

INSTANTIATE_TEST_SUITE_P(Text, Quoted, testing::ValuesIn(quoteRows), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mirtal
