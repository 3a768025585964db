/*
 * Builds the user's texts about the drive and the structural formula: reasons for a refusal, and
 * the lines that describe a finished synthesis. The problem functions decide nothing about
 * validity; a caller that has found the fault passes in the values to be named. The describing
 * half runs through driveLines, which joins the motor, belt, structure and coincidence lines in
 * that order. Numbers go through a few shared helpers, so a power or a pair of speeds reads the
 * same in a refusal and in a report.
 */
#include "drivetext.h"

#include "designchecktext.h"
#include "formula.h"
#include "platform/format.h"
#include "synthesis.h"

namespace mirtal {

namespace {

Text powerNumber(Extended kilowatts) { return shortNumberText(kilowatts, 3); }

Text speedNumber(Extended speed) { return shortNumberText(speed, 2); }

// Names the character at a place in the formula, or its end when the place lies past the last
// character, so a formula that breaks off too early can be reported without reading beyond the
// text.
Text placeText(const Text& formula, std::size_t at)
{
    return at < formula.size() ? quoted(Text(1, formula[at])) : Text(TR("Formula", "конец"));
}

}  // namespace

Text motorPowerProblem()
{
    return format(TR("Drive", "Мощность двигателя должна быть от %1 до %2 кВт."), powerNumber(MotorPowerLowest),
                  powerNumber(MotorPowerHighest));
}

Text motorSpeedsProblem(const MotorSpeeds& speeds)
{
    // The speeds are shown just as given, even when they are zero or in the wrong order, so the
    // user recognises the input that was refused.
    return format(TR("Drive", "Частоты двухскоростного двигателя %1: нужны две частоты больше нуля, меньшая первой."),
                  quoted(motorSpeedsText(speeds)));
}

Text slipProblem()
{
    return format(TR("Drive", "Скольжение ремня должно быть от 0 до %1."), shortNumberText(SlipHighest, 2));
}

Text pulleyRangeProblem()
{
    // The limits come from the ends of StandardPulleys, so extending the series changes this text
    // too.
    return format(TR("Drive", "Пределы диаметров шкивов должны быть от %1 до %2 мм."),
                  intToText(StandardPulleys.front()), intToText(StandardPulleys.back()));
}

Text noPulleyPairProblem(const DriveSettings& drive)
{
    // Unlike the diameters, the limits 1/4 and 2 are written out in the phrase: a change to
    // BeltLowestNum, BeltLowestDen or BeltHighest needs a new phrase and new translations.
    return format(TR("Drive", "Ни одна пара шкивов стандартного ряда не даёт ремённой передачи с d1 не меньше %1 мм "
                              "и d2 не больше %2 мм при скольжении %3 и передаточном отношении от 1/4 до 2."),
                  intToText(drive.pulleyMin), intToText(drive.pulleyMax), shortNumberText(drive.slip, 4));
}

Text motorSpeedsText(const MotorSpeeds& speeds) { return speedNumber(speeds.low) + U"/" + speedNumber(speeds.high); }

Text motorPowerText(Extended kilowatts) { return format(TR("Drive", "%1 кВт"), powerNumber(kilowatts)); }

Text pulleysText(const BeltDrive& belt)
{
    return format(TR("Drive", "d1/d2 = %1/%2 мм"), intToText(belt.d1), intToText(belt.d2));
}

// Gives a text for whatever step it receives, so it must be called only once the step has been
// found unusable.
Text electricStepProblem(const MotorSpeeds& speeds, Extended standardRatio, const ElectricStep& step,
                         Extended limitPercent)
{
    // Speeds less than about half a step apart round to 0: 1400/1500 at 1.26 gives log 1.071 / log
    // 1.26, about 0.3. A power of zero would explain nothing to the user, so this case has its own
    // words.
    if (step.characteristic < 1)
        return format(TR("Drive", "Частоты двухскоростного двигателя %1 ближе друг к другу, чем ступень %2: "
                                  "электрической группы из них не получится."),
                      quoted(motorSpeedsText(speeds)), shortNumberText(standardRatio, 2));
    // The step holds its deviation as a fraction and the limit is already in percent, hence the
    // factor 100 on the former alone.
    return format(TR("Drive", "Частоты двухскоростного двигателя %1 не отстоят на стандартную ступень: их отношение "
                              "%2 отклоняется от %3^%4 на %5 % при допустимом %6."),
                  quoted(motorSpeedsText(speeds)), shortNumberText(speeds.high / speeds.low, 3),
                  shortNumberText(standardRatio, 2), intToText(step.characteristic),
                  deviationText(step.deviation * 100), limitPercentText(limitPercent));
}

Text electricMismatchProblem(const MotorSpeeds& speeds, int motorSteps, const GroupShape& atMotor)
{
    // Sets the characteristic found from the motor's speeds beside the group the structure has at
    // the motor, so the user sees which of the two to change.
    return format(TR("Drive", "Двухскоростной двигатель %1 — электрическая группа 2%2(%3) у двигателя, а первая "
                              "группа структуры %4(%5)."),
                  quoted(motorSpeedsText(speeds)), electricMarker(), intToText(motorSteps), intToText(atMotor.pairs),
                  intToText(atMotor.characteristic));
}

Text electricWithoutMotorProblem(int characteristic)
{
    return format(TR("Drive", "В формуле электрическая группа 2%1(%2): укажите две частоты двухскоростного "
                              "двигателя."),
                  electricMarker(), intToText(characteristic));
}

Text twoSpeedWithoutElectricProblem()
{
    return format(TR("Drive", "Двухскоростной двигатель — электрическая группа формулы: начните формулу с 2%1(x)."),
                  electricMarker());
}

// The one source of the marker for all texts here. It is translated apart from the sentences and
// put in through a placeholder, so each language shows its own form everywhere.
Text electricMarker() { return TR("Formula", "эл"); }

Text formulaPlaceProblem(const Text& formula, std::size_t at, const Text& expected)
{
    // The index counts from 0 and the user from 1: a fault at index 0 is reported as place 1.
    return format(TR("Formula", "Структурная формула %1: на месте %2 (%3) ожидается %4."), quoted(formula),
                  intToText(static_cast<long long>(at) + 1), placeText(formula, at), expected);
}

Text formulaExpectedSpeeds() { return TR("Formula", "число скоростей"); }
// The range 1 to 9 is fixed in the phrase and does not follow any constant.
Text formulaExpectedPairs() { return TR("Formula", "число передач группы от 1 до 9"); }
Text formulaExpectedElectricPairs()
{
    return format(TR("Formula", "электрическая группа из двух скоростей, 2%1(x)"), electricMarker());
}
Text formulaExpectedGearGroup()
{
    return TR("Formula", "группа передач: электрическая группа бывает только первой");
}
Text formulaExpectedOpening() { return TR("Formula", "«(» перед характеристикой"); }
Text formulaExpectedCharacteristic() { return TR("Formula", "характеристика группы, целое число от 1"); }
Text formulaExpectedClosing() { return TR("Formula", "«)» после характеристики"); }

Text formulaStatedSpeedsProblem(const Text& formula, int stated, int speeds)
{
    // The placeholders take the speeds the groups give first and the stated number second, the
    // reverse of the parameters; swapping them would turn the message round.
    return format(TR("Formula", "Структурная формула %1 даёт %2 скоростей, а не %3."), quoted(formula),
                  intToText(speeds), intToText(stated));
}

Text formulaGroupCountProblem(const Text& formula)
{
    return format(TR("Formula", "Структурная формула %1: групп должно быть от 1 до %2."), quoted(formula),
                  intToText(MaxGroups));
}

Text formulaTooManySpeedsProblem(const Text& formula, int speeds)
{
    return format(TR("Formula", "Структурная формула %1 даёт %2 скоростей, а синтез возможен не больше чем для %3."),
                  quoted(formula), intToText(speeds), intToText(MaxSpeeds));
}

Text formulaTooManyPathsProblem(const Text& formula, long long paths)
{
    return format(TR("Formula", "Структурная формула %1 даёт %2 сочетаний передач, а допустимо не больше %3."),
                  quoted(formula), intToText(paths), intToText(FormulaMostPaths));
}

Text formulaUnreachedProblem(const Text& formula, int speed)
{
    return format(TR("Formula", "Структурная формула %1 не даёт скорости n%2: ни одно сочетание передач её не "
                                "образует."),
                  quoted(formula), intToText(speed));
}

Text formulaSpeedCountProblem(int formulaSpeeds, const Text& speeds)
{
    return format(TR("Formula", "Структурная формула даёт %1 скоростей, а задано число скоростей %2."),
                  intToText(formulaSpeeds), quoted(speeds));
}

Text formulaWithoutSeriesProblem()
{
    return TR("Formula", "Для синтеза по структурной формуле нужны частоты вращения и показатель прогрессии.");
}

// Rebuilds the formula from the synthesis instead of keeping the typed one, so it also serves
// designs that never had a formula. A two-speed motor with x = 3 before groups 3(1) and 2(6) gives
// 12 = 2эл(3)·3(1)·2(6).
Text synthesisFormulaText(const Synthesis& synthesis)
{
    StructuralFormula formula;
    // A characteristic of 0 means no electric group. When there is one it must go in first, as the
    // group at the motor.
    if (synthesis.electricCharacteristic > 0)
        formula.groups.push_back({2, synthesis.electricCharacteristic, true});
    for (const SynthesisGroup& group : synthesis.groups)
        formula.groups.push_back({static_cast<int>(group.pairs.size()), group.characteristic, false});
    // Computed after all groups are in, since the electric group adds to the number of speeds as
    // well.
    formula.speeds = formulaSpeeds(formula.groups);
    return formulaText(formula);
}

std::optional<Text> coincidentLine(const Synthesis& synthesis)
{
    if (synthesis.coincident.empty())
        return std::nullopt;
    std::vector<Text> speeds;
    for (const int number : synthesis.coincident) {
        // Speed numbers start at 1, so n6 is element 5; each entry of coincident must be a valid
        // number of a speed.
        const SynthesisSpeed& speed = synthesis.speeds[static_cast<std::size_t>(number - 1)];
        speeds.push_back(format(TR("Drive", "n%1 (сочетаний: %2)"), intToText(number),
                                intToText(static_cast<long long>(speed.actuals.size()))));
    }
    return format(TR("Drive", "Перекрытие структуры: несколько сочетаний передач дают %1."), joined(speeds, U", "));
}

Text beltLine(const BeltDrive& belt)
{
    // The ratio includes the slip: 100/125 at 0.02 gives 0.8 · 0.98 = 0.784.
    return format(TR("Drive", "Ремённая передача: %1, скольжение %2, u = %3"), pulleysText(belt),
                  shortNumberText(belt.slip, 4), formatFixed(belt.ratio(), 18, 4));
}

std::vector<Text> driveLines(const Synthesis& synthesis)
{
    std::vector<Text> lines;
    // Only the two-speed motor's own speeds are printed here; a single-speed motor takes its speed
    // from the synthesis input.
    if (synthesis.twoSpeed)
        lines.push_back(format(TR("Drive", "Двухскоростной электродвигатель: %1, %2 об/мин, электрическая группа 2%3(%4)"),
                               motorPowerText(synthesis.motorPower), motorSpeedsText(*synthesis.twoSpeed),
                               electricMarker(), intToText(synthesis.electricCharacteristic)));
    else
        lines.push_back(format(TR("Drive", "Электродвигатель: %1, %2 об/мин"), motorPowerText(synthesis.motorPower),
                               speedNumber(synthesis.inputSpeed)));
    if (synthesis.belt)
        lines.push_back(beltLine(*synthesis.belt));
    // A synthesis without groups has no structure to write, but the motor and belt lines still
    // stand.
    if (!synthesis.groups.empty())
        lines.push_back(format(TR("Drive", "Структура: %1"), synthesisFormulaText(synthesis)));
    if (const std::optional<Text> line = coincidentLine(synthesis))
        lines.push_back(*line);
    return lines;
}

}  // namespace mirtal
