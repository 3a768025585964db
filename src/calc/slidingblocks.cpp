/*
 * Splits a group's driving gears into consecutive blocks and finds triples whose gears are too
 * close in tooth count. blockSizes alone decides the split, and both the listing and the two gap
 * checks draw on it, so they agree on the blocks.
 */
#include "slidingblocks.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace mirtal {

namespace {

// The block sizes of a group: as many triples as leave no gear alone, the
// doubles after them.
std::vector<int> blockSizes(int pairs)
{
    if (pairs <= 1)
        return {std::max(pairs, 0)};
    // A remainder of 1 takes two doubles: 7 pairs give (7 - 4) / 3 = 1 triple and two doubles, not
    // 3 + 3 + 1.
    const int doubles = pairs % 3 == 0 ? 0 : pairs % 3 == 2 ? 1 : 2;
    std::vector<int> sizes((pairs - 2 * doubles) / 3, 3);
    sizes.insert(sizes.end(), static_cast<std::size_t>(doubles), 2);
    return sizes;
}

// The two closest of three gears, as (smaller, larger).
std::array<int, 2> closestOfThree(int a, int b, int c)
{
    std::array<int, 3> sorted{a, b, c};
    std::sort(sorted.begin(), sorted.end());
    // Only neighbours in size need comparing, as the outer two are never closer. On a tie the
    // smaller gears win.
    if (sorted[1] - sorted[0] <= sorted[2] - sorted[1])
        return {sorted[0], sorted[1]};
    return {sorted[1], sorted[2]};
}

}  // namespace

std::vector<std::vector<int>> slidingBlocks(int pairs)
{
    std::vector<std::vector<int>> blocks;
    int next = 1;
    for (const int size : blockSizes(pairs)) {
        std::vector<int> block;
        for (int k = 0; k < size; ++k)
            block.push_back(next++);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::vector<NarrowBlock> narrowTripleBlocks(const std::vector<int>& drivingTeeth, int gap)
{
    std::vector<NarrowBlock> narrow;
    if (gap <= 0)
        return narrow;
    for (const std::vector<int>& block : slidingBlocks(static_cast<int>(drivingTeeth.size()))) {
        if (block.size() != 3)
            continue;
        // Pair numbers start at 1, tooth indexes at 0.
        const auto teeth = [&](int k) { return drivingTeeth[static_cast<std::size_t>(block[static_cast<std::size_t>(k)] - 1)]; };
        const std::array<int, 2> closest = closestOfThree(teeth(0), teeth(1), teeth(2));
        if (closest[1] - closest[0] < gap)
            narrow.push_back({block, closest[0], closest[1]});
    }
    return narrow;
}

// Stops at the first narrow triple; `teeth` must hold `pairs` values.
bool tripleBlocksKeepGap(const int* teeth, int pairs, int gap)
{
    if (gap <= 0)
        return true;
    int start = 0;
    for (const int size : blockSizes(pairs)) {
        if (size == 3) {
            const std::array<int, 2> closest = closestOfThree(teeth[start], teeth[start + 1], teeth[start + 2]);
            // A difference equal to the gap passes.
            if (closest[1] - closest[0] < gap)
                return false;
        }
        start += size;
    }
    return true;
}

}  // namespace mirtal
