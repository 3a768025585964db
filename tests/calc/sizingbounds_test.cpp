// The sizing at its thresholds, a row on each side of each, and what it
// refuses. The numbers were worked independently by enumerating every
// combination; the formula each comes from stands beside it.

#include "calc/sizing.h"
#include "calc/sizingtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace mirtal {
namespace {

void expectClose(Extended actual, Extended expected, const std::string& what)
{
    // Relative to the expected value, so the rows may sit very close to a threshold and still be
    // told apart: the torques 111.1827 and 111.1860 differ by about 3e-5 of their size, far more
    // than the 1e-11 allowed.
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                1e-11 * std::fabs(static_cast<double>(expected)))
        << what;
}

// Power is the only thing that varies. Torque is proportional to it, so modules and shaft
// diameters grow with its cube root, and a test can bring either as near to a standard value as it
// likes without changing any speed.
SizingInput workedExample(Extended power)
{
    SizingInput input;
    input.motorPower = power;
    input.motorSpeeds = {1450};
    input.constantPair = GearTeeth{50, 53};
    input.groups = {{{46, 44}, {51, 39}, {56, 34}}, {{18, 72}, {45, 45}}, {{18, 72}, {30, 60}}};
    input.lowestTarget = 100;
    input.highestTarget = 1250;
    return input;
}

// One group of the given pairs straight on the motor's shaft.
SizingInput oneGroup(Extended power, Extended motor, std::vector<GearTeeth> pairs, Extended t1, Extended tZ)
{
    // The belt ratio and the constant pair stay unset, so the result has exactly one group,
    // groups[0], and three shafts: the motor's, I, and the output II at shafts[2]. Passing the
    // same value for t1 and tZ makes the design speed that value, which lets a test set n_c
    // directly.
    SizingInput input;
    input.motorPower = power;
    input.motorSpeeds = {motor};
    input.groups = {std::move(pairs)};
    input.lowestTarget = t1;
    input.highestTarget = tZ;
    return input;
}

// --- A module just above a standard value takes the next -----------------

struct PowerCase {
    Extended power;
    // A module for ModuleStep and a bore for BoreStep, both in millimetres.
    Extended expected;
};

class ModuleStep : public ::testing::TestWithParam<PowerCase> {};

// Group 1 of the worked example needs 2,0627 mm at 7,5 kW, and m ∝ P^(1/3):
// it needs exactly 2 at 7,5·(2/2,0627)³ = 6,83665 kW.
TEST_P(ModuleStep, OfGroupOneOfTheWorkedExample)
{
    // Index 1, because the constant pair takes index 0. Empty braces stand for the default
    // settings, so the module comes from the first row.
    EXPECT_EQ(sizeBox(workedExample(GetParam().power), {}).groups[1].module, GetParam().expected);
}

// 6.8366 kW is just short of the 6.83665 that needs 2 mm, and 6.8367 just past it. A step of
// 0.0001 kW therefore changes the module from 2 to 2.5.
INSTANTIATE_TEST_SUITE_P(AroundTwo, ModuleStep,
                         ::testing::Values(PowerCase{6.8366L, 2}, PowerCase{6.8367L, 2.5L}, PowerCase{7.5L, 2.5L}));

TEST(LeastModule, RaisesASmallerModuleAndGivesWayToALargerOne)
{
    // 20/80 on 500 об/мин at 0,1 kW needs 1,0304 mm.
    const SizingInput input = oneGroup(0.1L, 500, {{20, 80}}, 125, 125);
    // The need of 1.0304 would be met by 1.25, but the default least module lifts it to 1.5.
    EXPECT_EQ(sizeBox(input, {}).groups[0].module, 1.5L);
    SizingSettings settings;
    // With the floor at 1 the calculated need decides again. The result is 1.25 and not 1: the
    // least module is a lower limit, not a replacement for the calculation.
    settings.leastModule = 1;
    EXPECT_EQ(sizeBox(input, settings).groups[0].module, 1.25L);
}

// --- A shaft bore rounded up ---------------------------------------------

