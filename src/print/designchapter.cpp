/*
 * Builds the design report as a flat list of headings, paragraphs, tables and picture
 * placeholders, and draws the pictures on request. designReport() first gathers the inputs, the
 * synthesis and the strength sizing into one value, and the other functions read only that.
 * designChapter() walks it in reading order and appends blocks; a picture block names just its
 * kind, which drawChapterPicture() later paints from the same report. A synthesis that was not
 * built gives a short chapter of the inputs and the verdict.
 */
#include "designchapter.h"

#include "calc/balance.h"
#include "calc/drivetext.h"
#include "calc/designchecktext.h"
#include "calc/sizingtext.h"
#include "calc/synthesistext.h"
#include "diagrams/kinematicscheme.h"
#include "diagrams/synthesischart.h"
#include "platform/format.h"
#include "report.h"

#include <algorithm>
#include <cstdlib>

namespace mirtal {

namespace {

using Kind = ChapterBlock::Kind;
using Grid = std::vector<std::vector<Text>>;

// The numbers are part of the texts, so they have to agree with the order in which
// Chapter::blocks() emits the sections.
constexpr Phrase InputsHeading = TR("DesignReport", "1. Исходные данные и привод");
constexpr Phrase StructureHeading = TR("DesignReport", "2. Структурная формула и структурная сетка");
constexpr Phrase ChartHeading = TR("DesignReport", "3. График частот вращения");
constexpr Phrase TeethHeading = TR("DesignReport", "4. Числа зубьев");
constexpr Phrase BalanceHeading = TR("DesignReport", "5. Уравнения кинематического баланса");
constexpr Phrase SpeedsHeading = TR("DesignReport", "6. Частоты вращения выходного вала");
constexpr Phrase StrengthHeading = TR("DesignReport", "7. Расчёт на прочность");
constexpr Phrase ChecksHeading = TR("DesignReport", "8. Проверки");
constexpr Phrase SchemeHeading = TR("DesignReport", "9. Кинематическая схема");

constexpr Phrase StructureCaption = TR("DesignReport", "Структурная сетка");
constexpr Phrase ChartCaption = TR("DesignReport", "График частот вращения");
constexpr Phrase SchemeCaption = TR("DesignReport", "Кинематическая схема");
constexpr Phrase ShaftsCaption = TR("DesignReport", "Валы");
constexpr Phrase GroupsCaption = TR("DesignReport", "Группы передач");
constexpr Phrase PairsCaption = TR("DesignReport", "Моменты и модули пар");

// The group table's columns as the sizing gives them: the geometry of each
// group in one table, the torques and the modules each pair needs in another.
constexpr std::size_t ShaftsColumn = 0;
// Positions in a row of groupGrid(). Columns 0, 5 and 6 appear in both lists so that the rows of
// the two tables can be matched; a column added or moved in the sizing has to be followed here.
const std::vector<std::size_t> GeometryColumns{0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13};
const std::vector<std::size_t> LoadColumns{0, 5, 6, 7, 8, 9};

// Copies the chosen columns of every row, the header in row 0 included. When the first chosen
// column is the shafts column, empty cells in it take the value above. That starts at row 2, since
// row 1 has only the header above it: "a", "", "b" under the header becomes "a", "a", "b".
Grid columnsOf(const Grid& grid, const std::vector<std::size_t>& columns)
{
    Grid picked;
    for (const std::vector<Text>& row : grid) {
        std::vector<Text> cells;
        // A row shorter than the header yields an empty cell instead of a read past its end.
        for (const std::size_t c : columns)
            cells.push_back(c < row.size() ? row[c] : Text());
        picked.push_back(std::move(cells));
    }
    // A group's shafts on its first pair's row only, as the sizing writes them:
    // carry them down in the load table, whose pairs stand without the group's cells.
    if (!columns.empty() && columns[0] == ShaftsColumn)
        for (std::size_t r = 2; r < picked.size(); ++r)
            if (picked[r][0].empty())
                picked[r][0] = picked[r - 1][0];
    return picked;
}

Grid gridOf(const SynthesisRow& header, const std::vector<SynthesisRow>& rows)
{
    Grid grid{{header.begin(), header.end()}};
    for (const SynthesisRow& row : rows)
        grid.emplace_back(row.begin(), row.end());
    return grid;
}

// Collects the blocks of one report. It is good for a single call of blocks(), which moves the
// list out, and it holds the report by reference, so the report has to stay alive until then.
class Chapter {
public:
    explicit Chapter(const DesignReport& report) : r_(report) {}

    std::vector<ChapterBlock> blocks()
    {
        inputs();
        // Without a built synthesis there are no teeth, speeds or pictures to show, so the verdict
        // closes the chapter right after the inputs.
        if (!r_.synthesis.built()) {
            paragraph(verdictLine(r_.synthesis));
            // blocks_ is a member, which a plain return would copy.
            return std::move(blocks_);
        }
        structure();
        heading(ChartHeading);
        picture(ChapterPicture::RayDiagram, ChartCaption);
        heading(TeethHeading);
        // The table has a caption only when the tooth numbers were given, not searched for;
        // otherwise the section heading stands alone.
        table(r_.synthesis.given ? GivenTeethTitle : Text(),
              gridOf(synthesisToothColumns(), synthesisToothRows(r_.synthesis)));
        balance();
        heading(SpeedsHeading);
        table({}, gridOf(synthesisSpeedColumns(r_.synthesis.targetKind), synthesisSpeedRows(r_.synthesis)));
        paragraph(worstDeviationLine(r_.synthesis));
        paragraph(verdictLine(r_.synthesis));
        strength();
        checks();
        heading(SchemeHeading);
        picture(ChapterPicture::Scheme, SchemeCaption);
        return std::move(blocks_);
    }

private:
    // A block has four fields: kind, text, grid and picture. These helpers leave the fields that
    // do not apply at their defaults, so a reader has to look at the kind before using the grid or
    // the picture.
    void heading(const Text& text) { blocks_.push_back({Kind::Heading, text, {}, {}}); }
    void paragraph(const Text& text) { blocks_.push_back({Kind::Paragraph, text, {}, {}}); }
    void table(const Text& caption, Grid grid) { blocks_.push_back({Kind::Table, caption, std::move(grid), {}}); }
    void picture(ChapterPicture kind, const Text& caption) { blocks_.push_back({Kind::Picture, caption, {}, kind}); }

    void inputs()
    {
        heading(InputsHeading);
        const std::array<const Text*, 6> values = inputTexts(r_.inputs);
        // The labels set the length of the loop, so InputLabels must not hold more entries than
        // the six values, and both have to keep the same order.
        for (std::size_t k = 0; k < InputLabels.size(); ++k)
            paragraph(InputLabels[k] + U" " + *values[k]);
        drive();
        for (const Text& line : synthesisSettingsLines(r_.settings))
            paragraph(line);
        for (const Text& line : synthesisRuleLines(r_.settings))
            paragraph(line);
    }

    // The motor, its speeds and power, and the belt or the coupling to shaft I.
    void drive()
    {
        // A motor may have several speeds; they are printed in one place with a slash between
        // them, and a single speed stands without one.
        std::vector<Text> speeds;
        for (const Extended n : r_.drive.motorSpeeds)
            speeds.push_back(inputSpeedText(n));
        paragraph(format(TR("DesignReport", "Двигатель: n = %1 об/мин, P = %2 кВт"), joined(speeds, U"/"),
                         shortNumberText(r_.drive.motorPower, 3)));
        // The belt is optional: without one the line says that the motor is coupled directly.
        if (r_.synthesis.belt)
            paragraph(beltLine(*r_.synthesis.belt));
        else
            paragraph(CoupledMotorLine);
    }

    void structure()
    {
        heading(StructureHeading);
        // The groups come from the report's structure but the number of speeds from the synthesis,
        // so the two have to describe the same gearbox. designReport() ensures this by taking the
        // structure from a built synthesis.
        paragraph(format(TR("DesignReport", "Структурная формула: %1"),
                         structuralFormulaText(r_.structure, r_.synthesis.speeds.size(), r_.synthesis.electricCharacteristic)));
        if (!r_.synthesis.split.empty())
            paragraph(splitLine(r_.synthesis));
        picture(ChapterPicture::Structure, StructureCaption);
    }

    void balance()
    {
        heading(BalanceHeading);
        // One paragraph for each chain, all starting from the same input speed.
        for (const BalanceChain& chain : balanceChains(r_.synthesis, r_.structure))
            paragraph(balanceEquationText(chain, r_.synthesis.inputSpeed));
    }

    void strength()
    {
        heading(StrengthHeading);
        for (const Text& line : sizingSettingsLines(r_.sizingSettings))
            paragraph(line);
        // No shafts means that the sizing gave no result. The section then ends with the reason,
        // if there is one, and checks() prints that reason again at its end.
        if (r_.sizing.shafts.empty()) {
            if (r_.sizing.message)
                paragraph(*r_.sizing.message);
            return;
        }
        paragraph(designSpeedLine(r_.sizing, r_.sizingSettings));
        table(ShaftsCaption, shaftGrid(r_.sizing));
        // The grid is made once and cut into two tables, so both show the same rows in the same
        // order.
        const Grid groups = groupGrid(r_.sizing);
        table(GroupsCaption, columnsOf(groups, GeometryColumns));
        table(PairsCaption, columnsOf(groups, LoadColumns));
        // The total is printed only for a finished sizing; the tables above appear as soon as
        // there are shafts.
        if (r_.sizing.sized())
            paragraph(totalCentreDistanceLine(r_.sizing));
    }

    // The limits, the gaps of the triple blocks and the rims under the teeth.
    void checks()
    {
        heading(ChecksHeading);
        const Synthesis& s = r_.synthesis;
        paragraph(format(TR("DesignReport", "Отклонения частот вращения: %1"), verdictLine(s)));
        // Broken rules are listed only for given tooth numbers. Given teeth that break none, like
        // teeth that were searched for, get the sentence with the limits instead.
        if (s.given && !s.brokenRules.empty()) {
            paragraph(BrokenRulesHeading);
            for (const Text& rule : s.brokenRules)
                paragraph(rule);
        } else {
            paragraph(format(TR("DesignReport",
                                "Передаточные отношения пар в пределах %1, числа зубьев не меньше %2, "
                                "сумма зубьев группы не больше %3."),
                             boxLimitsText(r_.settings.box), intToText(r_.settings.minTeeth),
                             intToText(r_.settings.maxToothSum)));
        }
        blockGaps();
        if (const std::optional<Text> limit = searchLimitLine(s))
            paragraph(*limit);
        // Three outcomes: warnings are listed, a finished sizing without warnings earns the
        // sentence that the rims are thick enough, and an unfinished one without warnings says
        // nothing about rims.
        if (!r_.sizing.warnings.empty()) {
            paragraph(TR("Sizing", "Тонкие ободья:"));
            for (const Text& warning : r_.sizing.warnings)
                paragraph(warning);
        } else if (r_.sizing.sized()) {
            paragraph(TR("DesignReport", "Ободья колёс под впадинами не тоньше 2,5·m."));
        }
        if (r_.sizing.message)
            paragraph(*r_.sizing.message);
    }

    // The least difference of neighbouring driving gears of every triple block.
    void blockGaps()
    {
        const Synthesis& s = r_.synthesis;
        for (std::size_t g = 0; g < s.groups.size(); ++g)
            for (const std::vector<int>& block : s.groups[g].blocks) {
                // A block of two gears has a single difference and is not reported here.
                if (block.size() < 3)
                    continue;
                // -1 stands for "no difference yet". With three or more gears the loop below runs
                // at least twice, so it never reaches the text.
                int least = -1;
                for (std::size_t k = 1; k < block.size(); ++k) {
                    const auto& pairs = s.groups[g].pairs;
                    // Blocks hold pair numbers counted from 1, hence the -1 for the index. Only
                    // gears next to each other in the block are compared: driving gears of 24, 30
                    // and 38 teeth differ by 6 and 8, and the least is 6.
                    const int a = pairs[static_cast<std::size_t>(block[k - 1] - 1)].z1;
                    const int b = pairs[static_cast<std::size_t>(block[k] - 1)].z1;
                    least = least < 0 ? std::abs(a - b) : std::min(least, std::abs(a - b));
                }
                const Text name = synthesisGroupName(static_cast<int>(g) + 1);
                // A blockGap of 0 means that no gap is demanded, so the text then leaves out the
                // required value.
                paragraph(r_.settings.blockGap > 0
                              ? format(TR("DesignReport",
                                          "%1: тройной блок, наименьшая разница зубьев соседних колёс %2 (нужно не "
                                          "меньше %3)."),
                                       name, intToText(least), intToText(r_.settings.blockGap))
                              : format(TR("DesignReport",
                                          "%1: тройной блок, наименьшая разница зубьев соседних колёс %2."),
                                       name, intToText(least)));
            }
    }

    // Not a copy: the report must outlive this object.
    const DesignReport& r_;
    std::vector<ChapterBlock> blocks_;
};

// The structure diagram's own design: nothing but the groups and the speed count.
Design structureDesign(const DesignReport& report)
{
    // The drawing routine takes a Design, so one is filled with just the fields set here, and the
    // rest stay at their defaults. This also works for a synthesis that did not come from a
    // calculated design.
    Design design;
    design.groupCount = static_cast<Int16>(report.structure.size());
    for (const GroupShape& g : report.structure)
        design.groups.push_back({static_cast<Int16>(g.pairs), static_cast<Int16>(g.characteristic), 0});
    design.speedCount = static_cast<Int16>(report.synthesis.speeds.size());
    return design;
}

// The structure diagram with its shafts numbered at the left as the tables number them.
DiagramOutcome drawStructure(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width,
                             const DesignReport& report)
{
    const Design design = structureDesign(report);
    constexpr int Points = 10;
    canvas.setFontSize(Points);
    // At least 1, so that a structure without groups does not cause a division by zero below.
    const int groups = std::max<int>(1, design.groupCount);
    // There is one shaft more than there are groups, so the loops over shafts run to `groups`
    // inclusive. The widest numeral sets the width of the label column.
    int labelW = 0;
    for (int i = 0; i <= groups; ++i)
        labelW = std::max(labelW, canvas.textWidth(shaftNumeral(i + 1)));
    const int textH = canvas.textHeight(U"I");
    // The grid's own spacing of its shafts: 30 units to the first, 10 below the last.
    const int DY = (Height - 40) / groups;
    // Labels are drawn only if a line of text fits between two shafts and the column stays under a
    // quarter of the width. With a height of 200 and 3 groups DY is 160 / 3 = 53.
    const bool labelled = DY > textH && labelW + textH < Width / 4;
    const int indent = labelled ? labelW + textH / 2 : 0;
    // The grid moves right by the indent and loses the same amount of width, so its right edge
    // stays where the caller put it. Without labels the indent is 0 and the grid fills the whole
    // area.
    const DiagramOutcome drawn = DrawStructGrid(canvas, static_cast<Int16>(Left + indent), Top, Height,
                                                static_cast<Int16>(Width - indent), design);
    if (drawn == DiagramOutcome::Drawn && labelled) {
        // Set again because drawing the grid may have left another font size, and the label column
        // was measured with this one.
        canvas.setFontSize(Points);
        for (int i = 0; i <= groups; ++i)
            canvas.textOut(Left, Top + 30 + i * DY - textH / 2, shaftNumeral(i + 1));
    }
    return drawn;
}

}  // namespace

// Completes the report with what follows from the synthesis. The drive is prepared even when
// nothing was built, because the inputs section prints the motor, while the sizing runs only for a
// built synthesis and is otherwise empty. The structure passed in therefore counts only when the
// synthesis was not built.
DesignReport designReport(const RunInputs& inputs, const SynthesisSettings& settings, const Synthesis& synthesis,
                          std::vector<GroupShape> structure, const StrengthSettings& strength)
{
    SizingInput drive = sizingInputOf(synthesis, strength.motorPower);
    Sizing sizing = synthesis.built() ? sizeBox(drive, strength.sizing) : Sizing{};
    // A built synthesis knows its own structure, a typed formula's as well as a design's.
    if (synthesis.built())
        structure = synthesisStructure(synthesis);
    // The drive is moved here, so sizeBox() has to have read it before this point.
    return {inputs, settings, synthesis, std::move(structure), std::move(drive), strength.sizing, std::move(sizing)};
}

std::vector<ChapterBlock> designChapter(const DesignReport& report) { return Chapter(report).blocks(); }

Text designationText(const DesignReport& report)
{
    const Synthesis& s = report.synthesis;
    // An empty text means that there is nothing to designate. The test for targets also protects
    // front() and back() below, which need at least one element.
    if (!s.built() || s.targets.empty())
        return {};
    return format(TR("DesignReport", "%1; %2 → %3…%4 об/мин; φ = %5"),
                  structuralFormulaText(report.structure, s.speeds.size(), s.electricCharacteristic), inputSpeedText(s.inputSpeed),
                  targetSpeedText(s.targets.front(), s.targetKind), targetSpeedText(s.targets.back(), s.targetKind),
                  shortNumberText(s.standardRatio, 2));
}

// Multiplying before dividing matters in whole numbers, since 3 / 10 alone would be 0. A width of
// 500 gives heights of 150, 300 and 500.
int preferredPictureHeight(ChapterPicture picture, int width)
{
    switch (picture) {
    case ChapterPicture::Structure:
        return width * 3 / 10;
    case ChapterPicture::RayDiagram:
        return width * 6 / 10;
    case ChapterPicture::Scheme:
        return width;
    }
    // Reached only by a value that is none of the three pictures.
    return width / 2;
}

DiagramOutcome drawChapterPicture(Canvas& canvas, ChapterPicture picture, Int16 Left, Int16 Top, Int16 Height,
                                  Int16 Width, const DesignReport& report)
{
    // Each picture is drawn from the report alone, so it can be repeated at another size. The
    // scheme also receives the sizing, which is empty when the synthesis was not built.
    switch (picture) {
    case ChapterPicture::Structure:
        return drawStructure(canvas, Left, Top, Height, Width, report);
    case ChapterPicture::RayDiagram:
        return drawSynthesisChart(canvas, Left, Top, Height, Width, report.synthesis);
    case ChapterPicture::Scheme:
        return drawKinematicScheme(canvas, Left, Top, Height, Width, report.synthesis, &report.sizing);
    }
    // A value outside the three pictures draws nothing and is reported as out of range.
    return DiagramOutcome::OutOfRange;
}

}  // namespace mirtal
