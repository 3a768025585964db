#include "shifttable.h"

#include <algorithm>
#include <numeric>

namespace mirtal {

namespace {

// The table holds at most this many sums (some 20 MB); the sets that do not
// fit are walked.
constexpr std::size_t TableCap = std::size_t{1} << 19;

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

// The work of one binary search in the table, as the budget counts it.
constexpr std::uint64_t LookupSteps = 20;

}  // namespace

// One lookup's state: the speeds' deviations, the best pick so far and the
// shifts it allows.
struct ShiftTable::Walk {
    Extended hi = 0, lo = 0, ideal = 0;
    int baseSum = 0;
    Bar best;
    std::optional<ShiftPick> pick;
    std::vector<std::size_t> current;  // the option of every set on the way down
    Extended windowLo = -Infinity, windowHi = Infinity;
    SearchWork* work = nullptr;

    // The shifts whose worst deviation can still tie with the best.
    void narrow()
    {
        if (best.none())
            return;
        // Twice the tie band: a shift just outside the window could not tie.
        const Extended allowed = best.worst + 2 * tieBand(best.worst);
        windowLo = allowed >= 1 ? -Infinity : std::log1p(-allowed) - lo;
        windowHi = std::log1p(allowed) - hi;
    }
};

ShiftTable::ShiftTable(std::vector<ShiftSet> sets, SearchWork& work) : sets_(std::move(sets))
{
    chooseTableSets();
    buildTable(work);
    for (const std::size_t set : outer_) {
        const ShiftSet& s = sets_[set];
        std::vector<std::uint32_t> byValue(s.values.size());
        std::iota(byValue.begin(), byValue.end(), 0u);
        std::vector<std::uint32_t> bySum = byValue;
        std::stable_sort(byValue.begin(), byValue.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return s.values[a] < s.values[b]; });
        std::stable_sort(bySum.begin(), bySum.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return s.sums[a] < s.sums[b]; });
        std::vector<Extended> values;
        for (const std::uint32_t o : byValue)
            values.push_back(s.values[o]);
        outerByValue_.push_back(std::move(byValue));
        outerBySum_.push_back(std::move(bySum));
        outerValues_.push_back(std::move(values));
    }
    const std::size_t levels = outer_.size();
    restLo_.assign(levels + 1, value_.front());
    restHi_.assign(levels + 1, value_.back());
    restSum_.assign(levels + 1, buckets_.front().sum);
    for (std::size_t i = levels; i-- > 0;) {
        const ShiftSet& s = sets_[outer_[i]];
        restLo_[i] = restLo_[i + 1] + outerValues_[i].front();
        restHi_[i] = restHi_[i + 1] + outerValues_[i].back();
        restSum_[i] = restSum_[i + 1] + *std::min_element(s.sums.begin(), s.sums.end());
    }
}

