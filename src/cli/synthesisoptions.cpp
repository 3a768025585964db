#include "synthesisoptions.h"

#include "calc/designfile.h"
#include "platform/qt/qttext.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace mirtal::cli {

// The names are the design file's, so a file and a command line read alike.
std::optional<SynthesisTargets> targetsNamed(const QString& name) { return targetsFromName(fromQString(name)); }

std::optional<GearboxKind> boxNamed(const QString& name) { return boxFromName(fromQString(name)); }

std::optional<std::optional<std::vector<int>>> splitNamed(const QString& text)
{
    return splitFromName(fromQString(text));
}

OrWhy<SynthesisSettings, QString> settingsFromJson(const QJsonObject& object)
{
    SynthesisSettings settings;
    QString why;
    auto given = [&](const char* key) { return !object.value(key).isUndefined() && !object.value(key).isNull(); };
    auto whole = [&](const char* key, int& target) {
        if (!given(key))
            return true;
        const QJsonValue value = object.value(key);
        const double number = value.toDouble(std::numeric_limits<double>::quiet_NaN());
        if (!value.isDouble() || !(std::fabs(number) <= 1e6) || number != std::trunc(number)) {
            why = QString("значение «%1» должно быть целым числом").arg(key);
            return false;
        }
        target = static_cast<int>(number);
        return true;
    };
    auto named = [&](const char* key, const char* expected, auto read, auto& target) {
        if (!given(key))
            return true;
        const QJsonValue value = object.value(key);
        const auto item = value.isString() ? read(value.toString()) : std::nullopt;
        if (!item) {
            why = QString("значение «%1» должно быть %2").arg(key, expected);
            return false;
        }
        target = *item;
        return true;
    };
    if (!whole("zmin", settings.minTeeth) || !whole("max_sum", settings.maxToothSum) ||
        !named("targets", "строкой «standard» или «nominal»", targetsNamed, settings.targets) ||
        !named("box", "строкой «speed» или «feed»", boxNamed, settings.box) ||
        !named("split", "строкой «auto» или «r1,r2,…»", splitNamed, settings.split))
        return Refusal{why};
    if (given("constant_pair")) {
        if (!object.value("constant_pair").isBool())
            return Refusal{QString("значение «constant_pair» должно быть true или false")};
        settings.constantPair = object.value("constant_pair").toBool();
    }
    return settings;
}

}  // namespace mirtal::cli