class BoreStep : public ::testing::TestWithParam<PowerCase> {};

// The motor's shaft: d = ∛(1000·9550·P/1450/(0,2·20)) is 25 mm at
// P = 25³·1450/(250·9550) = 9,489529 kW.
TEST_P(BoreStep, OfTheMotorsShaft)
{
    // Shaft 0 is the motor's own. It carries full motor power with no efficiency taken off, which
    // is why the formula above has the bare P.
    EXPECT_EQ(sizeBox(workedExample(GetParam().power), {}).shafts[0].diameter, GetParam().expected);
}

// At 9.4895 kW the cube root is a little under 25 and the bore stays 25; at 9.4896 it is a little
// over and the next bore, 30, is taken.
INSTANTIATE_TEST_SUITE_P(AroundTwentyFive, BoreStep,
                         ::testing::Values(PowerCase{9.4895L, 25}, PowerCase{9.4896L, 30}, PowerCase{7.5L, 25}));

// --- A pair used only below the design speed -----------------------------

struct DesignSpeedRow {
    Extended t1, tZ;
    // Measured on the driving shaft, not at the output.
    Extended slowPair, fastPair;  // T of 20/80 and 50/50
    Extended outputTorque, outputSpeed;
};

class BelowDesignSpeed : public ::testing::TestWithParam<DesignSpeedRow> {};

// 4 kW at 1000 об/мин through 20/80 (to 250) or 50/50 (to 1000): full power is
// 9550·4/1000 = 38,2 N·m on the motor's side; below n_c the torque of the
// output stays 9550·P/n_c and 20/80 carries a quarter of it.
TEST_P(BelowDesignSpeed, CarriesTheConstantTorqueOfTheOutput)
{
    // In the first row n_c is 396.85. 20/80 gives 250, below it, so it carries 9550·4·0.25/396.85
    // = 24.06, while 50/50 gives 1000 and carries the full 38.2. Shaft II has its largest torque
    // at 250, where it is held at 9550·3.8808/396.85 = 93.39.
    const DesignSpeedRow& row = GetParam();
    const Sizing s = sizeBox(oneGroup(4, 1000, {{20, 80}, {50, 50}}, row.t1, row.tZ), {});
    // Fatal, since the lines below index groups and shafts; on failure the sizing's own message is
    // printed as UTF-8.
    ASSERT_TRUE(s.sized()) << toUtf8(s.message.value_or(Text()));
    expectClose(s.groups[0].pairs[0].torque, row.slowPair, "20/80");
    expectClose(s.groups[0].pairs[1].torque, row.fastPair, "50/50");
    expectClose(s.shafts[2].torque, row.outputTorque, "T II");
    expectClose(s.shafts[2].torqueSpeed, row.outputSpeed, "n II");
}

// The rows around 250 show that the torque does not jump at the threshold: at n_c both formulas
// give the same value, and at 250.001 the held torque is only 250/250.001 of the full 38.2. 50/50
// stays at full power in each row, as its 1000 is above n_c.
INSTANTIATE_TEST_SUITE_P(
    AroundTwoHundredFifty, BelowDesignSpeed,
    ::testing::Values(
        // n_c = 250·4^(1/3) = 396,85: 9550·4·0,25/396,85; II: 9550·4·0,9702/396,85.
        DesignSpeedRow{250, 1000, 24.06449205299208L, 38.2L, 93.38948075925165L, 250},
        DesignSpeedRow{250.001L, 250.001L, 38.19984720061119L /* 9550·4·0,25/250,001 */, 38.2L,
                       148.2459670161319L /* 9550·3,8808/250,001 */, 250},
        // At n_c = 250 itself, full power, as above it.
        DesignSpeedRow{250, 250, 38.2L, 38.2L, 148.24656L /* 9550·3,8808/250 */, 250},
        DesignSpeedRow{249.999L, 249.999L, 38.2L, 38.2L, 148.24656L, 250}));

struct TorqueSpeedCase {
    Extended designSpeed;
    // The largest torque of the output shaft, and the speed reported with it.
    Extended torque, at;
};

