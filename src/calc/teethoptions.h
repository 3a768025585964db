#pragma once
// The ways to make one group: every tooth sum and every rounding of each pair
// near its nominal ratio (the candidate set), within the least teeth, the box
// and the triple-block gap; and every constant pair. The search chooses among
// them (teethsearch.h).

#include "synthesis.h"
#include "synthesisplan.h"

#include <cstdint>
#include <vector>

namespace mirtal {

struct OptionRules {
    int minTeeth = 18;
    int maxToothSum = 120;
    int blockGap = 0;
    BoxLimits limits;
};

OptionRules optionRulesOf(const SynthesisSettings& settings);

// A group's options: a tooth sum and the driving gear of every pair. Each
// pair's log error (its log ratio less the nominal one and less the pair's
// share of the targets' offsets) is kept in a flat table, `pairs` values an
// option. Of two options with the same ratios only the one of the smaller sum
// is kept, since it is never worse.
struct GroupOptions {
    int pairs = 0;
    int characteristic = 0;
    std::vector<int> sums;
    std::vector<int> z1;          // pairs per option
    std::vector<Extended> error;  // pairs per option
    std::vector<Extended> hi, lo;  // the largest and smallest error of an option
    // The options narrowest first (then smaller sums), and smallest sum first (then narrower).
    std::vector<std::uint32_t> bySpread, bySum;

    std::size_t count() const { return sums.size(); }
    Extended spread(std::size_t o) const { return hi[o] - lo[o]; }
};

// `nominal` the pairs' nominal ratios, `nominalLog` their logarithms, `share`
// what each pair takes of the targets' offsets.
GroupOptions groupOptions(const GroupShape& shape, const std::vector<Extended>& nominal,
                          const std::vector<Extended>& nominalLog, const std::vector<Extended>& share,
                          const OptionRules& rules);

struct ConstantOption {
    Extended logRatio = 0;
    int sum = 0, z1 = 0, z2 = 0;
};

// Every admissible constant pair by ratio, each ratio with its smallest sum, by ratio.
std::vector<ConstantOption> constantOptions(const OptionRules& rules);

}  // namespace mirtal
