#pragma once
// Strength sizing of a designed box: after the kinematics, the power and the
// design torque of every shaft, a standard module for every gear group from
// tooth bending and contact, the centre distances, the gear widths and the
// shaft diameters, in the course-design form.
//
// Data flows: the drive and the teeth (SizingInput) and the settings --> the
// power of every shaft along the chain --> the design speed n_c and, per
// shaft, the largest torque over the combinations of one pair per group and
// one motor speed (full power from n_c up, constant torque below) --> per pair
// the torque of its driving gear and the modules it needs --> per group the
// standard module and its geometry --> the shaft bores and the rims under the
// teeth. It knows nothing of how the teeth were found, so the synthesis and
// the user's own teeth are sized alike.

#include "calcstate.h"
#include "platform/text.h"

#include <optional>
#include <vector>

namespace mirtal {

// A gear pair: z1 drives, z2 is driven; its ratio z1/z2 is driven speed over driving speed.
struct GearTeeth {
    int z1 = 0, z2 = 0;

    bool operator==(const GearTeeth&) const = default;
};

struct SizingInput {
    Extended motorPower = 7.5L;  // kW
    // об/мин: one speed, or the two speeds of a two-speed motor.
    std::vector<Extended> motorSpeeds;
    // The belt's speed ratio u_b, its slip included; none: the motor is coupled
    // straight to shaft I, which then turns at the motor's speed with its power.
    std::optional<Extended> beltRatio;
    std::optional<GearTeeth> constantPair;
    // In shaft order from the motor, each group's pairs slowest first.
    std::vector<std::vector<GearTeeth>> groups;
    Extended lowestTarget = 0;   // t1, об/мин
    Extended highestTarget = 0;  // tZ

    bool operator==(const SizingInput&) const = default;
};

// n_c = t1·(tZ/t1)^(1/3) for universal and lathe drives, ^(1/4) for some others.
enum class DesignSpeedRule { Third, Quarter };

// Typical course-design steels; Typed takes the two stresses the user gives.
enum class MaterialPreset { Improved40X, Induction40X, CaseHardened20X, Typed };

// The first row of standard modules, or the first and the second together.
enum class ModuleRows { First, FirstAndSecond };

struct SizingSettings {
    Extended beltEfficiency = 0.96L;
    Extended gearEfficiency = 0.98L;     // of one spur pair
    Extended bearingEfficiency = 0.99L;  // of the bearings of one shaft
    DesignSpeedRule designSpeed = DesignSpeedRule::Third;
    Extended widthFactor = 8;          // ψ_m = b/m
    Extended bendingLoadFactor = 1.4L; // K_F
    Extended contactLoadFactor = 1.3L; // K_H
    MaterialPreset material = MaterialPreset::Improved40X;
    Extended typedContactStress = 0;  // [σ]_H, MPa, when the material is Typed
    Extended typedBendingStress = 0;  // [σ]_F
    Extended shearStress = 20;        // [τ] of the shafts, MPa
    Extended leastModule = 1.5L;      // mm
    ModuleRows moduleRows = ModuleRows::First;

    bool operator==(const SizingSettings&) const = default;
};

// Where each setting may lie, both ends included.
struct SettingRange {
    Extended lo, hi;
};
inline constexpr SettingRange EfficiencyRange{0.8L, 1};
inline constexpr SettingRange WidthFactorRange{4, 16};
inline constexpr SettingRange LoadFactorRange{1, 3};
inline constexpr SettingRange ContactStressRange{100, 2000};
inline constexpr SettingRange BendingStressRange{50, 1000};
inline constexpr SettingRange ShearStressRange{10, 40};
inline constexpr SettingRange LeastModuleRange{1, 20};
// What the input may hold: the drive's power, and teeth any gear could have.
inline constexpr SettingRange MotorPowerRange{0.1L, 1000};
constexpr int MaxSizedTeeth = 10000;
// More combinations of pairs and motor speeds than any real box has; the
// speeds of every shaft are listed, so beyond it the box is not sized.
constexpr long long MaxSizedCombinations = 4096;

struct AllowedStresses {
    Extended contact = 0;  // [σ]_H, MPa
    Extended bending = 0;  // [σ]_F
};

// The preset's stresses from its hardness; a typed material has none.
AllowedStresses presetStresses(MaterialPreset preset);
// The stresses the sizing uses: the preset's, or the typed ones.
AllowedStresses allowedStresses(const SizingSettings& settings);

// Why the settings cannot be used, or nothing.
std::optional<Text> sizingSettingsProblem(const SizingSettings& settings);
// Why the input cannot be sized, or nothing.
std::optional<Text> sizingInputProblem(const SizingInput& input);

Extended designSpeed(Extended lowestTarget, Extended highestTarget, DesignSpeedRule rule);
// The smallest standard module not below `required`; none above the largest, 20.
std::optional<Extended> standardModule(Extended required, ModuleRows rows);
// The smallest bearing bore not below `diameter`: 10, 12, 15, 17, 20, then every 5 mm.
Extended bearingBore(Extended diameter);
// b = ⌈ψ_m·m⌉ in whole mm.
int gearWidth(Extended widthFactor, Extended module);

struct SizedShaft {
    Text name;                    // "ЭД", "I", "II", …
    std::vector<Extended> speeds; // every speed the shaft turns at, ascending
    Extended power = 0;           // kW, at full power
    Extended torque = 0;          // the design torque, N·m
    Extended torqueSpeed = 0;     // the speed it occurs at; of several, the highest
    Extended torsionDiameter = 0; // ∛(1000·T/(0,2·[τ])), mm
    Extended diameter = 0;        // that, up to a bearing bore
};

struct SizedPair {
    int z1 = 0, z2 = 0;
    Extended torque = 0;  // of the driving gear z1, N·m
    Extended bendingModule = 0;
    Extended contactModule = 0;
    // At the group's module; 0 while the group is not sized.
    Extended d1 = 0, d2 = 0, da1 = 0, da2 = 0, df1 = 0, df2 = 0;
};

struct SizedGroup {
    int number = 0;      // from 1 in shaft order; 0 for the constant pair
    int drivingShaft = 0;  // index into Sizing::shafts
    Text shafts;         // "II-III"
    int sum = 0;         // of the first pair's teeth
    Extended module = 0; // 0: the group could not be sized (see problem)
    Extended centreDistance = 0;
    int width = 0;
    std::vector<SizedPair> pairs;
    std::optional<Text> problem;

    bool sized() const { return !problem.has_value(); }
};

struct Sizing {
    Extended designSpeed = 0;
    bool motorCoupled = false;       // no belt: shaft I is the motor's shaft continued
    std::vector<SizedShaft> shafts;  // the motor's, then I, II, … one after each stage
    std::vector<SizedGroup> groups;  // the constant pair first when there is one
    std::vector<Text> warnings;      // the thin rims
    Extended totalCentreDistance = 0;  // of every group, the constant pair's included
    // Why the box, or some group of it, could not be sized; what could be
    // sized is still there.
    std::optional<Text> message;

    bool sized() const { return !message.has_value(); }
};

Sizing sizeBox(const SizingInput& input, const SizingSettings& settings);

}  // namespace mirtal