class TorqueSpeeds : public ::testing::TestWithParam<TorqueSpeedCase> {};

// 4 kW at 1000 об/мин through 20/80 (to 250) or 25/75 (to 333,33): below n_c
// both outputs carry 9550·P/n_c, and the higher speed is named; once 333,33
// runs at full power its torque is smaller, and 250 alone carries the largest.
TEST_P(TorqueSpeeds, OfSeveralSpeedsWithOneTorqueNameTheHighest)
{
    // With n_c at 333.34 both outputs are below it and tie at 111.18270, so the tie goes to
    // 333.33…. With n_c at 333.33 the faster output is above it and carries 37061.64/333.333… =
    // 111.18492, less than the 111.18603 still held at 250.
    const TorqueSpeedCase& c = GetParam();
    const Sizing s = sizeBox(oneGroup(4, 1000, {{20, 80}, {25, 75}}, c.designSpeed, c.designSpeed), {});
    expectClose(s.shafts[2].torque, c.torque, "T");
    expectClose(s.shafts[2].torqueSpeed, c.at, "n");
}

INSTANTIATE_TEST_SUITE_P(AroundAThird, TorqueSpeeds,
                         ::testing::Values(TorqueSpeedCase{333.34L, 111.18269634607307L /* 9550·3,8808/333,34 */,
                                                           1000.0L / 3},
                                           TorqueSpeedCase{333.33L, 111.18603186031862L /* 9550·3,8808/333,33 */,
                                                           250}));

// --- The belt and the two-speed motor --------------------------------------

TEST(Drive, ABeltAndATwoSpeedMotorStartTheChain)
{
    SizingInput input;
    input.motorPower = 5.5L;
    // Given fastest first, while the shafts below list their speeds in ascending order: the result
    // does not follow the order of the input.
    input.motorSpeeds = {2920, 1460};
    // The belt multiplies the speed, so 1460 and 2920 become 584 and 1168 on shaft I. Its
    // efficiency is applied on that step together with one bearing factor, and no gear factor is
    // due until shaft II.
    input.beltRatio = 0.4L;
    input.groups = {{{30, 60}, {45, 45}}, {{20, 80}, {50, 50}}};
    input.lowestTarget = 71;
    input.highestTarget = 1120;
    const Sizing s = sizeBox(input, {});
    ASSERT_TRUE(s.sized());
    expectClose(s.designSpeed, 178.06486715471272L, "n_c");  // 71·(1120/71)^(1/3)
    struct Row {
        std::vector<Extended> speeds;
        Extended power, torque, at, diameter;
    };
    // One row for each shaft from the motor to the output. Shaft III gets 292, 584 and 1168
    // through 20/80 and 50/50, which would be six speeds; 292 arises twice, so five remain. Only
    // 73 and 146 lie below n_c = 178.06, and the higher of them is the one reported with the
    // torque.
    const std::vector<Row> rows = {
        {{1460, 2920}, 5.5L, 35.976027397260275L /* 9550·5,5/1460 */, 1460, 25},
        {{584, 1168}, 5.2272L /* 5,5·0,96·0,99 */, 85.479041095890409L /* 9550·P/584 */, 584, 30},
        // 584 twice (1460·0,4·1 and 2920·0,4·0,5) is one speed.
        {{292, 584, 1168}, 5.07142944L /* ·0,9702 */, 165.86353134246573L /* 9550·P/292 */, 292, 35},
        {{73, 146, 292, 584, 1168}, 4.920300842688L, 263.88626683355699L /* 9550·P/n_c */, 146, 45}};
    // Both size checks are fatal, because the loops index the sizing's vectors by the length of
    // the expected ones.
    ASSERT_EQ(s.shafts.size(), rows.size());
    for (std::size_t j = 0; j < rows.size(); ++j) {
        // Carried into the messages so that a failure tells which shaft it belongs to.
        const std::string at = "shaft " + std::to_string(j);
        ASSERT_EQ(s.shafts[j].speeds.size(), rows[j].speeds.size()) << at;
        for (std::size_t k = 0; k < rows[j].speeds.size(); ++k)
            expectClose(s.shafts[j].speeds[k], rows[j].speeds[k], at);
        expectClose(s.shafts[j].power, rows[j].power, at);
        expectClose(s.shafts[j].torque, rows[j].torque, at);
        expectClose(s.shafts[j].torqueSpeed, rows[j].at, at);
        EXPECT_EQ(s.shafts[j].diameter, rows[j].diameter) << at;
    }
    EXPECT_EQ(s.shafts[1].name, U"I");
    EXPECT_EQ(s.groups[0].shafts, U"I-II");
    // 9550·5,0714·min(1/292, 0,25/n_c): the lowest speed of II ends below n_c.
    expectClose(s.groups[1].pairs[0].torque, 67.997904255194015L, "20/80");
    EXPECT_EQ(s.groups[0].module, 3);  // 2,950
    EXPECT_EQ(s.groups[1].module, 4);  // 3,390
    // The belt drive adds nothing to this total, which covers the gear groups: 135 + 200.
    EXPECT_EQ(s.totalCentreDistance, 335);  // 3·90/2 + 4·100/2
}

