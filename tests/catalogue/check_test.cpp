/*
 * Checks the rules a catalogue has to keep, first on small catalogues with known faults and then
 * on the shipped data files. For the small ones the file and line of each problem are compared in
 * order. For the shipped ones the expected contents are computed: orderedDecompositions factors
 * each number of speeds, written turns the groups into catalogue text, and the lists have to match
 * item for item. A change to the data files or to their order therefore shows up here.
 */
#include "catalogue/check.h"
#include "platform/lineloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace mirtal {
namespace {

// Sound variants for one, two and three groups, so that in the cases using them the speeds are
// what is being tested.
const StringList Variants3 = {U"*", U"1", U"*", U"1", U"*", U"2", U"*", U"1-2", U"2-1", U"*", U"3", U"*", U"1-2-3"};

struct ProblemCase {
    const char* name;
    StringList speeds, variants;
    std::vector<std::pair<std::string, int>> problems;  // file and line of each
    friend void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }
};

class CheckCatalogueTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(CheckCatalogueTest, NamesTheFileAndLineOfEveryBrokenRule)
{
    const ProblemCase& c = GetParam();
    std::vector<std::pair<std::string, int>> found;
    for (const CatalogueProblem& p : checkCatalogue({c.speeds, c.variants})) {
        // The wording is left open; it only must not be empty.
        EXPECT_FALSE(p.what.empty());
        found.emplace_back(fileName(p.file), p.line);
    }
    // Compares the whole list, so a problem too many or in another order fails as well.
    EXPECT_EQ(found, c.problems);
}

