#include "kinematicscheme.h"

#include "calc/designchecktext.h"
#include "calc/drivetext.h"
#include "calc/synthesistext.h"
#include "sketch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace mirtal {

namespace {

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

// The driving gears slide in blocks of at most three in the order of the
// pairs (2: one double, 4: two doubles, 5: a triple and a double, …), each
// drawn in its first position: its first gear in mesh, the others over gaps
// between their mates. A double block's mates stand 3 pitches apart, the
// block shifting 2 to its second pair; a triple's mates at 0, 6 and 3, the
// block shifting 5 and 1. So exactly one pair of a block meshes at a time.
void planBlocks(Region& region)
{
    const std::size_t n = region.pairs.size();
    region.slots.assign(n, {});
    region.span = 1;
    if (!region.sliding)
        return;
    int origin = 0;
    for (std::size_t first = 0; first < n;) {
        const std::size_t left = n - first, count = left == 2 || left == 4 ? 2 : 3;
        region.blocks.push_back({first, count});
        static constexpr int DoubleMates[] = {0, 3}, TripleMates[] = {0, 6, 3};
        for (std::size_t j = 0; j < count; ++j)
            region.slots[first + j] = {origin + static_cast<int>(j),
                                       origin + (count == 2 ? DoubleMates[j] : TripleMates[j])};
        origin += count == 2 ? 4 : 7;
        first += count;
    }
    region.span = origin;
}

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

DriveModel driveModel(const Synthesis& s, const Region& first)
{
    DriveModel d;
    Text speeds = (s.twoSpeed ? motorSpeedsText(*s.twoSpeed) : inputSpeedText(s.inputSpeed)) + U" " +
                  TR("Diagrams", "об/мин").text();
    if (s.twoSpeed)
        speeds += U", 2" + electricMarker() + U"(" + intToText(s.electricCharacteristic) + U")";
    d.lines = {motorPowerText(s.motorPower), speeds};
    if (!s.belt)
        return d;
    d.belt = true;
    d.lines.push_back(pulleysText(*s.belt));
    int largest = 0;
    for (const auto& [z1, z2] : first.pairs)
        largest = std::max(largest, z1);
    const double larger = std::max(s.belt->d1, s.belt->d2);
    d.pulley1 = first.module * largest / 2.0 * s.belt->d1 / larger;
    d.pulley2 = first.module * largest / 2.0 * s.belt->d2 / larger;
    // The belt's span well beyond the two radii, so that its pulleys read as two.
    d.row = -1.6 * (d.pulley1 + d.pulley2);
    return d;
}

// Each group at its own module and width when the whole box was sized.
void applySizing(const Sizing* sizing, SchemeModel& m)
{
    if (!sizing || sizing->groups.size() != m.regions.size())
        return;
    // A sizing of other teeth (a stale one) is no sizing of this box.
    for (std::size_t r = 0; r < m.regions.size(); ++r) {
        const SizedGroup& group = sizing->groups[r];
        const auto [z1, z2] = m.regions[r].pairs.front();
        if (!group.sized() || !(group.module > 0) || group.width <= 0 || group.sum != z1 + z2)
            return;
    }
    for (std::size_t r = 0; r < m.regions.size(); ++r) {
        m.regions[r].module = static_cast<double>(sizing->groups[r].module);
        m.regions[r].face = sizing->groups[r].width;
    }
    m.sized = true;
    for (const SizedGroup& group : sizing->groups)
        m.legend.push_back(format(TR("Diagrams", "%1: m = %2 мм, a = %3 мм, b = %4 мм"), group.shafts,
                                  shortNumberText(group.module, 2), shortNumberText(group.centreDistance, 2),
                                  intToText(group.width)));
}

std::optional<SchemeModel> schemeModel(const Synthesis& s, const Sizing* sizing)
{
    if (!s.built() || s.groups.empty())
        return std::nullopt;
    SchemeModel m;
    // Named as the chart and the sizing name them: the motor «ЭД» drives
    // shaft I through its coupling or its belt.
    m.firstShaft = 1;
    if (s.constantPair) {
        m.regions.push_back({{{s.constantPair->z1, s.constantPair->z2}}, false});
        planBlocks(m.regions.back());
    }
    for (const SynthesisGroup& group : s.groups) {
        Region region;
        for (const SynthesisPair& pair : group.pairs) {
            if (pair.z1 + pair.z2 != group.sum)
                return std::nullopt;
            region.pairs.emplace_back(pair.z1, pair.z2);
        }
        region.sliding = region.pairs.size() > 1;
        planBlocks(region);
        m.regions.push_back(std::move(region));
    }
    applySizing(sizing, m);
    if (!m.sized)
        m.legend = {TR("Diagrams", "Все группы в одном модуле: коробка не рассчитана на прочность").text()};
    m.rows.push_back(0);
    m.smallestRadius = std::numeric_limits<double>::max();
    for (std::size_t r = 0; r < m.regions.size(); ++r) {
        const Region& region = m.regions[r];
        if (region.pairs.empty())
            return std::nullopt;
        const auto [z1, z2] = region.pairs.front();
        const double half = region.module / 2;
        const double y = m.rows.back(), next = y + (z1 + z2) * half;
        for (const auto& [a, b] : region.pairs) {
            if (a < 1 || b < 1)
                return std::nullopt;
            m.top = std::min(m.top, y - a * half);
            m.bottom = std::max(m.bottom, next + b * half);
            m.smallestRadius = std::min({m.smallestRadius, a * half, b * half});
        }
        m.rows.push_back(next);
    }
    m.drive = driveModel(s, m.regions.front());
    if (m.drive.belt)
        m.top = std::min({m.top, m.drive.row - m.drive.pulley1, -m.drive.pulley2});
    return m;
}

const Phrase MotorName = TR("Diagrams", "ЭД");

Text shaftName(int number) { return shaftNumeral(number); }

// Every text of the scheme measured at one font size.
struct Metrics {
    int points = 0, h = 0;
    std::vector<int> numerals;
    std::map<int, int> teeth;  // the width of each tooth number
    int widestNumeral = 0, widestTeeth = 0;
    int motorName = 0, widestDriveLine = 0;
    std::vector<int> legend;
};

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
    for (const Text& line : m.legend)
        mt.legend.push_back(width(line));
    for (const Text& line : m.drive.lines)
        mt.widestDriveLine = std::max(mt.widestDriveLine, width(line));
    return mt;
}

