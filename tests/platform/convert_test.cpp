/*
 * Checks the conversions from text to long double and to 32-bit integer. Each table row goes first
 * to the function that reports failure by its result; a row marked as refused then goes to the
 * throwing twin, which must raise EConvertError. Real results are compared for exact equality, so
 * the reading must round just as the compiler rounds the literal beside it.
 */
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>

namespace mirtal {
namespace {

// When ok is false, value is not looked at and stands as 0. PrintTo makes a failure show the row's
// name in place of the struct's bytes.
struct RealCase {
    const char* name;
    Text text;
    bool ok;
    long double value;
    friend void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name; }
};

class StrToFloatTest : public ::testing::TestWithParam<RealCase> {};

// LDBL_MIN / 4 written out to its last digit: a subnormal value, exactly.
const Text ExactSubnormal = [] {
    // Dividing by a power of two loses no bits here, so a refusal cannot be put down to rounding.
    const long double value = LDBL_MIN / 4;
    // The first snprintf only measures; the extra character is room for the terminating null. With
    // the x87 format the value is 2^-16384, which ends after 16384 decimals, so 16500 hold it
    // whole.
    std::string digits(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.16500Lf", value)) + 1, '\0');
    std::snprintf(digits.data(), digits.size(), "%.16500Lf", value);
    // size() - 2 is the last digit before the null, so this cuts the padding zeros and the null
    // together.
    digits.erase(digits.find_last_not_of("0", digits.size() - 2) + 1);
    // The value is below 1, so the text starts "0." and the point is at index 1.
    digits[1] = ',';
    return Text(digits.begin(), digits.end());
}();

TEST_P(StrToFloatTest, AcceptsExactlyTheDecimalCommaSyntax)
{
    const RealCase& c = GetParam();
    // No row expects -12345, so a success that never wrote its result would show.
    long double value = -12345;
    EXPECT_EQ(tryStrToFloat(c.text, value), c.ok);
    if (c.ok)
        EXPECT_EQ(value, c.value);
    else
        EXPECT_THROW(strToFloat(c.text), EConvertError);
}

// Blanks are accepted around the number but not within it, and a tab is not a blank. 1e-900 lies
// far below the range of double yet is a normal extended value; 1e-5000 is too small even for
// that.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToFloatTest,
    ::testing::Values(RealCase{"Integer", U"1450", true, 1450.0L},
                      RealCase{"Comma", U"31,5", true, 31.5L},
                      RealCase{"ProgressionRatio", U"1,26", true, 1.26L},
                      RealCase{"Blanks", U"  100  ", true, 100.0L},
                      RealCase{"Signs", U"-2,5", true, -2.5L},
                      RealCase{"PlusSign", U"+7", true, 7.0L},
                      RealCase{"Exponent", U"1e3", true, 1000.0L},
                      RealCase{"ExponentUpperSigned", U"2,5E-2", true, 0.025L},
                      RealCase{"CommaFirst", U",5", true, 0.5L},
                      RealCase{"CommaLast", U"5,", true, 5.0L},
                      RealCase{"Zero", U"0", true, 0.0L},
                      RealCase{"SmallButNormal", U"1e-900", true, 1e-900L},
                      RealCase{"Empty", U"", false, 0},
                      RealCase{"OnlyBlanks", U"   ", false, 0},
                      RealCase{"Point", U"31.5", false, 0},
                      RealCase{"TwoCommas", U"1,2,3", false, 0},
                      RealCase{"CommaAlone", U",", false, 0},
                      RealCase{"SignAlone", U"-", false, 0},
                      RealCase{"ExponentWithoutDigits", U"1e", false, 0},
                      RealCase{"ExponentAlone", U"e5", false, 0},
                      RealCase{"BlankInside", U"1 000", false, 0},
                      RealCase{"BlankAfterSign", U"- 5", false, 0},
                      RealCase{"Letters", U"abc", false, 0},
                      RealCase{"TrailingLetter", U"12a", false, 0},
                      RealCase{"Tab", U"\t12", false, 0},
                      RealCase{"CyrillicDigitLookalike", U"1З", false, 0},
                      RealCase{"Infinity", U"inf", false, 0},
                      RealCase{"Overflow", U"1e5000", false, 0},
                      RealCase{"Underflow", U"1e-5000", false, 0},
                      RealCase{"ExactSubnormal", ExactSubnormal, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrToFloat, RoundsToTheNearestExtendedValue)
{
    long double value = 0;
    ASSERT_TRUE(tryStrToFloat(U"1,06", value));
    EXPECT_EQ(value, 1.06L);
    // The largest extended value cut to 21 digits: the text lies slightly below it, and only
    // rounding to nearest gives LDBL_MAX back without overflow.
    ASSERT_TRUE(tryStrToFloat(U"1,18973149535723176502e+4932", value));
    EXPECT_EQ(value, LDBL_MAX);
}

struct IntCase {
    const char* name;
    Text text;
    bool ok;
    std::int32_t value;
    friend void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }
};

class StrToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(StrToIntTest, AcceptsDecimalIntegers)
{
    const IntCase& c = GetParam();
    std::int32_t value = -1;
    EXPECT_EQ(tryStrToInt(c.text, value), c.ok);
    if (c.ok)
        EXPECT_EQ(value, c.value);
    else
        EXPECT_THROW(strToInt(c.text), EConvertError);
}

// Unlike the real conversion, blanks are accepted only in front: "12 " is refused. The smallest
// value is written as a subtraction because 2147483648 by itself does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTest,
                         ::testing::Values(IntCase{"Digit", U"7", true, 7},
                                           IntCase{"TwoDigits", U"12", true, 12},
                                           IntCase{"LeadingBlanks", U"  12", true, 12},
                                           IntCase{"Negative", U"-3", true, -3},
                                           IntCase{"Largest", U"2147483647", true, 2147483647},
                                           IntCase{"Smallest", U"-2147483648", true, -2147483647 - 1},
                                           IntCase{"TooLarge", U"2147483648", false, 0},
                                           IntCase{"Empty", U"", false, 0},
                                           IntCase{"Blank", U" ", false, 0},
                                           IntCase{"TrailingBlank", U"12 ", false, 0},
                                           IntCase{"Letter", U"x", false, 0},
                                           IntCase{"Sign", U"+", false, 0},
                                           IntCase{"Fraction", U"1,5", false, 0},
                                           IntCase{"Hex", U"$10", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EConvertError, NamesTheOffendingText)
{
    try {
        strToInt(U"x");
        // Reached only if nothing was thrown.
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_NE(e.message().find(U"«x»"), Text::npos);
        // what() is narrow, so the quoted text is matched there as the bytes of this source's
        // literal.
        EXPECT_NE(std::string(e.what()).find("«x»"), std::string::npos);
    }
}

}  // namespace
}  // namespace mirtal
