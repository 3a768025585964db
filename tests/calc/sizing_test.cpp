// The strength sizing against numbers worked independently: every figure
// below was computed by enumerating every combination of pairs one by one (a
// short script, not this program), the formula it came from beside it.

#include "calc/sizing.h"
#include "calc/sizingtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace mirtal {
namespace {

// The script worked in double precision.
void expectClose(Extended actual, Extended expected, const std::string& what)
{
    // The tolerance is relative, so one helper serves both a speed near 2253 and a torque near 36:
    // an expected 554.5 may be off by about 5.5e-9. An expected zero would leave no tolerance at
    // all and demand exact equality.
    EXPECT_NEAR(static_cast<double>(actual), static_cast<double>(expected),
                1e-11 * std::fabs(static_cast<double>(expected)))
        << what;
}

// 1450 → 100, 12 speeds at 1,26: the constant pair 50/53 and 3x2x2 1-3-2 as
// the synthesis gives it, 7,5 kW, no belt; the targets 100 … 1250.
SizingInput workedExample()
{
    SizingInput input;
    input.motorPower = 7.5L;
    input.motorSpeeds = {1450};
    // The constant pair becomes group 0 of the result, so the first of the groups below is read
    // back as groups[1]. Its teeth add up to 103, and a group's sum fixes its centre distance.
    input.constantPair = GearTeeth{50, 53};
    // The pairs of one group must share a tooth sum, since they sit on the same two shafts; here
    // it is 90 throughout (46 + 44, 18 + 72, 30 + 60). With one motor speed the choices give 3·2·2
    // = 12 output speeds.
    input.groups = {{{46, 44}, {51, 39}, {56, 34}}, {{18, 72}, {45, 45}}, {{18, 72}, {30, 60}}};
    input.lowestTarget = 100;
    input.highestTarget = 1250;
    return input;
}

const Sizing& workedSizing()
{
    // Computed at the first call and then shared by the parameterised tests on this example, which
    // read it through a const reference and so cannot affect one another. Tests that need other
    // settings call sizeBox themselves.
    static const Sizing sizing = sizeBox(workedExample(), SizingSettings{});
    return sizing;
}

// --- Definition 8: the materials -----------------------------------------

struct MaterialCase {
    MaterialPreset preset;
    Extended contact, bending;
};

class Materials : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(Materials, GiveTheStressesOfTheirHardness)
{
    const AllowedStresses s = presetStresses(GetParam().preset);
    expectClose(s.contact, GetParam().contact, "[σ]H");
    expectClose(s.bending, GetParam().bending, "[σ]F");
}

INSTANTIATE_TEST_SUITE_P(Presets, Materials,
                         ::testing::Values(
                             // (2·270 + 70)/1,1 and 1,8·270/1,75
                             MaterialCase{MaterialPreset::Improved40X, 554.545454545454545L, 277.714285714285714L},
                             // (17·48 + 200)/1,2 and 650/1,75
                             MaterialCase{MaterialPreset::Induction40X, 846.666666666666667L, 371.428571428571429L},
                             // 23·59/1,2 and 800/1,55
                             MaterialCase{MaterialPreset::CaseHardened20X, 1130.83333333333333L, 516.129032258064516L}));

TEST(Materials, TheFirstPresetIsTheDefaultAndTypedStressesAreUsedAsTyped)
{
    EXPECT_EQ(SizingSettings{}.material, MaterialPreset::Improved40X);
    SizingSettings typed;
    // Typed stresses count only once the material is switched to Typed. They come back with no
    // safety factor or hardness formula applied, which is why exact equality is asked for below.
    typed.material = MaterialPreset::Typed;
    typed.typedContactStress = 600;
    typed.typedBendingStress = 250;
    EXPECT_EQ(allowedStresses(typed).contact, 600);
    EXPECT_EQ(allowedStresses(typed).bending, 250);
}

// --- Definitions 2, 5, 6, 7: the design speed and the standard values ---

struct DesignSpeedCase {
    // The lowest and highest targets. The design speed is t1·(tZ/t1)^(1/3) or t1·(tZ/t1)^(1/4):
    // 100 and 800 have a ratio of 8, whose cube root 2 gives 200. Equal targets have a ratio of 1,
    // so 250 and 250 give 250 under either rule.
    Extended t1, tZ;
    DesignSpeedRule rule;
    Extended nc;
};

class DesignSpeeds : public ::testing::TestWithParam<DesignSpeedCase> {};

TEST_P(DesignSpeeds, AreTheLowestTargetTimesARootOfTheRange)
{
    expectClose(designSpeed(GetParam().t1, GetParam().tZ, GetParam().rule), GetParam().nc, "n_c");
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DesignSpeeds,
    ::testing::Values(DesignSpeedCase{100, 1250, DesignSpeedRule::Third, 232.079441680638919L},   // 100·12,5^(1/3)
                      DesignSpeedCase{100, 1250, DesignSpeedRule::Quarter, 188.030154654319662L}, // 100·12,5^(1/4)
                      DesignSpeedCase{90, 1120, DesignSpeedRule::Third, 208.561598693186971L},
                      DesignSpeedCase{100, 800, DesignSpeedRule::Third, 200},
                      DesignSpeedCase{250, 250, DesignSpeedRule::Quarter, 250}));

struct ModuleCase {
    Extended required;
    ModuleRows rows;
    // Empty when the required module exceeds the largest standard one. Both choices of rows end at
    // 20, so 20 itself is found and 20.000001 is not.
    std::optional<Extended> module;
};

class StandardModules : public ::testing::TestWithParam<ModuleCase> {};

// The comparison is exact because the result is picked from a table, not calculated. A value that
// is already standard stays (2 → 2), a hair more moves on to 2.5, or to 2.25 where the second row
// is allowed, and anything below the first entry gets 1.
TEST_P(StandardModules, AreTheSmallestNotBelowTheRequired)
{
    EXPECT_EQ(standardModule(GetParam().required, GetParam().rows), GetParam().module)
        << static_cast<double>(GetParam().required);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StandardModules,
    ::testing::Values(ModuleCase{0.3L, ModuleRows::First, 1}, ModuleCase{2, ModuleRows::First, 2},
                      ModuleCase{2.000001L, ModuleRows::First, 2.5L},
                      ModuleCase{2.000001L, ModuleRows::FirstAndSecond, 2.25L},
                      ModuleCase{1.01L, ModuleRows::First, 1.25L}, ModuleCase{1.01L, ModuleRows::FirstAndSecond, 1.125L},
                      ModuleCase{16.5L, ModuleRows::First, 20}, ModuleCase{16.5L, ModuleRows::FirstAndSecond, 18},
                      ModuleCase{20, ModuleRows::First, 20}, ModuleCase{20.000001L, ModuleRows::First, std::nullopt},
                      ModuleCase{20.000001L, ModuleRows::FirstAndSecond, std::nullopt}));

struct BoreCase {
    Extended diameter, bore;
};

class BearingBores : public ::testing::TestWithParam<BoreCase> {};

// The steps are uneven at the small end (10, 12, 15, 17, 20), and the later rows go up by 5. Each
// pair of rows puts one diameter on a bore and one just past it, so an exact fit must not be
// pushed up a size.
TEST_P(BearingBores, RoundTheDiameterUp)
{
    EXPECT_EQ(bearingBore(GetParam().diameter), GetParam().bore) << static_cast<double>(GetParam().diameter);
}

INSTANTIATE_TEST_SUITE_P(Series, BearingBores,
                         ::testing::Values(BoreCase{3, 10}, BoreCase{10, 10}, BoreCase{10.001L, 12}, BoreCase{12, 12},
                                           BoreCase{12.001L, 15}, BoreCase{15.001L, 17}, BoreCase{17, 17},
                                           BoreCase{17.001L, 20}, BoreCase{20, 20}, BoreCase{20.001L, 25},
                                           BoreCase{25, 25}, BoreCase{25.001L, 30}, BoreCase{102.4L, 105},
                                           BoreCase{105, 105}));

struct WidthCase {
    Extended psi, module;
    int width;
};

class GearWidths : public ::testing::TestWithParam<WidthCase> {};

// 5·1.125 = 5.625 becomes 6 and 4·1.125 = 4.5 becomes 5, so the rounding is upward and not to the
// nearest. 5.6·2.5 is exactly 14 on paper, but 5.6 has no exact binary form; the width must still
// be 14 and not 15.
TEST_P(GearWidths, AreTheProductRoundedUpToAWholeMillimetre)
{
    EXPECT_EQ(gearWidth(GetParam().psi, GetParam().module), GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Products, GearWidths,
                         ::testing::Values(WidthCase{8, 2.5L, 20}, WidthCase{8, 1.375L, 11}, WidthCase{5, 1.125L, 6},
                                           WidthCase{4, 1.125L, 5}, WidthCase{7.3L, 1.5L, 11},
                                           WidthCase{5.6L, 2.5L, 14}, WidthCase{5.6L, 2.25L, 13}));

// --- Definitions 1–3, 7: the shafts of the worked example -----------------

struct ShaftCase {
    std::size_t index;
    const char32_t* name;
    // In ascending order and without repeats, as the comparison goes by position.
    std::vector<Extended> speeds;
    // torqueSpeed is the speed at which the largest torque occurs. torsionDiameter is the bare
    // result of the torsion formula, and diameter is that result rounded up to a bearing bore, for
    // example 32.78 → 35.
    Extended power, torque, torqueSpeed, torsionDiameter, diameter;
};

class WorkedShafts : public ::testing::TestWithParam<ShaftCase> {};

TEST_P(WorkedShafts, CarryTheirPowerAndLargestTorque)
{
    const ShaftCase& c = GetParam();
    // Six shafts are the motor's, shaft I, and one more for each of the four groups. A fatal check
    // is used because the next line indexes the vector without a bounds check; the speed count
    // below is guarded for the same reason.
    ASSERT_EQ(workedSizing().shafts.size(), 6u);
    const SizedShaft& s = workedSizing().shafts[c.index];
    EXPECT_EQ(s.name, Text(c.name));
    ASSERT_EQ(s.speeds.size(), c.speeds.size());
    for (std::size_t k = 0; k < c.speeds.size(); ++k)
        expectClose(s.speeds[k], c.speeds[k], "speed " + std::to_string(k));
    expectClose(s.power, c.power, "P");
    expectClose(s.torque, c.torque, "T");
    expectClose(s.torqueSpeed, c.torqueSpeed, "n of T");
    expectClose(s.torsionDiameter, c.torsionDiameter, "d from torsion");
    // Exact, because the bore is taken from a series, while the diameter from torsion above it is
    // a cube root and needs a tolerance.
    EXPECT_EQ(s.diameter, c.diameter);
}

// n_c = 232,079; shaft I is the motor's coupled; from II on each stage
// multiplies by 0,98·0,99 = 0,9702. d = ∛(1000·T/(0,2·20)).
INSTANTIATE_TEST_SUITE_P(
    Chain, WorkedShafts,
    ::testing::Values(
        ShaftCase{0, U"ЭД", {1450}, 7.5L, 49.396551724137929L /* 9550·7,5/1450 */, 1450, 23.114200729049212L, 25},
        ShaftCase{1, U"I", {1450}, 7.5L, 49.396551724137929L, 1450, 23.114200729049212L, 25},
        ShaftCase{2, U"II", {1367.92452830188679L /* 1450·50/53 */}, 7.2765L /* 7,5·0,9702 */,
                  50.800006551724138L /* 9550·P/n */, 1367.92452830188679L, 23.331066542244585L, 25},
        ShaftCase{3, U"III", {1430.10291595197L, 1788.82438316401L, 2253.05216426193L}, 7.0596603L,
                  47.143289558374811L /* at full power at its lowest speed */, 1430.10291595197L, 22.75725961746744L,
                  25},
        // 357,5·0,5 and 447,2·0,5 stay below n_c: both carry 9550·P·0,5/n_c; the higher is named.
        ShaftCase{4,
                  U"IV",
                  {357.525728987993L, 447.206095791001L, 563.263041065483L, 1430.10291595197L, 1788.82438316401L,
                   2253.05216426193L},
                  6.84928242306L,
                  140.92296729633125L /* 9550·P·0,5/n_c */,
                  447.206095791001L,
                  32.782388741247722L,
                  35},
        // Every output below n_c carries 9550·P/n_c; 223,6 is the highest of them.
        ShaftCase{5,
                  U"V",
                  {89.3814322469983L, 111.80152394775L, 140.815760266371L, 178.762864493997L, 223.603047895501L,
                   281.631520532741L, 357.525728987993L, 447.206095791001L, 563.263041065483L, 715.051457975986L,
                   894.412191582003L, 1126.52608213097L},
                  6.645173806852811L,
                  273.44692574180118L /* 9550·P/n_c */,
                  223.603047895501L,
                  40.888798696362095L,
                  45}));

// --- Definitions 3–6: the pairs and groups of the worked example ----------

struct PairCase {
    // Both indices count from zero in the result, where group 0 is the constant pair.
    std::size_t group, pair;
    int z1, z2;
    // The torque is that of the driving shaft. In m_F, z_s is the smaller tooth count of the pair:
    // for 46/44 the bracket is 3.47 + 13.2/44 = 3.77, and 2000·50.8·1.4·3.77/(8·46·277.714) =
    // 5.247, whose cube root is 1.7377.
    Extended torque, bending, contact;
};

class WorkedPairs : public ::testing::TestWithParam<PairCase> {};

// A pair is charged only with the torque it carries itself. Shaft IV reaches 140.92 through 30/60,
// while 18/72 on the same shaft gets half of that, since the output torque is held below n_c and
// its ratio is 0.25 instead of 0.5.
TEST_P(WorkedPairs, NeedTheModulesOfTheirDrivingTorque)
{
    const PairCase& c = GetParam();
    const SizedPair& p = workedSizing().groups.at(c.group).pairs.at(c.pair);
    EXPECT_EQ(p.z1, c.z1);
    EXPECT_EQ(p.z2, c.z2);
    expectClose(p.torque, c.torque, "T");
    expectClose(p.bendingModule, c.bending, "m_F");
    expectClose(p.contactModule, c.contact, "m_H");
}

// m_F = ∛(2000·T·1,4·(3,47 + 13,2/z_s)/(8·z1·277,714)),
// m_H = ∛(Z²·2000·T·1,3·(u + 1)/(8·z1·z_s·u·554,545²)), Z = 189,8·2,495·√((4 − ε_α)/3).
INSTANTIATE_TEST_SUITE_P(
    Chain, WorkedPairs,
    ::testing::Values(PairCase{0, 0, 50, 53, 49.396551724137929L, 1.6690022491309497L, 1.8953018807136137L},
                      PairCase{1, 0, 46, 44, 50.800006551724138L, 1.7376902734289332L, 2.0626996970080609L},
                      PairCase{1, 1, 51, 39, 50.800006551724138L, 1.6846292227647504L, 2.0053211506644186L},
                      PairCase{1, 2, 56, 34, 50.800006551724138L, 1.6400034369405156L, 1.9741486873005099L},
                      // Its lowest driving speed 1430,1 ends at 178,8, below n_c: 9550·P·0,25·0,5/n_c.
                      PairCase{2, 0, 18, 72, 36.312865207259129L, 2.202675676460756L, 2.9595452195437044L},
                      PairCase{2, 1, 45, 45, 47.143289558374811L, 1.7064096306814631L, 2.0264091889053146L},
                      PairCase{3, 0, 18, 72, 70.461483648165625L, 2.7473520321859599L, 3.6913798341498616L},
                      PairCase{3, 1, 30, 60, 140.92296729633125L, 2.849939901605429L, 3.4844071760243969L}));

struct GroupCase {
    std::size_t group;
    const char32_t* shafts;
    Extended module;
    int sum;
    Extended centreDistance;
    int width;
};

class WorkedGroups : public ::testing::TestWithParam<GroupCase> {};

// The group's module comes from the largest need among its pairs, by bending or by contact.
// Contact governs in this example: group III-IV needs 2.203 and 2.960 for 18/72, so 2.960 is
// rounded up to 3 for both of its pairs.
TEST_P(WorkedGroups, TakeTheNextStandardModuleAndItsGeometry)
{
    const GroupCase& c = GetParam();
    const SizedGroup& g = workedSizing().groups.at(c.group);
    EXPECT_TRUE(g.sized());
    EXPECT_EQ(g.shafts, Text(c.shafts));
    EXPECT_EQ(g.module, c.module);
    EXPECT_EQ(g.sum, c.sum);
    // Safe to compare exactly, as the standard modules used here and half of an integer sum have
    // exact binary forms: 2.5·90/2 = 112.5.
    EXPECT_EQ(g.centreDistance, c.centreDistance);
    EXPECT_EQ(g.width, c.width);
}

// a = m·S/2, b = ⌈8·m⌉.
INSTANTIATE_TEST_SUITE_P(Chain, WorkedGroups,
                         ::testing::Values(GroupCase{0, U"I-II", 2, 103, 103, 16},       // 1,895 → 2
                                           GroupCase{1, U"II-III", 2.5L, 90, 112.5L, 20},  // 2,063 → 2,5
                                           GroupCase{2, U"III-IV", 3, 90, 135, 24},       // 2,960 → 3
                                           GroupCase{3, U"IV-V", 4, 90, 180, 32}));       // 3,691 → 4

TEST(WorkedExample, HasTheDiametersOfItsGearsAndTheTotalOfItsCentreDistances)
{
    const Sizing& s = workedSizing();
    EXPECT_TRUE(s.sized());
    expectClose(s.designSpeed, 232.079441680638919L, "n_c");
    const SizedPair& p = s.groups[3].pairs[0];  // 18/72 at m 4
    // Pitch diameters are m·z, here 4·18 = 72 and 4·72 = 288.
    EXPECT_EQ(p.d1, 72);
    EXPECT_EQ(p.d2, 288);
    // The tip circle adds one module on each side: 72 + 2·4 = 80.
    EXPECT_EQ(p.da1, 80);
    EXPECT_EQ(p.da2, 296);
    // The root circle lies 1.25 modules inside on each side: 72 − 2.5·4 = 62. The rim check
    // measures the metal between this circle and the shaft.
    EXPECT_EQ(p.df1, 62);
    EXPECT_EQ(p.df2, 278);
    EXPECT_EQ(s.groups[1].pairs[1].d1, 127.5L);  // 51 · 2,5
    EXPECT_EQ(s.totalCentreDistance, 530.5L);     // 103 + 112,5 + 135 + 180
    EXPECT_TRUE(s.warnings.empty());  // the nearest, 18 teeth at m 4 on IV (35): (62 − 35)/2 = 13,5 ≥ 10
}

// Group one needs 2.063, which the first row can only meet with 2.5. The other groups keep 2, 3
// and 4, so the total falls by just the 11.25 that group one saves.
TEST(WorkedExample, WithTheSecondRowTakesTwoAndAQuarterForGroupOne)
{
    SizingSettings settings;
    settings.moduleRows = ModuleRows::FirstAndSecond;
    const Sizing s = sizeBox(workedExample(), settings);
    EXPECT_EQ(s.groups[1].module, 2.25L);
    EXPECT_EQ(s.totalCentreDistance, 519.25L);  // 103 + 2,25·45 + 135 + 180
}

// Below n_c the torque is 9550·P/n_c, so it grows as n_c falls: 232.08/188.03 = 1.234, and
// 140.92·1.234 gives the 173.94 of shaft IV. The speed named with it is the highest one still held
// below n_c, which drops from 447.2 to 357.5 on IV and from 223.6 to 178.8 on V.
TEST(WorkedExample, AtAQuarterTheDesignSpeedFallsAndTheSlowShaftsCarryMore)
{
    SizingSettings settings;
    settings.designSpeed = DesignSpeedRule::Quarter;
    const Sizing s = sizeBox(workedExample(), settings);
    // n_c = 188,03: IV's 357,5·0,5 stays below it, 447,2·0,5 no longer.
    expectClose(s.shafts[4].torque, 173.9365881511822L, "T IV");  // 9550·6,849·0,5/188,03
    expectClose(s.shafts[4].torqueSpeed, 357.525728987993L, "n IV");
    expectClose(s.shafts[5].torque, 337.506555648554L, "T V");  // 9550·6,645/188,03
    expectClose(s.shafts[5].torqueSpeed, 178.762864493997L, "n V");
}

}  // namespace
}  // namespace mirtal
