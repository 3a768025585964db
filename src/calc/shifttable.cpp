#include "shifttable.h"

#include <algorithm>
#include <numeric>

namespace mirtal {

namespace {

// The table holds about this many sums (some 32 MB), at most a quarter more;
// the sets that do not fit are walked. Of the combinations no more than
// EnumerationCap are weighed for it.
constexpr std::size_t TableCap = std::size_t{1} << 20;
constexpr std::size_t HardTableCap = TableCap + TableCap / 4;
constexpr std::size_t EnumerationCap = std::size_t{1} << 23;
constexpr std::uint64_t EnumerationSteps = 2;

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

// The work of one binary search in the table and the weighing of what it
// finds, in the budget's steps of a few nanoseconds.
constexpr std::uint64_t LookupSteps = 50;
constexpr std::uint64_t WeighSteps = 8;

// The table's values are found through every CoarseStep-th of them in
// double precision, small enough to stay in the cache.
constexpr std::size_t CoarseStep = 16;

// The first value not below `target`, searched outward from `hint`: the
// walk's lookups follow one another closely, so this stays within a few
// cache lines where a binary search over the whole table would not.
template <typename Value>
std::size_t lowerBoundNear(const std::vector<Value>& values, Value target, std::size_t hint)
{
    const std::size_t n = values.size();
    hint = std::min(hint, n);
    std::size_t first = 0, last = 0;
    if (hint < n && values[hint] < target) {
        std::size_t step = 1;
        while (hint + step < n && values[hint + step] < target)
            step *= 2;
        first = hint + step / 2 + 1;
        last = std::min(hint + step, n);
    } else {
        std::size_t step = 1;
        while (step <= hint && values[hint - step] >= target)
            step *= 2;
        first = step <= hint ? hint - step + 1 : 0;
        last = hint - step / 2;
    }
    return static_cast<std::size_t>(std::lower_bound(values.begin() + static_cast<long>(first),
                                                     values.begin() + static_cast<long>(last), target) -
                                    values.begin());
}

}  // namespace

// One lookup's state: the speeds' deviations, the best pick so far and the
// shifts it allows.
struct ShiftTable::Walk {
    Extended hi = 0, lo = 0, ideal = 0;
    int baseSum = 0;
    Bar best;
    std::optional<ShiftPick> pick;
    std::vector<std::size_t>& current;  // the option of every set on the way down
    Extended windowLo = -Infinity, windowHi = Infinity;
    LogLimits& limits;  // the logarithms of the last allowed worst deviation
    SearchWork* work = nullptr;
    std::size_t hint = 0;  // where the last lookup ended

    // The shifts whose worst deviation can still tie with the best.
    void narrow()
    {
        if (best.none())
            return;
        // Twice the tie band: a shift just outside the window could not tie.
        const Extended allowed = best.worst + 2 * tieBand(best.worst);
        if (allowed != limits.allowed)
            limits = {allowed, allowed >= 1 ? -Infinity : std::log1p(-allowed), std::log1p(allowed)};
        windowLo = limits.below - lo;
        windowHi = limits.above - hi;
    }
};

ShiftTable::ShiftTable(std::vector<ShiftSet> sets, ShiftRange useful, SearchWork& work)
    : sets_(std::move(sets)), current_(sets_.size(), 0)
{
    // The best choice when its sums fit after all, else the largest whose
    // every combination fits: a second try that cannot fail.
    const TableChoices choices = tableChoices(useful);
    if (!buildTable(choices.best, choices.kept, useful, work))
        buildTable(choices.safe, TableCap, useful, work);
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
    restLo_.assign(levels + 1, entries_.front().value);
    restHi_.assign(levels + 1, entries_.back().value);
    restSum_.assign(levels + 1, buckets_.front().sum);
    for (std::size_t i = levels; i-- > 0;) {
        const ShiftSet& s = sets_[outer_[i]];
        restLo_[i] = restLo_[i + 1] + outerValues_[i].front();
        restHi_[i] = restHi_[i + 1] + outerValues_[i].back();
        restSum_[i] = restSum_[i + 1] + *std::min_element(s.sums.begin(), s.sums.end());
    }
}

namespace {

struct SetRange {
    Extended lo, hi;
};

SetRange rangeOf(const ShiftSet& set)
{
    const auto [lo, hi] = std::minmax_element(set.values.begin(), set.values.end());
    return {*lo, *hi};
}

}  // namespace

// How to split the sets into the table and the walk: the more combinations
// the table holds, the shorter the walk. A table keeps only the sums that can
// matter, so its size is about its combinations times the share of their
// range that the useful shifts (widened by the walk's range) cover; the best
// choice by that estimate may still hold too many. The safe one holds every
// combination within the table's size.
ShiftTable::TableChoices ShiftTable::tableChoices(ShiftRange useful) const
{
    const std::size_t n = sets_.size();
    TableChoices choices;
    double best = 1, safe = 1;
    for (std::size_t mask = 1; mask < (std::size_t{1} << n); ++mask) {
        double combinations = 1;
        Extended tableRange = 0, outerRange = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const SetRange range = rangeOf(sets_[i]);
            if (mask & (std::size_t{1} << i)) {
                combinations *= static_cast<double>(sets_[i].values.size());
                tableRange += range.hi - range.lo;
            } else {
                outerRange += range.hi - range.lo;
            }
        }
        const Extended width = useful.hi - useful.lo + outerRange;
        const double share = tableRange > width ? static_cast<double>(width / tableRange) : 1.0;
        if (combinations <= static_cast<double>(EnumerationCap) && combinations * share <= static_cast<double>(TableCap) &&
            combinations > best) {
            best = combinations;
            choices.best = mask;
            choices.kept = static_cast<std::size_t>(combinations * share);
        }
        if (combinations <= static_cast<double>(TableCap) && combinations > safe) {
            safe = combinations;
            choices.safe = mask;
        }
    }
    return choices;
}

