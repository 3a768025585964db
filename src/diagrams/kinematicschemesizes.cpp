// The scheme's sizes in device units: its texts measured, and its width and
// height at a scale, so that the largest scale that fits can be sought.
#include "kinematicschemeparts.h"

#include "calc/synthesistext.h"
#include "synthesischart.h"

#include <algorithm>
#include <cmath>

namespace mirtal::scheme {

const Phrase MotorName = TR("Diagrams", "ЭД");

Text shaftName(int number) { return shaftNumeral(number); }

Text lengthText(long millimetres) { return format(TR("Diagrams", "L = %1 мм"), intToText(millimetres)); }

Metrics measure(Canvas& canvas, const SchemeModel& m, int points)
{
    canvas.setFontSize(points);
    Metrics mt;
    mt.points = points;
    const auto width = [&](const Text& text) {
        mt.h = std::max(mt.h, canvas.textHeight(text));
        return canvas.textWidth(text);
    };
    for (std::size_t r = 0; r < m.rows.size(); ++r) {
        mt.numerals.push_back(width(shaftName(m.firstShaft + static_cast<int>(r))));
        mt.widestNumeral = std::max(mt.widestNumeral, mt.numerals.back());
    }
    for (const Region& region : m.regions)
        for (const auto& [z1, z2] : region.pairs)
            for (const int z : {z1, z2}) {
                mt.teeth[z] = width(intToText(z));
                mt.widestTeeth = std::max(mt.widestTeeth, mt.teeth[z]);
            }
    mt.motorName = width(MotorName);
    mt.spindle = width(SpindleText);
    // Digits are as wide as each other; no box is 100 m long.
    mt.length = m.sized ? width(lengthText(88888)) : 0;
    for (const Text& line : m.legend)
        mt.legend.push_back(width(line));
    for (const Text& line : m.drive.lines)
        mt.widestDriveLine = std::max(mt.widestDriveLine, width(line));
    return mt;
}

Spacing spacingOf(const Metrics& mt, bool teeth, bool numerals, bool drive)
{
    Spacing sp;
    sp.teeth = teeth;
    sp.numerals = numerals;
    sp.drive = drive;
    sp.h = mt.h;
    sp.gap = std::max(1, mt.h / 4);
    sp.unit = std::max(1, (mt.h + 7) / 14);
    sp.bearing = std::max(3, mt.h / 4);
    sp.arrowHead = std::max(3, mt.h / 4);
    return sp;
}

Along alongAt(double scale, const SchemeModel& m, const Metrics& mt, const Spacing& sp)
{
    Along a;
    for (const Region& region : m.regions) {
        const int face = std::max(1, static_cast<int>(std::lround(region.face * scale)));
        a.faces.push_back(face);
        // Room for a block's shift arrow between its first two gears when
        // there is room at all; a scheme squeezed small goes without.
        a.pitches.push_back(std::max({2 * face, sp.teeth ? mt.widestTeeth + sp.gap : 0,
                                      sp.teeth ? face + 2 * sp.gap + 3 * sp.arrowHead : 0}));
        a.atScale = a.atScale && a.pitches.back() == 2 * face;
        a.face = std::max(a.face, face);
    }
    a.overhang = sp.teeth ? std::max(0, (mt.widestTeeth - a.face + 1) / 2) : 0;
    const int numeral = sp.numerals ? mt.widestNumeral + sp.gap : 0;
    const int shaftEnd = 2 * sp.bearing + sp.gap + a.overhang;  // from a shaft's end to the face of its first gear
    // The housing's wall a gap clear of the motor's column and of what it holds.
    a.wall = sp.gap + sp.unit;
    a.lead = 2 * a.wall + numeral + shaftEnd;
    // A shaft that starts at a group stands clear of the group before it, its number included.
    a.between = a.overhang + sp.gap + numeral + shaftEnd;
    a.nose = sp.gap + std::max(sp.numerals ? mt.spindle : 0, 2 * a.face) + sp.gap;
    a.trail = shaftEnd + a.wall + a.nose;
    return a;
}

int regionWidth(const Region& region, const Along& a, std::size_t r)
{
    return (region.span - 1) * a.pitches[r] + a.faces[r];
}

// The motor's box, "ЭД" in it.
int motorBoxWidth(const Metrics& mt, const Spacing& sp) { return mt.motorName + 2 * sp.gap; }
int motorBoxHeight(const Spacing& sp) { return sp.h + 2 * sp.gap; }

// The motor's column left of the first shaft: its box, its shaft out to the
// pulley, the pulley; its lines above it; a gap before the first shaft's
// number.
int driveWidth(const SchemeModel& m, const Metrics& mt, const Spacing& sp, const Along& a)
{
    if (!sp.drive)
        return 0;
    const int drawn = motorBoxWidth(mt, sp) + 4 * sp.gap + (m.drive.belt ? a.face + 2 * sp.unit : 0);
    return std::max(drawn, sp.numerals || sp.teeth ? mt.widestDriveLine : 0) + 2 * sp.gap;
}

// How far the motor's lines reach above its box.
int driveLinesHeight(const SchemeModel& m, const Spacing& sp)
{
    return sp.drive && (sp.numerals || sp.teeth) ? static_cast<int>(m.drive.lines.size()) * (sp.h + sp.gap) : 0;
}

int widthAt(double scale, const SchemeModel& m, const Metrics& mt, const Spacing& sp)
{
    const Along a = alongAt(scale, m, mt, sp);
    int width = driveWidth(m, mt, sp, a) + a.lead + a.trail + static_cast<int>(m.regions.size() - 1) * a.between;
    for (std::size_t r = 0; r < m.regions.size(); ++r)
        width += regionWidth(m.regions[r], a, r);
    return width;
}

// The drawing's extent across the shafts, from the first shaft's height.
std::pair<double, double> extentAt(double scale, const SchemeModel& m, const Spacing& sp)
{
    const double band = sp.teeth ? sp.gap + sp.h : 0;
    const double wall = sp.gap + sp.unit;  // the housing beyond what it holds
    // A shaft's number stands on its middle; the first one's above it when the motor's shaft runs in.
    const double half = sp.numerals ? (sp.h + 1) / 2 : 0;
    const double firstNumeral = sp.numerals && sp.drive ? sp.h + sp.unit : half;
    const double above = std::max<double>(firstNumeral, sp.bearing) + wall;
    const double below = std::max<double>(half, sp.bearing) + wall;
    const double motorTop = !sp.drive ? scale * m.rows.front()
                                      : std::min(scale * m.drive.row - motorBoxHeight(sp) / 2.0,
                                                 scale * (m.drive.row - m.drive.pulley1)) -
                                            driveLinesHeight(m, sp) - sp.gap;
    return {std::min({scale * m.top - band - wall, scale * m.rows.front() - above, motorTop}),
            std::max(scale * m.bottom + band + wall, scale * m.rows.back() + below)};
}

// The largest scale at which the scheme fits, or none.
std::optional<double> fittingScale(const SchemeModel& m, const Metrics& mt, const Spacing& sp, int W, int H)
{
    const auto fits = [&](double scale) {
        const auto [top, bottom] = extentAt(scale, m, sp);
        return widthAt(scale, m, mt, sp) <= W && bottom - top <= H;
    };
    double lo = 0, hi = H / (m.bottom - m.top);
    if (fits(hi))
        return hi;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(mid) ? lo : hi) = mid;
    }
    // A gear less than a few units tall is no longer a gear.
    if (lo * m.smallestRadius < 2)
        return std::nullopt;
    return lo;
}

}  // namespace mirtal::scheme
