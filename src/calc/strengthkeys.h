#pragma once
// The strength settings as keys of a design file's "strength" object and of a
// batch line, with the names the command line gives their choices:
//
//   {"motor_power": 7.5, "eta_belt": 0.96, "eta_gear": 0.98, "eta_bearings": 0.99,
//    "design_speed": "third", "psi": 8, "kf": 1.4, "kh": 1.3,
//    "material": "40x-improved", "sigma_h": null, "sigma_f": null,
//    "tau": 20, "least_module": 1.5, "module_rows": "1"}
//
// A number is read as the decimal it is written as, so 0.96 is the 0,96 of
// the settings and a file written and read again gives the same settings.

#include "boxsizing.h"
#include "platform/json.h"

#include <optional>
#include <vector>

namespace mirtal {

extern const std::vector<const char32_t*> StrengthKeys;

// Those keys of `object` over `settings`, each absent or null keeping what it
// has; why not, naming the key as `prefix` + key. A stress given without
// "material" types the material. Whether the values lie in their ranges is
// for strengthSettingsProblem.
std::optional<Text> readStrengthKeys(const json::Value& object, StrengthSettings& settings, const Text& prefix);

// The object a design file keeps.
json::Value strengthObject(const StrengthSettings& settings);

Text designSpeedRuleName(DesignSpeedRule rule);  // "third", "quarter"
std::optional<DesignSpeedRule> designSpeedRuleFromName(const Text& name);
Text materialName(MaterialPreset preset);  // "40x-improved", "40x-induction", "20x-case-hardened", "typed"
std::optional<MaterialPreset> materialFromName(const Text& name);
Text moduleRowsName(ModuleRows rows);  // "1", "1,2"
std::optional<ModuleRows> moduleRowsFromName(const Text& name);

// The value of the decimal a JSON number (or a command-line number) was
// written as: the shortest decimal of the double, read as a long double.
Extended decimalValue(double number);

}  // namespace mirtal
