#include "synthesis.h"

#include "platform/format.h"
#include "preferred.h"
#include "synthesistext.h"
#include "teeth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace mirtal {

namespace {

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
// Two worst deviations this close are the same design quality; the smaller
// total of the sums then decides. The absolute part lets designs that meet
// every target exactly tie, whatever the round-off in their last digits.
constexpr Extended TieTolerance = 1e-12L;
constexpr Extended AbsoluteTie = 1e-15L;
constexpr Extended LimitTolerance = 1e-9L;

// A pair's ratio z1/z2 must lie within lo..hi, kept as fractions so the test is exact.
struct BoxLimits {
    int loNum, loDen, hiNum, hiDen;
    Extended lo, hi;
    const char32_t* text;
};

BoxLimits limitsOf(GearboxKind box)
{
    if (box == GearboxKind::Feed)
        return {1, 5, 14, 5, 0.2L, 2.8L, U"1/5…2,8"};
    return {1, 4, 2, 1, 0.25L, 2.0L, U"1/4…2"};
}

bool ratioAllowed(int z1, int z2, const BoxLimits& l)
{
    return z1 * l.loDen >= z2 * l.loNum && z1 * l.hiDen <= z2 * l.hiNum;
}

Text groupName(int group) { return U"Группа " + intToText(group) + U" (валы " + shaftsText(group) + U")"; }

// The reductions a group can take: every pair's standard ratio within the box.
struct ReductionRange {
    int lo = 0, hi = -1;
    bool empty() const { return lo > hi; }
};

struct Splits {
    std::vector<ReductionRange> ranges;
    std::optional<Text> problem;
};

Splits reductionRanges(const SynthesisProblem& problem, int ratioSteps, const BoxLimits& limits)
{
    // The powers of the standard ratio that stay within the box.
    int eHi = 0, eLo = 0;
    while (standardRatio((eHi + 1) * ratioSteps) <= limits.hi)
        ++eHi;
    while (standardRatio((eLo - 1) * ratioSteps) >= limits.lo)
        --eLo;
    Splits splits;
    int lowest = 0, highest = 0;
    for (std::size_t g = 0; g < problem.groups.size(); ++g) {
        const GroupShape& shape = problem.groups[g];
        const ReductionRange range{(shape.pairs - 1) * shape.characteristic - eHi, -eLo};
        if (range.empty()) {
            splits.problem = groupName(static_cast<int>(g) + 1) + U": её " + intToText(shape.pairs) +
                             U" передачи с характеристикой " + intToText(shape.characteristic) +
                             U" охватывают " + intToText((shape.pairs - 1) * shape.characteristic) +
                             U" ступеней, а в пределах " + limits.text + U" помещается не больше " +
                             intToText(eHi - eLo) + U".";
            return splits;
        }
        lowest += range.lo;
        highest += range.hi;
        splits.ranges.push_back(range);
    }
    if (problem.totalSteps < lowest || problem.totalSteps > highest)
        splits.problem = U"Редукцию в " + intToText(problem.totalSteps) +
                         U" ступеней нельзя распределить по группам: в пределах " + limits.text +
                         U" они вместе дают от " + intToText(lowest) + U" до " + intToText(highest) + U" ступеней.";
    return splits;
}

// The lexicographically smallest split, each reduction at least `floor`, or none.
std::optional<std::vector<int>> smallestSplit(const std::vector<ReductionRange>& ranges, int total, int floor)
{
    const std::size_t groups = ranges.size();
    std::vector<int> lows(groups), highs(groups);
    for (std::size_t g = 0; g < groups; ++g) {
        lows[g] = std::max(ranges[g].lo, floor);
        highs[g] = ranges[g].hi;
        if (lows[g] > highs[g])
            return std::nullopt;
    }
    std::vector<int> split;
    int left = total;
    for (std::size_t g = 0; g < groups; ++g) {
        int restLow = 0, restHigh = 0;
        for (std::size_t h = g + 1; h < groups; ++h) {
            restLow += lows[h];
            restHigh += highs[h];
        }
        const int r = std::max(lows[g], left - restHigh);
        if (r > highs[g] || left - r < restLow)
            return std::nullopt;
        split.push_back(r);
        left -= r;
    }
    return split;
}

void listSplits(const std::vector<ReductionRange>& ranges, int total, Synthesis& out)
{
    std::vector<int> restLow(ranges.size() + 1, 0), restHigh(ranges.size() + 1, 0);
    for (std::size_t g = ranges.size(); g-- > 0;) {
        restLow[g] = restLow[g + 1] + ranges[g].lo;
        restHigh[g] = restHigh[g + 1] + ranges[g].hi;
    }
    std::vector<int> split(ranges.size());
    auto walk = [&](auto&& self, std::size_t g, int left) -> void {
        if (out.splitsTruncated)
            return;
        if (g == ranges.size()) {
            if (out.splits.size() == MaxListedSplits) {
                out.splitsTruncated = true;
                return;
            }
            out.splits.push_back(split);
            return;
        }
        const int from = std::max(ranges[g].lo, left - restHigh[g + 1]);
        const int to = std::min(ranges[g].hi, left - restLow[g + 1]);
        for (int r = from; r <= to; ++r) {
            split[g] = r;
            self(self, g + 1, left - r);
        }
    };
    walk(walk, 0, total);
}

std::optional<Text> givenSplitProblem(const std::vector<int>& split, const std::vector<ReductionRange>& ranges,
                                      int total, const BoxLimits& limits)
{
    const Text what = U"Распределение редукции " + quoted(splitText(split));
    if (split.size() != ranges.size())
        return what + U" дано для групп: " + intToText(static_cast<long long>(split.size())) + U", а в структуре их " +
               intToText(static_cast<long long>(ranges.size())) + U".";
    for (std::size_t g = 0; g < split.size(); ++g)
        if (split[g] < ranges[g].lo || split[g] > ranges[g].hi)
            return what + U": " + groupName(static_cast<int>(g) + 1) + U" допускает редукцию от " +
                   intToText(ranges[g].lo) + U" до " + intToText(ranges[g].hi) + U" ступеней в пределах " +
                   limits.text + U".";
    if (std::accumulate(split.begin(), split.end(), 0) != total)
        return what + U" в сумме не даёт " + intToText(total) + U" ступеней.";
    return std::nullopt;
}

// One way to make a group: a tooth sum and the driving gear of every pair.
// Its log errors are kept as a flat table beside, `pairs` values an option.
struct GroupOptions {
    int pairs = 0;
    int characteristic = 0;
    std::vector<int> sums;
    std::vector<int> z1;            // pairs per option
    std::vector<Extended> error;    // pairs per option
    std::vector<Extended> hi, lo;   // the largest and smallest error of an option
    std::size_t count() const { return sums.size(); }
    Extended spread(std::size_t o) const { return hi[o] - lo[o]; }
};

struct Fraction {
    int num, den;
    bool operator<(const Fraction& o) const { return num != o.num ? num < o.num : den < o.den; }
};

Fraction reduced(int a, int b)
{
    const int g = std::gcd(a, b);
    return {a / g, b / g};
}

// The driving gear's teeth that round S·u/(1 + u) to either side; all three
// neighbours when it is a whole number, so no equally near choice is missed.
void candidatesFor(int S, Extended u, int zmin, const BoxLimits& limits, std::vector<int>& out)
{
    out.clear();
    const Extended y = S * u / (1 + u);
    const auto below = static_cast<int>(std::floor(y));
    const bool whole = static_cast<Extended>(below) == y;
    for (int z1 = whole ? below - 1 : below; z1 <= below + 1; ++z1)
        if (z1 >= zmin && S - z1 >= zmin && ratioAllowed(z1, S - z1, limits))
            out.push_back(z1);
}

// Every admissible sum and rounding of a group's pairs; of two options with the
// same ratios only the one of the smaller sum, since it is never worse. Each
// pair's error has the pair's share of the targets' offsets taken off (`share`,
// see additiveShares).
GroupOptions groupOptions(const GroupShape& shape, int reduction, int ratioSteps, Extended lnStep,
                          const std::vector<Extended>& share, const SynthesisSettings& settings,
                          const BoxLimits& limits)
{
    GroupOptions options;
    options.pairs = shape.pairs;
    options.characteristic = shape.characteristic;
    const int p = shape.pairs;
    std::vector<int> exponents(static_cast<std::size_t>(p));
    std::vector<Extended> ideal(static_cast<std::size_t>(p));
    for (int k = 0; k < p; ++k) {
        exponents[static_cast<std::size_t>(k)] = -reduction + k * shape.characteristic;
        ideal[static_cast<std::size_t>(k)] = standardRatio(exponents[static_cast<std::size_t>(k)] * ratioSteps);
    }
    std::map<std::vector<Fraction>, std::size_t> seen;
    std::vector<std::vector<int>> candidates(static_cast<std::size_t>(p));
    std::vector<std::size_t> pick(static_cast<std::size_t>(p));
    std::vector<Fraction> key(static_cast<std::size_t>(p));
    for (int S = 2 * settings.minTeeth; S <= settings.maxToothSum; ++S) {
        bool possible = true;
        for (int k = 0; k < p && possible; ++k) {
            candidatesFor(S, ideal[static_cast<std::size_t>(k)], settings.minTeeth, limits,
                          candidates[static_cast<std::size_t>(k)]);
            possible = !candidates[static_cast<std::size_t>(k)].empty();
        }
        if (!possible)
            continue;
        std::fill(pick.begin(), pick.end(), 0);
        while (true) {
            for (int k = 0; k < p; ++k) {
                const int z1 = candidates[static_cast<std::size_t>(k)][pick[static_cast<std::size_t>(k)]];
                key[static_cast<std::size_t>(k)] = reduced(z1, S - z1);
            }
            if (seen.emplace(key, options.sums.size()).second) {
                options.sums.push_back(S);
                Extended hi = -Infinity, lo = Infinity;
                for (int k = 0; k < p; ++k) {
                    const int z1 = candidates[static_cast<std::size_t>(k)][pick[static_cast<std::size_t>(k)]];
                    options.z1.push_back(z1);
                    const Extended e = std::log(static_cast<Extended>(z1) / (S - z1)) -
                                       exponents[static_cast<std::size_t>(k)] * lnStep -
                                       share[static_cast<std::size_t>(k)];
                    options.error.push_back(e);
                    hi = std::max(hi, e);
                    lo = std::min(lo, e);
                }
                options.hi.push_back(hi);
                options.lo.push_back(lo);
            }
            int k = p - 1;
            while (k >= 0 && ++pick[static_cast<std::size_t>(k)] == candidates[static_cast<std::size_t>(k)].size())
                pick[static_cast<std::size_t>(k--)] = 0;
            if (k < 0)
                break;
        }
    }
    // Narrow options first: the search meets good designs early and can stop
    // a group's loop once its options are too wide to help.
    std::vector<std::size_t> order(options.count());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Extended sa = options.spread(a), sb = options.spread(b);
        return sa != sb ? sa < sb : options.sums[a] < options.sums[b];
    });
    GroupOptions sorted;
    sorted.pairs = options.pairs;
    sorted.characteristic = options.characteristic;
    for (std::size_t o : order) {
        sorted.sums.push_back(options.sums[o]);
        sorted.hi.push_back(options.hi[o]);
        sorted.lo.push_back(options.lo[o]);
        for (int k = 0; k < p; ++k) {
            sorted.z1.push_back(options.z1[o * static_cast<std::size_t>(p) + static_cast<std::size_t>(k)]);
            sorted.error.push_back(options.error[o * static_cast<std::size_t>(p) + static_cast<std::size_t>(k)]);
        }
    }
    return sorted;
}