// The sizes in device units that do not scale with the gears.
struct Spacing {
    bool teeth = true, numerals = true;  // which texts are written
    bool drive = true;                   // the motor is drawn
    int h = 0, gap = 1, unit = 1, bearing = 2, arrowHead = 2;
};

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

// The sizes along the shafts at one scale.
struct Along {
    int face = 1, overhang = 0;  // the widest gear's face
    std::vector<int> faces, pitches;  // by region
    int lead = 0, between = 0, trail = 0;  // before the first gear, between two groups, after the last
};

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
        a.face = std::max(a.face, face);
    }
    a.overhang = sp.teeth ? std::max(0, (mt.widestTeeth - a.face + 1) / 2) : 0;
    const int numeral = sp.numerals ? mt.widestNumeral + sp.gap : 0;
    const int shaftEnd = 2 * sp.bearing + sp.gap + a.overhang;  // from a shaft's end to the face of its first gear
    a.lead = numeral + shaftEnd;
    // A shaft that starts at a group stands clear of the group before it, its number included.
    a.between = a.overhang + sp.gap + numeral + shaftEnd;
    a.trail = shaftEnd;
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
    const double half = sp.numerals ? (sp.h + 1) / 2 : 0;
    const double reach = std::max<double>(half, sp.bearing);
    const double motorTop = !sp.drive ? scale * m.rows.front()
                                      : std::min(scale * m.drive.row - motorBoxHeight(sp) / 2.0,
                                                 scale * (m.drive.row - m.drive.pulley1)) -
                                            driveLinesHeight(m, sp) - sp.gap;
    return {std::min({scale * m.top - band, scale * m.rows.front() - reach, motorTop}),
            std::max(scale * m.bottom + band, scale * m.rows.back() + reach)};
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

