#include "balance.h"

#include "designchecktext.h"
#include "platform/language.h"
#include "synthesisplan.h"
#include "synthesistext.h"

#include <algorithm>

namespace mirtal {

namespace {

// The input speed's own digits: a typed 1000,555 is not shown as 1000,56,
// or the chain would not give the speed written after it.
constexpr int InputDecimals = 6;

bool matches(const Synthesis& synthesis, const std::vector<GroupShape>& structure)
{
    if (!synthesis.built() || structure.size() != synthesis.groups.size())
        return false;
    for (std::size_t g = 0; g < structure.size(); ++g)
        if (structure[g].pairs != static_cast<int>(synthesis.groups[g].pairs.size()))
            return false;
    return true;
}

}  // namespace

std::vector<BalanceChain> balanceChains(const Synthesis& synthesis, const std::vector<GroupShape>& structure)
{
    std::vector<BalanceChain> chains;
    if (!matches(synthesis, structure))
        return chains;
    for (const SpeedPath& path : speedPositions(structure)) {
        if (path.position < 0 || static_cast<std::size_t>(path.position) >= synthesis.speeds.size())
            return {};
        BalanceChain chain;
        chain.number = path.position + 1;
        Extended speed = synthesis.inputSpeed;
        if (const auto& c = synthesis.constantPair) {
            chain.pairs.push_back({c->z1, c->z2});
            speed = speed * c->z1 / c->z2;
        }
        for (std::size_t g = 0; g < structure.size(); ++g) {
            const SynthesisPair& pair = synthesis.groups[g].pairs[static_cast<std::size_t>(path.pairs[g])];
            chain.pairs.push_back({pair.z1, pair.z2});
            speed = speed * pair.z1 / pair.z2;
        }
        chain.speed = speed;
        const Extended target = synthesis.speeds[static_cast<std::size_t>(path.position)].target;
        chain.deviationPercent = (speed / target - 1) * 100;
        chains.push_back(std::move(chain));
    }
    std::stable_sort(chains.begin(), chains.end(),
                     [](const BalanceChain& a, const BalanceChain& b) { return a.number < b.number; });
    return chains;
}

Text signedDeviationText(Extended percent)
{
    Text digits = deviationText(percent);
    const bool negative = !digits.empty() && digits.front() == U'-';
    if (negative)
        digits.erase(0, 1);
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char32_t c) { return c < U'1' || c > U'9'; });
    const Text sign = zero ? U"" : negative ? U"\u2212" : U"+";
    return sign + digits + U" %";
}

Text balanceEquationText(const BalanceChain& chain, Extended inputSpeed)
{
    Text product = shortNumberText(inputSpeed, InputDecimals);
    for (const GearTeeth& pair : chain.pairs)
        product += U" · " + toothPairText(pair.z1, pair.z2);
    return format(TR("Balance", "n%1 = %2 = %3 об/мин, %4"), intToText(chain.number), product,
                  checkSpeedText(chain.speed), signedDeviationText(chain.deviationPercent));
}

Text structuralFormulaText(const std::vector<GroupShape>& structure, std::size_t speeds)
{
    std::vector<Text> groups;
    for (const GroupShape& g : structure)
        groups.push_back(intToText(g.pairs) + U"(" + intToText(g.characteristic) + U")");
    return intToText(static_cast<long long>(speeds)) + U" = " + joined(groups, U"·");
}

}  // namespace mirtal