struct ConstantOption {
    Extended logRatio;
    int sum, z1, z2;
};

// Every admissible constant pair by ratio, each ratio with its smallest sum.
std::vector<ConstantOption> constantOptions(const SynthesisSettings& settings, const BoxLimits& limits)
{
    std::map<Fraction, ConstantOption> byRatio;
    for (int S = 2 * settings.minTeeth; S <= settings.maxToothSum; ++S)
        for (int z1 = settings.minTeeth; z1 <= S - settings.minTeeth; ++z1)
            if (ratioAllowed(z1, S - z1, limits))
                byRatio.emplace(reduced(z1, S - z1),
                                ConstantOption{std::log(static_cast<Extended>(z1) / (S - z1)), S, z1, S - z1});
    std::vector<ConstantOption> options;
    for (const auto& [ratio, option] : byRatio)
        options.push_back(option);
    std::sort(options.begin(), options.end(),
              [](const ConstantOption& a, const ConstantOption& b) { return a.logRatio < b.logRatio; });
    return options;
}

// The worst deviation of speeds whose log deviations run from lo to hi, once
// shifted by the constant pair's log ratio.
Extended worstOf(Extended shift, Extended hi, Extended lo)
{
    return std::max(std::expm1(shift + hi), -std::expm1(shift + lo));
}

