#include "teethsearch.h"

#include <algorithm>
#include <numeric>

namespace mirtal {

namespace {

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

// What weighing one option costs beside its arithmetic, in the budget's
// steps of a few nanoseconds: the bound's hyperbolic tangent and the tests.
constexpr std::uint64_t OptionSteps = 12;

}  // namespace

TeethSearch::TeethSearch(const std::vector<GroupOptions>& groups, std::vector<Extended> offsets,
                         const ShiftTable& shifts, SearchWork& work)
    : groups_(groups), offsets_(std::move(offsets)), shifts_(shifts), work_(work)
{
    // The group with the most options is the leaf: it costs one pass of its
    // options per node above it.
    order_.resize(groups_.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::size_t a, std::size_t b) { return groups_[a].count() < groups_[b].count(); });
    offsetHi_ = *std::max_element(offsets_.begin(), offsets_.end());
    offsetLo_ = *std::min_element(offsets_.begin(), offsets_.end());
    prepareBounds();
}

// Per depth, what the groups not yet placed can still contribute.
void TeethSearch::prepareBounds()
{
    const std::size_t G = groups_.size();
    minSpreadAfter_.assign(G + 1, 0);
    minHiAfter_.assign(G + 1, 0);
    maxLoAfter_.assign(G + 1, 0);
    minSumAfter_.assign(G + 1, 0);
    restOffsets_.assign(G + 1, {});
    restOffsetHi_.assign(G + 1, {});
    restOffsetLo_.assign(G + 1, {});
    restHi_.assign(G + 1, {});
    restLo_.assign(G + 1, {});
    endsHi_.assign(G + 1, {});
    endsLo_.assign(G + 1, {});
    for (std::size_t d = G + 1; d-- > 0;) {
        std::vector<GroupShape> rest;
        for (std::size_t e = d; e < G; ++e)
            rest.push_back({groups_[order_[e]].pairs, groups_[order_[e]].characteristic});
        for (const SpeedPath& path : speedPositions(rest))
            restOffsets_[d].push_back(path.position);
        noteRestOffsets(d);
        if (d == G)
            continue;
        const GroupOptions& g = groups_[order_[d]];
        Extended minSpread = Infinity, minHi = Infinity, maxLo = -Infinity;
        int minSum = std::numeric_limits<int>::max();
        for (std::size_t o = 0; o < g.count(); ++o) {
            minSpread = std::min(minSpread, g.spread(o));
            minHi = std::min(minHi, g.hi[o]);
            maxLo = std::max(maxLo, g.lo[o]);
            minSum = std::min(minSum, g.sums[o]);
        }
        minSpreadAfter_[d] = minSpreadAfter_[d + 1] + minSpread;
        minHiAfter_[d] = minHiAfter_[d + 1] + minHi;
        maxLoAfter_[d] = maxLoAfter_[d + 1] + maxLo;
        minSumAfter_[d] = minSumAfter_[d + 1] + minSum;
    }
    values_.assign(G + 1, {});
    positions_.assign(G + 1, {});
    values_[0] = {0};
    positions_[0] = {0};
    picked_.assign(G, 0);
}

// For a speed the placed pairs put at `position`, the largest and smallest
// offset of the speeds the pairs below can make from it.
void TeethSearch::noteRestOffsets(std::size_t d)
{
    const std::vector<int>& rest = restOffsets_[d];
    for (std::size_t position = 0; position < offsets_.size(); ++position) {
        Extended hi = -Infinity, lo = Infinity;
        for (const int r : rest)
            if (position + static_cast<std::size_t>(r) < offsets_.size()) {
                hi = std::max(hi, offsets_[position + static_cast<std::size_t>(r)]);
                lo = std::min(lo, offsets_[position + static_cast<std::size_t>(r)]);
            }
        restOffsetHi_[d].push_back(hi);
        restOffsetLo_[d].push_back(lo);
    }
    restHi_[d].assign(rest.size(), 0);
    restLo_[d].assign(rest.size(), 0);
}

SearchChoice TeethSearch::run(SynthesisObjective objective, Extended limit, SearchChoice start)
{
    objective_ = objective;
    limit_ = limit;
    best_ = std::move(start);
    noteBest();
    if (groups_.empty()) {
        leafWithoutGroups();
    } else {
        startRest();
        descend(0, 0);
    }
    return best_;
}

