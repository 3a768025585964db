/*
 * Lays the strength options over a copy of the given settings and returns it, or the first problem
 * found. Numbers are read through one table that pairs each option with its field and range, then
 * come the named choices, then the material. The material comes after the numbers because it
 * depends on which stresses were given and on the values they left behind. The merged settings are
 * checked as a whole at the end.
 */
#include "strengthoptions.h"

#include "calc/designchecktext.h"
#include "calc/strengthkeys.h"
#include "clitext.h"

#include <QLocale>

#include <cmath>

namespace mirtal::cli {

namespace {

using Refused = Refusal<QString>;

// A point or the decimal comma, as the speeds are read.
std::optional<double> numberOf(QString text)
{
    // "1,5" and "1.5" give the same number. A comma cannot group thousands: "1,234.5" becomes
    // "1.234.5" and is refused.
    text.replace(QChar(','), QChar('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // The conversion also takes words such as "inf" and "nan"; they are no use as a setting and
    // count as no number.
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString rangeText(SettingRange range)
{
    return said(TR("Cli", "от %1 до %2"), toQString(shortNumberText(range.lo, 3)), toQString(shortNumberText(range.hi, 3)));
}

// One row of the table below; `target` points into the settings being filled, so a row is good
// only as long as they are.
struct NumberOption {
    const QCommandLineOption* option;
    Extended* target;
    SettingRange range;
};

}  // namespace

OrWhy<StrengthSettings, QString> strengthOverOptions(const QCommandLineParser& parser, const Options& o,
                                                     StrengthSettings settings)
{
    // A reference into the by-value parameter: what is written through it and through the table
    // reaches the returned settings, and the caller's own stay as they were.
    SizingSettings& s = settings.sizing;
    const NumberOption numbers[] = {
        {&o.etaBelt, &s.beltEfficiency, EfficiencyRange},
        {&o.etaGear, &s.gearEfficiency, EfficiencyRange},
        {&o.etaBearings, &s.bearingEfficiency, EfficiencyRange},
        {&o.psi, &s.widthFactor, WidthFactorRange},
        {&o.kf, &s.bendingLoadFactor, LoadFactorRange},
        {&o.kh, &s.contactLoadFactor, LoadFactorRange},
        {&o.sigmaH, &s.typedContactStress, ContactStressRange},
        {&o.sigmaF, &s.typedBendingStress, BendingStressRange},
        {&o.tau, &s.shearStress, ShearStressRange},
        {&o.leastModule, &s.leastModule, LeastModuleRange},
    };
    for (const NumberOption& n : numbers) {
        if (!parser.isSet(*n.option))
            continue;
        const QString text = parser.value(*n.option);
        const std::optional<double> number = numberOf(text);
        if (!number)
            return Refused{said(TR("Cli", "значение %1 параметра %2 должно быть числом"), quoted(text), dashed(*n.option))};
        const Extended value = decimalValue(*number);
        // Both bounds are allowed. The test is on the value as it will be stored, and the field is
        // written only after it has passed.
        if (!(value >= n.range.lo && value <= n.range.hi))
            return Refused{said(TR("Cli", "значение %1 параметра %2 должно лежать в пределах %3"), quoted(text),
                                dashed(*n.option), rangeText(n.range))};
        *n.target = value;
    }
    // Returns the message of a problem, so an empty result means success, whether the option was
    // read or not given.
    auto named = [&](const QCommandLineOption& option, const Phrase& expected, auto read, auto& target) {
        if (!parser.isSet(option))
            return std::optional<QString>();
        const auto item = read(fromQString(parser.value(option)));
        if (!item)
            return std::optional(said(TR("Cli", "значение %1 параметра %2 должно быть %3"), quoted(parser.value(option)),
                                      dashed(option), toQString(expected)));
        target = *item;
        return std::optional<QString>();
    };
    for (const auto& why :
         {named(o.designSpeed, TR("Cli", "third или quarter"), designSpeedRuleFromName, s.designSpeed),
          named(o.moduleRows, TR("Cli", "1 или 1,2"), moduleRowsFromName, s.moduleRows)})
        if (why)
            return Refused{*why};
    const bool stressGiven = parser.isSet(o.sigmaH) || parser.isSet(o.sigmaF);
    if (parser.isSet(o.material)) {
        // A named material and a typed stress exclude each other, so either stress beside it is
        // refused rather than one quietly winning.
        for (const QCommandLineOption* stress : {&o.sigmaH, &o.sigmaF})
            if (parser.isSet(*stress))
                return Refused{said(TR("Cli", "параметр %1 нельзя сочетать с %2"), dashed(o.material), dashed(*stress))};
        const auto preset = materialFromName(fromQString(parser.value(o.material)));
        // Typed cannot be asked for by name on the command line; giving a stress is what selects
        // it.
        if (!preset || *preset == MaterialPreset::Typed)
            return Refused{said(TR("Cli", "значение %1 параметра %2 должно быть %3"), quoted(parser.value(o.material)),
                                dashed(o.material), toQString(TR("Cli", "40x-improved, 40x-induction или 20x-case-hardened")))};
        s.material = *preset;
    } else if (stressGiven) {
        // Replaces whatever material the design file had. A stress of 0 counts as not set: with
        // only o.sigmaH given, a typedBendingStress of 0 is refused below, while a nonzero one
        // kept from the file completes the pair.
        s.material = MaterialPreset::Typed;
        // The other stress may come from the design file; else it is missing.
        for (const auto& [given, other, value] : {std::tuple{&o.sigmaH, &o.sigmaF, s.typedBendingStress},
                                                  std::tuple{&o.sigmaF, &o.sigmaH, s.typedContactStress}})
            if (parser.isSet(*given) && !parser.isSet(*other) && value == 0)
                return Refused{said(TR("Cli", "параметр %1 задаётся только вместе с %2"), dashed(*given), dashed(*other))};
    }
    if (const auto problem = strengthSettingsProblem(settings))
        return Refused{toQString(*problem)};
    return settings;
}

// The names are matched exactly, so "Deviation" gives nullopt and the caller refuses it.
std::optional<ExploreObjective> rankNamed(const QString& name)
{
    if (name == "deviation")
        return ExploreObjective::Deviation;
    if (name == "centres")
        return ExploreObjective::CentreDistances;
    return std::nullopt;
}

}  // namespace mirtal::cli
