/*
 * Tests the way from a built synthesis to its strength sizing. `sizingInputOf` collects the motor,
 * the teeth and the end speeds, and `sizeSynthesis` gives modules and centre distances. Three of
 * the tests run one worked request through `calculate` and `synthesizeRun` first, so a change in
 * the teeth the synthesis chooses shows here too.
 */
#include "calc/boxsizing.h"
#include "calc/synthesisproblem.h"

#include <gtest/gtest.h>

namespace mirtal {
namespace {

const RunRequest WorkedExample{U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                               Text(U"1-3-2")};

TEST(BoxSizing, TakesTheSynthesisTeethDriveAndSeries)
{
    const Synthesis synthesis = synthesizeRun(calculate(WorkedExample), {});
    const SizingInput input = sizingInputOf(synthesis, 11);
    EXPECT_EQ(input.motorPower, 11);
    EXPECT_EQ(input.motorSpeeds, std::vector<Extended>{1450});
    EXPECT_FALSE(input.beltRatio);
    EXPECT_EQ(input.constantPair, (GearTeeth{54, 53}));
    EXPECT_EQ(input.groups, (std::vector<std::vector<GearTeeth>>{
                                {{36, 35}, {40, 31}, {44, 27}}, {{23, 90}, {57, 56}}, {{23, 89}, {38, 74}}}));
    EXPECT_EQ(input.lowestTarget, 100);
    EXPECT_EQ(input.highestTarget, 1250);
}

TEST(BoxSizing, SizesTheSynthesisedWorkedExampleAsWorkedByHand)
{
    // Worked from the formulas by an independent script: modules 2, 2,5, 3, 4
    // over the sums 107, 71, 113, 112.
    const Sizing s = sizeSynthesis(synthesizeRun(calculate(WorkedExample), {}), {});
    ASSERT_TRUE(s.sized()) << toUtf8(*s.message);
    std::vector<Extended> modules, distances;
    for (const SizedGroup& g : s.groups) {
        modules.push_back(g.module);
        distances.push_back(g.centreDistance);
    }
    // A distance is the module times the tooth sum over two, the constant pair 54/53 first: 2 ·
    // 107 / 2 = 107, 2,5 · 71 / 2 = 88,75, 3 · 113 / 2 = 169,5, 4 · 112 / 2 = 224, together
    // 589,25.
    EXPECT_EQ(modules, (std::vector<Extended>{2, 2.5L, 3, 4}));
    EXPECT_EQ(distances, (std::vector<Extended>{107, 88.75L, 169.5L, 224}));
    EXPECT_EQ(s.totalCentreDistance, 589.25L);
}

TEST(BoxSizing, NothingBuiltIsNothingSized)
{
    SynthesisSettings settings;
    // 5 + 4 + 4 = 13 steps do not make the worked example's reduction of 12, so nothing is built
    // and the sizing must hand on the synthesis's message.
    settings.split = std::vector<int>{5, 4, 4};
    const Synthesis nothing = synthesizeRun(calculate(WorkedExample), settings);
    ASSERT_FALSE(nothing.built());
    const Sizing s = sizeSynthesis(nothing, {});
    EXPECT_FALSE(s.sized());
    EXPECT_EQ(s.message, nothing.message);
    EXPECT_TRUE(s.shafts.empty());
}

TEST(BoxSizing, RefusesAMotorPowerOutsideItsRange)
{
    // Both ends belong to the range: 0,1 and 1000 pass.
    for (const auto& [power, refused] : {std::pair{0.099L, true}, std::pair{0.1L, false}, std::pair{1000.0L, false},
                                         std::pair{1000.01L, true}}) {
        StrengthSettings settings;
        settings.motorPower = power;
        EXPECT_EQ(strengthSettingsProblem(settings).has_value(), refused) << static_cast<double>(power);
    }
}

}  // namespace
}  // namespace mirtal
