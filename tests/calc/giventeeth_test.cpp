// The engineer's own teeth: read from the text as the user types them, and
// weighed by the same measure as a synthesis, every broken rule named.

#include "calc/designchecktext.h"
#include "calc/giventeeth.h"
#include "calc/synthesistext.h"
#include "platform/convert.h"
#include "synthesisproblems.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirtal {
namespace {

// Semicolons part the groups and commas the pairs. The first entry is the constant pair, so a
// structure of three groups is given four. The sums are 90 within each later group. ReadCase keeps
// a bare pointer into this text, which holds because the constant lives as long as the program.
const Text WorkedTeeth = U"50/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60";

struct ReadCase {
    const char* name;
    const char32_t* text;
    // Empty when the text is refused. In the cases below either the teeth are present and why is
    // empty, or the teeth are absent and why names the place.
    std::optional<GivenTeeth> teeth;
    const char32_t* why;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in a failure
    // instead of the raw bytes of the struct.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

const std::vector<std::vector<GivenPair>> WorkedGroups = {{{46, 44}, {51, 39}, {56, 34}}, {{18, 72}, {45, 45}}, {{18, 72}, {30, 60}}};

class GivenTeethText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(GivenTeethText, IsReadForTheStructureOrRefusedNamingThePlace)
{
    const ReadCase& c = GetParam();
    // The reader is given only the structure's groups. They fix both how many groups the text must
    // have and how many pairs each group needs, so a text can be refused before any speed is
    // worked out.
    const GivenTeethReading reading = readGivenTeeth(c.text, workedExample().groups);
    EXPECT_EQ(reading.teeth, c.teeth);
    EXPECT_EQ(reading.why, Text(c.why)) << toUtf8(reading.why);
}

// The cases pin the order of the checks. The count of groups comes first: one more than the
// structure has means that the first is the constant pair on shafts 0-1. An empty place between
// semicolons still counts as a group, so "50/53; ; ..." passes the count and is refused as group
// 1. The bounds are tried from both sides: 1 and 999 are read, 0 and 1000 refused.
INSTANTIATE_TEST_SUITE_P(
    WorkedExample, GivenTeethText,
    ::testing::Values(
        ReadCase{"WithTheConstantPair", WorkedTeeth.c_str(), GivenTeeth{GivenPair{50, 53}, WorkedGroups}, U""},
        ReadCase{"WithoutIt", U"46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60", GivenTeeth{std::nullopt, WorkedGroups},
                 U""},
        ReadCase{"BlanksAndTabsAnywhereBetween", U" 50 / 53 ;46/44,\t51/39 , 56/34;18/72,45/45; 18/72, 30/60 ",
                 GivenTeeth{GivenPair{50, 53}, WorkedGroups}, U""},
        ReadCase{"Nothing", U"  ", std::nullopt, U"Числа зубьев не заданы."},
        ReadCase{"TooFewGroups", U"46/44, 51/39, 56/34; 18/72, 45/45", std::nullopt,
                 U"Дано групп зубьев: 2, а в структуре групп 3 (4 — с постоянной передачей первой)."},
        ReadCase{"TooManyGroups", U"50/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60; 20/20", std::nullopt,
                 U"Дано групп зубьев: 5, а в структуре групп 3 (4 — с постоянной передачей первой)."},
        ReadCase{"APairTooFew", U"50/53; 46/44, 51/39; 18/72, 45/45; 18/72, 30/60", std::nullopt,
                 U"Группа 1 (валы 1-2): дано передач 2, а нужно 3."},
        ReadCase{"TwoConstantPairs", U"50/53, 51/52; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60", std::nullopt,
                 U"Постоянная передача (валы 0-1): дано передач 2, а нужно 1."},
        ReadCase{"AnEmptyGroup", U"50/53; ; 18/72, 45/45; 18/72, 30/60", std::nullopt,
                 U"Группа 1 (валы 1-2): не задано ни одной передачи."},
        ReadCase{"NoSlash", U"50/53; 46/44, 51-39, 56/34; 18/72, 45/45; 18/72, 30/60", std::nullopt,
                 U"Группа 1 (валы 1-2), передача 2: «51-39» — нужно два числа зубьев через «/», например 46/44."},
        ReadCase{"TwoSlashes", U"50/53; 46/44, 51/39, 56/34; 18/72/4, 45/45; 18/72, 30/60", std::nullopt,
                 U"Группа 2 (валы 2-3), передача 1: «18/72/4» — нужно два числа зубьев через «/», например 46/44."},
        ReadCase{"ASign", U"+50/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60", std::nullopt,
                 U"Постоянная передача (валы 0-1): «+50/53» — нужно два числа зубьев через «/», например 46/44."},
        ReadCase{"ABlankInANumber", U"50/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 3 0/60", std::nullopt,
                 U"Группа 3 (валы 3-4), передача 2: «3 0/60» — нужно два числа зубьев через «/», например 46/44."},
        ReadCase{"NoTeeth", U"50/0; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60", std::nullopt,
                 U"Постоянная передача (валы 0-1): число зубьев 0 — нужно от 1 до 999."},
        ReadCase{"OneTooth", U"1/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60",
                 GivenTeeth{GivenPair{1, 53}, WorkedGroups}, U""},
        ReadCase{"TheMostTeeth", U"999/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60",
                 GivenTeeth{GivenPair{999, 53}, WorkedGroups}, U""},
        ReadCase{"OneToothMore", U"1000/53; 46/44, 51/39, 56/34; 18/72, 45/45; 18/72, 30/60", std::nullopt,
                 U"Постоянная передача (валы 0-1): число зубьев 1000 — нужно от 1 до 999."}),
    [](const auto& info) { return std::string(info.param.name); });

// The published milling design: 1000 -> 40, 18 speeds, 1,26, 3x3x2 1-2-3.
SynthesisProblem millingDesign() { return problemOf(1000, 40, 1.26L, U"3x3x2", U"1-2-3"); }
// Three groups for a structure of three, so no constant pair is read and the chain begins at group
// 1. The sums are 93, 120 and 150, each shared by the pairs of its group.
const Text MillingTeeth = U"31/62, 36/57, 41/52; 29/91, 46/74, 67/53; 30/120, 100/50";

TEST(GivenTeeth, ThePublishedMillingDesignMissesTheLimitAtN4)
{
    const Synthesis s = weighGivenTeeth(millingDesign(), {}, MillingTeeth);
    ASSERT_TRUE(s.built()) << toUtf8(*s.message);
    EXPECT_TRUE(s.given);
    EXPECT_FALSE(s.constantPair);
    ASSERT_EQ(s.speeds.size(), 18u);
    // The targets are rounded standard speeds, not exact powers: 40·1,26^17 is about 2034, while
    // the last target is 2000.
    EXPECT_EQ(s.targets.front(), 40);
    EXPECT_EQ(s.targets.back(), 2000);
    // n4 = 1000·31/62·46/74·30/120 = 77,70 against 80; n5 = 1000·36/57·46/74·30/120
    // = 98,15 against 100; n6 = 1000·41/52·46/74·30/120 = 122,53 against 125.
    EXPECT_NEAR(static_cast<double>(s.speeds[3].actual), 1000.0 * 31 / 62 * 46 / 74 * 30 / 120, 1e-9);
    EXPECT_EQ(toUtf8(deviationText(s.speeds[3].deviationPercent)), "-2,87");
    EXPECT_EQ(toUtf8(deviationText(s.speeds[4].deviationPercent)), "-1,85");
    EXPECT_EQ(toUtf8(deviationText(s.speeds[5].deviationPercent)), "-1,98");
    // The index is from zero, so this is n4: 2,87 exceeds the permitted 2,6, while n5 and n6 stay
    // inside. One speed outside is enough to fail the whole design in the next line.
    EXPECT_FALSE(s.speeds[3].withinLimit);
    EXPECT_FALSE(s.withinLimit);
    EXPECT_EQ(worstDeviationLine(s), U"Наибольшее отклонение 2,87 % при допустимом ±2,6 %");
    EXPECT_EQ(verdictLine(s), U"Отклонения сверх допуска: 1 из 18.");
    // A speed outside the limit is not a broken rule. The two results are kept apart, and this
    // design fails the first while its list of rules stays empty.
    EXPECT_TRUE(s.brokenRules.empty());
    // Its pairs at 1/2, 0,63, 0,79 are φ^-3, φ^-2, φ^-1: its split is 3, 5, 6.
    EXPECT_EQ(s.split, (std::vector<int>{3, 5, 6}));
    // 100/50 = 2 and 1,26^3 = 2,0004, so the nearest power is +3.
    EXPECT_EQ(s.groups[2].pairs[1].power, 3);
    // Each group's sum counts once, however many pairs share it: 93 + 120 + 150 = 363.
    EXPECT_EQ(s.totalSum, 93 + 120 + 150);
}

TEST(GivenTeeth, TheSynthesisOwnTeethWeighAsTheSynthesisDoes)
{
    // A round trip: the teeth the synthesis chose go back in as given teeth, and both ways must
    // then agree on rows, deviations, split, sum and verdict. A change to the measure on one side
    // alone shows up here.
    const SynthesisProblem problem = workedExample();
    const Synthesis synthesised = synthesize(problem, {});
    ASSERT_TRUE(synthesised.built());
    GivenTeeth teeth;
    teeth.constantPair = GivenPair{synthesised.constantPair->z1, synthesised.constantPair->z2};
    for (const SynthesisGroup& group : synthesised.groups) {
        // The group is added empty and then filled through back(), which keeps groups and pairs in
        // the synthesis order. The rows compared below depend on that order.
        teeth.groups.emplace_back();
        for (const SynthesisPair& pair : group.pairs)
            teeth.groups.back().push_back({pair.z1, pair.z2});
    }
    // This call passes teeth already read, not text, so the reader has no part in the comparison.
    const Synthesis given = weighGivenTeeth(problem, {}, teeth);
    ASSERT_TRUE(given.built());
    EXPECT_TRUE(given.given);
    EXPECT_FALSE(synthesised.given);
    EXPECT_EQ(synthesisSpeedRows(given), synthesisSpeedRows(synthesised));
    EXPECT_EQ(synthesisToothRows(given), synthesisToothRows(synthesised));
    EXPECT_EQ(given.worstDeviationPercent, synthesised.worstDeviationPercent);
    EXPECT_EQ(given.split, synthesised.split);
    EXPECT_EQ(given.totalSum, synthesised.totalSum);
    EXPECT_EQ(verdictLine(given), verdictLine(synthesised));
    EXPECT_TRUE(given.brokenRules.empty());
}

TEST(GivenTeeth, EveryBrokenRuleIsListed)
{
    // Each fault is planted in one place: 15 teeth, the sum 47 + 39 = 86 beside 90, wheels 46 and
    // 47, the sum 45 + 46 = 91, and 18/82 with its sum of 100. The pair 18/72 draws no message,
    // since 18 teeth and a ratio of exactly 1/4 are still allowed.
    const Synthesis s =
        weighGivenTeeth(workedExample(), {}, U"15/53; 46/44, 47/39, 56/34; 18/72, 45/46; 18/82, 30/60");
    ASSERT_TRUE(s.built());
    // The whole list is compared, so the order counts too: the constant pair first, then the
    // groups along the chain. A sum that repeats is named once, as (90, 86) for 90, 86, 90.
    EXPECT_EQ(s.brokenRules,
              (std::vector<Text>{
                  U"Постоянная передача (валы 0-1): Z1 = 15 меньше наименьшего числа зубьев 18.",
                  U"Группа 1 (валы 1-2): у передач разные суммы зубьев (90, 86), а в группе она одна.",
                  U"Группа 1 (валы 1-2): в тройном блоке передач 1–3 колёса 46 и 47 различаются на 1, а нужно не "
                  U"меньше 4.",
                  U"Группа 2 (валы 2-3): у передач разные суммы зубьев (90, 91), а в группе она одна.",
                  U"Группа 3 (валы 3-4), передача 1: передаточное отношение 18/82 = 0,2195 вне пределов 1/4…2.",
                  U"Группа 3 (валы 3-4): у передач разные суммы зубьев (100, 90), а в группе она одна."}));
    // Weighed all the same: speed 1 is 1450·15/53·46/44·18/72·18/82 = 23,54.
    EXPECT_NEAR(static_cast<double>(s.speeds[0].actual), 1450.0 * 15 / 53 * 46 / 44 * 18 / 72 * 18 / 82, 1e-9);
}

TEST(GivenTeeth, AreWeighedAgainstTheSettingsRules)
{
    // 18 teeth break a least of 20; the feed box takes 18/72 = 0,25 without a word.
    SynthesisSettings settings;
    settings.minTeeth = 20;
    settings.box = GearboxKind::Feed;
    // The worked teeth have gaps of 5 in group 1, which a least gap of 6 turns into a fault.
    // Wheels 51 and 56 also differ by 5, yet one message is expected for the block.
    settings.blockGap = 6;
    const Synthesis s = weighGivenTeeth(workedExample(), settings, WorkedTeeth);
    ASSERT_TRUE(s.built());
    EXPECT_EQ(s.brokenRules,
              (std::vector<Text>{U"Группа 1 (валы 1-2): в тройном блоке передач 1–3 колёса 46 и 51 различаются на 5, а "
                                 U"нужно не меньше 6.",
                                 U"Группа 2 (валы 2-3), передача 1: Z1 = 18 меньше наименьшего числа зубьев 20.",
                                 U"Группа 3 (валы 3-4), передача 1: Z1 = 18 меньше наименьшего числа зубьев 20."}));
}

TEST(GivenTeeth, AnUnreadableTextOrAnUnusableRequestBuildsNothing)
{
    // A lone "50/53" counts as one group against three, so the reader's own message is passed on.
    // The result is still marked as given although nothing was built.
    const Synthesis unread = weighGivenTeeth(workedExample(), {}, U"50/53");
    EXPECT_FALSE(unread.built());
    EXPECT_TRUE(unread.given);
    EXPECT_EQ(*unread.message, U"Дано групп зубьев: 1, а в структуре групп 3 (4 — с постоянной передачей первой).");
    SynthesisProblem problem = workedExample();
    // The teeth are readable this time, so the refusal can come only from the ratio 1,10.
    problem.ratio = 1.10L;
    const Synthesis unusable = weighGivenTeeth(problem, {}, WorkedTeeth);
    EXPECT_FALSE(unusable.built());
    EXPECT_NE(unusable.message->find(U"не является стандартным"), Text::npos);
}

}  // namespace
}  // namespace mirtal
