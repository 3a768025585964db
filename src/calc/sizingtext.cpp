#include "sizingtext.h"

#include "designchecktext.h"
#include "platform/format.h"
#include "synthesistext.h"

#include <algorithm>

namespace mirtal {

namespace {

constexpr int AllDigits = 18;
// A shaft with more speeds than this shows their range and count in its cell.
constexpr std::size_t ListedSpeeds = 3;
const Text Unsized = U"—";

Text fixed(Extended value, int decimals) { return formatFixed(value, AllDigits, decimals); }

Text speedsCell(const std::vector<Extended>& speeds)
{
    if (speeds.size() <= ListedSpeeds) {
        std::vector<Text> texts;
        for (const Extended n : speeds)
            texts.push_back(checkSpeedText(n));
        return joined(texts, U"; ");
    }
    return checkSpeedText(speeds.front()) + U"…" + checkSpeedText(speeds.back()) + U" (" +
           intToText(static_cast<long long>(speeds.size())) + U")";
}

std::vector<Text> pairCells(const SizedGroup& group, const SizedPair& pair, bool first)
{
    const bool sized = group.sized();
    auto length = [&](Extended mm, int decimals) { return sized ? shortNumberText(mm, decimals) : Unsized; };
    std::vector<Text> cells;
    if (first)
        cells = {group.shafts, length(group.module, 3), intToText(group.sum), length(group.centreDistance, 4),
                 sized ? intToText(group.width) : Unsized};
    else
        cells.assign(5, Text());
    for (const Text& cell : {intToText(pair.z1), intToText(pair.z2), fixed(pair.torque, 2),
                             fixed(pair.bendingModule, 3), fixed(pair.contactModule, 3), length(pair.d1, 3),
                             length(pair.d2, 3), length(pair.da1, 3), length(pair.da2, 3)})
        cells.push_back(cell);
    return cells;
}

Text settingNumber(Extended value) { return shortNumberText(value, 3); }

Text rangeText(SettingRange range) { return settingNumber(range.lo) + U"…" + settingNumber(range.hi); }

}  // namespace

SizingGrid shaftGrid(const Sizing& sizing)
{
    SizingGrid grid = {{U"Вал", U"n, об/мин", U"P, кВт", U"T, Н·м", U"T при n, об/мин", U"d расч., мм", U"d, мм"}};
    for (const SizedShaft& s : sizing.shafts)
        grid.push_back({s.name, speedsCell(s.speeds), fixed(s.power, 3), fixed(s.torque, 2),
                        checkSpeedText(s.torqueSpeed), fixed(s.torsionDiameter, 1), shortNumberText(s.diameter, 0)});
    return grid;
}

SizingGrid groupGrid(const Sizing& sizing)
{
    SizingGrid grid = {{U"Валы", U"m, мм", U"S", U"a, мм", U"b, мм", U"Z1", U"Z2", U"T1, Н·м", U"mF, мм", U"mH, мм",
                        U"d1, мм", U"d2, мм", U"da1, мм", U"da2, мм"}};
    for (const SizedGroup& group : sizing.groups)
        for (std::size_t k = 0; k < group.pairs.size(); ++k)
            grid.push_back(pairCells(group, group.pairs[k], k == 0));
    return grid;
}

Text alignedGrid(const SizingGrid& grid)
{
    std::vector<std::size_t> widths;
    for (const std::vector<Text>& row : grid) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t col = 0; col < row.size(); ++col)
            widths[col] = std::max(widths[col], row[col].size());
    }
    Text out;
    for (const std::vector<Text>& row : grid) {
        Text line;
        for (std::size_t col = 0; col < row.size(); ++col) {
            Text cell = row[col];
            if (col + 1 < row.size())
                cell.resize(widths[col] + 2, U' ');
            line += cell;
        }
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
        return U"40Х, улучшение 270 HB";
    case MaterialPreset::Induction40X:
        return U"40Х, закалка ТВЧ 48 HRC";
    case MaterialPreset::CaseHardened20X:
        return U"20Х, цементация 59 HRC";
    case MaterialPreset::Typed:
        break;
    }
    return U"заданы допускаемые напряжения";
}

std::vector<Text> sizingSettingsLines(const SizingSettings& s)
{
    const AllowedStresses stresses = allowedStresses(s);
    return {U"КПД: ремённая передача " + settingNumber(s.beltEfficiency) + U", зубчатая пара " +
                settingNumber(s.gearEfficiency) + U", подшипники вала " + settingNumber(s.bearingEfficiency),
            U"Материал колёс: " + materialText(s.material) + U"; [σ]H = " + fixed(stresses.contact, 1) +
                U" МПа, [σ]F = " + fixed(stresses.bending, 1) + U" МПа",
            U"ψm = " + settingNumber(s.widthFactor) + U", KF = " + settingNumber(s.bendingLoadFactor) + U", KH = " +
                settingNumber(s.contactLoadFactor) + U", [τ] валов = " + settingNumber(s.shearStress) + U" МПа",
            U"Наименьший модуль " + settingNumber(s.leastModule) + U" мм, ряды модулей: " +
                (s.moduleRows == ModuleRows::First ? U"1" : U"1 и 2")};
}

