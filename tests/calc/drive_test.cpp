// The drive before the gearbox and the structural formula: the belt's
// pulley choices, the drive's settings and their ranges, the two-speed
// motor's electric group, the formula read or refused, and the synthesis
// with all of them in its chain, against numbers worked by an independent
// script and written here.

#include "calc/drive.h"
#include "calc/drivetext.h"
#include "calc/formula.h"
#include "calc/giventeeth.h"
#include "calc/preferred.h"
#include "calc/synthesisproblem.h"
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mirtal {
namespace {

// A substring test, so a row can pin the range or the place a message names without fixing its
// whole wording.
bool has(const Text& text, const char32_t* part) { return text.find(part) != Text::npos; }

// --- Belt ------------------------------------------------------------------

struct BeltCase {
    const char* name;
    Extended slip;
    // The two limits bound different pulleys: d1 from below and d2 from above. The minimum may
    // therefore exceed the maximum, as with 1000 and 500, where exactly one pair fits.
    int pulleyMin, pulleyMax;
    // The length of the whole list, so a lost or doubled pair shows even when both ends are right.
    std::size_t count;
    // The ends of the list in rising order of ratio. Only d1 and d2 are compared; the slip of 0
    // written in these rows is not.
    BeltDrive first, last;  // by ratio
    // GoogleTest finds this friend by argument-dependent lookup and prints a row by its name
    // instead of dumping its bytes.
    friend void PrintTo(const BeltCase& c, std::ostream* os) { *os << c.name; }
};

class BeltChoices : public ::testing::TestWithParam<BeltCase> {};

TEST_P(BeltChoices, AreTheStandardPulleysWithinTheLimits)
{
    const BeltCase& c = GetParam();
    DriveSettings drive;
    drive.belt = true;
    drive.slip = c.slip;
    drive.pulleyMin = c.pulleyMin;
    drive.pulleyMax = c.pulleyMax;
    const std::vector<BeltDrive> choices = beltChoices(drive);
    // Must stop the test on a mismatch, because front() and back() are undefined on an empty
    // vector.
    ASSERT_EQ(choices.size(), c.count);
    EXPECT_EQ(choices.front().d1, c.first.d1);
    EXPECT_EQ(choices.front().d2, c.first.d2);
    EXPECT_EQ(choices.back().d1, c.last.d1);
    EXPECT_EQ(choices.back().d2, c.last.d2);
    // Checks just the limits that apply. For the pair 1000/500 the driving pulley is larger than
    // pulleyMax, and that is allowed.
    for (const BeltDrive& b : choices) {
        EXPECT_GE(b.d1, c.pulleyMin);
        EXPECT_LE(b.d2, c.pulleyMax);
    }
}

// Counted by a script over the 25 standard diameters: 100/400 at ε 0,02 is
// 0,245, below 1/4, so 112/400 = 0,2744 is the lowest; at ε 0 100/400 is
// exactly 1/4 and 160/80 exactly 2, both kept; 450/224·0,98 = 1,96875.
INSTANTIATE_TEST_SUITE_P(
    Pulleys, BeltChoices,
    ::testing::Values(BeltCase{"Defaults", 0.02L, 100, 400, 96, {112, 400, 0}, {450, 224, 0}},
                      BeltCase{"NoSlipKeepsBothEnds", 0, 100, 400, 96, {100, 400, 0}, {160, 80, 0}},
                      BeltCase{"OneDrivenPulley", 0.02L, 63, 63, 7, {63, 63, 0}, {125, 63, 0}},
                      BeltCase{"OnePairOnly", 0.02L, 1000, 500, 1, {1000, 500, 0}, {1000, 500, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The slip lowers the driven speed: 140 · 0.98 / 125 = 1.0976.
TEST(BeltDrive, RatioTakesTheSlipOff)
{
    // A tolerance is needed because 0.02 has no exact binary form. Without slip 125/250 is exactly
    // one half, so the second check can ask for equality; its extra parentheses keep the macro
    // from splitting the braces at their commas.
    EXPECT_NEAR(static_cast<double>(BeltDrive{140, 125, 0.02L}.ratio()), 1.0976, 1e-15);
    EXPECT_EQ((BeltDrive{125, 250, 0}.ratio()), 0.5L);
}

// --- The drive's settings, each range with a row on each side ------------

struct DriveCase {
    const char* name;
    DriveSettings drive;
    // A fragment of the expected reason.
    const char32_t* says;  // nullptr: usable
    friend void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.name; }
};

class DriveSettingsRanges : public ::testing::TestWithParam<DriveCase> {};

// An empty result means the settings are usable; otherwise the text must name the range that was
// broken.
TEST_P(DriveSettingsRanges, AreUsableOrSayWhy)
{
    const DriveCase& c = GetParam();
    const std::optional<Text> why = driveSettingsProblem(c.drive);
    if (!c.says) {
        // The streamed text is evaluated only when the check fails, that is, when the optional
        // does hold a reason to dereference.
        EXPECT_FALSE(why) << toUtf8(*why);
        return;
    }
    // An assertion, since reading the text of an empty optional would be undefined.
    ASSERT_TRUE(why);
    EXPECT_TRUE(has(*why, c.says)) << toUtf8(*why);
}

// No belt and one motor speed, so the power is the sole value under test.
DriveSettings powered(Extended power) { return {power, std::nullopt, false}; }
// Starts from a power well inside its range, so a refusal can come only from the slip or the
// pulleys.
DriveSettings belted(Extended slip, int pulleyMin = 100, int pulleyMax = 400)
{
    return {7.5L, std::nullopt, true, slip, pulleyMin, pulleyMax};
}
// Both speeds are passed on unsorted, which lets a row give them reversed or equal.
DriveSettings twoSpeed(Extended low, Extended high) { return {7.5L, MotorSpeeds{low, high}, false}; }

INSTANTIATE_TEST_SUITE_P(
    Ranges, DriveSettingsRanges,
    ::testing::Values(DriveCase{"PowerLowest", powered(0.1L), nullptr},
                      DriveCase{"PowerBelowLowest", powered(0.099L), U"от 0,1 до 1000 кВт"},
                      DriveCase{"PowerHighest", powered(1000), nullptr},
                      DriveCase{"PowerAboveHighest", powered(1000.001L), U"от 0,1 до 1000 кВт"},
                      DriveCase{"SlipNone", belted(0), nullptr},
                      DriveCase{"SlipNegative", belted(-0.001L), U"от 0 до 0,05"},
                      DriveCase{"SlipHighest", belted(0.05L), nullptr},
                      DriveCase{"SlipAboveHighest", belted(0.0501L), U"от 0 до 0,05"},
                      DriveCase{"SlipUnaskedWithoutBelt", {7.5L, std::nullopt, false, 0.5L}, nullptr},
                      DriveCase{"PulleySmallest", belted(0.02L, 63, 400), nullptr},
                      DriveCase{"PulleyBelowSeries", belted(0.02L, 62, 400), U"от 63 до 1000 мм"},
                      DriveCase{"PulleyLargest", belted(0.02L, 100, 1000), nullptr},
                      DriveCase{"PulleyAboveSeries", belted(0.02L, 100, 1001), U"от 63 до 1000 мм"},
                      DriveCase{"NoPulleyPair", belted(0.02L, 500, 200), U"d1 не меньше 500 мм и d2 не больше 200 мм"},
                      DriveCase{"TwoSpeeds", twoSpeed(1460, 2920), nullptr},
                      DriveCase{"TwoSpeedsReversed", twoSpeed(2920, 1460), U"«2920/1460»"},
                      DriveCase{"TwoSpeedsEqual", twoSpeed(1460, 1460), U"меньшая первой"},
                      DriveCase{"TwoSpeedsZero", twoSpeed(0, 1460), U"больше нуля"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The electric group -----------------------------------------------------

struct ElectricCase {
    const char* name;
    // The ratio is 10^(steps/40): 4 steps give 10^0.1 = 1.2589, the exact value behind the nominal
    // 1.26.
    int ratioSteps;  // of R40
    Extended low, high;
    // Can be 0 when the speeds are closer than half a step. The deviation is then measured from
    // φs^0 = 1, so 1460 and 1600 give 1600/1460 - 1 = 0.096.
    int characteristic;
    // A signed fraction, not a percentage: (high/low)/φs^characteristic - 1, negative when the
    // motor's step is too small.
    Extended deviation;
    friend void PrintTo(const ElectricCase& c, std::ostream* os) { *os << c.name; }
};

class ElectricGroup : public ::testing::TestWithParam<ElectricCase> {};

// The characteristic is the logarithm of high/low in steps of the series ratio, rounded to the
// nearest integer. The step is reported however large its deviation; accepting or refusing it is
// not tested here.
TEST_P(ElectricGroup, IsTheNearestWholeStep)
{
    const ElectricCase& c = GetParam();
    const ElectricStep step = electricStep({c.low, c.high}, standardRatio(c.ratioSteps));
    EXPECT_EQ(step.characteristic, c.characteristic);
    EXPECT_NEAR(static_cast<double>(step.deviation), static_cast<double>(c.deviation), 1e-12);
}

// log 2 / log φs: 3,0103 at 1,26, 2,0069 at 1,41, 6,0206 at 1,12, 12,041 at
// 1,06, each leaving 2/1,995262 - 1 = 0,2374 %; 1,5051 at 1,58 rounds to 2
// (2/2,511886 - 1 = -20,38 %), 1,2041 at 1,78 to 1 (+12,47 %); 1460 and
// 1600 are 0,397 steps of 1,26 apart.
INSTANTIATE_TEST_SUITE_P(
    Steps, ElectricGroup,
    ::testing::Values(ElectricCase{"Ratio126", 4, 1460, 2920, 3, 0.002374467254544L},
                      ElectricCase{"Ratio141", 6, 1460, 2920, 2, 0.002374467254544L},
                      ElectricCase{"Ratio112", 2, 1460, 2920, 6, 0.002374467254545L},
                      ElectricCase{"Ratio106", 1, 1460, 2920, 12, 0.002374467254544L},
                      ElectricCase{"Ratio158", 8, 1460, 2920, 2, -0.203785658893006L},
                      ElectricCase{"Ratio178", 10, 1460, 2920, 1, 0.124682650380698L},
                      ElectricCase{"TooClose", 4, 1460, 1600, 0, 1600.0L / 1460 - 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The structural formula -------------------------------------------------

struct FormulaCase {
    const char* name;
    const char32_t* text;
    // Each group is its number of pairs, its characteristic and whether it is the electric one, in
    // the order of the formula.
    std::vector<FormulaGroup> groups;
    // Counts different speeds, not combinations: Z = 1 + Σ(p - 1)·x. For 3(1)·2(3)·2(5) that is 1
    // + 2 + 3 + 5 = 11, though 3·2·2 = 12 combinations exist.
    int speeds;
    friend void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }
};

class FormulaReading : public ::testing::TestWithParam<FormulaCase> {};

// The result holds either the formula or the reason it was refused, so the reason is printed if
// the reading fails.
TEST_P(FormulaReading, GivesTheGroupsAndZ)
{
    const FormulaCase& c = GetParam();
    const auto formula = readFormula(c.text);
    ASSERT_TRUE(formula) << toUtf8(formula.why());
    EXPECT_EQ(formula->groups, c.groups);
    EXPECT_EQ(formula->speeds, c.speeds);
}

// Positions 0 to 2 from the first group, plus 0 or 3, plus 0 or 6, reach 0 to 11 once each, so no
// speed coincides.
const std::vector<FormulaGroup> Textbook12{{3, 1, false}, {2, 3, false}, {2, 6, false}};

// The Latin and Cyrillic x look alike but are different characters, so each has its row. TenGroups
// pads with groups of one pair to reach the limit on groups while keeping 2^7 = 128 combinations,
// under the limit on those.
INSTANTIATE_TEST_SUITE_P(
    Readable, FormulaReading,
    ::testing::Values(FormulaCase{"Dots", U"3(1)·2(3)·2(6)", Textbook12, 12},
                      FormulaCase{"Crosses", U"3(1)×2(3)×2(6)", Textbook12, 12},
                      FormulaCase{"LatinX", U"3(1)x2(3)x2(6)", Textbook12, 12},
                      FormulaCase{"CyrillicX", U"3(1)х2(3)х2(6)", Textbook12, 12},
                      FormulaCase{"Stars", U"3(1)*2(3)*2(6)", Textbook12, 12},
                      FormulaCase{"Nothing", U"3(1)2(3)2(6)", Textbook12, 12},
                      FormulaCase{"Blanks", U"  3 ( 1 ) · 2(3) ·2(6) ", Textbook12, 12},
                      FormulaCase{"StatedSpeeds", U"12 = 3(1)·2(3)·2(6)", Textbook12, 12},
                      FormulaCase{"Electric", U"2эл(3)·3(1)·2(6)", {{2, 3, true}, {3, 1, false}, {2, 6, false}}, 12},
                      FormulaCase{"ElectricInEnglish", U"2e(3)*3(1)*2(6)", {{2, 3, true}, {3, 1, false}, {2, 6, false}}, 12},
                      FormulaCase{"Overlapping", U"3(1)·2(3)·2(5)", {{3, 1, false}, {2, 3, false}, {2, 5, false}}, 11},
                      FormulaCase{"OnePair", U"1(1)·3(1)", {{1, 1, false}, {3, 1, false}}, 3},
                      // Z = 1 + 4 + 20 + 25: exactly the most speeds.
                      FormulaCase{"FiftySpeeds", U"5(1)·5(5)·2(25)", {{5, 1, false}, {5, 5, false}, {2, 25, false}}, 50},
                      // 2·2·2·5·5: exactly the most combinations.
                      FormulaCase{"TwoHundredPaths", U"2(1)2(1)2(1)5(1)5(1)",
                                  {{2, 1, false}, {2, 1, false}, {2, 1, false}, {5, 1, false}, {5, 1, false}}, 12},
                      FormulaCase{"TenGroups", U"2(1)2(1)2(1)2(1)2(1)2(1)2(1)1(1)1(1)1(1)",
                                  {{2, 1, false}, {2, 1, false}, {2, 1, false}, {2, 1, false}, {2, 1, false}, {2, 1, false},
                                   {2, 1, false}, {1, 1, false}, {1, 1, false}, {1, 1, false}},
                                  8}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFormula {
    const char* name;
    const char32_t* text;
    const char32_t* says;
    friend void PrintTo(const BadFormula& c, std::ostream* os) { *os << c.name; }
};

class FormulaRefusal : public ::testing::TestWithParam<BadFormula> {};

// Places count characters from 1, blanks and separators included: in «3(1)·2 3» the last 3 is at
// 8. A formula that stops short is reported one place past its end.
TEST_P(FormulaRefusal, NamesThePlaceOrTheRule)
{
    const auto formula = readFormula(GetParam().text);
    ASSERT_FALSE(formula);
    EXPECT_TRUE(has(formula.why(), GetParam().says)) << toUtf8(formula.why());
}

// The last rows each break one limit alone. 2(1)·4(11)·9(2) has 72 combinations but 1 + 1 + 33 +
// 16 = 51 speeds; 6(1)·6(1)·6(1) has 16 speeds but 216 combinations; eleven groups of one pair
// make a single speed. In 2(1)·2(4) the positions are 0, 1, 4 and 5, so n3 is the first one
// missing.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, FormulaRefusal,
    ::testing::Values(
        BadFormula{"Empty", U"", U"на месте 1 (конец) ожидается число передач"},
        BadFormula{"Unclosed", U"3(1)·2(3", U"на месте 9 (конец) ожидается «)»"},
        BadFormula{"NoBracket", U"3(1)·2 3", U"на месте 8 («3») ожидается «(»"},
        BadFormula{"Letter", U"3(1)+2(3)", U"на месте 5 («+») ожидается число передач"},
        BadFormula{"CharacteristicZero", U"3(0)", U"на месте 3 («0») ожидается характеристика"},
        BadFormula{"TenPairs", U"10(1)", U"на месте 1 («1») ожидается число передач группы от 1 до 9"},
        BadFormula{"ElectricOfThree", U"3эл(1)·2(3)", U"электрическая группа из двух скоростей"},
        BadFormula{"ElectricNotFirst", U"3(1)·2эл(3)", U"на месте 6 («2») ожидается группа передач"},
        BadFormula{"StatedOther", U"13 = 3(1)·2(3)·2(6)", U"даёт 12 скоростей, а не 13"},
        BadFormula{"Unreached", U"2(1)·2(4)", U"не даёт скорости n3"},
        BadFormula{"FiftyOneSpeeds", U"2(1)·4(11)·9(2)", U"даёт 51 скоростей"},
        BadFormula{"TooManyPaths", U"6(1)·6(1)·6(1)", U"216 сочетаний"},
        BadFormula{"ElevenGroups", U"1(1)1(1)1(1)1(1)1(1)1(1)1(1)1(1)1(1)1(1)1(1)", U"групп должно быть от 1 до 10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Formula, IsWrittenWithItsSpeedsAndTheElectricMarker)
{
    // Whatever spelling was read, the text comes back in one form: speeds first, dots between
    // groups and the Cyrillic marker.
    EXPECT_EQ(formulaText(*readFormula(U"2e(3)x3(1)x2(6)")), U"12 = 2эл(3)·3(1)·2(6)");
    // These positions count from 0. Position 5 is reached as 2 + 3 + 0 and as 0 + 0 + 5, and is
    // listed once.
    EXPECT_EQ(coincidentPositions(readFormula(U"3(1)·2(3)·2(5)")->groups), std::vector<int>{5});
    EXPECT_TRUE(coincidentPositions(Textbook12).empty());
}

}  // namespace
}  // namespace mirtal