// Everything within the rectangle and no text touching another or an arrow:
// what the construction promises, checked once more before anything is drawn.
bool sound(const KinematicSchemeLayout& l, const TextBox& frame)
{
    if (!within(schemeExtent(l), frame))
        return false;
    for (std::size_t i = 0; i < l.texts.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (near(l.texts[i].box, l.texts[j].box, 1))
                return false;
        for (const SchemeArrow& a : l.arrows)
            if (near(l.texts[i].box, {a.x1, a.y - a.head, a.x2 - a.x1, 2 * a.head}, 1))
                return false;
    }
    return true;
}

// The motor, its shaft, the coupling or the belt's pulleys, and its lines.
void placeDrive(const SchemeModel& m, const Metrics& mt, const Spacing& sp, const Along& a, int ox, double oy,
                KinematicSchemeLayout& l)
{
    SchemeDrive d;
    const int left = ox + sp.gap;
    const int boxW = motorBoxWidth(mt, sp), boxH = motorBoxHeight(sp);
    d.shaftY = static_cast<int>(std::lround(oy + l.scale * m.drive.row));
    d.motor = {left, d.shaftY - boxH / 2, boxW, boxH};
    const SchemeShaft& first = l.shafts.front();
    d.firstShaftFrom = first.x1;
    if (m.drive.belt) {
        const int px = d.motor.right() + 3 * sp.gap;
        const auto radius = [&](double modules) { return std::max(sp.unit, static_cast<int>(std::lround(l.scale * modules))); };
        const int r1 = radius(m.drive.pulley1), r2 = radius(m.drive.pulley2);
        d.pulleys.push_back({px, d.shaftY - r1, a.face, 2 * r1});
        d.pulleys.push_back({px, first.y - r2, a.face, 2 * r2});
        d.shaftX2 = px + a.face + sp.gap;
        d.firstShaftFrom = px - sp.gap;
    } else {
        d.shaftX2 = first.x1;
        d.couplingX = (d.motor.right() + first.x1) / 2;
    }
    if (sp.numerals || sp.teeth) {
        l.texts.push_back({{left + sp.gap, d.motor.y + sp.gap, mt.motorName, sp.h}, MotorName});
        int y = (d.pulleys.empty() ? d.motor.y : std::min(d.motor.y, d.pulleys.front().y)) - sp.gap;
        for (auto line = m.drive.lines.rbegin(); line != m.drive.lines.rend(); ++line) {
            y -= sp.h;
            l.texts.push_back({{left, y, static_cast<int>(mt.widestDriveLine), sp.h}, *line});
            y -= sp.gap;
        }
    }
    l.drive = d;
}

// The groups' modules in the rectangle's top right corner, where the
// shafts' staircase leaves room; left out when it would touch anything.
void placeLegend(const SchemeModel& m, const Metrics& mt, const Spacing& sp, const TextBox& frame,
                 KinematicSchemeLayout& l)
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
    std::vector<SchemeText> lines;
    int y = frame.y + 1;
    for (std::size_t i = 0; i < m.legend.size(); ++i) {
        const TextBox box{frame.right() - 1 - mt.legend[i], y, mt.legend[i], sp.h};
        if (!within(box, frame) ||
            std::any_of(taken.begin(), taken.end(), [&](const TextBox& t) { return near(box, t, sp.gap); }))
            return;
        lines.push_back({box, m.legend[i]});
        y += sp.h + sp.gap / 2;
    }
    l.texts.insert(l.texts.end(), lines.begin(), lines.end());
}

