// The synthesis with the whole drive in its chain: speed = n_motor · u_b ·
// (constant pair) · Π ratios, the two-speed motor's electric group, an
// overlapping structure whose coincident speed counts every combination.
// The given teeth's speeds were multiplied out by an independent script.

#include "calc/boxsizing.h"
#include "calc/drivetext.h"
#include "calc/giventeeth.h"
#include "calc/synthesisproblem.h"
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mirtal {
namespace {

// Lives in the unnamed namespace, so it cannot clash with the same helper in drive_test.cpp when
// both are linked into one program.
bool has(const Text& text, const char32_t* part) { return text.find(part) != Text::npos; }

// Turns a formula's text into a problem. An unreadable text is recorded as a failure and yields an
// empty problem, so the caller goes on without dereferencing a missing value.
SynthesisProblem formula(Extended nIn, Extended nMin, const Text& text, Extended Fi = 1.26L)
{
    OrWhy<SynthesisProblem, Text> problem = formulaProblem(nIn, nMin, Fi, text);
    // Has to be EXPECT: a fatal assertion returns without a value, which does not compile in a
    // function that returns a problem.
    EXPECT_TRUE(problem) << toUtf8(problem.why());
    return problem ? *std::move(problem) : SynthesisProblem{};
}

// Sets the motor speeds alone; the belt, constant pair and formula settings keep their defaults.
SynthesisSettings twoSpeedMotor(Extended low, Extended high)
{
    SynthesisSettings settings;
    settings.drive.twoSpeed = MotorSpeeds{low, high};
    return settings;
}

// Every speed of a synthesis multiplied out from its own teeth along the
// chain, each combination's against its speed's actuals.
void expectTheChain(const Synthesis& s, const std::vector<std::vector<int>>& pathsAt)
{
    // A fatal assertion leaves only this helper, and the calling test continues after it.
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    // Collects what all combinations share. It starts from the motor's higher speed, and the slow
    // speed is brought in later as a factor.
    Extended driving = s.inputSpeed;
    if (s.belt)
        driving *= static_cast<Extended>(s.belt->d1) * (1 - s.belt->slip) / s.belt->d2;
    if (s.constantPair)
        driving *= static_cast<Extended>(s.constantPair->z1) / s.constantPair->z2;
    // The sizes must agree before both lists are indexed together.
    ASSERT_EQ(s.speeds.size(), pathsAt.size());
    // Only the length of each row in pathsAt counts, not its numbers. A speed with one combination
    // leaves actuals empty and keeps its value in actual, so empty is counted as 1.
    for (std::size_t m = 0; m < pathsAt.size(); ++m)
        EXPECT_EQ(s.speeds[m].actuals.size() + (s.speeds[m].actuals.empty() ? 1 : 0), pathsAt[m].size()) << m;
    // Each combination of pairs, the electric group's slow speed first.
    const int electric = s.twoSpeed ? 2 : 1;
    // One digit per gear group, the index of its engaged pair, counted up like an odometer with
    // the last group turning fastest.
    std::vector<std::size_t> pick(s.groups.size(), 0);
    for (int e = 0; e < electric; ++e) {
        std::fill(pick.begin(), pick.end(), 0);
        while (true) {
            // The high speed is already in the product, so the slow pass multiplies by low/high,
            // 1460/2920 = 0.5 for the motor used here.
            Extended speed = driving * (s.twoSpeed && e == 0 ? s.twoSpeed->low / s.twoSpeed->high : 1);
            // The fast motor speed lifts the position by the electric characteristic. In
            // 2эл(3)·3(1)·2(6) the fast speed with the last pair of both groups gives 3 + 2 + 6 =
            // 11, which is n12.
            int position = e * s.electricCharacteristic;
            for (std::size_t g = 0; g < s.groups.size(); ++g) {
                const SynthesisPair& pair = s.groups[g].pairs[pick[g]];
                speed *= static_cast<Extended>(pair.z1) / pair.z2;
                // Relies on the pairs of a group being ordered from slowest to fastest, each one
                // characteristic above the previous.
                position += static_cast<int>(pick[g]) * s.groups[g].characteristic;
            }
            const SynthesisSpeed& at = s.speeds[static_cast<std::size_t>(position)];
            // Brings both forms of storage to one list, so a single value and several are searched
            // alike.
            const std::vector<Extended> actuals = at.actuals.empty() ? std::vector<Extended>{at.actual} : at.actuals;
            // Combinations that share a position have slightly different speeds, and matching any
            // one of them is enough. The tolerance is relative, as the speeds span more than a
            // decade.
            EXPECT_TRUE(std::any_of(actuals.begin(), actuals.end(),
                                    [&](Extended a) { return std::fabs(a - speed) <= 1e-12L * speed; }))
                << "n" << position + 1 << " " << static_cast<double>(speed);
            // The reported worst deviation must cover every combination, not just the one chosen
            // as actual. The tiny allowance absorbs rounding from multiplying in another order.
            EXPECT_LE(std::fabs(speed / at.target - 1) * 100, s.worstDeviationPercent * (1 + 1e-12L));
            // Advances the last digit and carries to the left while a digit reaches its number of
            // pairs. With groups of 3 and 2 pairs, {0,1} becomes {1,0}, and {2,1} wraps completely
            // and leaves g at 0, which ends the pass. With no gear groups g starts at 0, so the
            // pass makes one turn.
            std::size_t g = pick.size();
            while (g > 0 && ++pick[g - 1] == s.groups[g - 1].pairs.size())
                pick[--g] = 0;
            if (g == 0)
                break;
        }
    }
}

// For structures without coincident speeds: each speed is reached by exactly one combination.
std::vector<std::vector<int>> single(int speeds) { return std::vector<std::vector<int>>(speeds, std::vector<int>{1}); }

TEST(DriveSynthesis, ABeltDrivesTheEighteenSpeedBox)
{
    const RunRequest request{U"1460", U"31,5", Text(U"18"), Text(U"1,26 - универсальные"), Text(U"3x3x2"),
                             Text(U"1-2-3")};
    SynthesisSettings settings;
    settings.drive.belt = true;
    const Synthesis s = synthesizeRequest(request, calculate(request), settings);
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    ASSERT_TRUE(s.belt);
    // The limits were not set here, so the chosen pulleys must respect the defaults: d1 from
    // below, d2 from above.
    EXPECT_GE(s.belt->d1, DefaultPulleyMin);
    EXPECT_LE(s.belt->d2, DefaultPulleyMax);
    EXPECT_TRUE(s.withinLimit);
    EXPECT_TRUE(s.exact);
    // Targets are standard numbers, not exact powers, so equality can be asked. Seventeen steps of
    // 1.2589 from 31.5 give about 1579, and the target is 1600.
    EXPECT_EQ(s.targets.front(), 31.5L);
    EXPECT_EQ(s.targets.back(), 1600.0L);
    expectTheChain(s, single(18));
}

TEST(DriveSynthesis, ATwoSpeedMotorIsTheElectricGroup)
{
    const Synthesis s = synthesize(formula(2920, 100, U"2эл(3)·3(1)·2(6)"), twoSpeedMotor(1460, 2920));
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    // 2920/1460 = 2 is 3.01 steps of 1.26, rounded to 3.
    EXPECT_EQ(s.electricCharacteristic, 3);
    EXPECT_EQ(s.groups.size(), 2u);  // the electric group has no teeth
    EXPECT_EQ(s.reductionSteps, 15);  // log(2920/100)/log φs = 14,65
    // The gear groups take T less the electric group's 3.
    EXPECT_EQ(s.split[0] + s.split[1], 12);
    // The electric group must still be written in the formula although it is absent from the gear
    // groups.
    EXPECT_EQ(synthesisFormulaText(s), U"12 = 2эл(3)·3(1)·2(6)");
    expectTheChain(s, single(12));
}

TEST(DriveSynthesis, GivenTeethWeighTheTwoSpeedMotor)
{
    // Semicolons separate the constant pair and then each gear group; commas separate pairs from
    // slow to fast. The electric group has no entry because the motor makes it.
    const Synthesis s = weighGivenTeeth(formula(2920, 100, U"2эл(3)·3(1)·2(6)"), twoSpeedMotor(1460, 2920),
                                        U"46/45; 22/85, 26/81, 31/76; 24/92, 59/57");
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    // n1 is 1460 · 46/45 · 22/85 · 24/92 = 100.7686. n4 uses the same pairs at 2920 and is exactly
    // twice that, since the electric characteristic is 3.
    const double script[] = {100.7686, 124.9712, 158.8070, 201.5373, 249.9424, 317.6140,
                             399.8334, 495.8652, 630.1202, 799.6668, 991.7305, 1260.2405};
    ASSERT_EQ(s.speeds.size(), std::size(script));
    // The expected values are rounded to four decimals, hence a tolerance of half a unit in the
    // last one.
    for (std::size_t m = 0; m < s.speeds.size(); ++m)
        EXPECT_NEAR(static_cast<double>(s.speeds[m].actual), script[m], 5e-5) << "n" << m + 1;
    EXPECT_NEAR(static_cast<double>(s.worstDeviationPercent), 0.830, 5e-4);  // n6, 317,6140 against 315
}

TEST(DriveSynthesis, AnOverlappingStructureCountsEveryCombination)
{
    const Synthesis s = weighGivenTeeth(formula(1460, 100, U"3(1)·2(3)·2(5)"), {},
                                        U"61/58; 53/53, 59/47, 65/41; 23/88, 38/73; 24/96, 53/67");
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    ASSERT_EQ(s.speeds.size(), 11u);
    // Numbered from 1 as speeds are named, unlike coincidentPositions, which reports the same
    // speed as 5.
    EXPECT_EQ(s.coincident, std::vector<int>{6});
    // n6 = 315: 317,4687 (+0,784 %) by pairs 3, 2, 1 and 316,7998 (+0,571 %) by 1, 1, 2.
    const SynthesisSpeed& n6 = s.speeds[5];
    ASSERT_EQ(n6.actuals.size(), 2u);
    // Taken by max and min so that the test does not depend on the order in which combinations are
    // stored.
    EXPECT_NEAR(static_cast<double>(std::max(n6.actuals[0], n6.actuals[1])), 317.4687, 5e-5);
    EXPECT_NEAR(static_cast<double>(std::min(n6.actuals[0], n6.actuals[1])), 316.7998, 5e-5);
    // With several combinations, actual and its deviation come from the one farthest from the
    // target: 317.4687 against 315 is 0.784 %, while the other is only 0.571 % off.
    EXPECT_NEAR(static_cast<double>(n6.actual), 317.4687, 5e-5);
    EXPECT_NEAR(static_cast<double>(n6.deviationPercent), 0.784, 5e-4);
    // n5 has one combination, so the list stays empty and its speed is in actual.
    EXPECT_TRUE(s.speeds[4].actuals.empty());
    EXPECT_NEAR(static_cast<double>(s.worstDeviationPercent), 0.784, 5e-4);
    ASSERT_TRUE(coincidentLine(s));
    EXPECT_TRUE(has(*coincidentLine(s), U"n6 (сочетаний: 2)"));
}

TEST(DriveSynthesis, TheOverlappingStructureIsSynthesisedToo)
{
    const Synthesis s = synthesize(formula(1460, 100, U"3(1)·2(3)·2(5)"), {});
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    EXPECT_EQ(s.coincident, std::vector<int>{6});
    std::vector<std::vector<int>> paths = single(11);
    // Two entries stand for the two combinations that meet at n6, index 5. Their values are not
    // read.
    paths[5] = {1, 2};
    expectTheChain(s, paths);
}

// The best belt for given teeth: 1460 · 112·0,98/160 = 1001,56, so 40/50
// gives 801,25 against 800, +0,156 % at every speed; no other of the 96
// pulley ratios comes nearer.
TEST(DriveSynthesis, GivenTeethTakeTheBeltThatSuitsThem)
{
    SynthesisSettings settings;
    settings.drive.belt = true;
    // Without a constant pair the teeth begin directly with the first gear group, which is why the
    // text has no leading pair.
    settings.constantPair = false;
    const Synthesis s = weighGivenTeeth(formula(1460, 800, U"3(1)"), settings, U"40/50, 45/45, 50/40");
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    ASSERT_TRUE(s.belt);
    EXPECT_EQ(s.belt->d1, 112);
    EXPECT_EQ(s.belt->d2, 160);
    // Can be this tight because 1460 · 0.686 · 0.8 / 800 is exactly 1.00156.
    EXPECT_NEAR(static_cast<double>(s.worstDeviationPercent), 0.156, 1e-9);
}

struct Refused {
    const char* name;
    // In the rows with a motor this equals its higher speed, so nothing but the electric group is
    // in question.
    Extended nIn;
    const char32_t* formula;
    Extended Fi;
    // Empty means a motor with one speed, which must not be paired with a formula that starts with
    // an electric group.
    std::optional<MotorSpeeds> motor;
    const char32_t* says;  // nullptr: built
    friend void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }
};

class DriveRefusal : public ::testing::TestWithParam<Refused> {};

// The motor and the formula must agree both ways. With 1460/2920 at 1.26 the motor makes 2(3), so
// a formula starting with 2(2) is refused, as is one without an electric group. All rows start
// from a lowest speed of 100.
TEST_P(DriveRefusal, SaysWhy)
{
    const Refused& c = GetParam();
    SynthesisSettings settings;
    settings.drive.twoSpeed = c.motor;
    const Synthesis s = synthesize(formula(c.nIn, 100, c.formula, c.Fi), settings);
    if (!c.says) {
        EXPECT_TRUE(s.built()) << toUtf8(*s.message);
        return;
    }
    // The message is read afterwards and exists for a refused synthesis.
    ASSERT_FALSE(s.built());
    EXPECT_TRUE(has(*s.message, c.says)) << toUtf8(*s.message);
}

// 1000 and 1995,262·1,0259 = 2046,9396 lie 2,59 % from φs³ at 1,26, within
// ±2,6 %; 2047,3387 lies 2,61 % away.
INSTANTIATE_TEST_SUITE_P(
    TwoSpeedMotors, DriveRefusal,
    ::testing::Values(
        Refused{"OtherCharacteristic", 2920, U"2эл(2)·2(1)·3(4)", 1.26L, MotorSpeeds{1460, 2920},
                U"электрическая группа 2эл(3) у двигателя, а первая группа структуры 2(2)"},
        Refused{"NotAStandardStep", 2920, U"2эл(2)·2(1)·2(2)", 1.58L, MotorSpeeds{1460, 2920},
                U"не отстоят на стандартную ступень: их отношение 2 отклоняется от 1,58^2 на -20,38 %"},
        Refused{"TooClose", 1600, U"2эл(1)·2(1)", 1.26L, MotorSpeeds{1460, 1600}, U"ближе друг к другу"},
        Refused{"ElectricWithoutMotor", 2920, U"2эл(3)·3(1)·2(6)", 1.26L, std::nullopt,
                U"укажите две частоты двухскоростного двигателя"},
        Refused{"MotorWithoutElectric", 2920, U"3(1)·2(3)·2(6)", 1.26L, MotorSpeeds{1460, 2920},
                U"начните формулу с 2эл(x)"},
        Refused{"StepJustWithin", 2046.9396L, U"2эл(3)·3(1)·2(6)", 1.26L, MotorSpeeds{1000, 2046.9396L}, nullptr},
        Refused{"StepJustBeyond", 2047.3387L, U"2эл(3)·3(1)·2(6)", 1.26L, MotorSpeeds{1000, 2047.3387L},
                U"на 2,61 % при допустимом ±2,6 %"}),
    [](const auto& info) { return std::string(info.param.name); });

// A two-speed motor with the catalogue's structure takes its first group.
TEST(DriveSynthesis, ACatalogueStructureGivesItsFirstGroupToTheMotor)
{
    // The structure opens with 3(1), but two motor speeds can make only a group of two, here 2(3),
    // so it is refused rather than reordered.
    const RunRequest worked{U"2920", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                            Text(U"1-3-2")};
    const Synthesis s = synthesizeRequest(worked, calculate(worked), twoSpeedMotor(1460, 2920));
    ASSERT_FALSE(s.built());
    EXPECT_TRUE(has(*s.message, U"а первая группа структуры 3(1)")) << toUtf8(*s.message);

    SynthesisProblem problem;
    problem.inputSpeed = 1450;  // the motor's higher speed replaces it
    problem.minSpeed = 100;
    problem.ratio = 1.26L;
    // The first group now equals the motor's own 2(3), so withDrive can take it out of the gears
    // and leave two groups.
    problem.groups = {{2, 3}, {3, 1}, {2, 6}};
    const SynthesisSettings settings = twoSpeedMotor(1460, 2920);
    const SynthesisProblem driven = withDrive(problem, settings);
    EXPECT_EQ(driven.inputSpeed, 2920);
    ASSERT_TRUE(driven.electric);
    EXPECT_EQ(driven.electric->characteristic, 3);
    EXPECT_EQ(driven.groups.size(), 2u);
    // The problem already has its electric group taken out while the settings still name the
    // motor. Twelve speeds, 2 · 3 · 2, show that the group is not taken a second time.
    expectTheChain(synthesize(driven, settings), single(12));
}

TEST(DriveSynthesis, AFormulaSetsTheNumberOfSpeeds)
{
    SynthesisSettings settings;
    settings.formula = U"3(1)·2(3)·2(5)";
    // Gives no structure of its own, so the formula alone provides the groups. The number of
    // speeds is tried in conflict, in agreement and left out.
    RunRequest request{U"1460", U"100", Text(U"12"), Text(U"1,26 - универсальные"), std::nullopt, std::nullopt};
    const Synthesis twelve = synthesizeRequest(request, calculate(request), settings);
    ASSERT_FALSE(twelve.built());
    EXPECT_TRUE(has(*twelve.message, U"даёт 11 скоростей, а задано число скоростей «12»")) << toUtf8(*twelve.message);
    request.speeds = U"11";
    EXPECT_TRUE(synthesizeRequest(request, calculate(request), settings).built());
    // With no number stated, the formula's Z is used and there is nothing to contradict.
    request.speeds.reset();
    EXPECT_TRUE(synthesizeRequest(request, calculate(request), settings).built());
}

// The sizing takes the drive the synthesis chose: both motor speeds and the belt.
TEST(DriveSynthesis, TheSizingIsDrivenByTheMotorAndTheBelt)
{
    SynthesisSettings settings = twoSpeedMotor(1460, 2920);
    settings.drive.belt = true;
    const Synthesis s = synthesize(formula(2920, 100, U"2эл(3)·3(1)·2(6)"), settings);
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    ASSERT_TRUE(s.belt);
    const SizingInput input = sizingInputOf(s, 11);
    // The sizing gets both speeds, low first, rather than just the higher one that drives the
    // synthesis.
    EXPECT_EQ(input.motorSpeeds, (std::vector<Extended>{1460, 2920}));
    ASSERT_TRUE(input.beltRatio);
    // Compared for exact equality, so a different order of operations in the sizing could fail
    // this by a last-bit rounding.
    EXPECT_EQ(*input.beltRatio, static_cast<Extended>(s.belt->d1) * (1 - s.belt->slip) / s.belt->d2);
    EXPECT_EQ(input.motorPower, 11);
    // No belt leaves the ratio empty instead of setting it to 1.
    EXPECT_FALSE(sizingInputOf(synthesize(formula(1460, 100, U"3(1)·2(3)·2(5)"), {}), 7.5L).beltRatio);
}

// A design's variant promises its number of speeds, each once: 3x3x2 as
// 1-3-3 makes 18 combinations of only 12 positions, which a typed formula may
// do but the window's and the catalogue's designs may not.
TEST(DriveSynthesis, OnlyATypedFormulaMayOverlap)
{
    const Design design = calculate({U"1000", U"40", Text(U"18"), Text(U"1,26 - универсальные"), Text(U"3x3x2"),
                                     Text(U"1-3-3")});
    // Empty settings carry no typed formula, so the design's own variant is used and must give 18
    // different speeds.
    const Synthesis refused = synthesizeRun(design, {});
    EXPECT_FALSE(refused.built());
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(*refused.message, U"Структурный вариант не даёт ряда из 18 разных скоростей: синтез невозможен.");
    SynthesisSettings typed;
    // The same overlapping groups as the refused variant. Z is 1 + 2 + 6 + 3 = 12, so the design
    // given with it states 12 speeds to agree with the formula.
    typed.formula = Text(U"3(1)·3(3)·2(3)");
    const Synthesis overlapping = synthesizeRun(calculate({U"1000", U"40", Text(U"12"), Text(U"1,26 - универсальные"),
                                                           Text(U"3x2x2"), Text(U"1-3-6")}),
                                                typed);
    EXPECT_TRUE(overlapping.built()) << toUtf8(overlapping.message.value_or(U""));
    // Position 3 is one that coincides: the second pair of either the second or the third group
    // reaches it alone.
    EXPECT_FALSE(overlapping.coincident.empty());
}

}  // namespace
}  // namespace mirtal
