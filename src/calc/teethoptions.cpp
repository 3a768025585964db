/*
 * Lists the tooth counts a gear group or a constant pair may take. groupOptions walks the tooth
 * sums upward, asks candidatesFor for the roundings of each pair, tries every combination of them,
 * and drops those that break the block gap or repeat the ratios of a smaller sum. The survivors go
 * through addOption, which stores their log errors, and sortOrders then builds the two index
 * orders that the search walks. constantOptions works on single pairs with no nominal ratio, so it
 * tries every split of every sum. Both rely on sums rising along their loops and on stable sorts
 * to keep the smallest sum of equal ratios.
 */
#include "teethoptions.h"

#include "slidingblocks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mirtal {

namespace {

struct Fraction {
    int num, den;
    // Compares numerator first, then denominator, so this is not the order by value: 1/2 comes
    // before 1/3. It is enough to bring equal reduced ratios next to each other.
    bool operator<(const Fraction& o) const { return num != o.num ? num < o.num : den < o.den; }
};

Fraction reduced(int a, int b)
{
    // 24 and 36 have the divisor 12 and become 2/3. The two numbers must not both be 0, since the
    // divisor would then be 0.
    const int g = std::gcd(a, b);
    return {a / g, b / g};
}

// The driving gear's teeth that round S·u/(1 + u) to either side; all three
// neighbours when it is a whole number, so no equally near choice is missed.
void candidatesFor(int S, Extended u, const OptionRules& rules, std::vector<int>& out)
{
    out.clear();
    // From z1 + z2 = S and z1 / z2 = u. With u = 0.5, S = 61 gives 20.33 and the candidates 20 and
    // 21, while S = 60 gives exactly 20 and the candidates 19, 20 and 21.
    const Extended y = S * u / (1 + u);
    const auto below = static_cast<int>(std::floor(y));
    const bool whole = static_cast<Extended>(below) == y;
    for (int z1 = whole ? below - 1 : below; z1 <= below + 1; ++z1)
        if (z1 >= rules.minTeeth && S - z1 >= rules.minTeeth && ratioAllowed(z1, S - z1, rules.limits))
            out.push_back(z1);
}

// Appends one option to the flat tables. z1 must hold options.pairs values, because readers find
// pair k of option o at o * pairs + k.
void addOption(GroupOptions& options, int S, const std::vector<int>& z1, const std::vector<Extended>& nominalLog,
               const std::vector<Extended>& share)
{
    options.sums.push_back(S);
    Extended hi = -INFINITY, lo = INFINITY;
    for (std::size_t k = 0; k < z1.size(); ++k) {
        options.z1.push_back(z1[k]);
        // With a nominal ratio of 0.5 and no share, 21 teeth driving 40 give ln 0.525 - ln 0.5,
        // about 0.049.
        const Extended e = std::log(static_cast<Extended>(z1[k]) / (S - z1[k])) - nominalLog[k] - share[k];
        options.error.push_back(e);
        hi = std::max(hi, e);
        lo = std::min(lo, e);
    }
    options.hi.push_back(hi);
    options.lo.push_back(lo);
}

// Sorts indices and leaves the options in place, so it must run after the last addOption.
void sortOrders(GroupOptions& options)
{
    std::vector<std::uint32_t> order(options.count());
    std::iota(order.begin(), order.end(), 0u);
    options.bySpread = order;
    std::stable_sort(options.bySpread.begin(), options.bySpread.end(), [&](std::uint32_t a, std::uint32_t b) {
        // TeethSearch leaves its loop at the first option that is too wide, which is right only
        // while spreads never fall along this order.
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
    // Filled by position: the order must follow the fields of OptionRules, where three ints in a
    // row would swap unnoticed.
    return {settings.minTeeth, settings.maxToothSum, settings.blockGap, limitsOf(settings.box)};
}

GroupOptions groupOptions(const GroupShape& shape, const std::vector<Extended>& nominal,
                          const std::vector<Extended>& nominalLog, const std::vector<Extended>& share,
                          const OptionRules& rules)
{
    const auto p = static_cast<std::size_t>(shape.pairs);
    // Every admissible rounding at every sum, smaller sums first, each with
    // its ratios in lowest terms as the key that finds equal ones.
    std::vector<int> sums, teeth;
    std::vector<Fraction> keys;
    std::vector<std::vector<int>> candidates(p);
    std::vector<std::size_t> pick(p);
    std::vector<int> z1(p);
    for (int S = 2 * rules.minTeeth; S <= rules.maxToothSum; ++S) {
        bool possible = true;
        // One pair without a candidate rules out the whole sum, so the loop ends there.
        for (std::size_t k = 0; k < p && possible; ++k) {
            candidatesFor(S, nominal[k], rules, candidates[k]);
            possible = !candidates[k].empty();
        }
        if (!possible)
            continue;
        std::fill(pick.begin(), pick.end(), 0);
        while (true) {
            for (std::size_t k = 0; k < p; ++k)
                z1[k] = candidates[k][pick[k]];
            // The gap first: a larger sum of the same ratios may keep it where a smaller does not.
            if (tripleBlocksKeepGap(z1.data(), shape.pairs, rules.blockGap)) {
                sums.push_back(S);
                for (std::size_t k = 0; k < p; ++k) {
                    teeth.push_back(z1[k]);
                    keys.push_back(reduced(z1[k], S - z1[k]));
                }
            }
            // Counts like an odometer with the last pair fastest: with 2 and 3 candidates the
            // picks run 00, 01, 02, 10, 11, 12. Then every digit has wrapped to 0, k reaches 0 and
            // the sum is done.
            std::size_t k = p;
            while (k > 0 && ++pick[k - 1] == candidates[k - 1].size())
                pick[--k] = 0;
            if (k == 0)
                break;
        }
    }
    // Of equal ratios the first, which has the smallest sum.
    std::vector<std::uint32_t> byKey(sums.size());
    std::iota(byKey.begin(), byKey.end(), 0u);
    auto keyLess = [&](std::uint32_t a, std::uint32_t b) {
        return std::lexicographical_compare(keys.begin() + a * p, keys.begin() + (a + 1) * p, keys.begin() + b * p,
                                            keys.begin() + (b + 1) * p);
    };
    // Has to be stable: options with equal keys stay in the order they were made, so the smallest
    // sum leads each run. Of 20/40 and 30/60, both 1/2, the sum 60 is kept and 90 dropped.
    std::stable_sort(byKey.begin(), byKey.end(), keyLess);
    std::vector<bool> kept(sums.size(), false);
    // Marks by original index, so the loop below still adds options in order of rising sum and not
    // in key order.
    for (std::size_t i = 0; i < byKey.size(); ++i)
        kept[byKey[i]] = i == 0 || keyLess(byKey[i - 1], byKey[i]);
    GroupOptions options;
    options.pairs = shape.pairs;
    options.characteristic = shape.characteristic;
    for (std::size_t o = 0; o < sums.size(); ++o)
        if (kept[o])
            addOption(options, sums[o], std::vector<int>(teeth.begin() + o * p, teeth.begin() + (o + 1) * p),
                      nominalLog, share);
    sortOrders(options);
    return options;
}

std::vector<ConstantOption> constantOptions(const OptionRules& rules)
{
    // Every admissible pair by its ratio in lowest terms, the smallest sum
    // first among equal ratios (the sums grow along the loop).
    struct Candidate {
        Fraction ratio;
        int sum, z1;
    };
    std::vector<Candidate> candidates;
    // Both gears need minTeeth, hence the first sum and the range of z1: with 18 as the least, S =
    // 37 allows z1 = 18 and 19.
    for (int S = 2 * rules.minTeeth; S <= rules.maxToothSum; ++S)
        for (int z1 = rules.minTeeth; z1 <= S - rules.minTeeth; ++z1)
            if (ratioAllowed(z1, S - z1, rules.limits))
                candidates.push_back({reduced(z1, S - z1), S, z1});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.ratio < b.ratio; });
    std::vector<ConstantOption> options;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (i == 0 || candidates[i - 1].ratio < candidates[i].ratio) {
            const Candidate& c = candidates[i];
            options.push_back({std::log(static_cast<Extended>(c.z1) / (c.sum - c.z1)), c.sum, c.z1, c.sum - c.z1});
        }
    // The order by Fraction served only to find repeats, so the list is sorted again by actual
    // ratio.
    std::sort(options.begin(), options.end(),
              [](const ConstantOption& a, const ConstantOption& b) { return a.logRatio < b.logRatio; });
    return options;
}

}  // namespace mirtal
