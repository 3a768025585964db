#pragma once
// The branch-and-bound over the groups of two or more pairs. Speed m's log
// deviation is
//   L = s + Σ_i error_i(pair of group i) - offset(m),
// s the common shift of the one-pair groups and the constant pair (see
// shifttable.h), offset(m) the target's log distance from the nominal series
// less the pairs' shares. The worst deviation follows from the largest and
// smallest L alone. Groups are placed one by one; a bound on what the groups
// not yet placed can still reach cuts off every branch that cannot beat the
// best choice so far, so the answer is exact over the candidate set unless
// the work budget runs out first.

#include "searchwork.h"
#include "shifttable.h"
#include "teethoptions.h"

#include <optional>
#include <vector>

namespace mirtal {

struct SearchChoice {
    Extended worst = std::numeric_limits<Extended>::infinity();
    int total = std::numeric_limits<int>::max();
    std::vector<std::size_t> options;  // per group, in the order given
    std::vector<std::size_t> shifts;   // per shift set
    bool found() const { return worst != std::numeric_limits<Extended>::infinity(); }
};

class TeethSearch {
public:
    TeethSearch(const std::vector<GroupOptions>& groups, std::vector<Extended> offsets, const ShiftTable& shifts,
                SearchWork& work);

    // The best choice under the objective, starting from `start` (a choice
    // to beat, or none); `limit` the largest worst deviation within the limit.
    SearchChoice run(SynthesisObjective objective, Extended limit, SearchChoice start);

private:
    void prepareBounds();
    void noteRestOffsets(std::size_t d);
    void startRest();
    void noteEnds(std::size_t d);
    // A bound on the worst deviation below a node: the least spread of the
    // speeds, and the least worst deviation where the shifts cannot centre
    // them (none: tanh(spread / 2)).
    struct Bound {
        Extended spread;
        std::optional<Extended> worst;
    };
    Bound boundAfter(std::size_t d, std::size_t o);
    Bound boundOf(Extended spread, Extended hi, Extended lo) const;
    void place(std::size_t d, std::size_t o);
    Extended widthFloor(std::size_t d) const;
    bool stopsHere(std::size_t d, std::size_t o, int sumBound, Extended floor) const;
    bool skips(Extended spread, Extended floor) const;
    bool pruned(const Bound& bound, int sumBound) const;
    bool pruned(Extended bound, int sumBound) const;
    void descend(std::size_t d, int partialSum);
    void leaf(int partialSum);
    void leafWithoutGroups();
    void weigh(Extended hi, Extended lo, int sum, std::size_t leafOption);
    void noteBest();
    const std::vector<std::uint32_t>& orderOf(const GroupOptions& g) const;
    void noteShare(std::size_t d, std::size_t i, std::size_t count);

    const std::vector<GroupOptions>& groups_;
    std::vector<Extended> offsets_;  // by position from 0
    const ShiftTable& shifts_;
    SearchWork& work_;
    SynthesisObjective objective_ = SynthesisObjective::Deviation;
    Extended limit_ = 0;
    std::vector<std::size_t> order_;
    Extended offsetHi_ = 0, offsetLo_ = 0;
    std::vector<Extended> minSpreadAfter_, minHiAfter_, maxLoAfter_;
    std::vector<int> minSumAfter_;
    std::vector<std::vector<int>> restOffsets_;
    std::vector<std::vector<Extended>> values_;
    std::vector<std::vector<int>> positions_;
    std::vector<std::size_t> picked_;
    std::size_t topDone_ = 0, topCount_ = 1;
    Extended widestSpread_ = std::numeric_limits<Extended>::infinity();
    Extended tieSpread_ = std::numeric_limits<Extended>::infinity();
    // Per depth and position: the largest and smallest offset the pairs below reach from there.
    std::vector<std::vector<Extended>> restOffsetHi_, restOffsetLo_;
    // Per depth and way below: the largest and smallest L of the placed pairs (see boundAfter).
    std::vector<std::vector<Extended>> restHi_, restLo_;
    // Per depth and pair of its group: the ends noteEnds finds.
    std::vector<std::vector<Extended>> endsHi_, endsLo_;
    SearchChoice best_;
};

}  // namespace mirtal
