/*
 * Checks how long double values are written with a decimal comma: the short forms for speeds and
 * ratios by table, then the general formatFixed, whose arguments are the significant digits and
 * the decimals. The value is rounded to both limits, padded with zeros to the decimals, and given
 * an exponent when its whole part has more digits than allowed. The append functions must give the
 * same text after what is already there.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mirtal {
namespace {

struct FormatCase {
    long double value;
    Text text;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << static_cast<double>(c.value); }
};

// A gtest parameter name takes only letters, digits and underscores: 90.5569 becomes 90_556900.
// Values equal to six decimals would get the same name, which gtest refuses.
std::string caseName(long double value)
{
    std::string name = std::to_string(static_cast<double>(value));
    for (char& c : name)
        if (c == '.' || c == '-')
            c = '_';
    return name;
}

class FormatSpeedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatSpeedTest, WritesTheSpeedsTableText)
{
    EXPECT_EQ(formatSpeed(GetParam().value), GetParam().text);
}

// Three significant digits and one decimal: 114.1017 keeps 114 and is padded to 114,0. The form is
// chosen after rounding, so 999.96 becomes 1000, four whole digits, and is written 1E3. The
// exponent form drops trailing zeros, as in 1,4E3.
INSTANTIATE_TEST_SUITE_P(Speeds, FormatSpeedTest,
                         ::testing::Values(FormatCase{90.5569L, U"90,6"}, FormatCase{8.9125L, U"8,9"},
                                           FormatCase{0.5L, U"0,5"}, FormatCase{57.0401L, U"57,0"},
                                           FormatCase{114.1017L, U"114,0"}, FormatCase{362.3637L, U"362,0"},
                                           FormatCase{1150.7937L, U"1,15E3"}, FormatCase{1400.0L, U"1,4E3"},
                                           FormatCase{1827.0L, U"1,83E3"}, FormatCase{999.96L, U"1E3"},
                                           FormatCase{99.96L, U"100,0"}, FormatCase{9.96L, U"10,0"},
                                           FormatCase{0.0L, U"0,0"}, FormatCase{0.04L, U"0,0"},
                                           FormatCase{0.05L, U"0,1"}, FormatCase{12345.0L, U"1,23E4"},
                                           FormatCase{1000.0L, U"1E3"}, FormatCase{1005.0L, U"1,01E3"}),
                         [](const auto& info) { return caseName(info.param.value); });

class FormatRatioTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatRatioTest, WritesTheToothTableText)
{
    EXPECT_EQ(formatRatio(GetParam().value), GetParam().text);
}

// Two significant digits padded to four decimals: 0.629882 gives 0,63 and then 0,6300.
INSTANTIATE_TEST_SUITE_P(Ratios, FormatRatioTest,
                         ::testing::Values(FormatCase{0.499906L, U"0,5000"}, FormatCase{0.629882L, U"0,6300"},
                                           FormatCase{0.793651L, U"0,7900"}, FormatCase{1.0L, U"1,0000"},
                                           FormatCase{1.5876L, U"1,6000"}, FormatCase{1.9881L, U"2,0000"},
                                           FormatCase{0.25L, U"0,2500"}, FormatCase{0.314882L, U"0,3100"}),
                         [](const auto& info) { return caseName(info.param.value); });

TEST(FormatFixed, RoundsHalfUpOnTheExactDecimalExpansion)
{
    // 0,125 and 2,5 are exact binary values: a half rounds up, never to even.
    EXPECT_EQ(formatFixed(0.125L, 2, 4), U"0,1300");
    EXPECT_EQ(formatFixed(2.5L, 18, 0), U"3");
    EXPECT_EQ(formatFixed(0.25L, 1, 4), U"0,3000");
    // 1,15 is stored a little below 1,15: its expansion decides, not binary rounding.
    EXPECT_EQ(formatFixed(1.15L, 2, 4), U"1,1000");
    // Rounding to 18 digits first would give 1,15 and then 1,2; the result 1,1 needs a single
    // rounding of the full expansion.
    EXPECT_EQ(formatFixed(1.15L, 18, 1), U"1,1");
}

TEST(FormatFixed, WritesSignsAndSpecialValues)
{
    EXPECT_EQ(formatFixed(-1.5L, 3, 1), U"-1,5");
    // A negative value that rounds to zero loses its minus.
    EXPECT_EQ(formatFixed(-0.01L, 3, 1), U"0,0");
    EXPECT_EQ(formatFixed(0.006138L, 18, 6), U"0,006138");
    // The product exceeds the largest extended value, about 1,19E4932, and becomes infinity.
    EXPECT_EQ(formatFixed(1e300L * 1e300L * 1e300L * 1e300L * 1e300L * 1e300L * 1e300L * 1e300L * 1e300L *
                              1e300L * 1e300L * 1e300L * 1e300L * 1e300L * 1e300L * 1e300L * 1e300L,
                          3, 1),
              U"INF");
}

TEST(FormatFixed, ReadsEveryBinaryDigitBelowAndAbove2To64)
{
    // Just below 0,05 the expansion runs 0,04999…: rounding must not see a 5.
    EXPECT_EQ(formatSpeed(std::nextafter(0.05L, 0.0L)), U"0,0");
    EXPECT_EQ(formatSpeed(std::nextafter(0.05L, 1.0L)), U"0,1");
    EXPECT_EQ(formatFixed(std::nextafter(0.95L, 0.0L), 1, 17), U"0,90000000000000000");
    // 2^64 - 1 fills the 64-bit significand exactly; its 20 digits fit within the 25 allowed.
    EXPECT_EQ(formatFixed(std::nextafter(0x1p64L, 0.0L), 25, 1), U"18446744073709551615,0");
    EXPECT_EQ(formatFixed(0x1p64L, 25, 1), U"18446744073709551616,0");
    // Twenty whole digits exceed the 18 allowed, so the same number now takes an exponent.
    EXPECT_EQ(formatFixed(0x1p64L, 18, 0), U"1,84467440737095516E19");
    // Below half a unit of the 18th decimal, so only padding is left.
    EXPECT_EQ(formatFixed(1e-19L, 18, 18), U"0,000000000000000000");
}

TEST(FormatFixed, AppendsAfterWhatTheTextHolds)
{
    Text cell = U"n12=";
    appendSpeed(cell, 1150.7937L);
    EXPECT_EQ(cell, U"n12=1,15E3");
    cell = U"n1=";
    appendSpeed(cell, 90.5569L);
    EXPECT_EQ(cell, U"n1=90,6");
    cell = U"x";
    appendFixed(cell, -1.5L, 3, 1);
    EXPECT_EQ(cell, U"x-1,5");
    cell = U"x";
    appendFixed(cell, 1e4000L * 1e4000L, 3, 1);
    EXPECT_EQ(cell, U"xINF");
}

TEST(FormatFixed, HandlesTheExtremesOfTheExtendedRange)
{
    EXPECT_EQ(formatSpeed(1e-4000L), U"0,0");
    EXPECT_EQ(formatSpeed(1e4000L), U"1E4000");
    EXPECT_EQ(formatSpeed(3.6455e-4951L), U"0,0");  // smallest subnormals
}

}  // namespace
}  // namespace mirtal