// The sets whose product of sizes is largest within the cap go into the
// table: the walk over the others is then shortest.
void ShiftTable::chooseTableSets()
{
    const std::size_t n = sets_.size();
    std::size_t bestMask = 0, bestSize = 1;
    for (std::size_t mask = 1; mask < (std::size_t{1} << n); ++mask) {
        std::size_t size = 1;
        bool fits = true;
        for (std::size_t i = 0; i < n && fits; ++i)
            if (mask & (std::size_t{1} << i)) {
                size *= sets_[i].values.size();
                fits = size <= TableCap;
            }
        if (fits && size > bestSize) {
            bestSize = size;
            bestMask = mask;
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        (bestMask & (std::size_t{1} << i) ? tableSets_ : outer_).push_back(i);
}

void ShiftTable::buildTable(SearchWork& work)
{
    const std::size_t width = tableSets_.size();
    std::vector<Extended> values{0};
    std::vector<int> sums{0};
    std::vector<std::uint32_t> picks;
    for (std::size_t t = 0; t < width; ++t) {
        const ShiftSet& s = sets_[tableSets_[t]];
        std::vector<Extended> nextValues;
        std::vector<int> nextSums;
        std::vector<std::uint32_t> nextPicks;
        for (std::size_t e = 0; e < values.size(); ++e)
            for (std::size_t o = 0; o < s.values.size(); ++o) {
                nextValues.push_back(values[e] + s.values[o]);
                nextSums.push_back(sums[e] + s.sums[o]);
                nextPicks.insert(nextPicks.end(), picks.begin() + static_cast<long>(e * t),
                                 picks.begin() + static_cast<long>((e + 1) * t));
                nextPicks.push_back(static_cast<std::uint32_t>(o));
            }
        values = std::move(nextValues);
        sums = std::move(nextSums);
        picks = std::move(nextPicks);
    }
    work.spend(values.size() * LookupSteps);
    std::vector<std::uint32_t> order(values.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return values[a] != values[b] ? values[a] < values[b] : sums[a] < sums[b];
    });
    for (const std::uint32_t e : order) {
        // Of equal shifts only the one of the smallest sum can be chosen.
        if (!value_.empty() && value_.back() == values[e])
            continue;
        value_.push_back(values[e]);
        sum_.push_back(sums[e]);
        picks_.insert(picks_.end(), picks.begin() + static_cast<long>(e * width),
                      picks.begin() + static_cast<long>((e + 1) * width));
    }
    bySum_.resize(value_.size());
    std::iota(bySum_.begin(), bySum_.end(), 0u);
    std::stable_sort(bySum_.begin(), bySum_.end(), [&](std::uint32_t a, std::uint32_t b) { return sum_[a] < sum_[b]; });
    for (std::uint32_t i = 0; i < bySum_.size(); ++i) {
        bySumValue_.push_back(value_[bySum_[i]]);
        if (buckets_.empty() || buckets_.back().sum != sum_[bySum_[i]])
            buckets_.push_back({sum_[bySum_[i]], i, i});
        buckets_.back().end = i + 1;
    }
}

Extended ShiftTable::leastWorst(Extended hi, Extended lo) const
{
    if (holds(hi, lo))
        return std::tanh((hi - lo) / 2);
    return worstOf(std::clamp(idealShift(hi, lo), restLo_.front(), restHi_.front()), hi, lo);
}

void ShiftTable::take(Walk& walk, std::size_t entry, Extended worst, int total) const
{
    walk.best = {worst, total};
    ShiftPick pick{worst, total, walk.current};
    for (std::size_t t = 0; t < tableSets_.size(); ++t)
        pick.options[tableSets_[t]] = picks_[entry * tableSets_.size() + t];
    walk.pick = std::move(pick);
}

std::optional<ShiftPick> ShiftTable::forDeviation(Extended hi, Extended lo, int baseSum, const Bar& bar,
                                                  SearchWork& work) const
{
    Walk walk{hi, lo, idealShift(hi, lo), baseSum, bar, std::nullopt, std::vector<std::size_t>(sets_.size(), 0)};
    walk.work = &work;
    walk.narrow();
    walkDeviation(walk, 0, 0, 0);
    return walk.pick;
}

void ShiftTable::walkDeviation(Walk& walk, std::size_t level, Extended partial, int partialSum) const
{
    if (level == outer_.size()) {
        lookUpDeviation(walk, partial, partialSum);
        return;
    }
    const std::vector<Extended>& values = outerValues_[level];
    const ShiftSet& set = sets_[outer_[level]];
    auto from = std::lower_bound(values.begin(), values.end(), walk.windowLo - partial - restHi_[level + 1]);
    for (auto it = from; it != values.end(); ++it) {
        if (*it + partial + restLo_[level + 1] > walk.windowHi || !walk.work->spend(1))
            return;
        const std::uint32_t o = outerByValue_[level][static_cast<std::size_t>(it - values.begin())];
        walk.current[outer_[level]] = o;
        walkDeviation(walk, level + 1, partial + *it, partialSum + set.sums[o]);
    }
}

void ShiftTable::lookUpDeviation(Walk& walk, Extended partial, int partialSum) const
{
    walk.work->spend(LookupSteps);
    const Extended target = walk.ideal - partial;
    const auto at = static_cast<std::size_t>(std::lower_bound(value_.begin(), value_.end(), target) - value_.begin());
    auto weigh = [&](std::size_t entry) {
        const Extended worst = worstOf(partial + value_[entry], walk.hi, walk.lo);
        const int total = walk.baseSum + partialSum + sum_[entry];
        if (betterDeviation(worst, total, walk.best)) {
            take(walk, entry, worst, total);
            walk.narrow();
        }
    };
    // The worst deviation grows away from the ideal shift on either side: the
    // nearest shift below and above it, then those beyond that may still tie,
    // which the window holds.
    for (std::size_t e = at; e-- > 0 && value_[e] + partial >= walk.windowLo;)
        weigh(e);
    for (std::size_t e = at; e < value_.size() && value_[e] + partial <= walk.windowHi; ++e)
        weigh(e);
}

std::optional<ShiftPick> ShiftTable::forSize(Extended hi, Extended lo, Extended limit, int baseSum, const Bar& bar,
                                             SearchWork& work) const
{
    Walk walk{hi, lo, idealShift(hi, lo), baseSum, bar, std::nullopt, std::vector<std::size_t>(sets_.size(), 0)};
    walk.work = &work;
    walk.windowLo = limit >= 1 ? -Infinity : std::log1p(-limit) - lo;
    walk.windowHi = std::log1p(limit) - hi;
    if (walk.windowLo > walk.windowHi)
        return std::nullopt;
    walkSize(walk, 0, 0, 0);
    return walk.pick;
}

void ShiftTable::walkSize(Walk& walk, std::size_t level, Extended partial, int partialSum) const
{
    if (level == outer_.size()) {
        lookUpSize(walk, partial, partialSum);
        return;
    }
    const ShiftSet& set = sets_[outer_[level]];
    for (const std::uint32_t o : outerBySum_[level]) {
        if (walk.baseSum + partialSum + set.sums[o] + restSum_[level + 1] > walk.best.total || !walk.work->spend(1))
            return;
        const Extended value = partial + set.values[o];
        if (value + restLo_[level + 1] > walk.windowHi || value + restHi_[level + 1] < walk.windowLo)
            continue;
        walk.current[outer_[level]] = o;
        walkSize(walk, level + 1, value, partialSum + set.sums[o]);
    }
}

void ShiftTable::lookUpSize(Walk& walk, Extended partial, int partialSum) const
{
    const Extended low = walk.windowLo - partial, high = walk.windowHi - partial, target = walk.ideal - partial;
    for (const Bucket& bucket : buckets_) {
        const int total = walk.baseSum + partialSum + bucket.sum;
        if (total > walk.best.total || !walk.work->spend(LookupSteps))
            return;
        const auto begin = bySumValue_.begin() + bucket.begin, end = bySumValue_.begin() + bucket.end;
        const auto first = std::lower_bound(begin, end, low);
        if (first == end || *first > high)
            continue;
        const auto last = std::upper_bound(first, end, high);  // past the window
        // Within the window, the shifts nearest the ideal one on either side.
        const auto above = std::clamp(std::lower_bound(first, last, target), first, last - 1);
        const auto below = above > first ? above - 1 : above;
        for (const auto it : {below, above}) {
            const std::size_t entry = bySum_[static_cast<std::size_t>(it - bySumValue_.begin())];
            const Extended worst = worstOf(partial + value_[entry], walk.hi, walk.lo);
            if (betterSize(total, worst, walk.best))
                take(walk, entry, worst, total);
        }
        return;
    }
}

}  // namespace mirtal