struct SameSpeedCase {
    Extended second;  // the motor's second speed, beside 1000
    // How many distinct speeds the motor's shaft should then have.
    std::size_t speeds;
};

class SameSpeeds : public ::testing::TestWithParam<SameSpeedCase> {};

// Equal ratios multiplied in another order differ in their last bits; distinct
// teeth by far more than a part in 10¹².
TEST_P(SameSpeeds, WithinAPartInAMillionMillionAreOne)
{
    SizingInput input = oneGroup(4, 1000, {{20, 80}, {50, 50}}, 250, 1000);
    // The second speed joins 1000, and the merging must happen on the motor's shaft as well as
    // further down the chain.
    input.motorSpeeds.push_back(GetParam().second);
    const Sizing s = sizeBox(input, {});
    EXPECT_EQ(s.shafts[0].speeds.size(), GetParam().speeds);
    // Ratios 0.25 and 1 keep the outputs far apart, so shaft II has two speeds for each distinct
    // motor speed: 2 when the pair of motor speeds counts as one, 4 when it does not.
    EXPECT_EQ(s.shafts[2].speeds.size(), 2 * GetParam().speeds);
}

// The limit is relative and works in both directions. 1000·(1 + 5e-13) and 999.9999999995 are half
// a part in 10¹² away from 1000 and merge with it; the rows ten times further off stay separate.
INSTANTIATE_TEST_SUITE_P(AroundOnePartInTenToTheTwelve, SameSpeeds,
                         ::testing::Values(SameSpeedCase{1000, 1}, SameSpeedCase{1000 * (1 + 5e-13L), 1},
                                           SameSpeedCase{1000 * (1 + 5e-12L), 2}, SameSpeedCase{999.9999999995L, 1},
                                           SameSpeedCase{999.999999995L, 2}));

// --- A group that cannot be sized ----------------------------------------

// 20/80 on 500 об/мин needs 2,21989 mm at 1 kW: 20 mm at 731,303 kW.
TEST(LargestModule, IsTwentyJustBelowItsPower)
{
    // The output runs at 500·20/80 = 125, which is also n_c, so the pair carries full power and
    // its module follows the cube root of the power without a held torque in between.
    const Sizing s = sizeBox(oneGroup(731.30L, 500, {{20, 80}}, 125, 125), {});
    ASSERT_TRUE(s.sized());
    EXPECT_EQ(s.groups[0].module, 20);
    // 20·(20 + 80)/2.
    EXPECT_EQ(s.totalCentreDistance, 1000);
}