// In ProductIsNotTheKey the groups 3x2x3 make 18 speeds under the key 12. In
// OneDigitItemBelowASeparator the item "4" is so short that it would itself be offered as a
// number. In NoVariantBlockForFourGroups the speeds are sound, and the problem is charged to the
// variants file, which has no key 4.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, CheckCatalogueTest,
    ::testing::Values(
        ProblemCase{"Sound", {U"*", U"4", U"*", U"2x2", U"*", U"12", U"*", U"3x2x2", U"4x3"}, Variants3, {}},
        ProblemCase{"ProductIsNotTheKey", {U"*", U"12", U"*", U"3x2x3"}, Variants3, {{"mirtal.sk", 4}}},
        ProblemCase{"LetterAtAReadPosition", {U"*", U"12", U"*", U"3xax2"}, Variants3, {{"mirtal.sk", 4}}},
        ProblemCase{"SeparatorAfterTheLastDigit", {U"*", U"12", U"*", U"3x2x2x"}, Variants3, {{"mirtal.sk", 4}}},
        ProblemCase{"OneDigitItemBelowASeparator", {U"*", U"4", U"*", U"4", U"2x2"}, Variants3, {{"mirtal.sk", 4}}},
        ProblemCase{"OfferedWithoutABlock", {U"*", U"4", U"*", U"2x2", U"*", U"6", U"3x2"}, Variants3,
                    {{"mirtal.sk", 6}}},
        ProblemCase{"KeyOfThreeCharacters", {U"*", U"12 ", U"*", U"3x2x2", U"*", U"4", U"*", U"2x2"}, Variants3,
                    {{"mirtal.sk", 2}}},
        ProblemCase{"KeyNotANumberOfSpeeds", {U"*", U"ab", U"*", U"2x2", U"*", U"4", U"*", U"2x2"}, Variants3,
                    {{"mirtal.sk", 2}}},
        // The "*" below the empty block's separator is itself offered as a number.
        ProblemCase{"EmptyBlock", {U"*", U"9", U"*", U"*", U"4", U"*", U"2x2"}, Variants3,
                    {{"mirtal.sk", 2}, {"mirtal.sk", 4}}},
        ProblemCase{"KeyWithoutSeparatorBelow", {U"*", U"4", U"2x2"}, Variants3, {{"mirtal.sk", 0}, {"mirtal.sk", 2}}},
        ProblemCase{"NoVariantBlockForFourGroups", {U"*", U"16", U"*", U"2x2x2x2"}, Variants3, {{"mirtal.ss", 0}}},
        ProblemCase{"VariantWithTooFewNumbers", {U"*", U"12", U"*", U"3x2x2"},
                    {U"*", U"3", U"*", U"1-2-3", U"1-2", U"3-2-x"}, {{"mirtal.ss", 5}, {"mirtal.ss", 6}}},
        ProblemCase{"EmptySpeedsFile", {}, Variants3, {{"mirtal.sk", 0}}},
        // The speeds file is read first, and its problems come first.
        ProblemCase{"BothFilesSpeedsFirst", {U"*", U"12", U"*", U"3x2x2", U"3x2x3"},
                    {U"*", U"3", U"*", U"1-2-3", U"1-2"}, {{"mirtal.sk", 5}, {"mirtal.ss", 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

// "6" has no separator below it, so it gets an entry with nothing to offer and is not left out.
TEST(ListSpeeds, GivesEveryOfferedNumberWithWhatPickingItFills)
{
    const auto entries = listSpeeds({{U"*", U"4", U"*", U"2x2", U"*", U"6", U"3x2"}, {}});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].decompositions, StringList{U"2x2"});
    EXPECT_TRUE(entries[1].decompositions.empty());
}

// The shipped catalogue, read the way the program reads it.
Catalogue shipped()
{
    Catalogue catalogue;
    catalogue.CatalogueSpeeds = loadLines(MIRTAL_DATA_DIR "/mirtal.sk").value();
    catalogue.CatalogueVariants = loadLines(MIRTAL_DATA_DIR "/mirtal.ss").value();
    return catalogue;
}

// Lists every ordered way to write z as a product of 2, 3 and 4. For 12 these are 4x3, 3x4, 3x2x2,
// 2x3x2 and 2x2x3. A rest that none of the factors divides, such as 5, ends its branch without a
// result. z must be at least 1, since 0 is divisible by every factor and the recursion would not
// end.
std::vector<std::vector<int>> orderedDecompositions(int z)
{
    std::vector<std::vector<int>> all;
    // Named and captured by reference because the function calls itself.
    std::function<void(int, std::vector<int>)> extend = [&](int rest, std::vector<int> groups) {
        if (rest == 1 && !groups.empty())
            all.push_back(groups);
        for (int p : {4, 3, 2})
            if (rest % p == 0) {
                // The factor is taken off again after the call, so the next one starts from the
                // same groups.
                groups.push_back(p);
                extend(rest / p, groups);
                groups.pop_back();
            }
    };
    extend(z, {});
    return all;
}

// Writes {3, 2, 2} with 'x' as 3x2x2. Each number must be a single digit, because it is added to
// the character '0'.
Text written(const std::vector<int>& digits, char32_t separator)
{
    Text text;
    for (int d : digits) {
        if (!text.empty())
            text += separator;
        text += static_cast<char32_t>(U'0' + d);
    }
    return text;
}

TEST(ShippedCatalogue, BreaksNoRule)
{
    // Reports each problem as a failure of its own, with file and line, so one run shows them all.
    for (const CatalogueProblem& p : checkCatalogue(shipped()))
        ADD_FAILURE() << fileName(p.file) << ":" << p.line << " " << toUtf8(p.what);
}

TEST(ShippedCatalogue, OffersEveryDecompositionIntoGroupsOfTwoToFourPairs)
{
    const auto entries = listSpeeds(shipped());
    StringList keys;
    for (const auto& e : entries)
        keys.push_back(e.key);
    EXPECT_EQ(keys, (StringList{U"4", U"6", U"8", U"9", U"12", U"16", U"18", U"24"}));
    for (const auto& e : entries) {
        // Groups of more pairs first; a single group last, so it never sits below a separator.
        auto expected = orderedDecompositions(std::stoi(toUtf8(e.key)));
        // Puts a single group last and sorts the rest in descending order: 4 gives 2x2 and then 4.
        // Without the first rule 4 would come first, directly below the separator, and would be
        // offered as a number of speeds.
        std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            if ((a.size() == 1) != (b.size() == 1))
                return b.size() == 1;
            return a > b;
        });
        StringList texts;
        for (const auto& d : expected)
            texts.push_back(written(d, U'x'));
        EXPECT_EQ(e.decompositions, texts) << toUtf8(e.key);
    }
}

// The variants for g groups are all orders of 1 to g, sorted ascending: 3 groups give 1-2-3,
// 1-3-2, 2-1-3 and so on, six in all, and 4 groups give 24.
TEST(ShippedCatalogue, OffersEveryOrderOfTheGroupsForOneToFourGroups)
{
    const auto entries = listVariants(shipped());
    ASSERT_EQ(entries.size(), 4u);
    for (int g = 1; g <= 4; ++g) {
        EXPECT_EQ(entries[static_cast<std::size_t>(g - 1)].key, intToText(g));
        std::vector<int> order(static_cast<std::size_t>(g));
        // Starts from the ascending order, since next_permutation goes on from where it stands and
        // stops after the last order. The first order is written before the first step, so one
        // group still gives "1".
        std::iota(order.begin(), order.end(), 1);
        StringList texts;
        do
            texts.push_back(written(order, U'-'));
        while (std::next_permutation(order.begin(), order.end()));
        EXPECT_EQ(entries[static_cast<std::size_t>(g - 1)].variants, texts);
    }
}

}  // namespace
}  // namespace mirtal
