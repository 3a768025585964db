// The motor with its drive and the groups' legend, placed once the gears
// and shafts stand.
#include "kinematicschemeparts.h"
#include "synthesischart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirtal::scheme {

// The motor, its shaft, the coupling or the belt's pulleys, and its lines.
void placeDrive(const SchemeModel& m, const Metrics& mt, const Spacing& sp, const Along& a, int ox, double oy,
                KinematicSchemeLayout& l)
{
    SchemeDrive d;
    const int left = ox + sp.gap;
    const int boxW = motorBoxWidth(mt, sp), boxH = motorBoxHeight(sp);
    d.shaftY = static_cast<int>(std::lround(oy + l.scale * m.drive.row));
    d.motor = {left, d.shaftY - boxH / 2, boxW, boxH};
    // Needs the shafts placed already, and the housing too: the coupled branch reads its left
    // wall. placeHousing also encloses every text it finds, so the motor's lines have to come
    // after it.
    const SchemeShaft& first = l.shafts.front();
    d.firstShaftFrom = first.x1;
    if (m.drive.belt) {
        const int px = d.motor.right() + 3 * sp.gap;
        // At least one unit, so a pulley stays visible at a small scale. At scale 2, a radius of
        // 3.6 modules gives 7.2, rounded to 7, and a box 14 high.
        const auto radius = [&](double modules) { return std::max(sp.unit, static_cast<int>(std::lround(l.scale * modules))); };
        const int r1 = radius(m.drive.pulley1), r2 = radius(m.drive.pulley2);
        d.pulleys.push_back({px, d.shaftY - r1, a.face, 2 * r1});
        // Both pulleys share px, so the belt runs straight across the shafts; this one is centred
        // on the first shaft, the other on the motor's.
        d.pulleys.push_back({px, first.y - r2, a.face, 2 * r2});
        d.shaftX2 = px + a.face + sp.gap;
        // The first shaft is prolonged left through its pulley; its entry in l.shafts keeps the
        // old x1.
        d.firstShaftFrom = px - sp.gap;
    } else {
        d.shaftX2 = first.x1;
        d.couplingX = (d.motor.right() + l.housing.x) / 2;
    }
    if (sp.numerals || sp.teeth) {
        l.texts.push_back({{left + sp.gap, d.motor.y + sp.gap, mt.motorName, sp.h}, MotorName});
        // Lines stack upwards from a gap above the higher of box and pulley, last line first, so
        // they read in order from the top. With the pulley's top at 90, a gap of 3 and h of 12,
        // the last line starts at 75 and the one before it at 60. driveLinesHeight reserves the
        // same h + gap for each.
        int y = (d.pulleys.empty() ? d.motor.y : std::min(d.motor.y, d.pulleys.front().y)) - sp.gap;
        for (auto line = m.drive.lines.rbegin(); line != m.drive.lines.rend(); ++line) {
            y -= sp.h;
            l.texts.push_back({{left, y, static_cast<int>(mt.widestDriveLine), sp.h}, *line});
            y -= sp.gap;
        }
    }
    l.drive = d;
}

std::vector<TextBox> housingEdges(const TextBox& h)
{
    // Top, bottom, left, right. As a single box the housing would bar every text from its inside,
    // where the length and the legend are meant to go.
    return {{h.x, h.y, h.w, 0}, {h.x, h.bottom(), h.w, 0}, {h.x, h.y, 0, h.h}, {h.right(), h.y, 0, h.h}};
}

std::vector<TextBox> takenBoxes(const KinematicSchemeLayout& l)
{
    std::vector<TextBox> taken;
    for (const SchemeText& t : l.texts)
        taken.push_back(t.box);
    for (const SchemeGear& g : l.gears)
        taken.push_back({g.x1, g.top, g.x2 - g.x1, g.bottom - g.top});
    for (const SchemeShaft& s : l.shafts)
        taken.push_back({s.x1, s.y - l.bearing, s.x2 - s.x1, 2 * l.bearing});
    for (const SchemeArrow& a : l.arrows)
        taken.push_back({a.x1, a.y - a.head, a.x2 - a.x1, 2 * a.head});
    if (l.drive) {
        taken.push_back(l.drive->motor);
        for (const TextBox& p : l.drive->pulleys)
            taken.push_back({p.x - l.unit, p.y, p.w + 2 * l.unit, p.h});
    }
    // A housing without width counts as not placed and blocks nothing.
    if (l.housing.w > 0)
        for (const TextBox& edge : housingEdges(l.housing))
            taken.push_back(edge);
    if (l.spindle)
        taken.push_back({l.spindle->x1, l.spindle->y - l.unit, l.spindle->x2 - l.spindle->x1, 2 * l.unit});
    return taken;
}