struct Choice {
    Extended worst = Infinity;
    int total = std::numeric_limits<int>::max();
    std::vector<std::size_t> options;  // per group
    std::optional<std::size_t> constant;
};

Extended tieBand(Extended worst) { return TieTolerance * worst + AbsoluteTie; }

bool tied(Extended a, Extended b) { return std::fabs(a - b) <= tieBand(std::max(a, b)); }

bool better(Extended worst, int total, const Choice& than)
{
    if (than.worst == Infinity)
        return true;
    if (tied(worst, than.worst))
        return total < than.total;
    return worst < than.worst;
}

// The branch-and-bound. Speed m's log deviation is
//   L = γ + Σ_i error_i(pair of group i) - offset(m),
// γ the constant pair's log ratio (0 without one), offset(m) the target's log
// distance from the ideal series. The worst deviation follows from the largest
// and smallest L alone. Groups are taken in `order`; the last is the leaf,
// whose options are weighed against every speed at once.
class TeethSearch {
public:
    TeethSearch(std::vector<GroupOptions> groups, std::vector<Extended> offsets,
                std::vector<ConstantOption> constants, bool constantPair)
        : groups_(std::move(groups)), offsets_(std::move(offsets)), constants_(std::move(constants)),
          constantPair_(constantPair)
    {
        const std::size_t G = groups_.size();
        // The group with the most options is the leaf: it costs one pass of
        // its options per node above it.
        order_.resize(G);
        std::iota(order_.begin(), order_.end(), 0);
        std::stable_sort(order_.begin(), order_.end(),
                         [&](std::size_t a, std::size_t b) { return groups_[a].count() < groups_[b].count(); });
        offsetHi_ = *std::max_element(offsets_.begin(), offsets_.end());
        offsetLo_ = *std::min_element(offsets_.begin(), offsets_.end());

        // Per depth, what the groups not yet placed can still contribute.
        minSpreadAfter_.assign(G + 1, 0);
        minHiAfter_.assign(G + 1, 0);
        maxLoAfter_.assign(G + 1, 0);
        minSumAfter_.assign(G + 1, 0);
        restOffsets_.assign(G + 1, {});
        restOffsets_[G] = {0};
        for (std::size_t d = G; d-- > 0;) {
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
            for (int k = 0; k < g.pairs; ++k)
                for (int r : restOffsets_[d + 1])
                    restOffsets_[d].push_back(k * g.characteristic + r);
        }
        if (constantPair_)
            for (const ConstantOption& c : constants_)
                minConstantSum_ = std::min(minConstantSum_, c.sum);
        else
            minConstantSum_ = 0;
        values_.assign(G + 1, {});
        positions_.assign(G + 1, {});
        values_[0] = {0};
        positions_[0] = {0};
        picked_.assign(G, 0);
    }