// Every sum of one option of each table set that can matter: within the
// useful shifts less what the walk adds, and the nearest beyond on either
// side, since a lookup takes the nearest shift on each side of its target.
// False, and nothing kept, when more sums matter than the table holds;
// `expected` the sums it should keep.
bool ShiftTable::buildTable(std::size_t mask, std::size_t expected, ShiftRange useful, SearchWork& work)
{
    std::vector<std::size_t> table, outer;
    Extended outerLo = 0, outerHi = 0;
    static_assert(EnumerationCap <= std::numeric_limits<std::uint32_t>::max(), "an entry's options fit its number");
    for (std::size_t i = 0; i < sets_.size(); ++i)
        if (mask & (std::size_t{1} << i)) {
            table.push_back(i);
        } else {
            outer.push_back(i);
            const SetRange range = rangeOf(sets_[i]);
            outerLo += range.lo;
            outerHi += range.hi;
        }
    const Extended from = useful.lo - outerHi, to = useful.hi - outerLo;
    // An entry's options of the table sets, packed as the digits of one
    // number whose radixes are the sets' sizes.
    std::vector<Entry> kept;
    kept.reserve(std::min(HardTableCap, expected + expected / 4 + 2));
    std::optional<Entry> below, above;
    std::uint64_t combinations = 0;
    auto enumerate = [&](auto&& self, std::size_t t, Extended value, int sum, std::uint32_t pick) -> bool {
        if (t == table.size()) {
            ++combinations;
            const Entry entry{value, sum, pick};
            if (value < from) {
                if (!below || value > below->value || (value == below->value && sum < below->sum))
                    below = entry;
            } else if (value > to) {
                if (!above || value < above->value || (value == above->value && sum < above->sum))
                    above = entry;
            } else {
                kept.push_back(entry);
            }
            return kept.size() <= HardTableCap;
        }
        const ShiftSet& s = sets_[table[t]];
        const auto radix = static_cast<std::uint32_t>(s.values.size());
        for (std::uint32_t o = 0; o < radix; ++o)
            if (!self(self, t + 1, value + s.values[o], sum + s.sums[o], pick * radix + o))
                return false;
        return true;
    };
    const bool fits = enumerate(enumerate, 0, 0, 0, 0);
    work.spend(combinations * EnumerationSteps);
    if (!fits)
        return false;
    for (const std::optional<Entry>& beyond : {below, above})
        if (beyond)
            kept.push_back(*beyond);
    tableSets_ = table;
    outer_ = outer;
    work.spend(kept.size() * LookupSteps);
    std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
        return a.value != b.value ? a.value < b.value : a.sum != b.sum ? a.sum < b.sum : a.pick < b.pick;
    });
    // Of equal shifts only the one of the smallest sum can be chosen.
    kept.erase(std::unique(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) { return a.value == b.value; }),
               kept.end());
    entries_ = std::move(kept);
    for (std::size_t e = 0; e < entries_.size(); e += CoarseStep)
        coarse_.push_back(static_cast<double>(entries_[e].value));
    bySum_.resize(entries_.size());
    std::iota(bySum_.begin(), bySum_.end(), 0u);
    std::stable_sort(bySum_.begin(), bySum_.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return entries_[a].sum < entries_[b].sum; });
    for (std::uint32_t i = 0; i < bySum_.size(); ++i) {
        const int sum = entries_[bySum_[i]].sum;
        if (buckets_.empty() || buckets_.back().sum != sum)
            buckets_.push_back({sum, i, i});
        buckets_.back().end = i + 1;
    }
    return true;
}

