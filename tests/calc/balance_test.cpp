#include "calc/balance.h"
#include "calc/calculation.h"
#include "calc/synthesisproblem.h"

#include <gtest/gtest.h>

namespace mirtal {
namespace {

struct Worked {
    Design design;
    Synthesis synthesis;
    std::vector<GroupShape> structure;
};

const Worked& workedExample()
{
    static const Worked worked = [] {
        Worked w;
        w.design = calculate({U"1450", U"100", Text(U"12"), Text(U"1,26 - универсальные"), Text(U"3x2x2"),
                              Text(U"1-3-2")});
        w.synthesis = synthesizeRun(w.design, {});
        w.structure = synthesisProblem(w.design)->groups;
        return w;
    }();
    return worked;
}

// Worked apart from the program, in exact fractions rounded half up: the
// teeth of the worked example's synthesis (54/53; 36/35, 40/31, 44/27;
// 23/90, 57/56; 23/89, 38/74), the groups' characteristics 1, 6, 3, the
// standard targets 100 … 1250.
const std::vector<std::string> WorkedEquations = {
    "n1 = 1450 · 54/53 · 36/35 · 23/90 · 23/89 = 100,36 об/мин, +0,36 %",
    "n2 = 1450 · 54/53 · 40/31 · 23/90 · 23/89 = 125,89 об/мин, +0,72 %",
    "n3 = 1450 · 54/53 · 44/27 · 23/90 · 23/89 = 159,00 об/мин, −0,62 %",
    "n4 = 1450 · 54/53 · 36/35 · 23/90 · 38/74 = 199,41 об/мин, −0,29 %",
    "n5 = 1450 · 54/53 · 40/31 · 23/90 · 38/74 = 250,16 об/мин, +0,06 %",
    "n6 = 1450 · 54/53 · 44/27 · 23/90 · 38/74 = 315,95 об/мин, +0,30 %",
    "n7 = 1450 · 54/53 · 36/35 · 57/56 · 23/89 = 399,71 об/мин, −0,07 %",
    "n8 = 1450 · 54/53 · 40/31 · 57/56 · 23/89 = 501,43 об/мин, +0,29 %",
    "n9 = 1450 · 54/53 · 44/27 · 57/56 · 23/89 = 633,29 об/мин, +0,52 %",
    "n10 = 1450 · 54/53 · 36/35 · 57/56 · 38/74 = 794,25 об/мин, −0,72 %",
    "n11 = 1450 · 54/53 · 40/31 · 57/56 · 38/74 = 996,38 об/мин, −0,36 %",
    "n12 = 1450 · 54/53 · 44/27 · 57/56 · 38/74 = 1258,38 об/мин, +0,67 %",
};

TEST(Balance, EverySpeedOfTheWorkedExampleHasItsChainWorkedApart)
{
    const Worked& w = workedExample();
    ASSERT_TRUE(w.synthesis.built());
    const std::vector<BalanceChain> chains = balanceChains(w.synthesis, w.structure);
    ASSERT_EQ(chains.size(), WorkedEquations.size());
    for (std::size_t k = 0; k < chains.size(); ++k) {
        EXPECT_EQ(chains[k].number, static_cast<int>(k) + 1);
        EXPECT_EQ(toUtf8(balanceEquationText(chains[k], w.synthesis.inputSpeed)), WorkedEquations[k]);
        // The product is the synthesis's own speed to the last bit.
        EXPECT_EQ(chains[k].speed, w.synthesis.speeds[k].actual) << k + 1;
    }
}

// 3(1)·2(2): the second pair of group 2 starts one position below the
// first's last, so speed 3 is made two ways, and both are written.
TEST(Balance, ASpeedTwoWaysGiveHasAnEquationForEach)
{
    Synthesis s;
    s.inputSpeed = 1000;
    s.groups = {{1, 60, {{-2, 20, 40}, {-1, 25, 35}, {0, 30, 30}}, {}}, {2, 60, {{0, 30, 30}, {2, 40, 20}}, {}}};
    for (int m = 1; m <= 5; ++m)
        s.speeds.push_back({m, Extended(100 * m), 0, 0, true});
    const std::vector<BalanceChain> chains = balanceChains(s, {{3, 1}, {2, 2}});
    ASSERT_EQ(chains.size(), 6u);
    std::vector<int> numbers;
    for (const BalanceChain& c : chains)
        numbers.push_back(c.number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 3, 4, 5}));
    EXPECT_EQ(chains[2].pairs, (std::vector<GearTeeth>{{30, 30}, {30, 30}}));
    EXPECT_EQ(chains[3].pairs, (std::vector<GearTeeth>{{20, 40}, {40, 20}}));
    // 1000 · 20/40 · 40/20 = 1000 against the target 300.
    EXPECT_EQ(balanceEquationText(chains[3], s.inputSpeed), U"n3 = 1000 · 20/40 · 40/20 = 1000,00 об/мин, +233,33 %");
}

TEST(Balance, NoChainsOfANothingBuiltOrOfAnotherStructure)
{
    const Worked& w = workedExample();
    EXPECT_TRUE(balanceChains(Synthesis{.message = Text(U"нет")}, w.structure).empty());
    EXPECT_TRUE(balanceChains(w.synthesis, {{3, 1}, {2, 3}}).empty());
    EXPECT_TRUE(balanceChains(w.synthesis, {{2, 1}, {2, 2}, {2, 4}}).empty());
}