    Choice run()
    {
        descend(0, 0);
        return best_;
    }

private:
    // The smallest worst deviation any choice below can reach, from what is
    // placed down to depth d (values_[d], positions_[d]).
    Extended lowerBound(std::size_t d) const
    {
        const std::vector<Extended>& P = values_[d];
        const std::vector<int>& pos = positions_[d];
        const std::vector<int>& rest = restOffsets_[d];
        // Speeds that differ only in the placed groups' pairs.
        Extended sameRest = 0;
        for (int r : rest) {
            Extended hi = -Infinity, lo = Infinity;
            for (std::size_t c = 0; c < P.size(); ++c) {
                const Extended L = P[c] - offsets_[static_cast<std::size_t>(pos[c] + r)];
                hi = std::max(hi, L);
                lo = std::min(lo, L);
            }
            sameRest = std::max(sameRest, hi - lo);
        }
        // Every speed the placed pairs reach, with the rest of the groups at
        // their own largest and smallest errors.
        Extended hiEnd = -Infinity, loEnd = Infinity;
        for (std::size_t c = 0; c < P.size(); ++c) {
            Extended offHi = -Infinity, offLo = Infinity;
            for (int r : rest) {
                const Extended off = offsets_[static_cast<std::size_t>(pos[c] + r)];
                offHi = std::max(offHi, off);
                offLo = std::min(offLo, off);
            }
            hiEnd = std::max(hiEnd, P[c] - offHi);
            loEnd = std::min(loEnd, P[c] - offLo);
        }
        const Extended spread = std::max(sameRest, hiEnd - loEnd + minSpreadAfter_[d]);
        Extended bound = std::tanh(spread / 2);
        if (!constantPair_)
            bound = std::max(bound, worstOf(0, hiEnd + minHiAfter_[d], loEnd + maxLoAfter_[d]));
        return bound;
    }

    // How much wider than its own spread the speeds get once an option of
    // group order[d] is placed beside what is placed above it: for two speeds
    // that take the option's largest and smallest error and the same pairs
    // below, only the placed pairs and the targets differ. The least of that
    // over every two pairs of the group holds for each of its options.
    Extended widthFloor(std::size_t d) const
    {
        const GroupOptions& g = groups_[order_[d]];
        const std::vector<Extended>& P = values_[d];
        const std::vector<int>& pos = positions_[d];
        const std::vector<int>& rest = restOffsets_[d + 1];
        const std::size_t p = static_cast<std::size_t>(g.pairs);
        std::vector<Extended> mx(p * rest.size(), -Infinity), mn(p * rest.size(), Infinity);
        for (std::size_t a = 0; a < p; ++a)
            for (std::size_t r = 0; r < rest.size(); ++r) {
                const int shift = static_cast<int>(a) * g.characteristic + rest[r];
                for (std::size_t c = 0; c < P.size(); ++c) {
                    const Extended L = P[c] - offsets_[static_cast<std::size_t>(pos[c] + shift)];
                    mx[a * rest.size() + r] = std::max(mx[a * rest.size() + r], L);
                    mn[a * rest.size() + r] = std::min(mn[a * rest.size() + r], L);
                }
            }
        Extended floor = Infinity;
        for (std::size_t a = 0; a < p; ++a)
            for (std::size_t b = 0; b < p; ++b) {
                if (a == b && p > 1)
                    continue;
                Extended widest = -Infinity;
                for (std::size_t r = 0; r < rest.size(); ++r)
                    widest = std::max(widest, mx[a * rest.size() + r] - mn[b * rest.size() + r]);
                floor = std::min(floor, widest);
            }
        return floor;
    }

    // Whether an option of this spread, and every wider one, is worse than
    // the best so far.
    bool tooWide(Extended spread, Extended floor) const
    {
        return best_.worst != Infinity && std::tanh((spread + floor) / 2) > best_.worst + tieBand(best_.worst);
    }

    bool hopeless(Extended bound, int sumBound) const
    {
        if (best_.worst == Infinity)
            return false;
        if (bound > best_.worst + tieBand(best_.worst))
            return true;
        return bound >= best_.worst - tieBand(best_.worst) && sumBound >= best_.total;
    }

    void descend(std::size_t d, int partialSum)
    {
        const std::size_t G = groups_.size();
        if (d + 1 == G) {
            leaf(partialSum);
            return;
        }
        const GroupOptions& g = groups_[order_[d]];
        const std::size_t p = static_cast<std::size_t>(g.pairs);
        const std::vector<Extended>& P = values_[d];
        const std::vector<int>& pos = positions_[d];
        std::vector<Extended>& nextP = values_[d + 1];
        std::vector<int>& nextPos = positions_[d + 1];
        // Options are sorted by spread: once one is too wide, so are the rest.
        const Extended floor =
            std::max(widthFloor(d), minSpreadAfter_[d + 1] - (offsetHi_ - offsetLo_));
        for (std::size_t o = 0; o < g.count(); ++o) {
            if (tooWide(g.spread(o), floor))
                break;
            nextP.clear();
            nextPos.clear();
            for (std::size_t c = 0; c < P.size(); ++c)
                for (std::size_t k = 0; k < p; ++k) {
                    nextP.push_back(P[c] + g.error[o * p + k]);
                    nextPos.push_back(pos[c] + static_cast<int>(k) * g.characteristic);
                }
            const int sum = partialSum + g.sums[o];
            if (hopeless(lowerBound(d + 1), sum + minSumAfter_[d + 1] + minConstantSum_))
                continue;
            picked_[order_[d]] = o;
            descend(d + 1, sum);
        }
    }

    void leaf(int partialSum)
    {
        const std::size_t d = groups_.size() - 1;
        const GroupOptions& g = groups_[order_[d]];
        const std::size_t p = static_cast<std::size_t>(g.pairs);
        const std::vector<Extended>& P = values_[d];
        const std::vector<int>& pos = positions_[d];
        // The largest and smallest L of the placed groups for each pair of the leaf.
        std::vector<Extended> mx(p, -Infinity), mn(p, Infinity);
        for (std::size_t c = 0; c < P.size(); ++c)
            for (std::size_t k = 0; k < p; ++k) {
                const Extended L =
                    P[c] - offsets_[static_cast<std::size_t>(pos[c] + static_cast<int>(k) * g.characteristic)];
                mx[k] = std::max(mx[k], L);
                mn[k] = std::min(mn[k], L);
            }
        const Extended floor = widthFloor(d);
        for (std::size_t o = 0; o < g.count(); ++o) {
            if (tooWide(g.spread(o), floor))
                break;
            Extended hi = -Infinity, lo = Infinity;
            for (std::size_t k = 0; k < p; ++k) {
                hi = std::max(hi, mx[k] + g.error[o * p + k]);
                lo = std::min(lo, mn[k] + g.error[o * p + k]);
            }
            const int sum = partialSum + g.sums[o];
            if (hopeless(std::tanh((hi - lo) / 2), sum + minConstantSum_))
                continue;
            Extended worst = 0;
            std::optional<std::size_t> constant;
            int total = sum;
            if (constantPair_) {
                const auto [c, w] = bestConstant(hi, lo);
                constant = c;
                worst = w;
                total += constants_[c].sum;
            } else {
                worst = worstOf(0, hi, lo);
            }
            if (better(worst, total, best_)) {
                picked_[order_[d]] = o;
                best_ = {worst, total, picked_, constant};
            }
        }
    }

    // The constant pair that centres the speeds best: one of the two whose
    // ratios bracket the ideal shift, since the worst deviation only falls
    // towards it and rises beyond.
    std::pair<std::size_t, Extended> bestConstant(Extended hi, Extended lo) const
    {
        const Extended ideal = std::log(2.0L) - std::log(std::exp(hi) + std::exp(lo));
        const auto above = std::lower_bound(constants_.begin(), constants_.end(), ideal,
                                            [](const ConstantOption& c, Extended v) { return c.logRatio < v; });
        std::size_t bestIndex = 0;
        Extended bestWorst = Infinity;
        int bestSum = 0;
        for (auto it : {above - (above != constants_.begin() ? 1 : 0), above}) {
            if (it == constants_.end())
                continue;
            const Extended w = worstOf(it->logRatio, hi, lo);
            if (bestWorst == Infinity || (tied(w, bestWorst) ? it->sum < bestSum : w < bestWorst)) {
                bestIndex = static_cast<std::size_t>(it - constants_.begin());
                bestWorst = w;
                bestSum = it->sum;
            }
        }
        return {bestIndex, bestWorst};
    }

    std::vector<GroupOptions> groups_;
    std::vector<Extended> offsets_;  // by position from 0
    std::vector<ConstantOption> constants_;
    bool constantPair_;
    std::vector<std::size_t> order_;
    Extended offsetHi_ = 0, offsetLo_ = 0;
    std::vector<Extended> minSpreadAfter_, minHiAfter_, maxLoAfter_;
    std::vector<int> minSumAfter_;
    int minConstantSum_ = std::numeric_limits<int>::max();
    std::vector<std::vector<int>> restOffsets_;
    std::vector<std::vector<Extended>> values_;
    std::vector<std::vector<int>> positions_;
    std::vector<std::size_t> picked_;
    Choice best_;
};

// Splits the targets' offsets into a share for each pair of each group and a
// remainder: offset(m) = Σ_i share_i(k_i) + remainder(m) over the pairs k_i
// that make speed m. Any such share can go into the pairs' errors without
// changing a single speed's deviation, and the smaller the remainder, the
// tighter the search's bounds: nominal targets leave none, standard ones the
// part of the R40 rounding no pair can follow. The shares start as the means
// over the other groups' pairs and are then centred on the remainder's range.
std::vector<std::vector<Extended>> additiveShares(const std::vector<GroupShape>& groups, std::vector<Extended>& offsets)
{
    // The pair of every group at each speed.
    std::vector<std::vector<int>> pairAt(groups.size(), std::vector<int>(offsets.size()));
    std::vector<std::size_t> combination{0};
    {
        std::vector<std::vector<int>> picks{{}};
        for (const GroupShape& g : groups) {
            std::vector<std::vector<int>> next;
            for (const std::vector<int>& pick : picks)
                for (int k = 0; k < g.pairs; ++k) {
                    next.push_back(pick);
                    next.back().push_back(k);
                }
            picks = std::move(next);
        }
        for (const std::vector<int>& pick : picks) {
            int m = 0;
            for (std::size_t i = 0; i < groups.size(); ++i)
                m += pick[i] * groups[i].characteristic;
            for (std::size_t i = 0; i < groups.size(); ++i)
                pairAt[i][static_cast<std::size_t>(m)] = pick[i];
        }
    }
    std::vector<std::vector<Extended>> shares;
    for (const GroupShape& g : groups)
        shares.emplace_back(static_cast<std::size_t>(g.pairs), 0);
    auto takeShare = [&](std::size_t i, int k, Extended amount) {
        shares[i][static_cast<std::size_t>(k)] += amount;
        for (std::size_t m = 0; m < offsets.size(); ++m)
            if (pairAt[i][m] == k)
                offsets[m] -= amount;
    };
    // The overall mean goes to group 1, then each group's means.
    Extended mean = 0;
    for (const Extended o : offsets)
        mean += o;
    for (int k = 0; k < groups[0].pairs; ++k)
        takeShare(0, k, mean / static_cast<Extended>(offsets.size()));
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (int k = 0; k < groups[i].pairs; ++k) {
            Extended sum = 0;
            int count = 0;
            for (std::size_t m = 0; m < offsets.size(); ++m)
                if (pairAt[i][m] == k) {
                    sum += offsets[m];
                    ++count;
                }
            takeShare(i, k, sum / count);
        }
    for (int pass = 0; pass < 20; ++pass)
        for (std::size_t i = 0; i < groups.size(); ++i)
            for (int k = 0; k < groups[i].pairs; ++k) {
                Extended hi = -Infinity, lo = Infinity;
                for (std::size_t m = 0; m < offsets.size(); ++m)
                    if (pairAt[i][m] == k) {
                        hi = std::max(hi, offsets[m]);
                        lo = std::min(lo, offsets[m]);
                    }
                takeShare(i, k, (hi + lo) / 2);
            }
    return shares;
}

// The targets t_1..t_Z: the R40 values k steps apart from the one nearest n1,
// or the run's own series n1·Fi^(m - 1).
std::optional<std::vector<Extended>> targetsOf(const SynthesisProblem& problem, int ratioSteps, int speeds,
                                               SynthesisTargets kind)
{
    std::vector<Extended> targets;
    if (kind == SynthesisTargets::Nominal) {
        Extended t = problem.lowestSpeed;
        for (int m = 0; m < speeds; ++m, t *= problem.ratio)
            targets.push_back(t);
        return targets;
    }
    return standardSpeeds(problem.lowestSpeed, ratioSteps, speeds);
}

Synthesis failed(Synthesis s, Text message)
{
    s.message = std::move(message);
    return s;
}

}  // namespace

std::optional<Text> synthesisSettingsProblem(const SynthesisSettings& settings)
{
    if (settings.minTeeth < MinTeethLowest || settings.minTeeth > MinTeethHighest)
        return U"Наименьшее число зубьев должно быть от " + intToText(MinTeethLowest) + U" до " +
               intToText(MinTeethHighest) + U".";
    if (settings.maxToothSum < 2 * settings.minTeeth || settings.maxToothSum > MaxToothSumHighest)
        return U"Наибольшая сумма зубьев должна быть от " + intToText(2 * settings.minTeeth) + U" до " +
               intToText(MaxToothSumHighest) + U".";
    return std::nullopt;
}

Synthesis synthesize(const SynthesisProblem& problem, const SynthesisSettings& settings)
{
    Synthesis s;
    s.inputSpeed = problem.inputSpeed;
    s.targetKind = settings.targets;
    if (auto why = synthesisSettingsProblem(settings))
        return failed(std::move(s), *why);
    const std::optional<int> steps = standardRatioSteps(problem.ratio);
    if (!steps)
        return failed(std::move(s), U"Показатель прогрессии " + formatFixed(problem.ratio, 18, 2) +
                                        U" не является стандартным (1,06; 1,12; 1,26; 1,41; 1,56; 1,78).");
    s.ratioSteps = *steps;
    s.standardRatio = standardRatio(*steps);
    s.limitPercent = 10 * (problem.ratio - 1);
    const BoxLimits limits = limitsOf(settings.box);

    const std::size_t G = problem.groups.size();
    if (G < 1 || G > static_cast<std::size_t>(MaxGroups))
        return failed(std::move(s), U"Число групп должно быть от 1 до " + intToText(MaxGroups) + U".");
    long long speeds = 1;
    for (std::size_t g = 0; g < G; ++g) {
        const GroupShape& shape = problem.groups[g];
        if (shape.pairs < 1 || shape.pairs > 9 || shape.characteristic < 1)
            return failed(std::move(s), groupName(static_cast<int>(g) + 1) + U": нет передач для синтеза.");
        speeds *= shape.pairs;
        if (speeds > MaxSpeeds)
            return failed(std::move(s), U"Синтез возможен не больше чем для " + intToText(MaxSpeeds) + U" скоростей.");
    }
    // Every speed of the series exactly once: the positions of the pair
    // combinations must be 0..Z-1.
    std::vector<int> positions{0};
    for (const GroupShape& shape : problem.groups) {
        std::vector<int> next;
        for (int k = 0; k < shape.pairs; ++k)
            for (int r : positions)
                next.push_back(r + k * shape.characteristic);
        positions = std::move(next);
    }
    std::sort(positions.begin(), positions.end());
    for (std::size_t m = 0; m < positions.size(); ++m)
        if (positions[m] != static_cast<int>(m))
            return failed(std::move(s), Text(U"Структурный вариант не даёт ряда из ") + intToText(speeds) +
                                            U" разных скоростей: синтез невозможен.");
    if (!(problem.inputSpeed > 0) || !std::isfinite(problem.inputSpeed) || !(problem.lowestSpeed > 0) ||
        !std::isfinite(problem.lowestSpeed))
        return failed(std::move(s), U"Частоты вращения должны быть больше нуля.");

    const Splits splits = reductionRanges(problem, *steps, limits);
    if (splits.problem)
        return failed(std::move(s), *splits.problem);
    listSplits(splits.ranges, problem.totalSteps, s);
    // Reduce late: the shafts near the input turn fastest and carry the least
    // torque, and no group only speeds up.
    if (auto split = smallestSplit(splits.ranges, problem.totalSteps, 0))
        s.defaultSplit = *split;
    else
        s.defaultSplit = smallestSplit(splits.ranges, problem.totalSteps, std::numeric_limits<int>::min()).value();
    s.runSplitFeasible =
        !problem.runSplit.empty() && !givenSplitProblem(problem.runSplit, splits.ranges, problem.totalSteps, limits);
    if (settings.split) {
        if (auto why = givenSplitProblem(*settings.split, splits.ranges, problem.totalSteps, limits))
            return failed(std::move(s), *why);
        s.split = *settings.split;
    } else {
        s.split = s.defaultSplit;
    }

    const auto targets = targetsOf(problem, *steps, static_cast<int>(speeds), settings.targets);
    if (!targets)
        return failed(std::move(s), U"Для частоты вращения " + formatFixed(problem.lowestSpeed, 18, 2) +
                                        U" об/мин нет стандартного значения (ряд R40 от 0,01 до 10^6 об/мин).");

    // offset(m): how far the target lies from the ideal series of the split,
    // nIn·φ^(m - 1 - TotalSteps), in logs.
    const Extended lnStep = std::log(s.standardRatio);
    const Extended base = std::log(problem.inputSpeed) - problem.totalSteps * lnStep;
    std::vector<Extended> offsets;
    for (int m = 0; m < static_cast<int>(speeds); ++m)
        offsets.push_back(std::log((*targets)[static_cast<std::size_t>(m)]) - m * lnStep - base);
    const std::vector<std::vector<Extended>> shares = additiveShares(problem.groups, offsets);

    std::vector<GroupOptions> options;
    for (std::size_t g = 0; g < G; ++g) {
        options.push_back(
            groupOptions(problem.groups[g], s.split[g], *steps, lnStep, shares[g], settings, limits));
        if (options.back().count() == 0)
            return failed(std::move(s), groupName(static_cast<int>(g) + 1) + U": ни при одной сумме зубьев от " +
                                            intToText(2 * settings.minTeeth) + U" до " +
                                            intToText(settings.maxToothSum) + U" нет колёс не меньше " +
                                            intToText(settings.minTeeth) + U" зубьев с передаточными отношениями в пределах " +
                                            limits.text + U".");
    }
    std::vector<ConstantOption> constants = constantOptions(settings, limits);
    const bool withConstant = settings.constantPair && !constants.empty();
    const Choice choice = TeethSearch(options, offsets, constants, withConstant).run();

    // The design as chosen, its speeds worked out from the teeth themselves.
    Extended driving = problem.inputSpeed;
    if (choice.constant) {
        const ConstantOption& c = constants[*choice.constant];
        s.constantPair = ConstantPair{c.z1, c.z2};
        driving = driving * c.z1 / c.z2;
        s.totalSum += c.sum;
    }
    std::vector<Extended> partial{driving};
    std::vector<int> partialPositions{0};
    for (std::size_t g = 0; g < G; ++g) {
        const GroupOptions& opts = options[g];
        const std::size_t o = choice.options[g];
        const std::size_t p = static_cast<std::size_t>(opts.pairs);
        SynthesisGroup group;
        group.sum = opts.sums[o];
        s.totalSum += group.sum;
        std::vector<Extended> next;
        std::vector<int> nextPositions;
        for (std::size_t k = 0; k < p; ++k) {
            const int z1 = opts.z1[o * p + k];
            const int z2 = group.sum - z1;
            group.pairs.push_back({-s.split[g] + static_cast<int>(k) * opts.characteristic, z1, z2});
            for (std::size_t c = 0; c < partial.size(); ++c) {
                next.push_back(partial[c] * z1 / z2);
                nextPositions.push_back(partialPositions[c] + static_cast<int>(k) * opts.characteristic);
            }
        }
        partial = std::move(next);
        partialPositions = std::move(nextPositions);
        s.groups.push_back(std::move(group));
    }
    s.targets = *targets;
    s.speeds.resize(partial.size());
    Extended worst = 0;
    for (std::size_t c = 0; c < partial.size(); ++c) {
        const auto m = static_cast<std::size_t>(partialPositions[c]);
        SynthesisSpeed& speed = s.speeds[m];
        speed.number = static_cast<int>(m) + 1;
        speed.target = s.targets[m];
        speed.actual = partial[c];
        speed.deviationPercent = (speed.actual / speed.target - 1) * 100;
        worst = std::max(worst, std::fabs(speed.deviationPercent));
    }
    const Extended limit = s.limitPercent * (1 + LimitTolerance);
    for (SynthesisSpeed& speed : s.speeds)
        speed.withinLimit = std::fabs(speed.deviationPercent) <= limit;
    s.worstDeviationPercent = worst;
    s.withinLimit = worst <= limit;
    return s;
}

}  // namespace mirtal
