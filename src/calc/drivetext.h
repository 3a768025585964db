#pragma once
// The drive and the structural formula as the user reads them, in one place
// for the command line, the drawings and the reports: the lines that say what
// drives the gearbox, and every reason a drive or a formula is refused.

#include "drive.h"
#include "platform/language.h"
#include "platform/text.h"

namespace mirtal {

struct Synthesis;
struct GroupShape;

// --- The drive's settings ---------------------------------------------------
Text motorPowerProblem();
Text motorSpeedsProblem(const MotorSpeeds& speeds);
Text slipProblem();
Text pulleyRangeProblem();
Text noPulleyPairProblem(const DriveSettings& drive);

// "1460/2920".
Text motorSpeedsText(const MotorSpeeds& speeds);
// "7,5 кВт".
Text motorPowerText(Extended kilowatts);
// "d1/d2 = 140/125 мм".
Text pulleysText(const BeltDrive& belt);

// --- The electric group of a two-speed motor -------------------------------
Text electricStepProblem(const MotorSpeeds& speeds, Extended standardRatio, const ElectricStep& step,
                         Extended limitPercent);
Text electricMismatchProblem(const MotorSpeeds& speeds, int motorSteps, const GroupShape& atMotor);
Text electricWithoutMotorProblem(int characteristic);
Text twoSpeedWithoutElectricProblem();

// --- The structural formula --------------------------------------------------
// "эл" in Russian, "e" in English: 2эл(3).
Text electricMarker();
Text formulaPlaceProblem(const Text& formula, std::size_t at, const Text& expected);
Text formulaExpectedSpeeds();
Text formulaExpectedPairs();
Text formulaExpectedElectricPairs();
Text formulaExpectedGearGroup();
Text formulaExpectedOpening();
Text formulaExpectedCharacteristic();
Text formulaExpectedClosing();
Text formulaStatedSpeedsProblem(const Text& formula, int stated, int speeds);
Text formulaGroupCountProblem(const Text& formula);
Text formulaTooManySpeedsProblem(const Text& formula, int speeds);
Text formulaTooManyPathsProblem(const Text& formula, long long paths);
Text formulaUnreachedProblem(const Text& formula, int speed);
Text formulaSpeedCountProblem(int formulaSpeeds, const Text& speeds);
// A formula where the design's decomposition and variant give the groups.
Text formulaWithoutSeriesProblem();

// --- The lines of a synthesis's drive ----------------------------------------
// "Электродвигатель: 7,5 кВт, 1460 об/мин" or the two-speed motor with its
// electric group; "Ремённая передача: …" or "Без ремённой передачи"; the
// structure "Структура: 12 = 2эл(3)·3(1)·2(6)"; the speeds reached twice.
// "Ремённая передача: d1/d2 = 100/125 мм, скольжение 0,02, u = 0,7840".
Text beltLine(const BeltDrive& belt);
std::vector<Text> driveLines(const Synthesis& synthesis);
// "12 = 2эл(3)·3(1)·2(6)" of a synthesis.
Text synthesisFormulaText(const Synthesis& synthesis);
// "n6 (2 пути)" … or nothing when no speed is reached twice.
std::optional<Text> coincidentLine(const Synthesis& synthesis);

}  // namespace mirtal
