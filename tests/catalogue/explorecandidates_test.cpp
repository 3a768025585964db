/*
 * Holds exploreCandidates to the same result as the pick lists: a number of speeds and then each
 * decomposition are selected, the change handlers refill the dependent lists, and the candidates
 * must match them in content and order. The other tests count the designs of one large block and
 * cover a number of speeds without a block and a decomposition without variants.
 */
#include "catalogue/explorecandidates.h"
#include "platform/memorycontrols.h"

#include <gtest/gtest.h>

namespace mirtal {
namespace {

// A load that reports a problem fails the calling test, yet the catalogue is returned and the test
// goes on with it.
Catalogue shipped()
{
    Catalogue catalogue;
    EXPECT_FALSE(loadCatalogue(MIRTAL_DATA_DIR, catalogue));
    return catalogue;
}

// For every number of speeds on offer, the candidates are what picking it and
// then each decomposition in turn puts into the lists.
TEST(ExploreCandidates, AreWhatTheCascadeOffers)
{
    const Catalogue catalogue = shipped();
    MemoryPickList numbers, decompositions, variants;
    CatalogueLists lists{numbers, decompositions, variants};
    fillNumbersOfSpeeds(catalogue, numbers);
    ASSERT_GT(numbers.count(), 0);
    for (int n = 0; n < numbers.count(); ++n) {
        // Select first, then call the handler: the first handler refills decompositions for the
        // chosen number, the second one variants for the chosen decomposition.
        numbers.select(n);
        CBNumbVelChange(catalogue, lists);
        const auto candidates = exploreCandidates(catalogue, numbers.item(n));
        ASSERT_TRUE(candidates) << toUtf8(numbers.item(n));
        ASSERT_EQ(static_cast<int>(candidates->size()), decompositions.count());
        for (int d = 0; d < decompositions.count(); ++d) {
            decompositions.select(d);
            CBStupenChange(catalogue, lists);
            EXPECT_EQ((*candidates)[static_cast<std::size_t>(d)].decomposition, decompositions.item(d));
            EXPECT_EQ((*candidates)[static_cast<std::size_t>(d)].variants, variants.items())
                << toUtf8(numbers.item(n)) << " " << toUtf8(decompositions.item(d));
        }
    }
}

TEST(ExploreCandidates, TheLargestBlockHasTenDecompositionsAndOneHundredThirtyTwoDesigns)
{
    const auto candidates = exploreCandidates(shipped(), U"24");
    ASSERT_TRUE(candidates);
    EXPECT_EQ(candidates->size(), 10u);
    // Six orders of 4x3x2 with 3! variants each and four of 3x2x2x2 with 4! each make 10
    // decompositions and 36 + 96 = 132 designs.
    std::size_t designs = 0;
    for (const ExploreCandidate& candidate : *candidates)
        designs += candidate.variants.size();
    EXPECT_EQ(designs, 132u);
}

TEST(ExploreCandidates, NoneForANumberOfSpeedsWithoutABlock)
{
    EXPECT_FALSE(exploreCandidates(shipped(), U"13"));
    EXPECT_FALSE(exploreCandidates(Catalogue{}, U"12"));
}

TEST(ExploreCandidates, ADecompositionWithoutVariantsComesWithNone)
{
    // The second block is keyed by the number of groups. It serves 4x3, which has two, while 3x2x2
    // has three and finds no block.
    const Catalogue catalogue{{U"*", U"12", U"*", U"3x2x2", U"4x3"}, {U"*", U"2", U"*", U"1-2", U"2-1"}};
    const auto candidates = exploreCandidates(catalogue, U"12");
    ASSERT_TRUE(candidates);
    ASSERT_EQ(candidates->size(), 2u);
    EXPECT_TRUE((*candidates)[0].variants.empty());
    EXPECT_EQ((*candidates)[1].variants, (StringList{U"1-2", U"2-1"}));
}

}  // namespace
}  // namespace mirtal