Text designSpeedLine(const Sizing& sizing, const SizingSettings& settings)
{
    const Text root = settings.designSpeed == DesignSpeedRule::Third ? U"1/3" : U"1/4";
    return U"Расчётная частота вращения nр = t1·(tZ/t1)^(" + root + U") = " + checkSpeedText(sizing.designSpeed) +
           U" об/мин";
}

Text totalCentreDistanceLine(const Sizing& sizing)
{
    return U"Сумма межосевых расстояний: " + shortNumberText(sizing.totalCentreDistance, 4) + U" мм";
}

Text strengthText(const Sizing& sizing, const SizingSettings& settings)
{
    Text out = SizingTitle + U"\n";
    for (const Text& line : sizingSettingsLines(settings))
        out += line + U"\n";
    if (sizing.shafts.empty())
        return sizing.message ? out + withLineBreaks(*sizing.message, U'\n') + U"\n" : out;
    out += designSpeedLine(sizing, settings) + U"\n";
    if (sizing.motorCoupled)
        out += CoupledMotorLine + U"\n";
    out += U"\n" + alignedGrid(shaftGrid(sizing)) + U"\n" + alignedGrid(groupGrid(sizing));
    if (sizing.sized())
        out += totalCentreDistanceLine(sizing) + U"\n";
    if (!sizing.warnings.empty()) {
        out += U"Тонкие ободья:\n";
        for (const Text& warning : sizing.warnings)
            out += U"  " + warning + U"\n";
    } else if (sizing.sized()) {
        out += U"Тонких ободьев нет.\n";
    }
    if (sizing.message)
        out += withLineBreaks(*sizing.message, U'\n') + U"\n";
    return out;
}

Text sizingShaftName(int shaft) { return shaft == 0 ? Text(U"ЭД") : shaftNumeral(shaft); }

Text sizingGroupName(int number, const Text& shafts)
{
    const Text what = number == 0 ? Text(U"Постоянная передача") : U"Группа " + intToText(number);
    return what + U" (валы " + shafts + U")";
}

Text differingSumsText(const Text& groupName, const std::vector<int>& sums)
{
    std::vector<Text> texts;
    for (const int sum : sums)
        texts.push_back(intToText(sum));
    return groupName + U": у пар разные суммы зубьев (" + joined(texts, U", ") +
           U"), одного межосевого расстояния нет; группа не рассчитана.";
}

Text moduleTooLargeText(const Text& groupName, Extended required)
{
    return groupName + U": нужен модуль " + fixed(required, 3) +
           U" мм, больше наибольшего стандартного (20 мм); группа не рассчитана.";
}

Text thinRimText(const Text& groupName, int teeth, const Text& shaftName, Extended rim, Extended least)
{
    return groupName + U": колесо Z = " + intToText(teeth) + U" на валу " + shaftName + U", обод под впадинами " +
           fixed(rim, 2) + U" мм тоньше 2,5·m = " + shortNumberText(least, 4) + U" мм";
}

Text sizingSettingName(SizingSetting setting)
{
    switch (setting) {
    case SizingSetting::BeltEfficiency:
        return U"КПД ремённой передачи";
    case SizingSetting::GearEfficiency:
        return U"КПД зубчатой пары";
    case SizingSetting::BearingEfficiency:
        return U"КПД подшипников вала";
    case SizingSetting::WidthFactor:
        return U"Коэффициент ширины колеса ψm";
    case SizingSetting::BendingLoadFactor:
        return U"Коэффициент нагрузки KF";
    case SizingSetting::ContactLoadFactor:
        return U"Коэффициент нагрузки KH";
    case SizingSetting::ContactStress:
        return U"Допускаемое контактное напряжение [σ]H, МПа,";
    case SizingSetting::BendingStress:
        return U"Допускаемое напряжение изгиба [σ]F, МПа,";
    case SizingSetting::ShearStress:
        return U"Допускаемое напряжение кручения валов [τ], МПа,";
    case SizingSetting::LeastModule:
        return U"Наименьший модуль, мм,";
    }
    return {};
}

Text settingOutOfRangeText(SizingSetting setting, SettingRange range)
{
    return sizingSettingName(setting) + U" должен лежать в пределах " + rangeText(range) + U".";
}

Text motorPowerText(SettingRange range)
{
    return U"Мощность двигателя должна лежать в пределах " + rangeText(range) + U" кВт.";
}

Text motorSpeedCountText() { return U"У двигателя одна частота вращения или две (двухскоростной)."; }

Text motorSpeedText() { return U"Частота вращения двигателя должна быть больше нуля."; }

Text beltRatioText() { return U"Передаточное отношение ремённой передачи должно быть больше нуля."; }

Text noGroupsText() { return U"Нет ни одной группы передач."; }

Text emptyGroupText(int group) { return U"Группа " + intToText(group) + U": нет ни одной пары."; }

Text badTeethText(int group, int pair)
{
    const Text where = group == 0 ? Text(U"Постоянная передача") : U"Группа " + intToText(group) + U", пара " +
                                                                        intToText(pair);
    return where + U": число зубьев колеса должно лежать в пределах 1…" + intToText(MaxSizedTeeth) + U".";
}

Text targetsText()
{
    return U"Наименьшая и наибольшая частоты ряда должны быть больше нуля, наименьшая — не больше наибольшей.";
}

Text tooManyCombinationsText(long long most)
{
    return U"Сочетаний передач и частот двигателя больше " + intToText(most) + U": коробка не рассчитывается.";
}

}  // namespace mirtal
