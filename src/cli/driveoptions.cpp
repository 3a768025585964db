/*
 * Reads the drive options and the formula into the synthesis settings, then reconciles them with
 * the speeds typed for the run. readDriveOptions has to come first, because driveRequestProblem
 * works from the motor speeds and formula it stored. Both return nothing on success and otherwise
 * a message for the user; whatever was stored before a refusal stays stored.
 */
#include "driveoptions.h"

#include "calc/designfile.h"
#include "calc/synthesisproblem.h"
#include "clitext.h"
#include "platform/convert.h"
#include "platform/qt/qttext.h"

#include <algorithm>

namespace mirtal::cli {

namespace {

// A number as the speeds are typed: a point or a comma the decimal sign.
std::optional<Extended> numberOf(const QString& text)
{
    // Points become commas before the conversion, so 1.5 and 1,5 give the same value; blank text
    // is refused without trying it.
    Text number = fromQString(text.trimmed());
    std::replace(number.begin(), number.end(), U'.', U',');
    Extended value = 0;
    if (number.empty() || !tryStrToFloat(number, value))
        return std::nullopt;
    return value;
}

std::optional<int> wholeOf(const QString& text)
{
    // Only a complete integer within int's range passes: " 160 " gives 160, while "160.0" and
    // "160mm" are refused.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<bool> onOff(const QString& text)
{
    // The match is exact, with no trimming or case folding, so "On" is refused.
    if (text == "on")
        return true;
    if (text == "off")
        return false;
    return std::nullopt;
}

std::optional<MotorSpeeds> speedsOf(const QString& text) { return motorSpeedsFromName(fromQString(text)); }

QString refusal(const QCommandLineParser& parser, const QCommandLineOption& option, const Phrase& expected)
{
    return said(TR("Cli", "значение %1 параметра %2 должно быть %3"), quoted(parser.value(option)), dashed(option),
                toQString(expected));
}

// The higher speed as the input edit would hold it.
Text speedText(Extended speed)
{
    // Up to 15 significant digits without trailing zeros: 2920 becomes "2920" and 1460.5 becomes
    // "1460,5".
    Text text = fromQString(QString::number(static_cast<double>(speed), 'g', 15));
    std::replace(text.begin(), text.end(), U'.', U',');
    return text;
}

bool blank(const Text& text)
{
    // Empty text counts as blank too, since all_of holds for an empty range; a tab does not.
    return std::all_of(text.begin(), text.end(), [](char32_t c) { return c == U' '; });
}

}  // namespace

std::optional<QString> readDriveOptions(const QCommandLineParser& parser, const Options& o, SynthesisSettings& settings)
{
    DriveSettings& drive = settings.drive;
    const auto read = [&](const QCommandLineOption& option, const Phrase& expected, auto parse, auto& target)
        -> std::optional<QString> {
        // An option not given leaves its target alone, so the value already in the settings
        // stands.
        if (!parser.isSet(option))
            return std::nullopt;
        const auto value = parse(parser.value(option));
        if (!value)
            return refusal(parser, option, expected);
        target = *value;
        return std::nullopt;
    };
    const Phrase number = TR("Cli", "числом");
    const Phrase whole = TR("Cli", "целым числом");
    // The braced list is evaluated in full, left to right, before the loop starts. Valid options
    // after a bad one are therefore still stored, and the refusal returned is the first in this
    // list's order, not in the order typed.
    for (const auto& why :
         {read(o.motorPower, number, numberOf, drive.motorPower), read(o.slip, number, numberOf, drive.slip),
          read(o.pulleyMin, whole, wholeOf, drive.pulleyMin), read(o.pulleyMax, whole, wholeOf, drive.pulleyMax),
          read(o.belt, TR("Cli", "on или off"), onOff, drive.belt),
          read(o.motorSpeeds, TR("Cli", "двумя частотами через запятую, например 1460,2920"), speedsOf,
               drive.twoSpeed)})
        if (why)
            return why;
    // Kept as typed; its agreement with the number of speeds is checked in driveRequestProblem.
    if (parser.isSet(o.formula))
        settings.formula = fromQString(parser.value(o.formula));
    return std::nullopt;
}

std::optional<QString> driveRequestProblem(const SynthesisSettings& settings, RunRequest& run, Text& exploreIn)
{
    if (const std::optional<MotorSpeeds>& motor = settings.drive.twoSpeed) {
        // Both inputs get the same treatment, so the rule holds whether a single run or the
        // explorer uses them.
        for (Text* in : {&run.in, &exploreIn}) {
            if (blank(*in)) {
                *in = speedText(motor->high);
                continue;
            }
            // Text that does not read as a speed draws no message here. A readable one must equal
            // the higher speed exactly: with 1460,2920 the input 2920 passes and 1460 is refused.
            const std::optional<Extended> typed = readSpeed(*in);
            if (typed && *typed != motor->high)
                return said(TR("Cli", "частота на входе %1 не равна большей частоте двухскоростного двигателя %2: "
                                      "двигатель — вход коробки"),
                            quoted(toQString(*in)), toQString(speedText(motor->high)));
        }
    }
    if (settings.formula)
        if (const std::optional<Text> why = formulaSpeedsProblem(run, *settings.formula))
            return toQString(*why);
    return std::nullopt;
}

}  // namespace mirtal::cli
