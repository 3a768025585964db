#include "teethoptions.h"

#include "slidingblocks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace mirtal {

namespace {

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
void candidatesFor(int S, Extended u, const OptionRules& rules, std::vector<int>& out)
{
    out.clear();
    const Extended y = S * u / (1 + u);
    const auto below = static_cast<int>(std::floor(y));
    const bool whole = static_cast<Extended>(below) == y;
    for (int z1 = whole ? below - 1 : below; z1 <= below + 1; ++z1)
        if (z1 >= rules.minTeeth && S - z1 >= rules.minTeeth && ratioAllowed(z1, S - z1, rules.limits))
            out.push_back(z1);
}

void addOption(GroupOptions& options, int S, const std::vector<int>& z1, const std::vector<Extended>& nominalLog,
               const std::vector<Extended>& share)
{
    options.sums.push_back(S);
    Extended hi = -INFINITY, lo = INFINITY;
    for (std::size_t k = 0; k < z1.size(); ++k) {
        options.z1.push_back(z1[k]);
        const Extended e = std::log(static_cast<Extended>(z1[k]) / (S - z1[k])) - nominalLog[k] - share[k];
        options.error.push_back(e);
        hi = std::max(hi, e);
        lo = std::min(lo, e);
    }
    options.hi.push_back(hi);
    options.lo.push_back(lo);
}

void sortOrders(GroupOptions& options)
{
    std::vector<std::uint32_t> order(options.count());
    std::iota(order.begin(), order.end(), 0u);
    options.bySpread = order;
    std::stable_sort(options.bySpread.begin(), options.bySpread.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Extended sa = options.spread(a), sb = options.spread(b);
        return sa != sb ? sa < sb : options.sums[a] < options.sums[b];
    });
    options.bySum = order;
    std::stable_sort(options.bySum.begin(), options.bySum.end(), [&](std::uint32_t a, std::uint32_t b) {
        return options.sums[a] != options.sums[b] ? options.sums[a] < options.sums[b]
                                                  : options.spread(a) < options.spread(b);
    });
}

}  // namespace

OptionRules optionRulesOf(const SynthesisSettings& settings)
{
    return {settings.minTeeth, settings.maxToothSum, settings.blockGap, limitsOf(settings.box)};
}

GroupOptions groupOptions(const GroupShape& shape, const std::vector<Extended>& nominal,
                          const std::vector<Extended>& nominalLog, const std::vector<Extended>& share,
                          const OptionRules& rules)
{
    GroupOptions options;
    options.pairs = shape.pairs;
    options.characteristic = shape.characteristic;
    const auto p = static_cast<std::size_t>(shape.pairs);
    std::map<std::vector<Fraction>, std::size_t> seen;
    std::vector<std::vector<int>> candidates(p);
    std::vector<std::size_t> pick(p);
    std::vector<int> z1(p);
    std::vector<Fraction> key(p);
    for (int S = 2 * rules.minTeeth; S <= rules.maxToothSum; ++S) {
        bool possible = true;
        for (std::size_t k = 0; k < p && possible; ++k) {
            candidatesFor(S, nominal[k], rules, candidates[k]);
            possible = !candidates[k].empty();
        }
        if (!possible)
            continue;
        std::fill(pick.begin(), pick.end(), 0);
        while (true) {
            for (std::size_t k = 0; k < p; ++k) {
                z1[k] = candidates[k][pick[k]];
                key[k] = reduced(z1[k], S - z1[k]);
            }
            // The gap first: a larger sum of the same ratios may keep it where a smaller does not.
            if (tripleBlocksKeepGap(z1.data(), shape.pairs, rules.blockGap) &&
                seen.emplace(key, options.sums.size()).second)
                addOption(options, S, z1, nominalLog, share);
            std::size_t k = p;
            while (k > 0 && ++pick[k - 1] == candidates[k - 1].size())
                pick[--k] = 0;
            if (k == 0)
                break;
        }
    }
    sortOrders(options);
    return options;
}

std::vector<ConstantOption> constantOptions(const OptionRules& rules)
{
    std::map<Fraction, ConstantOption> byRatio;
    for (int S = 2 * rules.minTeeth; S <= rules.maxToothSum; ++S)
        for (int z1 = rules.minTeeth; z1 <= S - rules.minTeeth; ++z1)
            if (ratioAllowed(z1, S - z1, rules.limits))
                byRatio.emplace(reduced(z1, S - z1),
                                ConstantOption{std::log(static_cast<Extended>(z1) / (S - z1)), S, z1, S - z1});
    std::vector<ConstantOption> options;
    for (const auto& [ratio, option] : byRatio)
        options.push_back(option);
    std::sort(options.begin(), options.end(),
              [](const ConstantOption& a, const ConstantOption& b) { return a.logRatio < b.logRatio; });
    return options;
}

}  // namespace mirtal
