#pragma once
// The pieces of the kinematic scheme shared by its model, its sizes at one
// scale, its layout and its drawing: not part of what the diagrams offer.

#include "kinematicscheme.h"
#include "platform/language.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace mirtal::scheme {

// Where a pair's gears stand along their group, in pitches from its start.
struct Slots {
    int driving = 0, driven = 0;
};

// A sliding block: its pairs, in the group's order.
struct BlockPlan {
    std::size_t first = 0, count = 0;
};

// The constant pair or a group, between shaft rows r and r + 1.
struct Region {
    std::vector<std::pair<int, int>> pairs;  // z1 on row r, z2 on row r + 1
    bool sliding = false;
    std::vector<Slots> slots;  // by pair
    std::vector<BlockPlan> blocks;
    int span = 1;  // pitches the group takes along its shafts
    double module = 1;                 // mm; 1 for every group of a box not sized
    double face = SchemeFaceWidth;     // the gears' width b, mm
};

// The motor in modules: its shaft's height and the pulleys' radii, with
// what is written above it.
struct DriveModel {
    bool belt = false;
    double row = 0;  // the first shaft's when coupled
    double pulley1 = 0, pulley2 = 0;
    std::vector<Text> lines;
};

// The scheme in modules.
struct SchemeModel {
    int firstShaft = 1;
    std::vector<Region> regions;
    std::vector<double> rows;     // each shaft's height, the first at 0
    double top = 0, bottom = 0;  // of the gears
    double smallestRadius = 0;  // of any gear, mm
    bool sized = false;         // every group at the module of the sizing
    std::vector<Text> legend;   // each group's m, a and b, or that all stand at one module
    DriveModel drive;
};

// The scheme in modules, or nothing when the synthesis built nothing.
std::optional<SchemeModel> schemeModel(const Synthesis& s, const Sizing* sizing);

extern const Phrase MotorName;
Text lengthText(long millimetres);
Text shaftName(int number);

// Every text of the scheme measured at one font size.
struct Metrics {
    int points = 0, h = 0;
    std::vector<int> numerals;
    std::map<int, int> teeth;  // the width of each tooth number
    int widestNumeral = 0, widestTeeth = 0;
    int motorName = 0, widestDriveLine = 0;
    int spindle = 0, length = 0;  // the spindle's name; the widest length L the box could have
    std::vector<int> legend;
};

// The sizes in device units that do not scale with the gears.
struct Spacing {
    bool teeth = true, numerals = true;  // which texts are written
    bool drive = true;                   // the motor is drawn
    int h = 0, gap = 1, unit = 1, bearing = 2, arrowHead = 2;
};

// The sizes along the shafts at one scale.
struct Along {
    int face = 1, overhang = 0;  // the widest gear's face
    std::vector<int> faces, pitches;  // by region
    int lead = 0, between = 0, trail = 0;  // before the first gear, between two groups, after the last
    int wall = 0;  // from the housing's wall to what it encloses
    int nose = 0;  // the spindle's length beyond the housing, with a gap after it
    bool atScale = true;  // every group's gears 2·b apart, none spread for its texts
};

Metrics measure(Canvas& canvas, const SchemeModel& m, int points);
Spacing spacingOf(const Metrics& mt, bool teeth, bool numerals, bool drive);
Along alongAt(double scale, const SchemeModel& m, const Metrics& mt, const Spacing& sp);
int regionWidth(const Region& region, const Along& a, std::size_t r);
int motorBoxWidth(const Metrics& mt, const Spacing& sp);
int motorBoxHeight(const Spacing& sp);
int driveWidth(const SchemeModel& m, const Metrics& mt, const Spacing& sp, const Along& a);
int widthAt(double scale, const SchemeModel& m, const Metrics& mt, const Spacing& sp);
std::pair<double, double> extentAt(double scale, const SchemeModel& m, const Spacing& sp);
std::optional<double> fittingScale(const SchemeModel& m, const Metrics& mt, const Spacing& sp, int W, int H);

void placeDrive(const SchemeModel& m, const Metrics& mt, const Spacing& sp, const Along& a, int ox, double oy,
                KinematicSchemeLayout& l);
// The housing round what stands so far, the spindle out of it, the bearings.
void placeHousing(const Metrics& mt, const Spacing& sp, const Along& a, KinematicSchemeLayout& l);
// The box's length in the housing's bottom left corner, when sized, drawn at
// scale along the shafts and clear of all.
void placeLength(const SchemeModel& m, const Metrics& mt, const Spacing& sp, const Along& a, KinematicSchemeLayout& l);
// The housing's four walls, as boxes of no width.
std::vector<TextBox> housingEdges(const TextBox& housing);
// What a text placed late must keep clear of.
std::vector<TextBox> takenBoxes(const KinematicSchemeLayout& l);
void placeLegend(const SchemeModel& m, const Metrics& mt, const Spacing& sp, const TextBox& frame,
                 KinematicSchemeLayout& l);

}  // namespace mirtal::scheme
