/*
 * Recomputes the output speeds of a finished synthesis from its teeth and writes each as an
 * equation. balanceChains takes the ways through the groups from speedPositions, multiplies the
 * ratios along each and measures the result against its target; the text functions then format
 * what a chain holds. The structure passed in has to agree with the synthesis, and
 * synthesisStructure makes one that does. Nothing is kept between calls.
 */
#include "balance.h"

#include "designchecktext.h"
#include "drivetext.h"
#include "platform/language.h"
#include "synthesisplan.h"
#include "synthesistext.h"

#include <algorithm>

namespace mirtal {

namespace {

// The input speed's own digits: a typed 1000,555 is not shown as 1000,56,
// or the chain would not give the speed written after it.
constexpr int InputDecimals = 6;

// Compares pair counts only, not characteristics. A true result lets balanceChains use one group
// index for both the structure and the synthesis.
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

std::vector<GroupShape> synthesisStructure(const Synthesis& synthesis)
{
    std::vector<GroupShape> structure;
    for (const SynthesisGroup& group : synthesis.groups)
        structure.push_back({static_cast<int>(group.pairs.size()), group.characteristic});
    return structure;
}

std::vector<BalanceChain> balanceChains(const Synthesis& synthesis, const std::vector<GroupShape>& structure)
{
    std::vector<BalanceChain> chains;
    if (!matches(synthesis, structure))
        return chains;
    // The electric group turns as the speeds see it, last: n_low/n_high or 1.
    std::vector<GroupShape> shapes = structure;
    const bool twoSpeed = synthesis.twoSpeed && synthesis.electricCharacteristic > 0;
    // Has to go in last: path.pairs.back() is read as the motor's choice, and the loop over
    // structure stops short of it.
    if (twoSpeed)
        shapes.push_back({2, synthesis.electricCharacteristic});
    // Multiplied in the order the synthesis multiplies, so that the product
    // is its speed to the last bit.
    Extended driving = synthesis.inputSpeed;
    if (synthesis.belt)
        driving = driving * synthesis.belt->ratio();
    // Taken left to right, multiplying before dividing: working out z1 / z2 first would round
    // differently.
    if (const auto& c = synthesis.constantPair)
        driving = driving * c->z1 / c->z2;
    for (const SpeedPath& path : speedPositions(shapes)) {
        // One position outside the speeds drops the whole result, so a caller gets all the chains
        // or none.
        if (path.position < 0 || static_cast<std::size_t>(path.position) >= synthesis.speeds.size())
            return {};
        BalanceChain chain;
        chain.number = path.position + 1;
        chain.belt = synthesis.belt;
        chain.motorSpeed = synthesis.inputSpeed;
        if (const auto& c = synthesis.constantPair)
            chain.pairs.push_back({c->z1, c->z2});
        Extended speed = driving;
        for (std::size_t g = 0; g < structure.size(); ++g) {
            const SynthesisPair& pair = synthesis.groups[g].pairs[static_cast<std::size_t>(path.pairs[g])];
            chain.pairs.push_back({pair.z1, pair.z2});
            speed = speed * pair.z1 / pair.z2;
        }
        // Choice 0 is the low motor speed. With an input speed of 1450, low / high brings the
        // product down: 1450 · 720/1450 = 720. motorSpeed is changed too, because the equation
        // then starts from 720 and leaves this factor out.
        if (twoSpeed && path.pairs.back() == 0) {
            speed = speed * synthesis.twoSpeed->low / synthesis.twoSpeed->high;
            chain.motorSpeed = synthesis.twoSpeed->low;
        }
        chain.speed = speed;
        const Extended target = synthesis.speeds[static_cast<std::size_t>(path.position)].target;
        // A speed of 99,6 against a target of 100 gives (0,996 - 1) * 100 = -0,4.
        chain.deviationPercent = (speed / target - 1) * 100;
        chains.push_back(std::move(chain));
    }
    // Stable, so two ways to one speed stay in the order speedPositions gave them.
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
    // Judged on the written digits, not on percent, so a tiny negative value written as -0,00
    // loses its sign.
    const bool zero = std::all_of(digits.begin(), digits.end(), [](char32_t c) { return c < U'1' || c > U'9'; });
    const Text sign = zero ? U"" : negative ? U"\u2212" : U"+";
    return sign + digits + U" %";
}

Text balanceEquationText(const BalanceChain& chain, Extended inputSpeed)
{
    Text product = shortNumberText(chain.motorSpeed > 0 ? chain.motorSpeed : inputSpeed, InputDecimals);
    // The belt as a designer writes it: its pulleys, then what the slip leaves.
    if (const auto& belt = chain.belt) {
        product += U" · " + toothPairText(belt->d1, belt->d2);
        // A slip of 0,02 adds the factor 0,98.
        if (belt->slip > 0)
            product += U" · " + shortNumberText(1 - belt->slip, InputDecimals);
    }
    for (const GearTeeth& pair : chain.pairs)
        product += U" · " + toothPairText(pair.z1, pair.z2);
    return format(TR("Balance", "n%1 = %2 = %3 об/мин, %4"), intToText(chain.number), product,
                  checkSpeedText(chain.speed), signedDeviationText(chain.deviationPercent));
}

// The number of speeds is printed as given, not worked out from the pair counts.
Text structuralFormulaText(const std::vector<GroupShape>& structure, std::size_t speeds, int electricCharacteristic)
{
    std::vector<Text> groups;
    if (electricCharacteristic > 0)
        groups.push_back(U"2" + electricMarker() + U"(" + intToText(electricCharacteristic) + U")");
    for (const GroupShape& g : structure)
        groups.push_back(intToText(g.pairs) + U"(" + intToText(g.characteristic) + U")");
    return intToText(static_cast<long long>(speeds)) + U" = " + joined(groups, U"·");
}

}  // namespace mirtal
