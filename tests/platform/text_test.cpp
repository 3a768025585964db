#include "platform/text.h"

#include <gtest/gtest.h>

namespace mirtal {
namespace {

TEST(Utf8, RoundTripsCyrillicOneCharacterPerCodePoint)
{
    const std::string bytes = "Мирталь 3×2";
    const Text text = fromUtf8(bytes);
    EXPECT_EQ(text.size(), 11u);
    EXPECT_EQ(text[0], U'М');
    EXPECT_EQ(toUtf8(text), bytes);
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters)
{
    EXPECT_EQ(fromUtf8("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(fromUtf8("\xC3"), U"\uFFFD");                // truncated sequence
    EXPECT_EQ(fromUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");      // overlong
    EXPECT_EQ(fromUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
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