KinematicSchemeLayout build(const SchemeModel& m, const Metrics& mt, const Spacing& sp, double scale,
                            const TextBox& frame)
{
    KinematicSchemeLayout l;
    l.scale = scale;
    l.sized = m.sized;
    l.points = sp.teeth || sp.numerals ? mt.points : 0;
    l.unit = sp.unit;
    l.bearing = sp.bearing;
    const double fewestRadius = scale * m.smallestRadius;
    l.hub = std::max(sp.unit + 1, std::min(static_cast<int>(std::lround(scale * 2)), static_cast<int>(fewestRadius / 3)));

    const Along a = alongAt(scale, m, mt, sp);
    const int width = widthAt(scale, m, mt, sp);
    const auto [top, bottom] = extentAt(scale, m, sp);
    const int ox = frame.x + (frame.w - width) / 2;
    const double oy = frame.y + (frame.h - (bottom - top)) / 2 - top;
    std::vector<double> Y;
    for (const double row : m.rows)
        Y.push_back(oy + scale * row);
    const auto y = [&](std::size_t r) { return static_cast<int>(std::lround(Y[r])); };

    // The gears, region by region from the left, after the motor's column.
    std::vector<int> regionLeft, regionRight;
    int x = ox + driveWidth(m, mt, sp, a) + a.lead;
    for (std::size_t r = 0; r < m.regions.size(); ++r) {
        const Region& region = m.regions[r];
        regionLeft.push_back(x);
        for (std::size_t j = 0; j < region.pairs.size(); ++j) {
            const auto [z1, z2] = region.pairs[j];
            const int pitch = a.pitches[r], face = a.faces[r];
            const int gx1 = x + region.slots[j].driving * pitch, gx2 = x + region.slots[j].driven * pitch;
            const int ya = y(r), yb = y(r + 1);
            // Both bars end on one rounded point, so the gears touch and their
            // radii add up to the spacing exactly.
            const int c = static_cast<int>(std::lround(Y[r] + scale * region.module * z1 / 2));
            l.pairs.push_back({l.gears.size(), l.gears.size() + 1});
            l.gears.push_back({r, z1, gx1, gx1 + face, 2 * ya - c, c});
            l.gears.push_back({r + 1, z2, gx2, gx2 + face, c, 2 * yb - c});
        }
        regionRight.push_back(x + regionWidth(region, a, r));
        for (const BlockPlan& block : region.blocks) {
            const std::size_t firstPair = l.pairs.size() - region.pairs.size() + block.first;
            std::vector<std::size_t> pairs;
            for (std::size_t j = 0; j < block.count; ++j)
                pairs.push_back(firstPair + j);
            l.blocks.push_back({r, l.gears[l.pairs[pairs.front()].driving].x1, l.gears[l.pairs[pairs.back()].driving].x2,
                                pairs});
        }
        x = regionRight.back() + a.between;
    }

    const int toShaftEnd = a.overhang + sp.gap + 2 * sp.bearing;
    for (std::size_t r = 0; r < m.rows.size(); ++r) {
        const std::size_t first = r == 0 ? 0 : r - 1, last = std::min(r, m.regions.size() - 1);
        l.shafts.push_back({m.firstShaft + static_cast<int>(r), y(r), regionLeft[first] - toShaftEnd,
                            regionRight[last] + toShaftEnd});
    }

    if (sp.numerals)
        for (std::size_t r = 0; r < l.shafts.size(); ++r) {
            const SchemeShaft& s = l.shafts[r];
            const int w = mt.numerals[r];
            // The motor's shaft or the belt's runs into the first shaft: its number stands above.
            const int top = r == 0 && sp.drive ? s.y - sp.h - sp.unit : s.y - sp.h / 2;
            l.texts.push_back({{s.x1 - sp.gap - w, top, w, sp.h}, shaftName(s.number)});
        }
    if (sp.drive)
        placeDrive(m, mt, sp, a, ox, oy, l);
    // Each tooth number beyond the end of its gear away from the partner:
    // above the driving gear, below the driven one.
    if (sp.teeth)
        for (const SchemePair& pair : l.pairs)
            for (const bool driving : {true, false}) {
                const SchemeGear& g = l.gears[driving ? pair.driving : pair.driven];
                const int w = mt.teeth.at(g.teeth);
                const int ty = driving ? g.top - sp.gap - sp.h : g.bottom + sp.gap;
                l.texts.push_back({{(g.x1 + g.x2) / 2 - w / 2, ty, w, sp.h}, intToText(g.teeth)});
            }
    // The shift arrow of a block between its first two gears, below the hub:
    // above it the tooth numbers of short driving gears come down that far.
    for (const SchemeBlock& block : l.blocks) {
        const auto first = std::find_if(l.gears.begin(), l.gears.end(), [&](const SchemeGear& g) {
            return g.shaft == block.shaft && g.x1 == block.x1;
        });
        const int x1 = first->x2 + sp.gap, x2 = first->x1 + a.pitches[block.shaft] - sp.gap;
        if (x2 - x1 >= 3 * sp.arrowHead)
            l.arrows.push_back({x1, x2, l.shafts[block.shaft].y + l.hub + sp.gap + sp.arrowHead, sp.arrowHead});
    }
    if (sp.teeth)
        placeLegend(m, mt, sp, frame, l);
    return l;
}