// The drive joins the chain as a designer writes it: the motor's own speed
// (of a two-speed motor the one it runs at), the belt's pulleys and what the
// slip leaves. Worked apart in exact fractions:
// 1460 · 100/125 · 0,98 · 51/38 · 28/86 = 500,1671 (+0,0334 % of 500),
// 1460 · 100/125 · 0,98 · 51/38 · 33/81 = 625,8704 (−0,6555 % of 630),
// 1460 · 100/125 · 0,98 · 51/38 · 39/75 = 798,8382 (−0,1452 % of 800).
TEST(Balance, TheBeltIsWrittenWithItsPulleysAndSlip)
{
    Synthesis s;
    s.inputSpeed = 1460;
    s.belt = BeltDrive{100, 125, 0.02L};
    s.constantPair = ConstantPair{51, 38};
    s.groups = {{1, 114, {{-1, 28, 86}, {0, 33, 81}, {1, 39, 75}}, {}}};
    for (const int target : {500, 630, 800})
        s.speeds.push_back({static_cast<int>(s.speeds.size()) + 1, Extended(target), 0, 0, true});
    const std::vector<BalanceChain> chains = balanceChains(s, synthesisStructure(s));
    ASSERT_EQ(chains.size(), 3u);
    EXPECT_EQ(balanceEquationText(chains[0], s.inputSpeed),
              U"n1 = 1460 · 100/125 · 0,98 · 51/38 · 28/86 = 500,17 об/мин, +0,03 %");
    EXPECT_EQ(balanceEquationText(chains[1], s.inputSpeed),
              U"n2 = 1460 · 100/125 · 0,98 · 51/38 · 33/81 = 625,87 об/мин, \u22120,66 %");
    EXPECT_EQ(balanceEquationText(chains[2], s.inputSpeed),
              U"n3 = 1460 · 100/125 · 0,98 · 51/38 · 39/75 = 798,84 об/мин, \u22120,15 %");
    EXPECT_NEAR(static_cast<double>(chains[2].speed), 798.8382315789473, 1e-9);
}

// A two-speed motor 1460/2920 with the electric group 2эл(2) after one group
// of two pairs: n1 = 1460 · 30/60 = 730 (+2,8169 % of 710), n2 = 1460 · 40/50
// = 1168 (+4,2857 % of 1120), n3 = 2920 · 30/60 = 1460 (of 1400), n4 = 2920 ·
// 40/50 = 2336 (of 2240).
TEST(Balance, ATwoSpeedMotorStartsEachChainAtTheSpeedItRunsAt)
{
    Synthesis s;
    s.inputSpeed = 2920;
    s.twoSpeed = MotorSpeeds{1460, 2920};
    s.electricCharacteristic = 2;
    s.groups = {{1, 90, {{-1, 30, 60}, {0, 40, 50}}, {}}};
    for (const int target : {710, 1120, 1400, 2240})
        s.speeds.push_back({static_cast<int>(s.speeds.size()) + 1, Extended(target), 0, 0, true});
    const std::vector<BalanceChain> chains = balanceChains(s, synthesisStructure(s));
    ASSERT_EQ(chains.size(), 4u);
    const std::vector<Text> expected = {U"n1 = 1460 · 30/60 = 730,00 об/мин, +2,82 %",
                                        U"n2 = 1460 · 40/50 = 1168,00 об/мин, +4,29 %",
                                        U"n3 = 2920 · 30/60 = 1460,00 об/мин, +4,29 %",
                                        U"n4 = 2920 · 40/50 = 2336,00 об/мин, +4,29 %"};
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(balanceEquationText(chains[k], s.inputSpeed), expected[k]) << k + 1;
    EXPECT_EQ(structuralFormulaText(synthesisStructure(s), 4, s.electricCharacteristic), U"4 = 2эл(2)·2(1)");
}

// The input speed keeps the digits it was typed with, so the product gives
// the speed written after it.
TEST(Balance, TheInputSpeedKeepsItsOwnDigits)
{
    const BalanceChain chain{1, {{30, 60}}, 500.2775L, 0.0555L};
    EXPECT_EQ(balanceEquationText(chain, 1000.555L), U"n1 = 1000,555 · 30/60 = 500,28 об/мин, +0,06 %");
}

struct DeviationCase {
    long double percent;
    const char32_t* text;
};

class SignedDeviation : public ::testing::TestWithParam<DeviationCase> {};

// The sign stands before a deviation that shows a digit, on both sides of
// the last one shown.
TEST_P(SignedDeviation, IsWrittenWithItsSign)
{
    EXPECT_EQ(signedDeviationText(GetParam().percent), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, SignedDeviation,
                         ::testing::Values(DeviationCase{0.36L, U"+0,36 %"}, DeviationCase{-0.4L, U"−0,40 %"},
                                           DeviationCase{0, U"0,00 %"}, DeviationCase{0.0049L, U"0,00 %"},
                                           DeviationCase{-0.0049L, U"0,00 %"}, DeviationCase{0.0051L, U"+0,01 %"},
                                           DeviationCase{-0.0051L, U"−0,01 %"}, DeviationCase{12.5L, U"+12,50 %"}));

TEST(Balance, TheStructuralFormulaNamesEveryGroupInShaftOrder)
{
    EXPECT_EQ(structuralFormulaText({{3, 1}, {2, 3}, {2, 6}}, 12), U"12 = 3(1)·2(3)·2(6)");
    EXPECT_EQ(structuralFormulaText({{3, 1}, {3, 3}, {2, 9}}, 18), U"18 = 3(1)·3(3)·2(9)");
    EXPECT_EQ(structuralFormulaText({{4, 1}}, 4), U"4 = 4(1)");
}

}  // namespace
}  // namespace mirtal
