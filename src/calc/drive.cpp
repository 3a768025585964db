/*
 * Checks the settings of the drive ahead of the gearbox and lists the belt drives they allow.
 * driveSettingsProblem tests the settings in order and reports the first failure, calling
 * beltChoices last to learn whether any pulley pair exists. Neither beltChoices nor electricStep
 * checks its input: the latter needs positive speeds and a standard ratio above 1, so bad values
 * have to be caught before them.
 */
#include "drive.h"

#include "drivetext.h"

#include <algorithm>
#include <cmath>

namespace mirtal {

namespace {

bool within(Extended value, Extended lo, Extended hi) { return value >= lo && value <= hi; }

bool ratioWithin(const BeltDrive& belt)
{
    // The slip counts: 100/400 at slip 0.02 gives 0.245 and is refused, while 200/100 gives 1.96
    // and passes.
    const Extended u = belt.ratio();
    return u * BeltLowestDen >= BeltLowestNum && u <= BeltHighest;
}

}  // namespace

std::vector<BeltDrive> beltChoices(const DriveSettings& drive)
{
    std::vector<BeltDrive> choices;
    // d1 grows slowest, so of pairs of one ratio (100/200, 112/224, …) the
    // smallest comes first and is kept: the smallest belt drive that keeps
    // the least driving pulley.
    for (const int d1 : StandardPulleys)
        for (const int d2 : StandardPulleys) {
            const BeltDrive belt{d1, d2, drive.slip};
            if (d1 < drive.pulleyMin || d2 > drive.pulleyMax || !ratioWithin(belt))
                continue;
            // Cross products compare d1/d2 exactly in whole numbers; the slip is the same for
            // every pair here, so it can be left out.
            const bool seen = std::any_of(choices.begin(), choices.end(),
                                          [&](const BeltDrive& b) { return b.d1 * d2 == d1 * b.d2; });
            if (!seen)
                choices.push_back(belt);
        }
    std::sort(choices.begin(), choices.end(),
              [](const BeltDrive& a, const BeltDrive& b) { return a.d1 * b.d2 < b.d1 * a.d2; });
    return choices;
}

std::optional<Text> driveSettingsProblem(const DriveSettings& drive)
{
    if (!within(drive.motorPower, MotorPowerLowest, MotorPowerHighest))
        return motorPowerProblem();
    if (drive.twoSpeed) {
        const MotorSpeeds& s = *drive.twoSpeed;
        // The negated comparisons refuse NaN as well.
        if (!(s.low > 0) || !(s.high > s.low) || !std::isfinite(s.high))
            return motorSpeedsProblem(s);
    }
    if (!drive.belt)
        return std::nullopt;
    if (!within(drive.slip, 0, SlipHighest))
        return slipProblem();
    if (!within(drive.pulleyMin, StandardPulleys.front(), StandardPulleys.back()) ||
        !within(drive.pulleyMax, StandardPulleys.front(), StandardPulleys.back()))
        return pulleyRangeProblem();
    if (beltChoices(drive).empty())
        return noPulleyPairProblem(drive);
    return std::nullopt;
}

ElectricStep electricStep(const MotorSpeeds& speeds, Extended standardRatio)
{
    // For 1460/2920 at 1.26, log 2 / log 1.26 is about 3.0, so x = 3 and the deviation is 2/1.26^3
    // - 1, about -0.0002.
    const Extended steps = std::log(speeds.high / speeds.low) / std::log(standardRatio);
    ElectricStep step;
    step.characteristic = static_cast<int>(std::nearbyint(steps));
    step.deviation = speeds.high / speeds.low / std::pow(standardRatio, static_cast<Extended>(step.characteristic)) - 1;
    return step;
}

}  // namespace mirtal