// The motor's box and shaft, the coupling's two strokes, or the pulleys with
// the belt's two runs outside them.
template <typename Rectangle>
void sketchDrive(Sketch& s, const KinematicSchemeLayout& l, const Rectangle& rectangle)
{
    Checked16& n = s.n;
    const auto line = [&](int x1, int y1, int x2, int y2) { s.line(n.fit(x1), n.fit(y1), n.fit(x2), n.fit(y2)); };
    const SchemeDrive& d = *l.drive;
    const SchemeShaft& first = l.shafts.front();
    s.penWidth(2 * l.unit);
    line(d.motor.right(), d.shaftY, d.shaftX2, d.shaftY);
    if (d.firstShaftFrom < first.x1)
        line(d.firstShaftFrom, first.y, first.x1, first.y);
    s.penWidth(l.unit);
    rectangle(d.motor.x, d.motor.y, d.motor.right(), d.motor.bottom());
    if (d.couplingX > 0)
        for (const int x : {d.couplingX - l.bearing / 2, d.couplingX + l.bearing / 2})
            line(x, d.shaftY - l.bearing, x, d.shaftY + l.bearing);
    for (const TextBox& p : d.pulleys)
        rectangle(p.x, p.y, p.right(), p.bottom());
    if (d.pulleys.size() == 2) {
        const TextBox &upper = d.pulleys[0], &lower = d.pulleys[1];
        for (const int x : {upper.x - l.unit, upper.right() + l.unit})
            line(x, upper.y, x, lower.bottom());
    }
}

}  // namespace

TextBox schemeExtent(const KinematicSchemeLayout& l)
{
    int x1 = std::numeric_limits<int>::max(), y1 = x1, x2 = std::numeric_limits<int>::min(), y2 = x2;
    const auto cover = [&](int left, int top, int right, int bottom) {
        x1 = std::min(x1, left), y1 = std::min(y1, top), x2 = std::max(x2, right), y2 = std::max(y2, bottom);
    };
    for (const SchemeShaft& s : l.shafts)
        cover(s.x1, s.y - l.bearing, s.x2, s.y + l.bearing);
    for (const SchemeGear& g : l.gears)
        cover(g.x1, g.top, g.x2, g.bottom);
    for (const SchemeArrow& a : l.arrows)
        cover(a.x1, a.y - a.head, a.x2, a.y + a.head);
    for (const SchemeText& t : l.texts)
        cover(t.box.x, t.box.y, t.box.right(), t.box.bottom());
    if (l.drive) {
        const SchemeDrive& d = *l.drive;
        cover(d.motor.x, d.motor.y, d.motor.right(), d.motor.bottom());
        for (const TextBox& p : d.pulleys)
            cover(p.x - l.unit, p.y, p.right() + l.unit, p.bottom());
    }
    if (x1 > x2)
        return {};
    return {x1, y1, x2 - x1, y2 - y1};
}

