#pragma once
// The design check: what the chosen tooth numbers really give. It reads a
// completed run (its gear pairs as values), multiplies out every
// combination of one pair per group into an actual output speed and sets it
// against its nominal speed nIn·Fi^(sum of powers) and against the standard
// speed of its place in the series: for a standard ratio (1,06 1,12 1,26
// 1,41 1,58 1,78) the R40 value nearest the lowest speed n1 and then every
// k-th R40 value above it, k the ratio's steps of the R40 series. The
// deviation is measured from that standard speed, as the limit ±10·(Fi - 1) %
// is meant; where there is none (another ratio, an n1 outside the standard
// speeds, a combination beyond the series) from the nominal speed. It also
// marks gears at risk of undercut and groups of too wide a range. It changes
// nothing; designchecktext.h writes its results for the user.

#include "calculation.h"

#include <optional>
#include <vector>

namespace mirtal {

// More combinations than any real gearbox has; beyond it the speeds are not
// multiplied out (a malformed design could ask for 9^10).
constexpr long long MaxCheckedCombinations = 4096;

// Fewer teeth than this undercut a standard 20° spur gear cut without profile shift.
constexpr int MinTeethWithoutUndercut = 17;

// The usual limit of one group's range, its fastest ratio over its slowest.
constexpr Extended MaxGroupRange = 8;

// A deviation counts as within the limit up to this much of the limit beyond
// it: a speed the tooth numbers put exactly on the limit must not fall outside
// through the rounding of the two products.
constexpr Extended LimitTolerance = 1e-9L;

struct CheckedSpeed {
    int number = 0;         // 1.. in speed order
    int power = 0;          // the sum of the pairs' powers of Fi
    std::vector<int> rows;  // the tooth-table row of the pair taken in each group
    Extended nominal = 0;   // nIn · Fi^power
    // The standard speed of the series at this speed's place; NaN when the
    // series has none there.
    Extended standard = 0;
    Extended actual = 0;  // nIn · Π z1/z2
    // actual / standard - 1 in percent; actual / nominal - 1 without a standard speed.
    Extended deviationPercent = 0;
    bool withinLimit = false;
};

struct UndercutGear {
    int group = 0;
    Text shafts;  // "1-2"
    int row = 0;  // of the tooth table
    Text gear;    // "Z1" or "Z2"
    int teeth = 0;
};

struct WideGroup {
    int group = 0;
    Text shafts;
    Extended range = 0;  // Fi^(largest power - smallest power)
};

// A triple sliding block of a group whose driving gears neighbouring in size
// are closer than the default block gap: it cannot shift past its mates.
struct NarrowTripleBlock {
    int group = 0;
    Text shafts;
    std::vector<int> pairs;    // numbers of the block's pairs in the group, from 1
    int smaller = 0, larger = 0;  // the two closest driving gears
};

struct DesignCheck {
    long long combinations = 0;  // the product of the group sizes
    // True when combinations exceed MaxCheckedCombinations: speeds is then
    // empty, the rest is checked as usual.
    bool tooManyCombinations = false;
    // Sorted by power; combinations of equal power in the order of their
    // pairs, group 1's pair first, then group 2's, and so on.
    std::vector<CheckedSpeed> speeds;
    Extended limitPercent = 0;  // ±10·(Fi - 1)
    std::vector<UndercutGear> undercut;
    std::vector<WideGroup> wideGroups;
    std::vector<NarrowTripleBlock> narrowBlocks;
};

// The check of a run, nullopt when it did not complete.
std::optional<DesignCheck> checkDesign(const Design& design);

}  // namespace mirtal
