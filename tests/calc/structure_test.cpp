/*
 * Feeds ParseStructure a decomposition and a variant as text and compares the group count, sizes
 * and characteristics it leaves in a TCalcState. Accepted texts start from a fresh state; rejected
 * ones start from a state that already holds a structure, to show what a failed call leaves
 * behind. The count is written between the reading of the two texts, so a fault in the variant
 * changes it while the arrays stay as they were.
 */
#include "calc/structure.h"
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirtal {
namespace {

// The arrays are counted from 1, and entries above GroupCount may be left from an earlier parse,
// so this helper and charsOf copy just the part in use.
std::vector<int> sizesOf(const TCalcState& s)
{
    std::vector<int> v;
    for (int i = 1; i <= s.GroupCount; ++i)
        v.push_back(s.GroupSize[i]);
    return v;
}

std::vector<int> charsOf(const TCalcState& s)
{
    std::vector<int> v;
    for (int i = 1; i <= s.GroupCount; ++i)
        v.push_back(s.GroupChar[i]);
    return v;
}

struct StructureCase {
    const char* name;
    Text decomposition, variant;
    int groups;
    std::vector<int> sizes, chars;
    // GoogleTest finds this overload by argument lookup and shows the case name in place of the
    // object's raw bytes.
    friend void PrintTo(const StructureCase& c, std::ostream* os) { *os << c.name; }
};

class ParseStructureTest : public ::testing::TestWithParam<StructureCase> {};

TEST_P(ParseStructureTest, GivesGroupsSizesAndCharacteristics)
{
    const StructureCase& c = GetParam();
    TCalcState state;
    ParseStructure(c.decomposition, c.variant, state);
    EXPECT_EQ(state.GroupCount, c.groups);
    EXPECT_EQ(sizesOf(state), c.sizes);
    EXPECT_EQ(charsOf(state), c.chars);
}

// A characteristic is the product of the sizes of the groups with a smaller order number. For
// 3x2x2 with 2-1-3, group 2 comes first and gets 1, group 1 gets 2, and group 3 gets 3·2 = 6.
// Equal numbers do not multiply each other, so 1-1-2 gives 1, 1, 6.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ParseStructureTest,
    ::testing::Values(
        StructureCase{"WorkedExample", U"3x2x2", U"2-1-3", 3, {3, 2, 2}, {2, 1, 6}},
        StructureCase{"OrderedVariant", U"3x2x2", U"1-2-3", 3, {3, 2, 2}, {1, 3, 6}},
        StructureCase{"ReversedVariant", U"3x2x2", U"3-2-1", 3, {3, 2, 2}, {4, 2, 1}},
        StructureCase{"CalculationExample", U"3x2x2", U"1-3-2", 3, {3, 2, 2}, {1, 6, 3}},
        StructureCase{"SeparatorsNeverRead", U"3 2?2", U"1a3b2", 3, {3, 2, 2}, {1, 6, 3}},
        StructureCase{"EvenLengthIgnoresLastCharacter", U"3x2x2x", U"1-2-3", 3, {3, 2, 2}, {1, 3, 6}},
        StructureCase{"OneGroup", U"4", U"7", 1, {4}, {1}},
        StructureCase{"EqualOrderNumbersDoNotCount", U"3x2x2", U"1-1-2", 3, {3, 2, 2}, {1, 1, 6}},
        StructureCase{"ExtraOrderNumbersIgnored", U"3x2x2", U"1-3-2-9-0", 3, {3, 2, 2}, {1, 6, 3}},
        StructureCase{"EmptyDecomposition", U"", U"", 0, {}, {}},
        StructureCase{"TenGroups", U"1x1x1x1x1x1x1x1x1x2", U"0-1-2-3-4-5-6-7-8-9", 10,
                      {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        StructureCase{"LargestCharacteristic", U"9x9x9x9x2", U"1-2-3-4-5", 5, {9, 9, 9, 9, 2},
                      {1, 9, 81, 729, 6561}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseStructure, KeepsEntriesAboveGroupCountFromALargerDecomposition)
{
    TCalcState state;
    ParseStructure(U"3x2x2", U"1-2-3", state);
    ParseStructure(U"4", U"1", state);
    EXPECT_EQ(state.GroupCount, 1);
    // The second parse writes group 1 alone, so size 2 and characteristic 6 survive from the
    // first. Code reading the arrays must stop at GroupCount.
    EXPECT_EQ(state.GroupSize[2], 2);
    EXPECT_EQ(state.GroupChar[3], 6);
}

struct RejectCase {
    const char* name;
    Text decomposition, variant;
    int groupCountAfter;  // -1: GroupCount unchanged
    friend void PrintTo(const RejectCase& c, std::ostream* os) { *os << c.name; }
};

class ParseStructureRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ParseStructureRejects, RaisesAConversionErrorAndKeepsSizesAndCharacteristics)
{
    const RejectCase& c = GetParam();
    TCalcState state;
    // This leaves two groups with sizes 2, 3 and characteristics 3, 1. No case expects a new count
    // of 2, so a count that was overwritten cannot pass for one that was kept.
    ParseStructure(U"2x3", U"2-1", state);
    const TCalcState before = state;
    EXPECT_THROW(ParseStructure(c.decomposition, c.variant, state), EConvertError);
    EXPECT_EQ(state.GroupCount, c.groupCountAfter < 0 ? before.GroupCount : c.groupCountAfter);
    EXPECT_EQ(state.GroupSize, before.GroupSize);
    EXPECT_EQ(state.GroupChar, before.GroupChar);
}

// Bad decompositions keep the old count; bad variants come after it is set to 3 or 6. Five order
// numbers for three groups are accepted above, but eleven are refused even though the surplus
// would not be used. In the last case group 6 would need 9^5 = 59049, beyond 32767.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseStructureRejects,
    ::testing::Values(RejectCase{"BlankAtPositionThree", U"3x x2", U"1-2-3", -1},
                      RejectCase{"LetterAtPositionThree", U"3xax2", U"1-2-3", -1},
                      RejectCase{"SignInDecomposition", U"+x2", U"1-2", -1},
                      RejectCase{"ReplacementCharacter", U"3x\uFFFD", U"1-2", -1},
                      RejectCase{"ElevenGroups", U"1x1x1x1x1x1x1x1x1x1x1", U"1-2-3-4-5-6-7-8-9-0-1", -1},
                      RejectCase{"LetterInVariant", U"3x2x2", U"1-b-3", 3},
                      RejectCase{"ElevenOrderNumbers", U"3x2x2", U"1-2-3-4-5-6-7-8-9-0-1", 3},
                      RejectCase{"FewerOrderNumbersThanGroups", U"3x2x2", U"1-2", 3},
                      RejectCase{"EmptyVariant", U"3x2x2", U"", 3},
                      RejectCase{"CharacteristicAbove32767", U"9x9x9x9x9x2", U"1-2-3-4-5-6", 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirtal
