#pragma once
// The design report's content, one list of blocks for both of its forms: the
// printed report (designreport.h) lays them out on A4 pages, the editable
// chapter (print/qt/designchapterodt.h) writes them as an OpenDocument text.
//
// Data flows: the synthesis, its structure and the drive --> the sizing of the
// box (sizeBox, at the settings given) --> the chapter as headings,
// paragraphs, tables and pictures in the order an engineer hands it in: the
// inputs and the drive; the structural formula and the structure diagram; the
// ray diagram; the teeth; the kinematic balance equation of every speed; the
// speeds with their deviations; the shafts and the groups; the checks; the
// kinematic scheme.

#include "calc/calculation.h"
#include "calc/boxsizing.h"
#include "calc/sizing.h"
#include "calc/synthesis.h"
#include "diagrams/diagrams.h"
#include "platform/canvas.h"
#include "platform/language.h"

#include <vector>

namespace mirtal {

inline constexpr Phrase DesignReportTitle = TR("DesignReport", "Мирталь — кинематический расчёт и расчёт на прочность");

// What the report shows. The synthesis and its texts are referred to; the
// drive and the sizing are its own.
struct DesignReport {
    const RunInputs& inputs;  // the texts as given
    const SynthesisSettings& settings;
    const Synthesis& synthesis;
    std::vector<GroupShape> structure;  // the groups in shaft order
    SizingInput drive;
    SizingSettings sizingSettings;
    Sizing sizing;
};

// The report of a synthesis, its box sized at `strength`.
DesignReport designReport(const RunInputs& inputs, const SynthesisSettings& settings, const Synthesis& synthesis,
                          std::vector<GroupShape> structure, const StrengthSettings& strength = {});

enum class ChapterPicture { Structure, RayDiagram, Scheme };

struct ChapterBlock {
    enum class Kind { Heading, Paragraph, Table, Picture };
    Kind kind = Kind::Paragraph;
    Text text;  // the heading, the paragraph, or the table's or picture's caption
    std::vector<std::vector<Text>> table;  // the header in row 0
    ChapterPicture picture = ChapterPicture::Structure;
};

std::vector<ChapterBlock> designChapter(const DesignReport& report);

// The sheet's designation in the title block: the formula, the speeds and φ.
Text designationText(const DesignReport& report);

// How tall a picture wants to be for a width, in the same units.
int preferredPictureHeight(ChapterPicture picture, int width);

// The picture drawn into the rectangle, or why not.
DiagramOutcome drawChapterPicture(Canvas& canvas, ChapterPicture picture, Int16 Left, Int16 Top, Int16 Height,
                                  Int16 Width, const DesignReport& report);

}  // namespace mirtal
