#pragma once
// The strength sizing as the user reads it, in one place for the command-line
// output and the window: the shaft table and the group table as plain grids of
// texts (row 0 the header), the settings and the findings as lines, and every
// message the sizing gives.

#include "platform/language.h"
#include "sizing.h"

#include <vector>

namespace mirtal {

inline constexpr Phrase SizingTitle = TR("Sizing", "Расчёт на прочность:");
inline constexpr Phrase CoupledMotorLine =
    TR("Sizing", "Ремённой передачи нет: вал I соединён с валом двигателя муфтой, частота и мощность те же.");

// Rows of cells, the header in row 0.
using SizingGrid = std::vector<std::vector<Text>>;

// One row per shaft: name, speeds, power, torque, the speed of the torque,
// the diameter from torsion and the bore. Only the header when nothing was sized.
SizingGrid shaftGrid(const Sizing& sizing);
// One row per pair, the group's own cells (shafts, module, sum, centre
// distance, width) on its first row; "—" where a group could not be sized.
SizingGrid groupGrid(const Sizing& sizing);

// Columns padded to their widest cell, two blanks between, one line a row.
Text alignedGrid(const SizingGrid& grid);

// The preset as the user picks it: "40Х, улучшение 270 HB".
Text materialText(MaterialPreset preset);
// The settings, one line each; the material's stresses are written out.
std::vector<Text> sizingSettingsLines(const SizingSettings& settings);
// "Расчётная частота вращения nр = t1·(tZ/t1)^(1/3) = 232,08 об/мин".
Text designSpeedLine(const Sizing& sizing, const SizingSettings& settings);
// "Сумма межосевых расстояний: 530,5 мм".
Text totalCentreDistanceLine(const Sizing& sizing);
// What --strength prints: the title, the settings, both tables, the total,
// the warnings, or why the box could not be sized; lines end with "\n".
Text strengthText(const Sizing& sizing, const SizingSettings& settings);

// --- What the sizing says ------------------------------------------------

// "ЭД" for the motor's shaft (0), then "I", "II", …
Text sizingShaftName(int shaft);
// "Постоянная передача (валы I-II)", "Группа 1 (валы II-III)".
Text sizingGroupName(int number, const Text& shafts);
Text differingSumsText(const Text& groupName, const std::vector<int>& sums);
Text moduleTooLargeText(const Text& groupName, Extended required);
Text thinRimText(const Text& groupName, int teeth, const Text& shaftName, Extended rim, Extended least);

enum class SizingSetting {
    BeltEfficiency,
    GearEfficiency,
    BearingEfficiency,
    WidthFactor,
    BendingLoadFactor,
    ContactLoadFactor,
    ContactStress,
    BendingStress,
    ShearStress,
    LeastModule,
};
Text sizingSettingName(SizingSetting setting);
Text settingOutOfRangeText(SizingSetting setting, SettingRange range);

Text motorPowerText(SettingRange range);
Text motorSpeedCountText();
Text motorSpeedText();
Text beltRatioText();
Text noGroupsText();
Text emptyGroupText(int group);
// Group 0 is the constant pair.
Text badTeethText(int group, int pair);
Text targetsText();
Text tooManyCombinationsText(long long most);

}  // namespace mirtal
