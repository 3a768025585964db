#pragma once
// The sliding blocks of a group's driving gears. A group's driving gears
// slide on their shaft in blocks of at most three, taken in the order of the
// pairs: two pairs make one double block, three a triple, four two doubles
// (pairs 1–2 and 3–4), five a triple and a double, and so on. The gears of a
// triple block must differ enough in size for the block to shift past its
// mates: neighbouring ones by at least the block gap.

#include <vector>

namespace mirtal {

// The blocks of a group of `pairs` pairs, each its pair numbers from 1; one
// pair is a gear of its own, {{1}}.
std::vector<std::vector<int>> slidingBlocks(int pairs);

// A triple block whose gears neighbouring in size are less than the gap
// apart: its pair numbers and the two closest driving gears.
struct NarrowBlock {
    std::vector<int> pairs;
    int smaller = 0, larger = 0;
    bool operator==(const NarrowBlock&) const = default;
};

// The triple blocks of a group that break the gap, given its driving gears'
// teeth in the order of the pairs; none when the gap is 0.
std::vector<NarrowBlock> narrowTripleBlocks(const std::vector<int>& drivingTeeth, int gap);

// Whether every triple block keeps the gap, for `pairs` driving gears from `teeth` on.
bool tripleBlocksKeepGap(const int* teeth, int pairs, int gap);

}  // namespace mirtal