TEST(LargestModule, AboveItTheGroupIsNamedWithTheModuleItNeeds)
{
    const Sizing s = sizeBox(oneGroup(731.31L, 500, {{20, 80}}, 125, 125), {});
    // Fatal, because the message is dereferenced next.
    ASSERT_FALSE(s.sized());
    // The need is 20.000065, which three decimals print as 20,000. The text thus shows the same
    // number as the limit it exceeds, and the unrounded value is left to the contactModule check
    // below.
    EXPECT_EQ(*s.message,
              U"Группа 1 (валы I-II): нужен модуль 20,000 мм, больше наибольшего стандартного (20 мм); группа не "
              U"рассчитана.");
    EXPECT_FALSE(s.groups[0].sized());
    // A group without a standard module reports 0, which is distinct from any real module.
    EXPECT_EQ(s.groups[0].module, 0);
    // The pair keeps the module it would need even though the group was not sized, so the cause
    // can still be read from the result.
    expectClose(s.groups[0].pairs[0].contactModule, 20.000064802980553L, "m_H");
    EXPECT_EQ(s.shafts.size(), 3u);  // the shafts are still sized
    // The only group has no centre distance to add.
    EXPECT_EQ(s.totalCentreDistance, 0);
}

TEST(LargestModule, OneGroupTooLargeLeavesTheOthersSized)
{
    // The worked example at 1000 kW needs 18,86 mm in group 3; at ψm 4 (m ∝ ψm^(−1/3)) 23,76, and
    // group 2 19,05.
    SizingSettings settings;
    // Half of the default 8, so each need grows by 2^(1/3) = 1.26: group 3 goes from 18.86 to
    // 23.76, beyond the largest module, while group 2 at 19.05 still fits into 20.
    settings.widthFactor = 4;
    const Sizing s = sizeBox(workedExample(1000), settings);
    ASSERT_FALSE(s.sized());
    std::vector<Extended> modules;
    for (const SizedGroup& g : s.groups)
        modules.push_back(g.module);
    // Entry 0 is the constant pair, so the unsized group 3 is the last one. The zero stands in its
    // own place and the earlier groups keep their modules.
    EXPECT_EQ(modules, (std::vector<Extended>{16, 16, 20, 0}));
    EXPECT_EQ(*s.message, moduleTooLargeText(U"Группа 3 (валы IV-V)", 23.75992029612654L));
    // The line above compares with the same text function the program offers, so a change in its
    // format would go unnoticed there; this one fixes the decimal comma and the three places.
    EXPECT_NE(s.message->find(U"нужен модуль 23,760 мм"), Text::npos);
    // At the default width the same power is sized after all: 18.86 rounds up to 20.
    EXPECT_EQ(sizeBox(workedExample(1000), {}).groups[3].module, 20);
}

TEST(DifferingSums, LeaveAGroupWithoutOneCentreDistance)
{
    // 20 + 80 = 100 but 40 + 41 = 81, so at one module the two pairs would need shafts at
    // different distances. The refusal does not depend on the load: 4 kW is well within reach of
    // the standard modules.
    const Sizing s = sizeBox(oneGroup(4, 1000, {{20, 80}, {40, 41}}, 250, 1000), {});
    ASSERT_FALSE(s.sized());
    EXPECT_EQ(*s.message,
              U"Группа 1 (валы I-II): у пар разные суммы зубьев (100, 81), одного межосевого расстояния нет; группа не "
              U"рассчитана.");
}

// --- Thin rims -------------------------------------------------------------

struct RimCase {
    Extended power;
    GearTeeth pair;
    Extended designSpeed;  // at the output, so it runs at full power
    // The complete list expected, so an extra warning fails the row just as a missing one does.
    std::vector<Text> warnings;
};

class ThinRims : public ::testing::TestWithParam<RimCase> {};

