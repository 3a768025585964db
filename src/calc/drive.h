#pragma once
// The drive before the gearbox: the motor, perhaps a two-speed one, and
// perhaps a V-belt from the motor to shaft I. The synthesis chooses the
// pulleys with the teeth; a two-speed motor is the structure's electric
// group, written 2эл(x), whose reduction is its characteristic x.

#include "calcstate.h"
#include "platform/text.h"

#include <array>
#include <optional>
#include <vector>

namespace mirtal {

constexpr Extended DefaultMotorPower = 7.5L;  // kW
constexpr Extended MotorPowerLowest = 0.1L;
constexpr Extended MotorPowerHighest = 1000;
constexpr Extended DefaultSlip = 0.02L;
constexpr Extended SlipHighest = 0.05L;
constexpr int DefaultPulleyMin = 100;  // mm: the smallest driving pulley
constexpr int DefaultPulleyMax = 400;  // mm: the largest driven pulley

// The standard series of pulley diameters, mm.
inline constexpr std::array<int, 25> StandardPulleys = {63,  71,  80,  90,  100, 112, 125, 140, 160,
                                                        180, 200, 224, 250, 280, 315, 355, 400, 450,
                                                        500, 560, 630, 710, 800, 900, 1000};

// A two-speed (pole-changing) motor's speeds, об/мин.
struct MotorSpeeds {
    Extended low = 0, high = 0;
    bool operator==(const MotorSpeeds&) const = default;
};

struct DriveSettings {
    Extended motorPower = DefaultMotorPower;
    std::optional<MotorSpeeds> twoSpeed;  // none: one speed, the input speed
    bool belt = false;
    // The belt's own settings are kept while it is off, so that turning it
    // on again finds them.
    Extended slip = DefaultSlip;
    int pulleyMin = DefaultPulleyMin;  // d1 at least this
    int pulleyMax = DefaultPulleyMax;  // d2 at most this

    bool operator==(const DriveSettings&) const = default;
};

// A V-belt drive: u_b = d1·(1 - ε)/d2, the slip ε taking off speed.
struct BeltDrive {
    int d1 = 0, d2 = 0;
    Extended slip = 0;

    Extended ratio() const { return static_cast<Extended>(d1) * (1 - slip) / static_cast<Extended>(d2); }
    bool operator==(const BeltDrive&) const = default;
};

// The belt's speed ratio stays within the speed box's 1/4 … 2.
constexpr int BeltLowestNum = 1, BeltLowestDen = 4, BeltHighest = 2;

// Every speed ratio the standard pulleys give within the settings' limits,
// each with its smallest pulleys, by ratio; empty when none does.
std::vector<BeltDrive> beltChoices(const DriveSettings& drive);

// Why the drive's settings cannot be used, naming the setting; nothing when
// they can. A belt that is off is not asked for pulleys.
std::optional<Text> driveSettingsProblem(const DriveSettings& drive);

// The electric group of a two-speed motor at a standard ratio: its
// characteristic x, the integer nearest log(high/low)/log φs, and how far
// high/low lies from φs^x.
struct ElectricStep {
    int characteristic = 0;
    Extended deviation = 0;  // (high/low)/φs^x - 1
};
ElectricStep electricStep(const MotorSpeeds& speeds, Extended standardRatio);

}  // namespace mirtal
