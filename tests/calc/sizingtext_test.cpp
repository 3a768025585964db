// The sizing as the user reads it: the two tables cell by cell, the settings
// with the material's numbers, and the block the command line prints.

#include "calc/sizing.h"
#include "calc/sizingtext.h"

#include <gtest/gtest.h>

#include <vector>

namespace mirtal {
namespace {

using Row = std::vector<Text>;

// The tests vary nothing but the motor power, so the tooth counts and speeds stay comparable
// between them. Shaft II turns at 1450·50/53 = 1367,92, which shows that the first number of a
// pair is the driving wheel.
SizingInput workedExample(Extended power)
{
    SizingInput input;
    input.motorPower = power;
    input.motorSpeeds = {1450};
    input.constantPair = GearTeeth{50, 53};
    // Each pair of the three groups sums to 90 teeth, as 46 + 44 and 18 + 72 do, so one module
    // gives the pairs of a group a common centre distance. New teeth must keep equal sums within a
    // group.
    input.groups = {{{46, 44}, {51, 39}, {56, 34}}, {{18, 72}, {45, 45}}, {{18, 72}, {30, 60}}};
    input.lowestTarget = 100;
    input.highestTarget = 1250;
    return input;
}

TEST(ShaftTable, WritesEveryShaftOfTheWorkedExample)
{
    const SizingGrid grid = shaftGrid(sizeBox(workedExample(7.5L), {}));
    // Power falls by 0,98·0,99 at each gear stage: 7,5 becomes 7,277 on shaft II. The torque of
    // shaft V follows from the design speed, 9550·6,645/232,08 = 273,45, not from the listed
    // 223,60, which would give 283,8. Diameters go up to the next size, 23,1 to 25.
    const SizingGrid expected = {
        {U"Вал", U"n, об/мин", U"P, кВт", U"T, Н·м", U"T при n, об/мин", U"d расч., мм", U"d, мм"},
        {U"ЭД", U"1450,00", U"7,500", U"49,40", U"1450,00", U"23,1", U"25"},
        {U"I", U"1450,00", U"7,500", U"49,40", U"1450,00", U"23,1", U"25"},
        {U"II", U"1367,92", U"7,277", U"50,80", U"1367,92", U"23,3", U"25"},
        // Up to three speeds are listed, more as their range and count.
        {U"III", U"1430,10; 1788,82; 2253,05", U"7,060", U"47,14", U"1430,10", U"22,8", U"25"},
        {U"IV", U"357,53…2253,05 (6)", U"6,849", U"140,92", U"447,21", U"32,8", U"35"},
        {U"V", U"89,38…1126,53 (12)", U"6,645", U"273,45", U"223,60", U"40,9", U"45"}};
    EXPECT_EQ(grid, expected);
}

TEST(GroupTable, WritesAGroupsOwnCellsOnItsFirstPairOnly)
{
    const SizingGrid grid = groupGrid(sizeBox(workedExample(7.5L), {}));
    // One heading, one constant pair and 3 + 2 + 2 group pairs make nine rows. The assertion stops
    // the test before a shorter grid is indexed.
    ASSERT_EQ(grid.size(), 9u);
    EXPECT_EQ(grid[0], (Row{U"Валы", U"m, мм", U"S", U"a, мм", U"b, мм", U"Z1", U"Z2", U"T1, Н·м", U"mF, мм",
                            U"mH, мм", U"d1, мм", U"d2, мм", U"da1, мм", U"da2, мм"}));
    // The larger of mF and mH decides: 1,895 goes up to module 2. From it follow a = 2·103/2 =
    // 103, b = 8·2 = 16, d1 = 2·50 = 100 and da1 = 100 + 2·2 = 104.
    EXPECT_EQ(grid[1], (Row{U"I-II", U"2", U"103", U"103", U"16", U"50", U"53", U"49,40", U"1,669", U"1,895", U"100",
                            U"106", U"104", U"110"}));
    EXPECT_EQ(grid[2], (Row{U"II-III", U"2,5", U"90", U"112,5", U"20", U"46", U"44", U"50,80", U"1,738", U"2,063",
                            U"115", U"110", U"120", U"115"}));
    EXPECT_EQ(grid[3], (Row{U"", U"", U"", U"", U"", U"51", U"39", U"50,80", U"1,685", U"2,005", U"127,5", U"97,5",
                            U"132,5", U"102,5"}));
    // The module of this group stands on row 7, yet the diameters here depend on it: 120 = 4·30
    // and 128 = 120 + 2·4.
    EXPECT_EQ(grid[8], (Row{U"", U"", U"", U"", U"", U"30", U"60", U"140,92", U"2,850", U"3,484", U"120", U"240",
                            U"128", U"248"}));
}

TEST(GroupTable, WritesADashForWhatAGroupThatCouldNotBeSizedLacks)
{
    SizingSettings settings;
    settings.widthFactor = 4;
    const SizingGrid grid = groupGrid(sizeBox(workedExample(1000), settings));
    // The tooth sum, the torque and both calculated modules need no chosen module and are still
    // printed; a, b and the diameters derive from it and become dashes. The torque is taken at the
    // design speed led back through the pair: 9550·913,24/(232,08·72/18) = 9394,86.
    EXPECT_EQ(grid[7], (Row{U"IV-V", U"—", U"90", U"—", U"—", U"18", U"72", U"9394,86", U"17,684", U"23,760", U"—",
                            U"—", U"—", U"—"}));
}

TEST(AlignedGrid, PadsEachColumnToItsWidestCellAndTrimsTheLineEnd)
{
    // The widest first cell has four characters and two blanks part the columns, so the second
    // column starts at the seventh character. The empty last cell leaves no blanks after VIII.
    EXPECT_EQ(alignedGrid({{U"Вал", U"d"}, {U"II", U"25"}, {U"VIII", U""}}), Text(U"Вал   d\nII    25\nVIII\n"));
}

TEST(SizingSettingsLines, ShowThePresetsNumbers)
{
    SizingSettings settings;
    settings.material = MaterialPreset::CaseHardened20X;
    settings.moduleRows = ModuleRows::FirstAndSecond;
    // The design speed rule has no place in these four lines; strengthText writes it on a line of
    // its own.
    settings.designSpeed = DesignSpeedRule::Quarter;
    EXPECT_EQ(sizingSettingsLines(settings),
              (std::vector<Text>{U"КПД: ремённая передача 0,96, зубчатая пара 0,98, подшипники вала 0,99",
                                 U"Материал колёс: 20Х, цементация 59 HRC; [σ]H = 1130,8 МПа, [σ]F = 516,1 МПа",
                                 U"ψm = 8, KF = 1,4, KH = 1,3, [τ] валов = 20 МПа",
                                 U"Наименьший модуль 1,5 мм, ряды модулей: 1 и 2"}));
    settings.material = MaterialPreset::Typed;
    settings.typedContactStress = 600;
    settings.typedBendingStress = 250.5L;
    // Typed stresses replace the preset's numbers and are shown with one decimal even when whole,
    // 600 as 600,0.
    EXPECT_EQ(sizingSettingsLines(settings)[1],
              Text(U"Материал колёс: заданы допускаемые напряжения; [σ]H = 600,0 МПа, [σ]F = 250,5 МПа"));
    EXPECT_EQ(materialText(MaterialPreset::Induction40X), Text(U"40Х, закалка ТВЧ 48 HRC"));
}

TEST(StrengthText, PrintsTheWorkedExampleWithItsTotal)
{
    const SizingSettings settings;
    const Sizing sizing = sizeBox(workedExample(7.5L), settings);
    Text expected = SizingTitle + U"\n";
    for (const Text& line : sizingSettingsLines(settings))
        expected += line + U"\n";
    // The tables come from the same functions the text uses, so this test guards the order and the
    // joints of the block, while the cells are checked above. The total is 103 + 112,5 + 135 + 180
    // = 530,5.
    expected += U"Расчётная частота вращения nр = t1·(tZ/t1)^(1/3) = 232,08 об/мин\n" + CoupledMotorLine + U"\n\n" +
                alignedGrid(shaftGrid(sizing)) + U"\n" + alignedGrid(groupGrid(sizing)) +
                U"Сумма межосевых расстояний: 530,5 мм\nТонких ободьев нет.\n";
    EXPECT_EQ(strengthText(sizing, settings), expected);
}

TEST(StrengthText, WithABeltSaysNothingOfACoupling)
{
    SizingInput input = workedExample(7.5L);
    input.beltRatio = 0.8L;
    const Text text = strengthText(sizeBox(input, {}), {});
    EXPECT_EQ(text.find(CoupledMotorLine), Text::npos);
}

TEST(StrengthText, EndsWithWhyAGroupCouldNotBeSizedAndHasNoTotal)
{
    SizingSettings settings;
    settings.widthFactor = 4;
    const Sizing sizing = sizeBox(workedExample(1000), settings);
    const Text text = strengthText(sizing, settings);
    const Text why = *sizing.message + U"\n";
    // A text shorter than the message would make the subtraction wrap around and substr throw, so
    // that case fails the test as well.
    EXPECT_EQ(text.substr(text.size() - why.size()), why);
    EXPECT_EQ(text.find(U"Сумма межосевых"), Text::npos);
    EXPECT_EQ(text.find(U"Тонких ободьев нет"), Text::npos);
}

TEST(StrengthText, ListsTheThinRims)
{
    SizingInput input;
    input.motorPower = 500;
    input.motorSpeeds = {1000};
    input.groups = {{{18, 72}}};
    // The single pair gives 1000·18/72 = 250, exactly the one target speed. With the least module
    // 10 the centre distance is 10·90/2 = 450.
    input.lowestTarget = input.highestTarget = 250;
    SizingSettings settings;
    settings.leastModule = 10;
    settings.material = MaterialPreset::CaseHardened20X;
    settings.widthFactor = 16;
    const Sizing sizing = sizeBox(input, settings);
    const Text text = strengthText(sizing, settings);
    // The tail ends with the first warning, so a second one listed after it would break the
    // comparison; at(0) throws when there is none.
    const Text tail = U"Сумма межосевых расстояний: 450 мм\nТонкие ободья:\n  " + sizing.warnings.at(0) + U"\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(StrengthText, ARefusedInputShowsTheSettingsAndTheReasonOnly)
{
    SizingInput input = workedExample(7.5L);
    input.groups.clear();
    const SizingSettings settings;
    Text expected = SizingTitle + U"\n";
    for (const Text& line : sizingSettingsLines(settings))
        expected += line + U"\n";
    // Comparing the whole text proves that neither the design speed, the coupling line nor a table
    // is written for a refused input.
    EXPECT_EQ(strengthText(sizeBox(input, settings), settings), expected + noGroupsText() + U"\n");
}

TEST(SizingNames, NameTheMotorsShaftAndTheGroups)
{
    EXPECT_EQ(sizingShaftName(0), U"ЭД");
    EXPECT_EQ(sizingShaftName(4), U"IV");
    EXPECT_EQ(sizingGroupName(0, U"I-II"), U"Постоянная передача (валы I-II)");
    EXPECT_EQ(sizingGroupName(2, U"III-IV"), U"Группа 2 (валы III-IV)");
    // Number 0 selects the constant pair, whose text leaves out the pair number; from 1 on both
    // the group and the pair are named.
    EXPECT_EQ(badTeethText(0, 1), U"Постоянная передача: число зубьев колеса должно лежать в пределах 1…10000.");
    EXPECT_EQ(badTeethText(3, 2), U"Группа 3, пара 2: число зубьев колеса должно лежать в пределах 1…10000.");
}

}  // namespace
}  // namespace mirtal