const std::vector<std::uint32_t>& TeethSearch::orderOf(const GroupOptions& g) const
{
    return objective_ == SynthesisObjective::Deviation ? g.bySpread : g.bySum;
}

// What the placed pairs give, for every way of taking the pairs below depth
// d: the largest and smallest L of the speeds it makes (restHi_[d],
// restLo_[d]). Before any group is placed, L is minus the offset. The widths
// of the next group and of the leaf follow from them.
void TeethSearch::startRest()
{
    const std::vector<int>& rest = restOffsets_[0];
    for (std::size_t r = 0; r < rest.size(); ++r)
        restHi_[0][r] = restLo_[0][r] = -offsets_[static_cast<std::size_t>(rest[r])];
}

// For each pair k of group order[d], the largest and smallest L of the
// placed pairs with k beside them, the pairs below at the offsets that make
// L largest and smallest.
void TeethSearch::noteEnds(std::size_t d)
{
    const GroupOptions& g = groups_[order_[d]];
    const auto p = static_cast<std::size_t>(g.pairs);
    const std::vector<Extended>& P = values_[d];
    const std::vector<int>& pos = positions_[d];
    const std::vector<Extended>& offHi = restOffsetHi_[d + 1];
    const std::vector<Extended>& offLo = restOffsetLo_[d + 1];
    std::vector<Extended>& hi = endsHi_[d];
    std::vector<Extended>& lo = endsLo_[d];
    hi.assign(p, -Infinity);
    lo.assign(p, Infinity);
    for (std::size_t k = 0; k < p; ++k)
        for (std::size_t c = 0; c < P.size(); ++c) {
            const auto at = static_cast<std::size_t>(pos[c] + static_cast<int>(k) * g.characteristic);
            hi[k] = std::max(hi[k], P[c] - offHi[at]);
            lo[k] = std::min(lo[k], P[c] - offLo[at]);
        }
}

// What any choice below can reach once option o of group order[d] is
// placed; keeps restHi_[d + 1] and restLo_[d + 1]. The
// ways below depth d are a pair of this group (changing fastest) and a way
// below the next depth, so each L of the next depth is one of this depth's
// plus the error of the pair taken.
TeethSearch::Bound TeethSearch::boundAfter(std::size_t d, std::size_t o)
{
    const GroupOptions& g = groups_[order_[d]];
    const auto p = static_cast<std::size_t>(g.pairs);
    const Extended* error = &g.error[o * p];
    const std::vector<Extended>& hiAbove = restHi_[d];
    const std::vector<Extended>& loAbove = restLo_[d];
    std::vector<Extended>& mx = restHi_[d + 1];
    std::vector<Extended>& mn = restLo_[d + 1];
    // Speeds that differ only in the placed groups' pairs.
    Extended sameRest = 0;
    for (std::size_t r = 0; r < mx.size(); ++r) {
        Extended hi = -Infinity, lo = Infinity;
        for (std::size_t k = 0; k < p; ++k) {
            hi = std::max(hi, error[k] + hiAbove[k + p * r]);
            lo = std::min(lo, error[k] + loAbove[k + p * r]);
        }
        mx[r] = hi;
        mn[r] = lo;
        sameRest = std::max(sameRest, hi - lo);
    }
    // Every speed the placed pairs reach, with the rest of the groups at
    // their own largest and smallest errors.
    Extended hiEnd = -Infinity, loEnd = Infinity;
    for (std::size_t k = 0; k < p; ++k) {
        hiEnd = std::max(hiEnd, error[k] + endsHi_[d][k]);
        loEnd = std::min(loEnd, error[k] + endsLo_[d][k]);
    }
    const Extended spread = std::max(sameRest, hiEnd - loEnd + minSpreadAfter_[d + 1]);
    const Extended hi = hiEnd + minHiAfter_[d + 1], lo = loEnd + maxLoAfter_[d + 1];
    return boundOf(spread, hi, lo);
}

// The least worst deviation of speeds at least `spread` apart, their log
// deviations reaching hi and lo. A shift that reaches every speed's centre
// leaves only the spread (hi - lo is never more), which the search then
// compares as it is, sparing a hyperbolic tangent.
TeethSearch::Bound TeethSearch::boundOf(Extended spread, Extended hi, Extended lo) const
{
    if (shifts_.holds(hi, lo))
        return {spread, std::nullopt};
    return {spread, std::max(std::tanh(spread / 2), shifts_.leastWorst(hi, lo))};
}

