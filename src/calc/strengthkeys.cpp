/*
 * Moves strength settings between their structs and JSON objects. Reading lays the keys found over
 * settings that already hold values and stops at the first one of the wrong kind, returning its
 * message; writing produces the same keys from a full set. The choices pass through pairs of
 * functions that turn an enum into its name and back, and both directions must agree for a written
 * object to be read again. Numbers go through decimalValue on the way in and are narrowed to
 * double on the way out.
 */
#include "strengthkeys.h"

#include "platform/convert.h"
#include "platform/language.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace mirtal {

namespace {

using json::Value;

struct NumberKey {
    const char32_t* key;
    Extended SizingSettings::*setting;
};

// Ties each plain number of SizingSettings to its key. The motor power lies outside that struct
// and the two stresses affect the material, so readStrengthKeys handles those itself. A new number
// needs a row here to be read and a line in strengthObject to be written.
const NumberKey NumberKeys[] = {
    {U"eta_belt", &SizingSettings::beltEfficiency},     {U"eta_gear", &SizingSettings::gearEfficiency},
    {U"eta_bearings", &SizingSettings::bearingEfficiency}, {U"psi", &SizingSettings::widthFactor},
    {U"kf", &SizingSettings::bendingLoadFactor},        {U"kh", &SizingSettings::contactLoadFactor},
    {U"tau", &SizingSettings::shearStress},             {U"least_module", &SizingSettings::leastModule},
};

// Searched in both directions, so a preset without a row has an empty name and cannot be read
// back.
const std::pair<MaterialPreset, const char32_t*> MaterialNames[] = {
    {MaterialPreset::Improved40X, U"40x-improved"},
    {MaterialPreset::Induction40X, U"40x-induction"},
    {MaterialPreset::CaseHardened20X, U"20x-case-hardened"},
    {MaterialPreset::Typed, U"typed"},
};

Value numberValue(Extended value) { return Value::number(static_cast<double>(value)); }

}  // namespace

const std::vector<const char32_t*> StrengthKeys = {
    U"motor_power", U"eta_belt", U"eta_gear", U"eta_bearings", U"design_speed", U"psi",          U"kf",
    U"kh",          U"material", U"sigma_h",  U"sigma_f",      U"tau",          U"least_module", U"module_rows"};

// Goes through text because widening the double would carry its binary rounding along: 0.96 prints
// as 0.96, becomes 0,96 and is parsed afresh as a long double. Infinities and NaN have no decimal
// to recover and return unchanged.
Extended decimalValue(double number)
{
    if (!std::isfinite(number))
        return number;
    // The shortest form of a double takes at most 24 characters, so the conversion fits and ec
    // needs no test.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    Text text(buffer, end);
    std::replace(text.begin(), text.end(), U'.', U',');
    long double value = number;
    return tryStrToFloat(text, value) ? value : static_cast<long double>(number);
}

// Values are stored as they are read, so a refusal leaves the keys handled before it already
// changed. A caller that must keep the old settings on failure has to pass a copy.
std::optional<Text> readStrengthKeys(const json::Value& object, StrengthSettings& settings, const Text& prefix)
{
    // Folds an absent key and an explicit null into one case, nullptr, on which the readers below
    // leave their target alone.
    auto given = [&](const char32_t* key) -> const Value* {
        const Value* value = object.find(key);
        return value && !value->isNull() ? value : nullptr;
    };
    auto bad = [&](const char32_t* key, const Phrase& expected) { return format(expected, prefix + key); };
    const Phrase notANumber = TR("DesignFile", "значение «%1» должно быть числом");
    auto number = [&](const char32_t* key, Extended& target) -> std::optional<Text> {
        if (const Value* value = given(key)) {
            if (!value->isNumber())
                return bad(key, notANumber);
            target = decimalValue(value->asNumber());
        }
        return std::nullopt;
    };
    SizingSettings& s = settings.sizing;
    if (auto why = number(U"motor_power", settings.motorPower))
        return why;
    for (const NumberKey& key : NumberKeys)
        if (auto why = number(key.key, s.*key.setting))
            return why;
    // A value that is not a string takes the same path as an unknown name: both give an empty item
    // and the message listing the accepted names.
    auto named = [&](const char32_t* key, const Phrase& expected, auto read, auto& target) -> std::optional<Text> {
        if (const Value* value = given(key)) {
            const auto item = value->isString() ? read(value->asString()) : std::nullopt;
            if (!item)
                return bad(key, expected);
            target = *item;
        }
        return std::nullopt;
    };
    if (auto why = named(U"design_speed", TR("DesignFile", "значение «%1» должно быть строкой «third» или «quarter»"),
                         designSpeedRuleFromName, s.designSpeed))
        return why;
    if (auto why = named(U"module_rows", TR("DesignFile", "значение «%1» должно быть строкой «1» или «1,2»"),
                         moduleRowsFromName, s.moduleRows))
        return why;
    const bool stressGiven = given(U"sigma_h") || given(U"sigma_f");
    for (const auto& [key, target] :
         {std::pair{U"sigma_h", &s.typedContactStress}, std::pair{U"sigma_f", &s.typedBendingStress}})
        if (auto why = number(key, *target))
            return why;
    // A material named in the object wins over this: sigma_h alone selects Typed, while sigma_h
    // beside "40x-improved" stores the stress and keeps that preset. A null stress does not count
    // as given.
    if (stressGiven && !given(U"material"))
        s.material = MaterialPreset::Typed;
    return named(U"material",
                 TR("DesignFile", "значение «%1» должно быть строкой «40x-improved», «40x-induction», "
                                  "«20x-case-hardened» или «typed»"),
                 materialFromName, s.material);
}

json::Value strengthObject(const StrengthSettings& settings)
{
    const SizingSettings& s = settings.sizing;
    // A stress of zero or less is written as null, which readStrengthKeys skips; reading it back
    // therefore keeps whatever stress the target settings held.
    auto stress = [](Extended value) { return value > 0 ? numberValue(value) : Value(); };
    Value object = Value::object();
    object.add(U"motor_power", numberValue(settings.motorPower));
    object.add(U"eta_belt", numberValue(s.beltEfficiency));
    object.add(U"eta_gear", numberValue(s.gearEfficiency));
    object.add(U"eta_bearings", numberValue(s.bearingEfficiency));
    object.add(U"design_speed", Value::string(designSpeedRuleName(s.designSpeed)));
    object.add(U"psi", numberValue(s.widthFactor));
    object.add(U"kf", numberValue(s.bendingLoadFactor));
    object.add(U"kh", numberValue(s.contactLoadFactor));
    object.add(U"material", Value::string(materialName(s.material)));
    object.add(U"sigma_h", stress(s.typedContactStress));
    object.add(U"sigma_f", stress(s.typedBendingStress));
    object.add(U"tau", numberValue(s.shearStress));
    object.add(U"least_module", numberValue(s.leastModule));
    object.add(U"module_rows", Value::string(moduleRowsName(s.moduleRows)));
    return object;
}

// Every rule but Quarter is named "third", so a new enumerator needs its own case here and in
// designSpeedRuleFromName.
Text designSpeedRuleName(DesignSpeedRule rule) { return rule == DesignSpeedRule::Quarter ? U"quarter" : U"third"; }

std::optional<DesignSpeedRule> designSpeedRuleFromName(const Text& name)
{
    if (name == U"third")
        return DesignSpeedRule::Third;
    if (name == U"quarter")
        return DesignSpeedRule::Quarter;
    return std::nullopt;
}

Text materialName(MaterialPreset preset)
{
    for (const auto& [p, name] : MaterialNames)
        if (p == preset)
            return name;
    return {};
}

std::optional<MaterialPreset> materialFromName(const Text& name)
{
    for (const auto& [preset, n] : MaterialNames)
        if (name == n)
            return preset;
    return std::nullopt;
}

Text moduleRowsName(ModuleRows rows) { return rows == ModuleRows::FirstAndSecond ? U"1,2" : U"1"; }

std::optional<ModuleRows> moduleRowsFromName(const Text& name)
{
    if (name == U"1")
        return ModuleRows::First;
    if (name == U"1,2")
        return ModuleRows::FirstAndSecond;
    return std::nullopt;
}

}  // namespace mirtal
