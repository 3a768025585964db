#include "designcheck.h"

#include "teeth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace mirtal {

namespace {

constexpr std::array<int, 40> R40 = {100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212,
                                     224, 236, 250, 265, 280, 300, 315, 335, 355, 375, 400, 425, 450, 475,
                                     500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950};

// 10^|exponent|, exact for every decade a speed can have.
Extended tenToThe(int exponent) { return std::pow(10.0L, static_cast<Extended>(std::abs(exponent))); }

// base · 10^exponent with a single rounding, so that 106 · 10^-3 is the
// nearest long double to 0,106; `power` is tenToThe(exponent).
Extended scaled(int base, int exponent, Extended power) { return exponent >= 0 ? base * power : base / power; }

// The pairs of every group, in group order.
std::vector<std::vector<GearPair>> groupsOf(const std::vector<GearPair>& pairs)
{
    std::vector<std::vector<GearPair>> groups;
    for (const GearPair& pair : pairs) {
        if (pair.group > static_cast<int>(groups.size()))
            groups.resize(static_cast<std::size_t>(pair.group));
        groups[static_cast<std::size_t>(pair.group - 1)].push_back(pair);
    }
    return groups;
}

long long combinationCount(const std::vector<std::vector<GearPair>>& groups)
{
    long long product = 1;
    for (const auto& pairs : groups)
        if (pairs.empty())
            return 0;
    for (const auto& pairs : groups) {
        const auto size = static_cast<long long>(pairs.size());
        product = product > std::numeric_limits<long long>::max() / size ? std::numeric_limits<long long>::max()
                                                                           : product * size;
    }
    return product;
}

std::vector<CheckedSpeed> multiplyOut(Extended nIn, Extended Fi, const std::vector<std::vector<GearPair>>& groups)
{
    const Extended limit = 10 * (Fi - 1);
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
        speed.standard = speed.nominal >= MinStandardSpeed && speed.nominal <= MaxStandardSpeed
                             ? nearestPreferredNumber(speed.nominal)
                             : std::numeric_limits<Extended>::quiet_NaN();
        speed.actual = nIn * (driving / driven);
        speed.deviationPercent = (speed.actual - speed.nominal) / speed.nominal * 100;
        speed.withinLimit = std::fabs(speed.deviationPercent) <= limit * (1 + LimitTolerance);
        speeds.push_back(std::move(speed));

        // Next combination, the last group's pair changing fastest.
        std::size_t g = groups.size();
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

Extended nearestPreferredNumber(Extended value)
{
    if (!(value > 0) || !std::isfinite(value))
        return std::numeric_limits<Extended>::quiet_NaN();
    // The value's own decade and both neighbours, so that round-off in the
    // logarithm cannot hide the nearest number.
    const int decade = static_cast<int>(std::floor(std::log10(value))) - 2;
    // The candidates rise through the three decades. By ratio the nearest is
    // one of the two that bracket the value (any other lies a whole step of
    // the series further off), so only those two are weighed, the smaller
    // first: of two equally near, the smaller wins.
    std::optional<Extended> below, above;
    for (int exponent = decade - 1; exponent <= decade + 1 && !above; ++exponent) {
        const Extended power = tenToThe(exponent);
        for (int base : R40) {
            const Extended candidate = scaled(base, exponent, power);
            if (candidate <= value) {
                below = candidate;
            } else {
                above = candidate;
                break;
            }
        }
    }
    Extended best = std::numeric_limits<Extended>::quiet_NaN();
    Extended bestDistance = std::numeric_limits<Extended>::infinity();
    for (const std::optional<Extended>& candidate : {below, above}) {
        if (!candidate)
            continue;
        const Extended distance = std::fabs(std::log(value / *candidate));
        if (distance < bestDistance) {
            best = *candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<DesignCheck> checkDesign(const CalcResult& result)
{
    const Extended nIn = result.inputSpeed, Fi = result.Fi;
    if (!result.completed || !(nIn > 0) || !std::isfinite(nIn) || !(Fi > 1) || !std::isfinite(Fi))
        return std::nullopt;
    const std::vector<std::vector<GearPair>> groups = groupsOf(result.pairs);

    DesignCheck check;
    check.limitPercent = 10 * (Fi - 1);
    check.combinations = combinationCount(groups);
    check.tooManyCombinations = check.combinations > MaxCheckedCombinations;
    if (check.combinations > 0 && !check.tooManyCombinations)
        check.speeds = multiplyOut(nIn, Fi, groups);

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
        const Extended range = Power(Fi, static_cast<Extended>(fastest->power) - slowest->power);
        if (range > MaxGroupRange)
            check.wideGroups.push_back({group, shaftsText(group), range});
    }
    return check;
}

}  // namespace mirtal