std::optional<KinematicSchemeLayout> layOutKinematicScheme(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height,
                                                           Int16 Width, const Synthesis& synthesis, const Sizing* sizing)
{
    const auto model = schemeModel(synthesis, sizing);
    if (!model || Width <= 0 || Height <= 0 || Left + Width > std::numeric_limits<Int16>::max() ||
        Top + Height > std::numeric_limits<Int16>::max())
        return std::nullopt;
    const TextBox frame{Left, Top, Width, Height};
    // A unit of slack for the rounding of every position.
    const int W = Width - 2, H = Height - 2;
    Metrics mt;
    for (int points = SchemeLargestPoints; points >= SchemeSmallestPoints; --points) {
        mt = measure(canvas, *model, points);
        const Spacing sp = spacingOf(mt, true, true, true);
        const auto scale = fittingScale(*model, mt, sp, W, H);
        if (!scale || 2 * *scale * model->smallestRadius < mt.h)
            continue;
        KinematicSchemeLayout l = build(*model, mt, sp, *scale, frame);
        if (sound(l, frame))
            return l;
    }
    const struct {
        bool teeth, numerals, drive;
    } fallbacks[] = {{true, true, true}, {false, true, true}, {false, false, true}, {false, false, false}};
    for (const auto& [teeth, numerals, drive] : fallbacks) {
        const Spacing sp = spacingOf(mt, teeth, numerals, drive);
        if (const auto scale = fittingScale(*model, mt, sp, W, H)) {
            KinematicSchemeLayout l = build(*model, mt, sp, *scale, frame);
            if (sound(l, frame))
                return l;
        }
    }
    return std::nullopt;
}

DiagramOutcome drawKinematicScheme(Canvas& canvas, Int16 Left, Int16 Top, Int16 Height, Int16 Width, const Synthesis& synthesis,
                                   const Sizing* sizing)
{
    Sketch s;
    const auto layout = layOutKinematicScheme(canvas, Left, Top, Height, Width, synthesis, sizing);
    if (!layout) {
        s.reject(DiagramOutcome::TooNarrow);
        return s.drawOn(canvas);
    }
    const KinematicSchemeLayout& l = *layout;
    Checked16& n = s.n;
    const auto line = [&](int x1, int y1, int x2, int y2) { s.line(n.fit(x1), n.fit(y1), n.fit(x2), n.fit(y2)); };
    const auto rectangle = [&](int x1, int y1, int x2, int y2) {
        line(x1, y1, x2, y1);
        line(x2, y1, x2, y2);
        line(x2, y2, x1, y2);
        line(x1, y2, x1, y1);
    };
    s.penColor(Black);
    s.penWidth(2 * l.unit);
    for (const SchemeShaft& shaft : l.shafts)
        line(shaft.x1, shaft.y, shaft.x2, shaft.y);
    s.penWidth(l.unit);
    const int b = l.bearing;
    for (const SchemeShaft& shaft : l.shafts) {
        rectangle(shaft.x1, shaft.y - b, shaft.x1 + 2 * b, shaft.y + b);
        rectangle(shaft.x2 - 2 * b, shaft.y - b, shaft.x2, shaft.y + b);
    }
    for (const SchemeGear& gear : l.gears)
        rectangle(gear.x1, gear.top, gear.x2, gear.bottom);
    for (const SchemeBlock& block : l.blocks) {
        const int y = l.shafts[block.shaft].y;
        line(block.x1, y - l.hub, block.x2, y - l.hub);
        line(block.x1, y + l.hub, block.x2, y + l.hub);
    }
    for (const SchemeArrow& arrow : l.arrows) {
        line(arrow.x1, arrow.y, arrow.x2, arrow.y);
        for (const auto& [tip, back] : {std::pair{arrow.x1, arrow.x1 + arrow.head}, {arrow.x2, arrow.x2 - arrow.head}}) {
            line(tip, arrow.y, back, arrow.y - arrow.head);
            line(tip, arrow.y, back, arrow.y + arrow.head);
        }
    }
    if (l.drive)
        sketchDrive(s, l, rectangle);
    if (!l.texts.empty()) {
        s.fontSize(l.points);
        for (const SchemeText& text : l.texts)
            s.text(n.fit(text.box.x), n.fit(text.box.y), text.text);
    }
    s.penWidth(1);
    return s.drawOn(canvas);
}

}  // namespace mirtal