// The first entry not below `target`. Rounding to double keeps the order
// (a value below in double precision is below), so the entry lies past the
// last coarse value below the target and before the first one above it.
std::size_t ShiftTable::locate(Extended target, std::size_t hint) const
{
    const double coarseTarget = static_cast<double>(target);
    const std::size_t block = lowerBoundNear(coarse_, coarseTarget, hint / CoarseStep);
    std::size_t end = block;
    while (end < coarse_.size() && coarse_[end] == coarseTarget)
        ++end;
    const std::size_t from = block > 0 ? (block - 1) * CoarseStep + 1 : 0;
    const std::size_t to = std::min(entries_.size(), end * CoarseStep + 1);
    return static_cast<std::size_t>(std::lower_bound(entries_.begin() + static_cast<long>(from),
                                                     entries_.begin() + static_cast<long>(to), target,
                                                     [](const Entry& e, Extended v) { return e.value < v; }) -
                                    entries_.begin());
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
    // The digits of the entry's number, the last table set's lowest.
    std::uint32_t number = entries_[entry].pick;
    for (std::size_t t = tableSets_.size(); t-- > 0;) {
        const auto radix = static_cast<std::uint32_t>(sets_[tableSets_[t]].values.size());
        pick.options[tableSets_[t]] = number % radix;
        number /= radix;
    }
    walk.pick = std::move(pick);
    // The search takes every pick the walk returns: from here the budget counts.
    walk.work->noteFound();
}

std::optional<ShiftPick> ShiftTable::forDeviation(Extended hi, Extended lo, int baseSum, const Bar& bar,
                                                  SearchWork& work) const
{
    Walk walk{hi, lo, idealShift(hi, lo), baseSum, bar, std::nullopt, current_, -Infinity, Infinity, logLimits_};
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
    const std::size_t at = locate(walk.ideal - partial, walk.hint);
    walk.hint = at;
    // Beyond the best's tie, nothing further from the ideal can tie.
    auto beyond = [&](Extended worst) { return !walk.best.none() && worst > walk.best.worst + 2 * tieBand(walk.best.worst); };
    auto weigh = [&](std::size_t entry) {
        walk.work->spend(WeighSteps);
        const Extended worst = worstOf(partial + entries_[entry].value, walk.hi, walk.lo);
        const int total = walk.baseSum + partialSum + entries_[entry].sum;
        if (betterDeviation(worst, total, walk.best)) {
            take(walk, entry, worst, total);
            walk.narrow();
        }
        return worst;
    };
    // The worst deviation grows away from the ideal shift on either side:
    // the nearest shift below and above it, then those beyond that may still tie.
    for (std::size_t e = at; e-- > 0 && entries_[e].value + partial >= walk.windowLo;)
        if (beyond(weigh(e)))
            break;
    for (std::size_t e = at; e < entries_.size() && entries_[e].value + partial <= walk.windowHi; ++e)
        if (beyond(weigh(e)))
            break;
}

std::optional<ShiftPick> ShiftTable::forSize(Extended hi, Extended lo, Extended limit, int baseSum, const Bar& bar,
                                             SearchWork& work) const
{
    Walk walk{hi, lo, idealShift(hi, lo), baseSum, bar, std::nullopt, current_, -Infinity, Infinity, logLimits_};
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
        // A bucket's entries are in the order of their values.
        const auto valueBelow = [&](std::uint32_t entry, Extended v) { return entries_[entry].value < v; };
        const auto valueAbove = [&](Extended v, std::uint32_t entry) { return v < entries_[entry].value; };
        const auto begin = bySum_.begin() + bucket.begin, end = bySum_.begin() + bucket.end;
        const auto first = std::lower_bound(begin, end, low, valueBelow);
        if (first == end || entries_[*first].value > high)
            continue;
        const auto last = std::upper_bound(first, end, high, valueAbove);  // past the window
        // Within the window, the shifts nearest the ideal one on either side.
        const auto above = std::clamp(std::lower_bound(first, last, target, valueBelow), first, last - 1);
        const auto below = above > first ? above - 1 : above;
        for (const auto it : {below, above}) {
            const std::size_t entry = *it;
            const Extended worst = worstOf(partial + entries_[entry].value, walk.hi, walk.lo);
            if (betterSize(total, worst, walk.best))
                take(walk, entry, worst, total);
        }
        return;
    }
}

}  // namespace mirtal