namespace {

// The smallest box round the shafts with their bearings, the gears, the
// arrows and the texts placed so far.
TextBox heldBox(const KinematicSchemeLayout& l)
{
    // Inverted limits let the first box covered set all four sides. At least one item must be
    // placed, or the subtractions at the end would overflow.
    int x1 = std::numeric_limits<int>::max(), y1 = x1, x2 = std::numeric_limits<int>::min(), y2 = x2;
    const auto cover = [&](const TextBox& b) {
        x1 = std::min(x1, b.x), y1 = std::min(y1, b.y), x2 = std::max(x2, b.right()), y2 = std::max(y2, b.bottom());
    };
    for (const SchemeShaft& s : l.shafts)
        cover({s.x1, s.y - l.bearing, s.x2 - s.x1, 2 * l.bearing});
    for (const SchemeGear& g : l.gears)
        cover({g.x1, g.top, g.x2 - g.x1, g.bottom - g.top});
    for (const SchemeArrow& a : l.arrows)
        cover({a.x1, a.y - a.head, a.x2 - a.x1, 2 * a.head});
    for (const SchemeText& t : l.texts)
        cover(t.box);
    return {x1, y1, x2 - x1, y2 - y1};
}

// Lines right-aligned at `right` from `top` down, if none touches anything.
bool placeColumn(const std::vector<Text>& lines, const std::vector<int>& widths, int right, int top,
                 const Spacing& sp, const TextBox& frame, KinematicSchemeLayout& l)
{
    // Taken once, before the column starts, so its lines are not tested against each other: they
    // stand only gap / 2 apart, closer than the gap demanded from everything else.
    const std::vector<TextBox> taken = takenBoxes(l);
    std::vector<SchemeText> placed;
    int y = top;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TextBox box{right - widths[i], y, widths[i], sp.h};
        if (!within(box, frame) ||
            std::any_of(taken.begin(), taken.end(), [&](const TextBox& t) { return near(box, t, sp.gap); }))
            return false;
        // Held back until every line fits: a failure halfway leaves l as it was, and the caller
        // can try another corner.
        placed.push_back({box, lines[i]});
        y += sp.h + sp.gap / 2;
    }
    l.texts.insert(l.texts.end(), placed.begin(), placed.end());
    return true;
}

}  // namespace

void placeHousing(const Metrics& mt, const Spacing& sp, const Along& a, KinematicSchemeLayout& l)
{
    const TextBox held = heldBox(l);
    l.housing = {held.x - a.wall, held.y - a.wall, held.w + 2 * a.wall, held.h + 2 * a.wall};
    for (std::size_t r = 0; r < l.shafts.size(); ++r) {
        // Set in by the bearing's size from both shaft ends; alongAt counts two such sizes and a
        // gap before the first gear.
        l.bearings.push_back({r, l.shafts[r].x1 + l.bearing});
        l.bearings.push_back({r, l.shafts[r].x2 - l.bearing});
    }
    const SchemeShaft& last = l.shafts.back();
    // Starts at the last shaft's end inside the housing and runs out through the wall. The nose
    // includes a closing gap, subtracted here so that it stays free.
    l.spindle = SchemeSpindle{last.x2, l.housing.right() + a.nose - sp.gap, last.y};
    if (sp.numerals)
        l.texts.push_back({{l.housing.right() + sp.gap, last.y - sp.h - sp.unit, mt.spindle, sp.h}, SpindleText});
}

void placeLength(const SchemeModel& m, const Metrics& mt, const Spacing& sp, const Along& a, KinematicSchemeLayout& l)
{
    // Gears spread apart for their texts would make the length a drawing's, not the box's.
    if (!m.sized || !a.atScale || !(l.scale > 0))
        return;
    // A sized scheme's scale is device units per millimetre, so the division gives the real
    // length: a housing 630 units wide at scale 1.5 is 420 mm.
    const long millimetres = std::lround(l.housing.w / l.scale);
    // placeColumn aligns to the right, so the measured width is added to the inset to bring the
    // text to the left corner. The length is recorded only if its text found room.
    if (placeColumn({lengthText(millimetres)}, {mt.length}, l.housing.x + sp.gap + sp.unit + mt.length,
                    l.housing.bottom() - sp.gap - sp.unit - sp.h, sp, l.housing, l))
        l.length = millimetres;
}

// The groups' modules in the housing's top right corner, where the shafts'
// staircase leaves room, else in the rectangle's; left out when they would
// touch anything.
void placeLegend(const SchemeModel& m, const Metrics& mt, const Spacing& sp, const TextBox& frame,
                 KinematicSchemeLayout& l)
{
    // More than the gap kept from taken boxes, as the housing's own walls are among them.
    const int inset = sp.gap + sp.unit;
    // The second try starts clean because a failed column adds nothing. Only what is already in l
    // is avoided, so whatever the legend must not cover has to be placed before it.
    if (!placeColumn(m.legend, mt.legend, l.housing.right() - inset, l.housing.y + inset, sp, frame, l))
        placeColumn(m.legend, mt.legend, frame.right() - 1, frame.y + 1, sp, frame, l);
}

}  // namespace mirtal::scheme