// The speeds' L so far once option o of group order[d] is placed.
void TeethSearch::place(std::size_t d, std::size_t o)
{
    const GroupOptions& g = groups_[order_[d]];
    const auto p = static_cast<std::size_t>(g.pairs);
    const std::vector<Extended>& P = values_[d];
    const std::vector<int>& pos = positions_[d];
    std::vector<Extended>& nextP = values_[d + 1];
    std::vector<int>& nextPos = positions_[d + 1];
    nextP.clear();
    nextPos.clear();
    for (std::size_t c = 0; c < P.size(); ++c)
        for (std::size_t k = 0; k < p; ++k) {
            nextP.push_back(P[c] + g.error[o * p + k]);
            nextPos.push_back(pos[c] + static_cast<int>(k) * g.characteristic);
        }
}

// How much wider than its own spread the speeds get once an option of
// group order[d] is placed beside what is placed above it: for two speeds
// that take the option's largest and smallest error and the same pairs
// below, only the placed pairs and the targets differ. The least of that
// over every two pairs of the group holds for each of its options. It reads
// what boundAfter kept: the ways below depth d are a pair of this group
// (changing fastest) and a way below the next depth.
Extended TeethSearch::widthFloor(std::size_t d) const
{
    const auto p = static_cast<std::size_t>(groups_[order_[d]].pairs);
    const std::vector<Extended>& mx = restHi_[d];
    const std::vector<Extended>& mn = restLo_[d];
    const std::size_t below = restOffsets_[d + 1].size();
    Extended floor = Infinity;
    for (std::size_t a = 0; a < p; ++a)
        for (std::size_t b = 0; b < p; ++b) {
            if (a == b && p > 1)
                continue;
            Extended widest = -Infinity;
            for (std::size_t r = 0; r < below; ++r)
                widest = std::max(widest, mx[a + p * r] - mn[b + p * r]);
            floor = std::min(floor, widest);
        }
    return floor;
}

// Whether the options from the i-th on in the group's order cannot help: for
// the deviation they are sorted by spread, for the size by sum.
bool TeethSearch::stopsHere(std::size_t d, std::size_t o, int sumBound, Extended floor) const
{
    if (best_.worst == Infinity)
        return false;
    if (objective_ == SynthesisObjective::Deviation)
        return groups_[order_[d]].spread(o) + floor > widestSpread_;
    return sumBound > best_.total;
}

// Whether an option of this spread leaves the speeds too wide for the limit.
bool TeethSearch::skips(Extended spread, Extended floor) const
{
    return objective_ == SynthesisObjective::Size && spread + floor > widestSpread_;
}

bool TeethSearch::pruned(const Bound& bound, int sumBound) const
{
    if (bound.worst)
        return pruned(*bound.worst, sumBound);
    // tanh(spread / 2) against the thresholds noteBest turned into spreads.
    if (objective_ == SynthesisObjective::Size) {
        if (bound.spread > widestSpread_ || sumBound > best_.total)
            return true;
        return sumBound == best_.total && bound.spread >= tieSpread_;
    }
    if (best_.worst == Infinity)
        return false;
    if (bound.spread > widestSpread_)
        return true;
    return bound.spread >= tieSpread_ && sumBound >= best_.total;
}

bool TeethSearch::pruned(Extended bound, int sumBound) const
{
    if (objective_ == SynthesisObjective::Size) {
        if (bound > limit_ || sumBound > best_.total)
            return true;
        return sumBound == best_.total && bound >= best_.worst - tieBand(best_.worst);
    }
    if (best_.worst == Infinity)
        return false;
    if (bound > best_.worst + tieBand(best_.worst))
        return true;
    return bound >= best_.worst - tieBand(best_.worst) && sumBound >= best_.total;
}

void TeethSearch::noteShare(std::size_t d, std::size_t i, std::size_t count)
{
    if (d == 0) {
        topDone_ = i;
        topCount_ = count;
    }
    if (d <= 1)
        work_.setShareDone((static_cast<double>(topDone_) + (d == 1 ? static_cast<double>(i) / count : 0)) /
                           static_cast<double>(topCount_));
}

