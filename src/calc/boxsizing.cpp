/*
 * Translates a synthesis into the plain numbers sizeBox reads, then runs the sizing on them.
 * sizeSynthesis stops at a synthesis that was not built and otherwise passes the result of
 * sizingInputOf straight on.
 */
#include "boxsizing.h"

#include "sizingtext.h"

#include <algorithm>

namespace mirtal {

namespace {

// Both ends count as inside; a NaN is outside.
bool within(Extended value, SettingRange range) { return value >= range.lo && value <= range.hi; }

}  // namespace

SizingInput sizingInputOf(const Synthesis& synthesis, Extended motorPower)
{
    SizingInput input;
    input.motorPower = motorPower;
    // A two-speed motor's both speeds, the higher one the input's; the belt's
    // ratio, its slip included, between the motor and shaft I.
    input.motorSpeeds = {synthesis.inputSpeed};
    if (synthesis.twoSpeed)
        input.motorSpeeds = {synthesis.twoSpeed->low, synthesis.twoSpeed->high};
    if (synthesis.belt)
        input.beltRatio = synthesis.belt->ratio();
    if (synthesis.constantPair)
        input.constantPair = GearTeeth{synthesis.constantPair->z1, synthesis.constantPair->z2};
    for (const SynthesisGroup& group : synthesis.groups) {
        std::vector<GearTeeth> pairs;
        for (const SynthesisPair& pair : group.pairs)
            pairs.push_back({pair.z1, pair.z2});
        input.groups.push_back(std::move(pairs));
    }
    // Without targets both limits keep SizingInput's defaults, since minmax_element would give end
    // iterators that cannot be read. The targets may come in any order.
    if (!synthesis.targets.empty()) {
        const auto [lowest, highest] = std::minmax_element(synthesis.targets.begin(), synthesis.targets.end());
        input.lowestTarget = *lowest;
        input.highestTarget = *highest;
    }
    return input;
}

std::optional<Text> strengthSettingsProblem(const StrengthSettings& settings)
{
    // The power is tested first, so when both are wrong only its text is returned.
    if (!within(settings.motorPower, MotorPowerRange))
        return motorPowerText(MotorPowerRange);
    return sizingSettingsProblem(settings.sizing);
}

Sizing sizeSynthesis(const Synthesis& synthesis, const StrengthSettings& settings)
{
    if (!synthesis.built()) {
        Sizing nothing;
        // Relies on a synthesis that is not built carrying a message.
        nothing.message = *synthesis.message;
        return nothing;
    }
    return sizeBox(sizingInputOf(synthesis, settings.motorPower), settings.sizing);
}

}  // namespace mirtal
