#include "designcheck.h"

#include "freshrun.h"
#include "platform/convert.h"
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

struct ToothRow {
    int row = 0;
    int power = 0;
    std::int32_t z1 = 0, z2 = 0;
};

Text shaftsOf(int group) { return intToText(group) + U"-" + intToText(group + 1); }

// The pairs of every group as the tooth table holds them, or nothing when a
// row is missing, unreadable or not the one this state's run writes there.
std::optional<std::vector<std::vector<ToothRow>>> readToothRows(const TCalcState& state, const StringTable& table)
{
    std::vector<std::vector<ToothRow>> groups;
    int row = 1;
    for (int i = 1; i <= state.GroupCount; ++i) {
        if (state.GroupSize[i] < 0)
            return std::nullopt;
        std::vector<ToothRow> pairs;
        long long exponent = state.GroupReduction[i];
        for (int k = 1; k <= state.GroupSize[i]; ++k, ++row) {
            if (k > 1)
                exponent -= state.GroupChar[i];
            if (row >= table.rowCount())
                return std::nullopt;
            ToothRow pair;
            pair.row = row;
            std::int32_t power = 0;
            // A power beyond 16 bits is one the run reports as outside the ratio limit.
            if (table.cell(0, row) != shaftsOf(i) || !tryStrToInt(table.cell(2, row), power) || power != -exponent ||
                power < std::numeric_limits<Int16>::min() || power > std::numeric_limits<Int16>::max() ||
                !tryStrToInt(table.cell(3, row), pair.z1) || !tryStrToInt(table.cell(4, row), pair.z2) ||
                pair.z1 < 1 || pair.z2 < 1)
                return std::nullopt;
            pair.power = power;
            pairs.push_back(pair);
        }
        groups.push_back(std::move(pairs));
    }
    return groups;
}

long long combinationCount(const std::vector<std::vector<ToothRow>>& groups)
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

std::vector<CheckedSpeed> multiplyOut(Extended nIn, const TCalcState& state,
                                      const std::vector<std::vector<ToothRow>>& groups)
{
    const Extended limit = 10 * (state.Fi - 1);
    std::vector<CheckedSpeed> speeds;
    std::vector<std::size_t> taken(groups.size(), 0);
    while (true) {
        CheckedSpeed speed;
        Extended driving = 1, driven = 1;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const ToothRow& pair = groups[g][taken[g]];
            speed.power += pair.power;
            speed.rows.push_back(pair.row);
            driving *= pair.z1;
            driven *= pair.z2;
        }
        speed.nominal = nIn * Power(state.Fi, speed.power);
        speed.standard = speed.nominal >= MinStandardSpeed && speed.nominal <= MaxStandardSpeed
                             ? NearestPreferredNumber(speed.nominal)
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

Extended NearestPreferredNumber(Extended value)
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

std::optional<DesignCheck> CheckDesign(Extended nIn, const TCalcState& state, const StringTable& toothTable)
{
    if (!(nIn > 0) || !std::isfinite(nIn) || !(state.Fi > 1) || !std::isfinite(state.Fi) || state.RatioError ||
        state.GroupCount < 1 || state.GroupCount > MaxGroups || toothTable.colCount() < 6)
        return std::nullopt;
    const auto groups = readToothRows(state, toothTable);
    if (!groups)
        return std::nullopt;

    DesignCheck check;
    check.limitPercent = 10 * (state.Fi - 1);
    check.combinations = combinationCount(*groups);
    check.tooManyCombinations = check.combinations > MaxCheckedCombinations;
    if (check.combinations > 0 && !check.tooManyCombinations)
        check.speeds = multiplyOut(nIn, state, *groups);

    for (std::size_t g = 0; g < groups->size(); ++g) {
        const int group = static_cast<int>(g) + 1;
        const std::vector<ToothRow>& pairs = (*groups)[g];
        for (const ToothRow& pair : pairs) {
            if (pair.z1 < MinTeethWithoutUndercut)
                check.undercut.push_back({group, shaftsOf(group), pair.row, U"Z1", pair.z1});
            if (pair.z2 < MinTeethWithoutUndercut)
                check.undercut.push_back({group, shaftsOf(group), pair.row, U"Z2", pair.z2});
        }
        if (pairs.empty())
            continue;
        const auto [slowest, fastest] = std::minmax_element(
            pairs.begin(), pairs.end(), [](const ToothRow& a, const ToothRow& b) { return a.power < b.power; });
        const Extended range = Power(state.Fi, static_cast<Extended>(fastest->power) - slowest->power);
        if (range > MaxGroupRange)
            check.wideGroups.push_back({group, shaftsOf(group), range});
    }
    return check;
}

std::optional<DesignCheck> CheckDesign(const FreshRun& run)
{
    Extended nIn = 0;
    if (!run.completed || !tryStrToFloat(run.editIn, nIn))
        return std::nullopt;
    return CheckDesign(nIn, run.state, run.toothTable);
}

}  // namespace mirtal
