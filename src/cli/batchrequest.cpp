/*
 * Turns one JSON line into a BatchRequest, or into the reason it is refused. The small readers
 * return a reason on failure and nothing on success, and readBatchLine stops at the first reason.
 * Texts are read first, then it is settled whether a synthesis is asked for, because the strength
 * and synthesis keys are allowed or refused by that.
 */
#include "batchrequest.h"

#include "calc/designfile.h"
#include "calc/strengthkeys.h"
#include "clitext.h"
#include "platform/json.h"
#include "platform/qt/qttext.h"

namespace mirtal::cli {

namespace {

using json::Value;

// A key present with a value other than null.
const Value* given(const Value& object, const char32_t* key)
{
    const Value* value = object.find(key);
    // A null value counts as a key left out, so the field keeps its default instead of failing the
    // type test.
    return value && !value->isNull() ? value : nullptr;
}

QString keyName(const char32_t* key) { return toQString(key); }

BatchLine refused(const QString& why) { return {std::nullopt, why}; }

// An absent key is no error and leaves the target untouched.
std::optional<QString> readText(const Value& object, const char32_t* key, Text& target)
{
    const Value* value = given(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isString())
        return said(TR("Cli", "значение «%1» должно быть строкой"), keyName(key));
    target = value->asString();
    return std::nullopt;
}

std::optional<QString> readItem(const Value& object, const char32_t* key, std::optional<Text>& target)
{
    Text text;
    if (const auto why = readText(object, key, text))
        return why;
    // An empty string is still a given value, so the target tells "" apart from a missing key.
    if (given(object, key))
        target = text;
    return std::nullopt;
}

// "strength": true and its keys, which size the synthesis.
std::optional<QString> readStrength(const Value& object, bool synthesising, std::optional<StrengthSettings>& strength)
{
    const Value* sized = given(object, U"strength");
    if (sized && !sized->isBool())
        return said(TR("Cli", "значение «strength» должно быть true или false"));
    // False, null and absent all mean no sizing. The keys are then sought with find, not given, so
    // one set to null is refused too.
    if (!sized || !sized->asBool()) {
        // The motor's power is the drive's as well: a synthesis key too.
        for (const char32_t* key : StrengthKeys)
            if (object.find(key) && Text(key) != U"motor_power")
                return said(TR("Cli", "ключ «%1» задаётся только вместе с «strength»: true"), keyName(key));
        return std::nullopt;
    }
    // Sizing works on a synthesis, so there must be one.
    if (!synthesising)
        return said(TR("Cli", "ключ «strength» задаётся только вместе с «synthesize»: true или «teeth»"));
    StrengthSettings settings;
    if (const auto why = readStrengthKeys(object, settings, Text()))
        return toQString(*why);
    if (const auto problem = strengthSettingsProblem(settings))
        return toQString(*problem);
    // Stored only after both the reading and the check of the values succeeded, so a refused line
    // leaves no half-read settings.
    strength = settings;
    return std::nullopt;
}

}  // namespace

BatchLine readBatchLine(std::string_view line)
{
    json::ParseError error;
    const std::optional<Value> document = json::parse(line, error);
    if (!document)
        return refused(said(TR("Cli", "строка не является JSON: позиция %1: %2"), QString::number(error.column),
                            toQString(error.what)));
    if (!document->isObject())
        return refused(said(TR("Cli", "ожидался объект JSON")));
    const Value& object = *document;
    BatchRequest request;
    RunRequest& run = request.run;
    // These two are plain texts, where absent and empty are the same; the four below are optional
    // and keep the difference.
    for (const auto& [key, target] : {std::pair{U"in", &run.in}, std::pair{U"min", &run.min}})
        if (const auto why = readText(object, key, *target))
            return refused(*why);
    for (const auto& [key, target] :
         {std::pair{U"speeds", &run.speeds}, std::pair{U"ratio", &run.ratio},
          std::pair{U"decomposition", &run.decomposition}, std::pair{U"variant", &run.variant}})
        if (const auto why = readItem(object, key, *target))
            return refused(*why);
    const Value* synthesize = given(object, U"synthesize");
    if (synthesize && !synthesize->isBool())
        return refused(said(TR("Cli", "значение «synthesize» должно быть true или false")));
    // Given teeth are weighed as a synthesis is made: the key asks for it as "synthesize" does.
    const bool synthesising = (synthesize && synthesize->asBool()) || given(object, U"teeth");
    // Comes before the synthesis keys, so a line with faults in both is refused for its strength
    // keys.
    if (const auto why = readStrength(object, synthesising, request.strength))
        return refused(*why);
    if (!synthesising) {
        // A key that would have no effect is refused rather than ignored. A "motor_power" that
        // readStrength let through is caught here when there is no synthesis for it to serve.
        for (const char32_t* key : SynthesisKeys)
            if (object.find(key))
                return refused(said(TR("Cli", "ключ «%1» задаётся только вместе с «synthesize»: true"), keyName(key)));
        return {request, {}};
    }
    SynthesisSettings settings;
    // Reads into a fresh SynthesisSettings, so keys left out keep the defaults and nothing carries
    // over from another line.
    if (const auto why = readSynthesisKeys(object, settings, Text()))
        return refused(toQString(*why));
    request.synthesis = settings;
    return {request, {}};
}

}  // namespace mirtal::cli