void TeethSearch::descend(std::size_t d, int partialSum)
{
    if (d + 1 == groups_.size()) {
        leaf(partialSum);
        return;
    }
    const GroupOptions& g = groups_[order_[d]];
    const auto p = static_cast<std::size_t>(g.pairs);
    const Extended floor = std::max(widthFloor(d), minSpreadAfter_[d + 1] - (offsetHi_ - offsetLo_));
    const std::vector<std::uint32_t>& order = orderOf(g);
    noteEnds(d);
    work_.spend(values_[d].size() * p);
    const std::uint64_t stepsPerOption = p * (restOffsets_[d + 1].size() + 1) + OptionSteps;
    for (std::size_t i = 0; i < order.size(); ++i) {
        noteShare(d, i, order.size());
        const std::size_t o = order[i];
        const int sum = partialSum + g.sums[o];
        const int sumBound = sum + minSumAfter_[d + 1] + shifts_.leastSum();
        if (stopsHere(d, o, sumBound, floor))
            break;
        if (skips(g.spread(o), floor))
            continue;
        if (!work_.spend(stepsPerOption))
            return;
        if (pruned(boundAfter(d, o), sumBound))
            continue;
        // The leaf reads only what boundAfter kept.
        if (d + 2 < groups_.size()) {
            work_.spend(values_[d].size() * p);
            place(d, o);
        }
        picked_[order_[d]] = o;
        descend(d + 1, sum);
        if (work_.stopped())
            return;
    }
}

void TeethSearch::leaf(int partialSum)
{
    const std::size_t d = groups_.size() - 1;
    const GroupOptions& g = groups_[order_[d]];
    const auto p = static_cast<std::size_t>(g.pairs);
    // The largest and smallest L of the placed groups for each pair of the
    // leaf, as boundAfter kept them.
    const std::vector<Extended>& mx = restHi_[d];
    const std::vector<Extended>& mn = restLo_[d];
    const Extended floor = widthFloor(d);
    const std::vector<std::uint32_t>& order = orderOf(g);
    for (std::size_t i = 0; i < order.size(); ++i) {
        noteShare(d, i, order.size());
        const std::size_t o = order[i];
        const int sum = partialSum + g.sums[o];
        if (stopsHere(d, o, sum + shifts_.leastSum(), floor))
            break;
        if (skips(g.spread(o), floor))
            continue;
        if (!work_.spend(p + OptionSteps))
            return;
        Extended hi = -Infinity, lo = Infinity;
        for (std::size_t k = 0; k < p; ++k) {
            hi = std::max(hi, mx[k] + g.error[o * p + k]);
            lo = std::min(lo, mn[k] + g.error[o * p + k]);
        }
        if (pruned(boundOf(hi - lo, hi, lo), sum + shifts_.leastSum()))
            continue;
        weigh(hi, lo, sum, o);
        if (work_.stopped())
            return;
    }
}

// A structure of one-pair groups only has a single speed.
void TeethSearch::leafWithoutGroups()
{
    const Extended L = -offsets_.front();
    if (!pruned(shifts_.leastWorst(L, L), shifts_.leastSum()))
        weigh(L, L, 0, 0);
}

void TeethSearch::weigh(Extended hi, Extended lo, int sum, std::size_t leafOption)
{
    const Bar bar{best_.worst, best_.total};
    const std::optional<ShiftPick> pick = objective_ == SynthesisObjective::Deviation
                                              ? shifts_.forDeviation(hi, lo, sum, bar, work_)
                                              : shifts_.forSize(hi, lo, limit_, sum, bar, work_);
    if (!pick)
        return;
    if (!groups_.empty())
        picked_[order_.back()] = leafOption;
    best_ = {pick->worst, pick->total, picked_, pick->options};
    work_.noteFound();
    noteBest();
}

// The widest spread of the speeds that can still beat the best, or stay
// within the limit, and the spread from which they can at best tie with it:
// tanh(spread / 2) is the least worst deviation a spread allows.
void TeethSearch::noteBest()
{
    auto spreadOf = [](Extended worst) { return worst >= 1 ? Infinity : 2 * std::atanh(worst); };
    const Extended most = objective_ == SynthesisObjective::Size ? limit_
                          : best_.found()                         ? best_.worst + tieBand(best_.worst)
                                                                  : Infinity;
    widestSpread_ = spreadOf(most);
    tieSpread_ = best_.found() ? spreadOf(best_.worst - tieBand(best_.worst)) : Infinity;
}

}  // namespace mirtal
