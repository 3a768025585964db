#include "teeth.h"

#include "platform/format.h"

#include <cmath>
#include <limits>

namespace mirtal {

namespace {

bool withinRatioLimit(Extended u) { return u >= 0.25L && u <= 2.0L; }

struct Pair {
    Int16 power = 0;  // the ratio is Fi^power
    Extended u = 0;
    bool representable = true;  // the power fits the exponent's 16 bits
};

// The pairs of group i, slowest first: each next one GroupChar[i] steps faster.
std::vector<Pair> groupPairs(int i, const GroupArray& reductions, const TCalcState& state)
{
    std::vector<Pair> pairs;
    std::int32_t exponent = reductions[i];
    for (int k = 1; k <= state.GroupSize[i]; ++k) {
        if (k > 1)
            exponent -= state.GroupChar[i];
        Pair pair;
        pair.representable = -exponent >= std::numeric_limits<Int16>::min() &&
                             -exponent <= std::numeric_limits<Int16>::max();
        if (pair.representable) {
            pair.power = static_cast<Int16>(-exponent);
            pair.u = Power(state.Fi, pair.power);
        }
        pairs.push_back(pair);
    }
    return pairs;
}

bool pairWithinLimit(const Pair& pair) { return pair.representable && withinRatioLimit(pair.u); }

// The rows of the group being tried. An attempt at a sum fits the pairs in
// order up to the first that does not fit; a row shows the teeth of the last
// attempt that fitted its pair, so only those few numbers are kept while the
// sum is being searched, and each row is made once, when the group is done.
class GroupRows {
public:
    GroupRows(int group, int rowBase, const std::vector<Pair>& pairs)
        : group_(group), rowBase_(rowBase), pairs_(pairs), teeth_(pairs.size())
    {
    }

    void set(std::size_t k, Int16 z1, Int16 z2, Int16 S) { teeth_[k] = {z1, z2, S}; }

    void appendTo(std::vector<GearPair>& out) const
    {
        for (std::size_t k = 0; k < teeth_.size(); ++k) {
            const Teeth& t = teeth_[k];
            if (t.sum != 0)
                out.push_back(GearPair{group_, static_cast<int>(k) + 1, rowBase_ + static_cast<int>(k), pairs_[k].power,
                                       pairs_[k].u, t.z1, t.z2, t.sum});
        }
    }

private:
    struct Teeth {
        Int16 z1 = 0, z2 = 0;
        Int16 sum = 0;  // 0 while no attempt has fitted the pair
    };
    int group_, rowBase_;
    const std::vector<Pair>& pairs_;
    std::vector<Teeth> teeth_;
};

}  // namespace

Extended Power(Extended base, Extended exponent) { return std::exp(exponent * std::log(base)); }

bool FitTeeth(Int16& z1, Int16& z2, Int16 S, Extended u, const TCalcState& state)
{
    const Extended sum = S;
    // rint rounds as nearbyint does in the default rounding mode, which the
    // program never leaves, without nearbyint's cost of saving the FPU state.
    z1 = static_cast<Int16>(std::rint(sum * u / (u + 1)));
    z2 = static_cast<Int16>(std::rint(sum / (u + 1)));
    // All pairs of a group share one centre distance: a pair whose teeth do not
    // add up to the group's sum does not fit, however close its ratio.
    if (z1 + z2 != S)
        return false;
    return std::fabs(static_cast<Extended>(z1) / z2 - u) <= (state.Fi - 1) / 10;
}

ToothRows CalcTeeth(const GroupArray& reductions, TCalcState& state)
{
    ToothRows result;
    int rowBase = 1;
    for (int i = 1; i <= state.GroupCount; ++i) {
        const std::vector<Pair> pairs = groupPairs(i, reductions, state);
        GroupRows rows(i, rowBase, pairs);
        bool fitted = false;
        for (Int16 S = MinToothSum; S <= MaxToothSum && !fitted; ++S) {
            fitted = true;
            for (std::size_t k = 0; k < pairs.size(); ++k) {
                if (!pairWithinLimit(pairs[k])) {
                    state.RatioError = true;
                    rows.appendTo(result.pairs);
                    return result;
                }
                Int16 z1 = 0, z2 = 0;
                if (!FitTeeth(z1, z2, S, pairs[k].u, state)) {
                    fitted = false;
                    break;
                }
                rows.set(k, z1, z2, S);
            }
        }
        if (!fitted) {
            // No sum fits. The pairs the search never reached must still obey
            // the ratio limit; then the group takes the sum whose worst pair
            // deviates least (the smaller sum on a tie).
            for (const Pair& pair : pairs) {
                if (!pairWithinLimit(pair)) {
                    state.RatioError = true;
                    rows.appendTo(result.pairs);
                    return result;
                }
            }
            GroupWithoutExactSum best{i, 0, std::numeric_limits<Extended>::infinity()};
            for (Int16 S = MinToothSum; S <= MaxToothSum; ++S) {
                Extended worst = 0;
                bool sumsMatch = true;
                for (const Pair& pair : pairs) {
                    Int16 z1 = 0, z2 = 0;
                    FitTeeth(z1, z2, S, pair.u, state);
                    if (z1 + z2 != S) {
                        sumsMatch = false;
                        break;
                    }
                    worst = std::fmax(worst, std::fabs(static_cast<Extended>(z1) / z2 - pair.u));
                }
                if (sumsMatch && worst < best.deviation) {
                    best.sum = S;
                    best.deviation = worst;
                }
            }
            if (best.sum == 0)
                best.sum = MinToothSum;  // every sum splits some pair unevenly: cannot happen for u in range
            for (std::size_t k = 0; k < pairs.size(); ++k) {
                Int16 z1 = 0, z2 = 0;
                FitTeeth(z1, z2, best.sum, pairs[k].u, state);
                rows.set(k, z1, z2, best.sum);
            }
            result.withoutExactSum.push_back(best);
        }
        rows.appendTo(result.pairs);
        rowBase += static_cast<int>(pairs.size());
    }
    return result;
}

Text shaftsText(int group) { return intToText(group) + U"-" + intToText(group + 1); }

std::vector<Text> toothRowCells(const GearPair& pair)
{
    return {shaftsText(pair.group), formatRatio(pair.ratio), intToText(pair.power),
            intToText(pair.z1),     intToText(pair.z2),      intToText(pair.sum)};
}

}  // namespace mirtal