// A pair forced to m 10 (20Х, ψm 16 need 5,7–7,4): an 18-tooth gear's root
// circle is 10·15,5 = 155 mm. The motor's shaft is 105 at 450 kW
// (∛(250·4297,5) = 102,4), 110 at 500 (106,1): (155 − 105)/2 = 25 = 2,5·m is
// not thinner, 22,5 is. Driven at 2000 об/мин, shaft II is 85
// (∛(250·9550·485,1/2000) = 83,4), and the 18 teeth driven there keep 35 mm.
TEST_P(ThinRims, AreNamedWithTheirGearAndShaft)
{
    SizingSettings settings;
    // A high floor sets the module to 10 whatever the power, so that the rows change only the
    // shaft diameter. The strong material and the wide gears keep the calculated need below that
    // floor.
    settings.leastModule = 10;
    settings.material = MaterialPreset::CaseHardened20X;
    settings.widthFactor = 16;
    const RimCase& c = GetParam();
    const Sizing s = sizeBox(oneGroup(c.power, 1000, {c.pair}, c.designSpeed, c.designSpeed), settings);
    ASSERT_TRUE(s.sized());
    EXPECT_EQ(s.groups[0].module, 10);
    // Full equality of the lists also checks that the mating gear is not named: in the second row
    // 72 teeth have a root circle of 10·69.5 = 695 mm, far from any shaft in question.
    EXPECT_EQ(s.warnings, c.warnings);
}

// The first two rows stand on either side of the limit, 25 mm passing and 22.5 warned about. The
// third puts the 18 teeth on the driven shaft, which turns faster and is thinner, so the same gear
// at the same 500 kW draws no warning.
INSTANTIATE_TEST_SUITE_P(
    AroundTwoAndAHalfModules, ThinRims,
    ::testing::Values(RimCase{450, {18, 72}, 250, {}},
                      RimCase{500,
                              {18, 72},
                              250,
                              {U"Группа 1 (валы I-II): колесо Z = 18 на валу I, обод под впадинами 22,50 мм тоньше "
                               U"2,5·m = 25 мм"}},
                      RimCase{500, {36, 18}, 2000, {}}));

// --- What is refused -------------------------------------------------------

struct SettingCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores; hence 0_79 for 0.79.
    const char* name;
    // A plain function pointer is enough, since the lambdas in the table capture nothing. Each
    // changes one thing in otherwise default settings, so a refusal can be traced to it.
    void (*change)(SizingSettings&);
    bool usable;
};

class Settings : public ::testing::TestWithParam<SettingCase> {};

TEST_P(Settings, AreUsableWithinTheirRanges)
{
    SizingSettings settings;
    GetParam().change(settings);
    const std::optional<Text> problem = sizingSettingsProblem(settings);
    EXPECT_EQ(!problem.has_value(), GetParam().usable) << (problem ? toUtf8(*problem) : "");
    const Sizing s = sizeBox(workedExample(7.5L), settings);
    // Compares both ways: a refused setting must come back with the same words, and a usable one
    // must leave no message. The worked example therefore has to be sized at the ends of the
    // ranges too, such as a width factor of 4 or a least module of 20.
    EXPECT_EQ(s.message, problem);
    if (problem) {
        // Settings are checked before anything is sized, so a refusal leaves no partial result,
        // unlike a group that is too large, where the shafts are kept.
        EXPECT_TRUE(s.shafts.empty() && s.groups.empty());
    }
}

// Comparisons with NaN are false, so a range test that asks whether a value is too low or too high
// would let it through. The rows using it make sure that it is refused.
constexpr Extended NaN = std::numeric_limits<Extended>::quiet_NaN();

void typed(SizingSettings& s, Extended contact, Extended bending)
{
    // Needed for the other two to matter: with a preset chosen the typed stresses are not looked
    // at, as the last row of the table shows.
    s.material = MaterialPreset::Typed;
    s.typedContactStress = contact;
    s.typedBendingStress = bending;
}

