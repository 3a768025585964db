/*
 * Judges a completed design by multiplying its gear pairs out. checkDesign sorts the pairs into
 * groups and counts the combinations; if the count is neither zero nor above the cap, multiplyOut
 * turns them into output speeds. Each speed is measured against the values from seriesStandards
 * or, where there is none, against its nominal speed. A further pass over the groups collects
 * undercut gears, wide ranges and narrow triple blocks, and it runs even when the speeds were left
 * out.
 */
#include "designcheck.h"

#include "preferred.h"
#include "slidingblocks.h"
#include "synthesis.h"
#include "teeth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirtal {

namespace {

// The pairs of every group, in group order.
std::vector<std::vector<GearPair>> groupsOf(const std::vector<GearPair>& pairs)
{
    std::vector<std::vector<GearPair>> groups;
    for (const GearPair& pair : pairs) {
        // Group numbers count from 1. A number that no pair uses keeps an empty vector in its
        // place: pairs of groups 1 and 3 give three entries, the second empty.
        if (pair.group > static_cast<int>(groups.size()))
            groups.resize(static_cast<std::size_t>(pair.group));
        groups[static_cast<std::size_t>(pair.group - 1)].push_back(pair);
    }
    return groups;
}

long long combinationCount(const std::vector<std::vector<GearPair>>& groups)
{
    long long product = 1;
    // Empty groups are ruled out first, because the next loop divides by each size.
    for (const auto& pairs : groups)
        if (pairs.empty())
            return 0;
    for (const auto& pairs : groups) {
        const auto size = static_cast<long long>(pairs.size());
        // Testing by division avoids the overflow itself. A product too large for the type stays
        // at the maximum, still above MaxCheckedCombinations.
        product = product > std::numeric_limits<long long>::max() / size ? std::numeric_limits<long long>::max()
                                                                           : product * size;
    }
    return product;
}

// The standard speeds of the run's series, position 1 (its lowest speed n1)
// first; none for a ratio that steps through R40 by no whole number, or an
// n1 outside the standard speeds.
std::optional<std::vector<Extended>> seriesStandards(const Design& design)
{
    const std::optional<int> steps = standardRatioSteps(design.Fi);
    if (!steps || design.speeds.empty())
        return std::nullopt;
    return standardSpeeds(design.speeds.front(), *steps, static_cast<int>(design.speeds.size()));
}

// Needs at least one pair in every group, since it starts from pair 0 of each; checkDesign ensures
// this by calling it only for a count above zero.
std::vector<CheckedSpeed> multiplyOut(const Design& design, const std::vector<std::vector<GearPair>>& groups)
{
    const Extended nIn = design.inputSpeed, Fi = design.Fi;
    const Extended limit = 10 * (Fi - 1);
    const std::optional<std::vector<Extended>> standards = seriesStandards(design);
    std::vector<CheckedSpeed> speeds;
    std::vector<std::size_t> taken(groups.size(), 0);
    while (true) {
        CheckedSpeed speed;
        Extended driving = 1, driven = 1;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const GearPair& pair = groups[g][taken[g]];
            speed.power += pair.power;
            speed.rows.push_back(pair.row);
            driving *= pair.z1;
            driven *= pair.z2;
        }
        speed.nominal = nIn * Power(Fi, speed.power);
        speed.actual = nIn * (driving / driven);
        // Speed m of the series is nIn·Fi^(m - 1 - totalSteps). Groups whose
        // ranges leave gaps reach powers past the series' last place.
        const long long position = static_cast<long long>(speed.power) + design.totalSteps + 1;
        if (standards && position >= 1 && position <= static_cast<long long>(standards->size())) {
            speed.standard = (*standards)[static_cast<std::size_t>(position - 1)];
            speed.deviationPercent = (speed.actual / speed.standard - 1) * 100;
        } else {
            speed.standard = std::numeric_limits<Extended>::quiet_NaN();
            speed.deviationPercent = (speed.actual - speed.nominal) / speed.nominal * 100;
        }
        speed.withinLimit = std::fabs(speed.deviationPercent) <= limit * (1 + LimitTolerance);
        speeds.push_back(std::move(speed));

        // Next combination, the last group's pair changing fastest.
        std::size_t g = groups.size();
        // Works like a counter with carry: groups of 2 and 3 pairs run 0-0, 0-1, 0-2, 1-0, 1-1,
        // 1-2. When the carry passes group 1, g reaches 0 and the loop ends.
        while (g > 0 && ++taken[g - 1] == groups[g - 1].size())
            taken[--g] = 0;
        if (g == 0)
            break;
    }
    std::stable_sort(speeds.begin(), speeds.end(),
                     [](const CheckedSpeed& a, const CheckedSpeed& b) { return a.power < b.power; });
    for (std::size_t k = 0; k < speeds.size(); ++k)
        speeds[k].number = static_cast<int>(k) + 1;
    return speeds;
}

}  // namespace

std::optional<DesignCheck> checkDesign(const Design& design)
{
    const Extended nIn = design.inputSpeed, Fi = design.Fi;
    // The negated comparisons also turn away NaN, which a plain "nIn <= 0" would let through.
    if (!design.completed || !(nIn > 0) || !std::isfinite(nIn) || !(Fi > 1) || !std::isfinite(Fi))
        return std::nullopt;
    const std::vector<std::vector<GearPair>> groups = groupsOf(design.pairs);

    DesignCheck check;
    check.limitPercent = 10 * (Fi - 1);
    check.combinations = combinationCount(groups);
    check.tooManyCombinations = check.combinations > MaxCheckedCombinations;
    if (check.combinations > 0 && !check.tooManyCombinations)
        check.speeds = multiplyOut(design, groups);

    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int group = static_cast<int>(g) + 1;
        const std::vector<GearPair>& pairs = groups[g];
        for (const GearPair& pair : pairs) {
            if (pair.z1 < MinTeethWithoutUndercut)
                check.undercut.push_back({group, shaftsText(group), pair.row, U"Z1", pair.z1});
            if (pair.z2 < MinTeethWithoutUndercut)
                check.undercut.push_back({group, shaftsText(group), pair.row, U"Z2", pair.z2});
        }
        if (pairs.empty())
            continue;
        const auto [slowest, fastest] = std::minmax_element(
            pairs.begin(), pairs.end(), [](const GearPair& a, const GearPair& b) { return a.power < b.power; });
        // With Fi = 1.26 and powers from -6 to 4 the range is 1.26^10, about 10.09, and the group
        // is reported as wide.
        const Extended range = Power(Fi, static_cast<Extended>(fastest->power) - slowest->power);
        if (range > MaxGroupRange)
            check.wideGroups.push_back({group, shaftsText(group), range});
        // The teeth stay in pair order, because the blocks come back as pair numbers within the
        // group.
        std::vector<int> driving;
        for (const GearPair& pair : pairs)
            driving.push_back(pair.z1);
        for (const NarrowBlock& block : narrowTripleBlocks(driving, DefaultBlockGap))
            check.narrowBlocks.push_back({group, shaftsText(group), block.pairs, block.smaller, block.larger});
    }
    return check;
}

}  // namespace mirtal
