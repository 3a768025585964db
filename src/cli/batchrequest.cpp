#include "batchrequest.h"

#include "calc/designfile.h"
#include "platform/json.h"
#include "platform/qt/qttext.h"

#include <array>
#include <cmath>

namespace mirtal::cli {

namespace {

using json::Value;

// A key present with a value other than null.
const Value* given(const Value& object, const char32_t* key)
{
    const Value* value = object.find(key);
    return value && !value->isNull() ? value : nullptr;
}

QString keyName(const char32_t* key) { return toQString(key); }

BatchLine refused(const QString& why) { return {std::nullopt, why}; }

std::optional<QString> readText(const Value& object, const char32_t* key, Text& target)
{
    const Value* value = given(object, key);
    if (!value)
        return std::nullopt;
    if (!value->isString())
        return QString("значение «%1» должно быть строкой").arg(keyName(key));
    target = value->asString();
    return std::nullopt;
}

std::optional<QString> readItem(const Value& object, const char32_t* key, std::optional<Text>& target)
{
    Text text;
    if (const auto why = readText(object, key, text))
        return why;
    if (given(object, key))
        target = text;
    return std::nullopt;
}

// The keys zmin, max_sum, targets, box, split and constant_pair over the defaults.
std::optional<QString> readSettings(const Value& object, SynthesisSettings& settings)
{
    for (const auto& [key, target] : {std::pair{U"zmin", &settings.minTeeth}, std::pair{U"max_sum", &settings.maxToothSum}})
        if (const Value* value = given(object, key)) {
            const double number = value->asNumber();
            if (!value->isNumber() || !(std::fabs(number) <= 1e6) || number != std::trunc(number))
                return QString("значение «%1» должно быть целым числом").arg(keyName(key));
            *target = static_cast<int>(number);
        }
    auto named = [&](const char32_t* key, const char* expected, auto read, auto& target) -> std::optional<QString> {
        const Value* value = given(object, key);
        if (!value)
            return std::nullopt;
        const auto item = value->isString() ? read(value->asString()) : std::nullopt;
        if (!item)
            return QString("значение «%1» должно быть %2").arg(keyName(key), expected);
        target = *item;
        return std::nullopt;
    };
    if (auto why = named(U"targets", "строкой «standard» или «nominal»", targetsFromName, settings.targets))
        return why;
    if (auto why = named(U"box", "строкой «speed» или «feed»", boxFromName, settings.box))
        return why;
    if (auto why = named(U"split", "строкой «auto» или «r1,r2,…»", splitFromName, settings.split))
        return why;
    if (const Value* value = given(object, U"constant_pair")) {
        if (!value->isBool())
            return QString("значение «constant_pair» должно быть true или false");
        settings.constantPair = value->asBool();
    }
    return std::nullopt;
}

}  // namespace

BatchLine readBatchLine(std::string_view line)
{
    json::ParseError error;
    const std::optional<Value> document = json::parse(line, error);
    if (!document)
        return refused(QString("строка не является JSON: позиция %1: %2").arg(error.column).arg(toQString(error.what)));
    if (!document->isObject())
        return refused("ожидался объект JSON");
    const Value& object = *document;
    BatchRequest request;
    RunRequest& run = request.run;
    for (const auto& [key, target] : {std::pair{U"in", &run.in}, std::pair{U"min", &run.min}})
        if (const auto why = readText(object, key, *target))
            return refused(*why);
    for (const auto& [key, target] : {std::pair{U"speeds", &run.speeds}, std::pair{U"ratio", &run.ratio},
                                      std::pair{U"decomposition", &run.decomposition}, std::pair{U"variant", &run.variant}})
        if (const auto why = readItem(object, key, *target))
            return refused(*why);
    const Value* synthesize = given(object, U"synthesize");
    if (synthesize && !synthesize->isBool())
        return refused("значение «synthesize» должно быть true или false");
    if (!synthesize || !synthesize->asBool()) {
        for (const char32_t* key : {U"zmin", U"max_sum", U"targets", U"box", U"split", U"constant_pair"})
            if (object.find(key))
                return refused(QString("ключ «%1» задаётся только вместе с «synthesize»: true").arg(keyName(key)));
        return {request, {}};
    }
    SynthesisSettings settings;
    if (const auto why = readSettings(object, settings))
        return refused(*why);
    request.synthesis = settings;
    return {request, {}};
}

}  // namespace mirtal::cli
