/*
 * Turns a sizing and its settings into the text the user reads: two tables, the lines around them,
 * and the messages for input or groups that cannot be sized. shaftGrid and groupGrid fill plain
 * grids of cells, alignedGrid pads such a grid into lines, and strengthText joins these with the
 * settings, the total, the rim warnings and the message. The message builders take bare numbers
 * and ready names, so they need no Sizing and can be called before one exists. Nothing here keeps
 * state; what varies is the phrase wording that TR supplies.
 */
#include "sizingtext.h"

#include "designchecktext.h"
#include "platform/format.h"
#include "platform/language.h"
#include "synthesistext.h"

#include <algorithm>

namespace mirtal {

namespace {

constexpr int AllDigits = 18;
// A shaft with more speeds than this shows their range and count in its cell.
constexpr std::size_t ListedSpeeds = 3;
// Stands in for a figure that an unsized group does not have, so that its stored 0 is not read as
// a result.
const Text Unsized = U"—";

Text fixed(Extended value, int decimals) { return formatFixed(value, AllDigits, decimals); }

// The range form takes the first and last entries as the lowest and highest, so it relies on the
// speeds being in ascending order. Three speeds are written out one by one; twelve show the first,
// the last and "(12)".
Text speedsCell(const std::vector<Extended>& speeds)
{
    // An empty list goes this way too, which is why front() and back() below always have an
    // element to read.
    if (speeds.size() <= ListedSpeeds) {
        std::vector<Text> texts;
        for (const Extended n : speeds)
            texts.push_back(checkSpeedText(n));
        return joined(texts, U"; ");
    }
    return checkSpeedText(speeds.front()) + U"…" + checkSpeedText(speeds.back()) + U" (" +
           intToText(static_cast<long long>(speeds.size())) + U")";
}

// Makes one row of the group table: five cells for the group, then nine for the pair. Their order
// and number must match the fourteen headers in groupGrid, since nothing ties the two together but
// position.
std::vector<Text> pairCells(const SizedGroup& group, const SizedPair& pair, bool first)
{
    const bool sized = group.sized();
    // Guards the figures that depend on the chosen module: without one they are still 0, and the
    // dash is shown instead. The tooth sum is not guarded, because it comes from the teeth alone.
    auto length = [&](Extended mm, int decimals) { return sized ? shortNumberText(mm, decimals) : Unsized; };
    std::vector<Text> cells;
    // Later pairs get five empty cells rather than none, so that their own figures stay under the
    // right headers and the group reads as one block.
    if (first)
        cells = {group.shafts, length(group.module, 3), intToText(group.sum), length(group.centreDistance, 4),
                 sized ? intToText(group.width) : Unsized};
    else
        cells.assign(5, Text());
    // The torque and the two required modules are printed even for an unsized group, where they
    // help show why it failed; only the diameters go through the guard.
    for (const Text& cell : {intToText(pair.z1), intToText(pair.z2), fixed(pair.torque, 2),
                             fixed(pair.bendingModule, 3), fixed(pair.contactModule, 3), length(pair.d1, 3),
                             length(pair.d2, 3), length(pair.da1, 3), length(pair.da2, 3)})
        cells.push_back(cell);
    return cells;
}

Text settingNumber(Extended value) { return shortNumberText(value, 3); }

// Gives both ends, which are themselves allowed: WidthFactorRange reads 4…16.
Text rangeText(SettingRange range) { return settingNumber(range.lo) + U"…" + settingNumber(range.hi); }

}  // namespace

SizingGrid shaftGrid(const Sizing& sizing)
{
    SizingGrid grid = {{TR("Sizing", "Вал"), TR("Sizing", "n, об/мин"), TR("Sizing", "P, кВт"), TR("Sizing", "T, Н·м"),
                        TR("Sizing", "T при n, об/мин"), TR("Sizing", "d расч., мм"), TR("Sizing", "d, мм")}};
    // Each row follows the seven headers above by position. The torsion diameter keeps a decimal
    // and the bore does not, so the step up to a bearing bore can be seen.
    for (const SizedShaft& s : sizing.shafts)
        grid.push_back({s.name, speedsCell(s.speeds), fixed(s.power, 3), fixed(s.torque, 2),
                        checkSpeedText(s.torqueSpeed), fixed(s.torsionDiameter, 1), shortNumberText(s.diameter, 0)});
    return grid;
}

SizingGrid groupGrid(const Sizing& sizing)
{
    SizingGrid grid = {{TR("Sizing", "Валы"), TR("Sizing", "m, мм"), TR("Sizing", "S"), TR("Sizing", "a, мм"),
                        TR("Sizing", "b, мм"), TR("Sizing", "Z1"), TR("Sizing", "Z2"), TR("Sizing", "T1, Н·м"),
                        TR("Sizing", "mF, мм"), TR("Sizing", "mH, мм"), TR("Sizing", "d1, мм"), TR("Sizing", "d2, мм"),
                        TR("Sizing", "da1, мм"), TR("Sizing", "da2, мм")}};
    // A group without pairs adds no row, as its own cells are carried by its first pair.
    for (const SizedGroup& group : sizing.groups)
        for (std::size_t k = 0; k < group.pairs.size(); ++k)
            grid.push_back(pairCells(group, group.pairs[k], k == 0));
    return grid;
}

// Works in two passes, because a column's width is known only after the header and every row have
// been measured. Widths count characters of Text, so the columns line up only in a fixed-width
// font.
Text alignedGrid(const SizingGrid& grid)
{
    std::vector<std::size_t> widths;
    for (const std::vector<Text>& row : grid) {
        // Grows to the longest row met so far, so rows of unequal length are accepted.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t col = 0; col < row.size(); ++col)
            widths[col] = std::max(widths[col], row[col].size());
    }
    Text out;
    for (const std::vector<Text>& row : grid) {
        Text line;
        for (std::size_t col = 0; col < row.size(); ++col) {
            Text cell = row[col];
            // The last cell of a row needs no padding. In a column whose widest cell has 4
            // characters, every other cell is filled to 6, which leaves the two blanks between
            // columns.
            if (col + 1 < row.size())
                cell.resize(widths[col] + 2, U' ');
            line += cell;
        }
        // Empty cells at the end of a row would otherwise leave their padding behind as trailing
        // blanks.
        while (!line.empty() && line.back() == U' ')
            line.pop_back();
        out += line + U"\n";
    }
    return out;
}

Text materialText(MaterialPreset preset)
{
    switch (preset) {
    case MaterialPreset::Improved40X:
        return TR("Sizing", "40Х, улучшение 270 HB");
    case MaterialPreset::Induction40X:
        return TR("Sizing", "40Х, закалка ТВЧ 48 HRC");
    case MaterialPreset::CaseHardened20X:
        return TR("Sizing", "20Х, цементация 59 HRC");
    // Typed has no steel to name, so it leaves the switch for the general wording below.
    case MaterialPreset::Typed:
        break;
    }
    return TR("Sizing", "заданы допускаемые напряжения");
}

std::vector<Text> sizingSettingsLines(const SizingSettings& s)
{
    // Taken through allowedStresses so that the line shows the stresses the sizing uses, whether
    // they come from the preset or were typed.
    const AllowedStresses stresses = allowedStresses(s);
    return {
        format(TR("Sizing", "КПД: ремённая передача %1, зубчатая пара %2, подшипники вала %3"),
               settingNumber(s.beltEfficiency), settingNumber(s.gearEfficiency), settingNumber(s.bearingEfficiency)),
        format(TR("Sizing", "Материал колёс: %1; [σ]H = %2 МПа, [σ]F = %3 МПа"), materialText(s.material),
               fixed(stresses.contact, 1), fixed(stresses.bending, 1)),
        format(TR("Sizing", "ψm = %1, KF = %2, KH = %3, [τ] валов = %4 МПа"), settingNumber(s.widthFactor),
               settingNumber(s.bendingLoadFactor), settingNumber(s.contactLoadFactor), settingNumber(s.shearStress)),
        format(s.moduleRows == ModuleRows::First ? TR("Sizing", "Наименьший модуль %1 мм, ряды модулей: 1")
                                                 : TR("Sizing", "Наименьший модуль %1 мм, ряды модулей: 1 и 2"),
               settingNumber(s.leastModule))};
}

Text designSpeedLine(const Sizing& sizing, const SizingSettings& settings)
{
    const Text root = settings.designSpeed == DesignSpeedRule::Third ? U"1/3" : U"1/4";
    return format(TR("Sizing", "Расчётная частота вращения nр = t1·(tZ/t1)^(%1) = %2 об/мин"), root,
                  checkSpeedText(sizing.designSpeed));
}

Text totalCentreDistanceLine(const Sizing& sizing)
{
    return format(TR("Sizing", "Сумма межосевых расстояний: %1 мм"), shortNumberText(sizing.totalCentreDistance, 4));
}

Text strengthText(const Sizing& sizing, const SizingSettings& settings)
{
    Text out = SizingTitle + U"\n";
    for (const Text& line : sizingSettingsLines(settings))
        out += line + U"\n";
    // With no shafts there are no tables to show, so the text ends after the settings and the
    // reason, if there is one.
    if (sizing.shafts.empty())
        return sizing.message ? out + withLineBreaks(*sizing.message, U'\n') + U"\n" : out;
    out += designSpeedLine(sizing, settings) + U"\n";
    if (sizing.motorCoupled)
        out += CoupledMotorLine + U"\n";
    out += U"\n" + alignedGrid(shaftGrid(sizing)) + U"\n" + alignedGrid(groupGrid(sizing));
    // The total is left out when some group failed, since it would pass for the whole box while
    // lacking that group's distance.
    if (sizing.sized())
        out += totalCentreDistanceLine(sizing) + U"\n";
    // Warnings are shown even for a partly sized box, but their absence is stated only for a fully
    // sized one: a group without a module has no rim to judge.
    if (!sizing.warnings.empty()) {
        out += TR("Sizing", "Тонкие ободья:") + U"\n";
        for (const Text& warning : sizing.warnings)
            out += U"  " + warning + U"\n";
    } else if (sizing.sized()) {
        out += TR("Sizing", "Тонких ободьев нет.") + U"\n";
    }
    // Comes after the tables because a message may accompany results: the groups that could be
    // sized are already printed above.
    if (sizing.message)
        out += withLineBreaks(*sizing.message, U'\n') + U"\n";
    return out;
}

Text sizingShaftName(int shaft) { return shaft == 0 ? TR("Sizing", "ЭД").text() : shaftNumeral(shaft); }

Text sizingGroupName(int number, const Text& shafts)
{
    return number == 0 ? format(TR("Sizing", "Постоянная передача (валы %1)"), shafts)
                       : format(TR("Sizing", "Группа %1 (валы %2)"), intToText(number), shafts);
}

Text differingSumsText(const Text& groupName, const std::vector<int>& sums)
{
    std::vector<Text> texts;
    for (const int sum : sums)
        texts.push_back(intToText(sum));
    return format(
        TR("Sizing", "%1: у пар разные суммы зубьев (%2), одного межосевого расстояния нет; группа не рассчитана."),
        groupName, joined(texts, U", "));
}

// The 20 mm is part of the phrase, so it must stay equal to the largest module that standardModule
// can return.
Text moduleTooLargeText(const Text& groupName, Extended required)
{
    return format(
        TR("Sizing", "%1: нужен модуль %2 мм, больше наибольшего стандартного (20 мм); группа не рассчитана."),
        groupName, fixed(required, 3));
}

// The phrase names the limit as 2,5·m, so the caller must pass `least` worked out with that
// factor. It gets up to four decimals because a module of 1.25 gives 3.125, which two would cut.
Text thinRimText(const Text& groupName, int teeth, const Text& shaftName, Extended rim, Extended least)
{
    return format(TR("Sizing", "%1: колесо Z = %2 на валу %3, обод под впадинами %4 мм тоньше 2,5·m = %5 мм"),
                  groupName, intToText(teeth), shaftName, fixed(rim, 2), shortNumberText(least, 4));
}

// These names open the sentence in settingOutOfRangeText. Those that end with a unit carry a
// closing comma, because the unit is set off by commas in the middle of that sentence.
Text sizingSettingName(SizingSetting setting)
{
    switch (setting) {
    case SizingSetting::BeltEfficiency:
        return TR("Sizing", "КПД ремённой передачи");
    case SizingSetting::GearEfficiency:
        return TR("Sizing", "КПД зубчатой пары");
    case SizingSetting::BearingEfficiency:
        return TR("Sizing", "КПД подшипников вала");
    case SizingSetting::WidthFactor:
        return TR("Sizing", "Коэффициент ширины колеса ψm");
    case SizingSetting::BendingLoadFactor:
        return TR("Sizing", "Коэффициент нагрузки KF");
    case SizingSetting::ContactLoadFactor:
        return TR("Sizing", "Коэффициент нагрузки KH");
    case SizingSetting::ContactStress:
        return TR("Sizing", "Допускаемое контактное напряжение [σ]H, МПа,");
    case SizingSetting::BendingStress:
        return TR("Sizing", "Допускаемое напряжение изгиба [σ]F, МПа,");
    case SizingSetting::ShearStress:
        return TR("Sizing", "Допускаемое напряжение кручения валов [τ], МПа,");
    case SizingSetting::LeastModule:
        return TR("Sizing", "Наименьший модуль, мм,");
    }
    // Reached only by a value outside the enumeration; with no default label, compilers can warn
    // when a new setting lacks its name.
    return {};
}

Text settingOutOfRangeText(SizingSetting setting, SettingRange range)
{
    return format(TR("Sizing", "%1 должен лежать в пределах %2."), sizingSettingName(setting), rangeText(range));
}

Text motorPowerText(SettingRange range)
{
    return format(TR("Sizing", "Мощность двигателя должна лежать в пределах %1 кВт."), rangeText(range));
}

Text motorSpeedCountText() { return TR("Sizing", "У двигателя одна частота вращения или две (двухскоростной)."); }

Text motorSpeedText() { return TR("Sizing", "Частота вращения двигателя должна быть больше нуля."); }

Text beltRatioText() { return TR("Sizing", "Передаточное отношение ремённой передачи должно быть больше нуля."); }

Text noGroupsText() { return TR("Sizing", "Нет ни одной группы передач."); }

Text emptyGroupText(int group) { return format(TR("Sizing", "Группа %1: нет ни одной пары."), intToText(group)); }

Text badTeethText(int group, int pair)
{
    // The constant transmission has a single pair, so `pair` is ignored for group 0.
    const Text where = group == 0 ? TR("Sizing", "Постоянная передача").text()
                                  : format(TR("Sizing", "Группа %1, пара %2"), intToText(group), intToText(pair));
    return format(TR("Sizing", "%1: число зубьев колеса должно лежать в пределах 1…%2."), where,
                  intToText(MaxSizedTeeth));
}

Text targetsText()
{
    return TR("Sizing",
              "Наименьшая и наибольшая частоты ряда должны быть больше нуля, наименьшая — не больше наибольшей.");
}

Text tooManyCombinationsText(long long most)
{
    return format(TR("Sizing", "Сочетаний передач и частот двигателя больше %1: коробка не рассчитывается."),
                  intToText(most));
}

}  // namespace mirtal