// The limits themselves are usable, so most ranges have a row on a limit and one just outside it.
// For typed stresses, 100 with 50 and 2000 with 1000 are accepted, while 99 for contact or 1001
// for bending is enough to refuse.
INSTANTIATE_TEST_SUITE_P(
    Ranges, Settings,
    ::testing::Values(
        SettingCase{"belt_0_79", [](SizingSettings& s) { s.beltEfficiency = 0.79L; }, false},
        SettingCase{"belt_0_8", [](SizingSettings& s) { s.beltEfficiency = 0.8L; }, true},
        SettingCase{"belt_1", [](SizingSettings& s) { s.beltEfficiency = 1; }, true},
        SettingCase{"belt_1_01", [](SizingSettings& s) { s.beltEfficiency = 1.01L; }, false},
        SettingCase{"gear_0_79", [](SizingSettings& s) { s.gearEfficiency = 0.79L; }, false},
        SettingCase{"gear_nan", [](SizingSettings& s) { s.gearEfficiency = NaN; }, false},
        SettingCase{"bearings_1_01", [](SizingSettings& s) { s.bearingEfficiency = 1.01L; }, false},
        SettingCase{"bearings_0_8", [](SizingSettings& s) { s.bearingEfficiency = 0.8L; }, true},
        SettingCase{"psi_3_9", [](SizingSettings& s) { s.widthFactor = 3.9L; }, false},
        SettingCase{"psi_4", [](SizingSettings& s) { s.widthFactor = 4; }, true},
        SettingCase{"psi_16", [](SizingSettings& s) { s.widthFactor = 16; }, true},
        SettingCase{"psi_16_1", [](SizingSettings& s) { s.widthFactor = 16.1L; }, false},
        SettingCase{"kf_0_9", [](SizingSettings& s) { s.bendingLoadFactor = 0.9L; }, false},
        SettingCase{"kf_3", [](SizingSettings& s) { s.bendingLoadFactor = 3; }, true},
        SettingCase{"kh_3_1", [](SizingSettings& s) { s.contactLoadFactor = 3.1L; }, false},
        SettingCase{"kh_1", [](SizingSettings& s) { s.contactLoadFactor = 1; }, true},
        SettingCase{"tau_9", [](SizingSettings& s) { s.shearStress = 9; }, false},
        SettingCase{"tau_10", [](SizingSettings& s) { s.shearStress = 10; }, true},
        SettingCase{"tau_40", [](SizingSettings& s) { s.shearStress = 40; }, true},
        SettingCase{"tau_41", [](SizingSettings& s) { s.shearStress = 41; }, false},
        SettingCase{"least_0_9", [](SizingSettings& s) { s.leastModule = 0.9L; }, false},
        SettingCase{"least_20", [](SizingSettings& s) { s.leastModule = 20; }, true},
        SettingCase{"least_21", [](SizingSettings& s) { s.leastModule = 21; }, false},
        SettingCase{"typed_100_50", [](SizingSettings& s) { typed(s, 100, 50); }, true},
        SettingCase{"typed_99_50", [](SizingSettings& s) { typed(s, 99, 50); }, false},
        SettingCase{"typed_2000_1000", [](SizingSettings& s) { typed(s, 2000, 1000); }, true},
        SettingCase{"typed_2000_1001", [](SizingSettings& s) { typed(s, 2000, 1001); }, false},
        // A preset ignores what is typed.
        SettingCase{"preset_typed_0", [](SizingSettings& s) { s.typedContactStress = 0; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, NameTheSettingAndItsRange)
{
    SizingSettings settings;
    settings.beltEfficiency = 0.7L;
    EXPECT_EQ(sizingSettingsProblem(settings), Text(U"КПД ремённой передачи должен лежать в пределах 0,8…1."));
    // Back to the defaults first, otherwise the belt efficiency would still be out of range and
    // the next message could be about that.
    settings = {};
    settings.widthFactor = 20;
    EXPECT_EQ(sizingSettingsProblem(settings), Text(U"Коэффициент ширины колеса ψm должен лежать в пределах 4…16."));
}

struct InputCase {
    const char* name;
    void (*change)(SizingInput&);
    // Empty when the input is acceptable.
    std::optional<Text> problem;
};

class Inputs : public ::testing::TestWithParam<InputCase> {};

TEST_P(Inputs, AreSizedOrRefusedWithTheReason)
{
    SizingInput input = workedExample(7.5L);
    GetParam().change(input);
    EXPECT_EQ(sizingInputProblem(input), GetParam().problem);
    // An accepted input is not sized here, because passing this check does not mean that it can
    // be: with one driven tooth the pair 30/1 adds up to 31 beside the 90 of 18/72, and the group
    // would then be refused for its differing sums.
    if (GetParam().problem) {
        EXPECT_EQ(sizeBox(input, {}).message, GetParam().problem);
    }
}

void manyPairs(SizingInput& input, std::size_t count)
{
    // Leaves a single group, so the number of combinations is the number of motor speeds times
    // count.
    input.constantPair.reset();
    // Round brackets make count copies of one pair. Identical pairs still count separately towards
    // the limit.
    input.groups = {std::vector<GearTeeth>(count, GearTeeth{40, 40})};
}

// Messages number groups and pairs from one, so groups[2][1] is reported as group 3, pair 2, and
// group 0 means the constant pair. Tooth counts from 1 to 10000 are accepted on either gear, and
// 4096 is the last allowed number of combinations.
INSTANTIATE_TEST_SUITE_P(
    Refusals, Inputs,
    ::testing::Values(
        InputCase{"power_0_09", [](SizingInput& i) { i.motorPower = 0.09L; }, motorPowerText(MotorPowerRange)},
        InputCase{"power_0_1", [](SizingInput& i) { i.motorPower = 0.1L; }, std::nullopt},
        InputCase{"power_1000", [](SizingInput& i) { i.motorPower = 1000; }, std::nullopt},
        InputCase{"power_1001", [](SizingInput& i) { i.motorPower = 1001; }, motorPowerText(MotorPowerRange)},
        InputCase{"no_motor_speed", [](SizingInput& i) { i.motorSpeeds.clear(); }, motorSpeedCountText()},
        InputCase{"three_motor_speeds", [](SizingInput& i) { i.motorSpeeds = {700, 1400, 2800}; },
                  motorSpeedCountText()},
        InputCase{"motor_speed_0", [](SizingInput& i) { i.motorSpeeds = {0}; }, motorSpeedText()},
        InputCase{"motor_speed_nan", [](SizingInput& i) { i.motorSpeeds = {1450, NaN}; }, motorSpeedText()},
        InputCase{"belt_0", [](SizingInput& i) { i.beltRatio = 0; }, beltRatioText()},
        InputCase{"no_groups", [](SizingInput& i) { i.groups.clear(); }, noGroupsText()},
        InputCase{"empty_group", [](SizingInput& i) { i.groups[1].clear(); }, emptyGroupText(2)},
        InputCase{"teeth_0", [](SizingInput& i) { i.groups[2][1].z2 = 0; }, badTeethText(3, 2)},
        InputCase{"teeth_1", [](SizingInput& i) { i.groups[2][1].z2 = 1; }, std::nullopt},
        InputCase{"teeth_10000", [](SizingInput& i) { i.constantPair->z1 = 10000; }, std::nullopt},
        InputCase{"teeth_10001", [](SizingInput& i) { i.constantPair->z1 = 10001; }, badTeethText(0, 1)},
        InputCase{"driven_teeth_10001", [](SizingInput& i) { i.groups[0][2].z2 = 10001; }, badTeethText(1, 3)},
        InputCase{"targets_crossed", [](SizingInput& i) { i.lowestTarget = 1300; }, targetsText()},
        InputCase{"targets_equal", [](SizingInput& i) { i.lowestTarget = 1250; }, std::nullopt},
        InputCase{"target_0", [](SizingInput& i) { i.lowestTarget = 0; }, targetsText()},
        InputCase{"combinations_4096", [](SizingInput& i) { manyPairs(i, 4096); }, std::nullopt},
        InputCase{"combinations_4097", [](SizingInput& i) { manyPairs(i, 4097); },
                  tooManyCombinationsText(MaxSizedCombinations)},
        InputCase{"combinations_2x2048", [](SizingInput& i) {
                      // Order does not matter between these two lines, as manyPairs leaves the
                      // motor speeds alone. Two speeds times 2048 pairs make exactly 4096, which
                      // shows that motor speeds count as a factor and that the limit itself is
                      // allowed.
                      manyPairs(i, 2048);
                      i.motorSpeeds = {1450, 2900};
                  }, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirtal
