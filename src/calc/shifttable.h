#pragma once
// The shifts common to every speed. A one-pair group's ratio and the constant
// pair's multiply every output speed alike, so all they change is where the
// speeds' log deviations lie as a whole, never how far apart: the search over
// the other groups gives the largest and smallest log deviation (hi, lo), and
// this table gives the shift s that makes max(e^(s+hi) - 1, 1 - e^(s+lo)) best.
// Weighing them with the other groups instead would walk every combination of
// their options below every choice of the others, which is where the work of
// a design with one-pair groups ran away.
//
// The sets are split in two: those merged into one table of every sum of
// their values (sorted, so a lookup is a binary search), and the rest, whose
// options are walked, each combination looking up the table.

#include "searchwork.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace mirtal {

// One source of a common shift: its options' log errors and tooth sums.
struct ShiftSet {
    std::vector<Extended> values;
    std::vector<int> sums;
};

// Two worst deviations this close are the same design quality; the smaller
// total of the sums then decides. The absolute part lets designs that meet
// every target exactly tie, whatever the round-off in their last digits.
constexpr Extended TieTolerance = 1e-12L;
constexpr Extended AbsoluteTie = 1e-15L;

inline Extended tieBand(Extended worst) { return TieTolerance * worst + AbsoluteTie; }
inline bool tied(Extended a, Extended b) { return std::fabs(a - b) <= tieBand(std::max(a, b)); }

// What a choice has to beat: the best one so far.
struct Bar {
    Extended worst = std::numeric_limits<Extended>::infinity();
    int total = std::numeric_limits<int>::max();
    bool none() const { return worst == std::numeric_limits<Extended>::infinity(); }
};

// The smaller worst deviation, on a tie the smaller total.
inline bool betterDeviation(Extended worst, int total, const Bar& than)
{
    if (than.none())
        return true;
    if (tied(worst, than.worst))
        return total < than.total;
    return worst < than.worst;
}

// The smaller total, on a tie the smaller worst deviation.
inline bool betterSize(int total, Extended worst, const Bar& than)
{
    if (than.none() || total != than.total)
        return total < than.total;
    return worst < than.worst - tieBand(than.worst);
}

// The worst deviation of speeds whose log deviations run from lo to hi, once
// shifted by `shift`.
inline Extended worstOf(Extended shift, Extended hi, Extended lo)
{
    return std::max(std::expm1(shift + hi), -std::expm1(shift + lo));
}

// The shift that centres them, ln 2 - ln(e^hi + e^lo): both ends then
// deviate by tanh((hi - lo)/2).
inline Extended idealShift(Extended hi, Extended lo)
{
    constexpr Extended Ln2 = 0.693147180559945309417232121458176568L;
    return Ln2 - hi - std::log1p(std::exp(lo - hi));
}

// The common shifts that can matter: for a deviation, those between minus the
// largest and minus the smallest log deviation the other groups can give;
// for the size, that widened by the limit.
struct ShiftRange {
    Extended lo = -std::numeric_limits<Extended>::infinity();
    Extended hi = std::numeric_limits<Extended>::infinity();
};

struct ShiftPick {
    Extended worst = 0;
    int total = 0;
    std::vector<std::size_t> options;  // per set
};

class ShiftTable {
public:
    ShiftTable(std::vector<ShiftSet> sets, ShiftRange useful, SearchWork& work);

    // The least worst deviation a shift anywhere between the table's smallest
    // and largest gives speeds from lo to hi: a bound for the search.
    Extended leastWorst(Extended hi, Extended lo) const;
    // Whether the table reaches past both ends of the shifts that centre
    // speeds from lo to hi: the least worst deviation is then tanh((hi - lo)/2).
    bool holds(Extended hi, Extended lo) const { return restLo_.front() <= -hi && -lo <= restHi_.front(); }
    int leastSum() const { return restSum_.front(); }

    // The shift with the smallest worst deviation for speeds from lo to hi
    // (on a tie the smaller total), when it beats `bar`; `baseSum` the sums
    // of the other groups.
    std::optional<ShiftPick> forDeviation(Extended hi, Extended lo, int baseSum, const Bar& bar,
                                          SearchWork& work) const;
    // The shift of the smallest total that keeps the worst deviation within
    // `limit` (on a tie the smaller worst deviation), when it beats `bar`.
    std::optional<ShiftPick> forSize(Extended hi, Extended lo, Extended limit, int baseSum, const Bar& bar,
                                     SearchWork& work) const;

private:
    struct Walk;
    // ln(1 - allowed) and ln(1 + allowed): a window of shifts is these less
    // the speeds' deviations. The allowed deviation changes seldom.
    struct LogLimits {
        Extended allowed = -1, below = 0, above = 0;
    };
    struct Bucket {
        int sum = 0;
        std::uint32_t begin = 0, end = 0;
    };

    // Sets of the table as bits, the first set lowest.
    struct TableChoices {
        std::size_t best = 0, safe = 0;
        std::size_t kept = 1;  // the best's sums as estimated
    };
    TableChoices tableChoices(ShiftRange useful) const;
    bool buildTable(std::size_t mask, std::size_t expected, ShiftRange useful, SearchWork& work);
    void walkDeviation(Walk& walk, std::size_t level, Extended partial, int partialSum) const;
    void lookUpDeviation(Walk& walk, Extended partial, int partialSum) const;
    void walkSize(Walk& walk, std::size_t level, Extended partial, int partialSum) const;
    void lookUpSize(Walk& walk, Extended partial, int partialSum) const;
    void take(Walk& walk, std::size_t entry, Extended worst, int total) const;
    std::size_t locate(Extended target, std::size_t hint) const;

    std::vector<ShiftSet> sets_;
    mutable std::vector<std::size_t> current_;  // a lookup's way down, kept to spare its allocation
    mutable LogLimits logLimits_;
    std::vector<std::size_t> outer_, tableSets_;
    // Per outer set, its options by value (values sorted beside) and by sum.
    std::vector<std::vector<std::uint32_t>> outerByValue_, outerBySum_;
    std::vector<std::vector<Extended>> outerValues_;
    // The table: its entries by value, each with the options of the table
    // sets that make it, as one number.
    struct Entry {
        Extended value = 0;
        int sum = 0;
        std::uint32_t pick = 0;
    };
    std::vector<Entry> entries_;
    std::vector<double> coarse_;  // every CoarseStep-th value, to find one fast
    // The entries by sum and then value, in buckets of one sum.
    std::vector<std::uint32_t> bySum_;
    std::vector<Bucket> buckets_;
    // From outer level i on, the table included: the least and largest value and the least sum.
    std::vector<Extended> restLo_, restHi_;
    std::vector<int> restSum_;
};

}  // namespace mirtal
