// The scheme laid out: the largest font and scale at which everything fits
// and no text touches another, then fewer texts, then nothing.
#include "kinematicschemeparts.h"

#include "calc/synthesistext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirtal {

namespace {

using namespace scheme;

// Everything within the rectangle and no text touching another, an arrow or
// the housing:
// what the construction promises, checked once more before anything is drawn.
bool sound(const KinematicSchemeLayout& l, const TextBox& frame)
{
    // The frame is tested first; the text checks below compare parts only with one another.
    if (!within(schemeExtent(l), frame))
        return false;
    for (std::size_t i = 0; i < l.texts.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            if (near(l.texts[i].box, l.texts[j].box, 1))
                return false;
        // The arrow is tested as the box round its heads, 2 * head high, not as a bare line.
        for (const SchemeArrow& a : l.arrows)
            if (near(l.texts[i].box, {a.x1, a.y - a.head, a.x2 - a.x1, 2 * a.head}, 1))
                return false;
        // Only the edges are tested, because tooth numbers properly lie inside the housing.
        for (const TextBox& edge : housingEdges(l.housing))
            if (near(l.texts[i].box, edge, 1))
                return false;
    }
    return true;
}

// Fills the layout for one font, spacing and scale. Gears come first, because blocks, shafts,
// arrows and texts take their positions from them; the result still has to pass sound().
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
    // The hub is about 2 scaled units in half-height but at most a third of the smallest gear's
    // radius, so that the gears stand out from it. At scale 3 and smallest radius 5 that is min(6,
    // 5) = 5. The floor of unit + 1 wins over both.
    l.hub = std::max(sp.unit + 1, std::min(static_cast<int>(std::lround(scale * 2)), static_cast<int>(fewestRadius / 3)));

    const Along a = alongAt(scale, m, mt, sp);
    const int width = widthAt(scale, m, mt, sp);
    const auto [top, bottom] = extentAt(scale, m, sp);
    const int ox = frame.x + (frame.w - width) / 2;
    // Row 0 is the first shaft and top is negative, the reach of the parts above it. In a frame
    // 200 high at y = 0, with top = -40 and bottom = 100, the shaft lands at 30 + 40 = 70, leaving
    // 30 free at both ends.
    const double oy = frame.y + (frame.h - (bottom - top)) / 2 - top;
    std::vector<double> Y;
    for (const double row : m.rows)
        Y.push_back(oy + scale * row);
    // Rounding happens only on use, so errors do not add up from shaft to shaft.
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
            // For a triple block with x = 100 and pitch = 10, the driving gears start at 100, 110,
            // 120 and their mates at 100, 160, 130: only the first pair lines up.
            const int gx1 = x + region.slots[j].driving * pitch, gx2 = x + region.slots[j].driven * pitch;
            const int ya = y(r), yb = y(r + 1);
            // Both bars end on one rounded point, so the gears touch and their
            // radii add up to the spacing exactly.
            const int c = static_cast<int>(std::lround(Y[r] + scale * region.module * z1 / 2));
            // The indices are those the next two pushes will get, so the pair must be added before
            // its gears, driving gear first.
            l.pairs.push_back({l.gears.size(), l.gears.size() + 1});
            // Mirroring c about each shaft gives the far edge: with shafts at 50 and 100 and c =
            // 80, the gears span 20 to 80 and 80 to 120.
            l.gears.push_back({r, z1, gx1, gx1 + face, 2 * ya - c, c});
            l.gears.push_back({r + 1, z2, gx2, gx2 + face, c, 2 * yb - c});
        }
        regionRight.push_back(x + regionWidth(region, a, r));
        for (const BlockPlan& block : region.blocks) {
            // This region's pairs are the last ones in the list. After a constant pair and a group
            // of four, the second double starts at 5 - 4 + 2 = 3.
            const std::size_t firstPair = l.pairs.size() - region.pairs.size() + block.first;
            std::vector<std::size_t> pairs;
            for (std::size_t j = 0; j < block.count; ++j)
                pairs.push_back(firstPair + j);
            // Driving slots rise by one within a block, so its first and last gears mark the hub's
            // ends.
            l.blocks.push_back({r, l.gears[l.pairs[pairs.front()].driving].x1, l.gears[l.pairs[pairs.back()].driving].x2,
                                pairs});
        }
        x = regionRight.back() + a.between;
    }

    const int toShaftEnd = a.overhang + sp.gap + 2 * sp.bearing;
    for (std::size_t r = 0; r < m.rows.size(); ++r) {
        // Shaft r is driven by region r - 1 and drives region r; the first and last shafts have
        // only one region. With three regions, shaft 2 spans regions 1 and 2, and shaft 3 only
        // region 2.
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
        // The search succeeds because block.x1 was copied from a gear on this very shaft.
        const auto first = std::find_if(l.gears.begin(), l.gears.end(), [&](const SchemeGear& g) {
            return g.shaft == block.shaft && g.x1 == block.x1;
        });
        // A block's shaft index equals its region's, so it also selects the pitch. With the gear
        // at 100, face 12, pitch 30 and gap 2, the arrow runs from 114 to 128.
        const int x1 = first->x2 + sp.gap, x2 = first->x1 + a.pitches[block.shaft] - sp.gap;
        // Two heads need 2 * head; anything under three would leave less than one head's length
        // between them, so the arrow is dropped.
        if (x2 - x1 >= 3 * sp.arrowHead)
            l.arrows.push_back({x1, x2, l.shafts[block.shaft].y + l.hub + sp.gap + sp.arrowHead, sp.arrowHead});
    }
    // The housing encloses the shafts, gears and their texts, so it follows them; the legend and
    // length are placed in its corners and come after it.
    placeHousing(mt, sp, a, l);
    if (sp.drive)
        placeDrive(m, mt, sp, a, ox, oy, l);
    if (sp.teeth) {
        placeLegend(m, mt, sp, frame, l);
        placeLength(m, mt, sp, a, l);
    }
    return l;
}

}  // namespace

TextBox schemeExtent(const KinematicSchemeLayout& l)
{
    // The bounds start inside out, so the first box covered sets them all; if none is, x1 stays
    // above x2 and the result is an empty box.
    int x1 = std::numeric_limits<int>::max(), y1 = x1, x2 = std::numeric_limits<int>::min(), y2 = x2;
    const auto cover = [&](int left, int top, int right, int bottom) {
        x1 = std::min(x1, left), y1 = std::min(y1, top), x2 = std::max(x2, right), y2 = std::max(y2, bottom);
    };
    // A housing not yet placed would otherwise drag the extent to the origin.
    if (l.housing.w > 0)
        cover(l.housing.x, l.housing.y, l.housing.right(), l.housing.bottom());
    if (l.spindle)
        cover(l.spindle->x1, l.spindle->y - l.unit, l.spindle->x2, l.spindle->y + l.unit);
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
        // The belt's runs are drawn one unit outside the pulleys.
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
    // The far edges must stay within 16 bits: Left = 30000 with Width = 5000 gives 35000, above
    // 32767, and no layout.
    if (!model || Width <= 0 || Height <= 0 || Left + Width > std::numeric_limits<Int16>::max() ||
        Top + Height > std::numeric_limits<Int16>::max())
        return std::nullopt;
    const TextBox frame{Left, Top, Width, Height};
    // A unit of slack for the rounding of every position.
    const int W = Width - 2, H = Height - 2;
    // Declared outside the loop because the fallbacks reuse the last measurement, the one at the
    // smallest font.
    Metrics mt;
    for (int points = SchemeLargestPoints; points >= SchemeSmallestPoints; --points) {
        mt = measure(canvas, *model, points);
        const Spacing sp = spacingOf(mt, true, true, true);
        const auto scale = fittingScale(*model, mt, sp, W, H);
        // The smallest gear's diameter must reach the text height: scale 2 and radius 3 give 12,
        // too little for a text 14 high, so a smaller font is tried.
        if (!scale || 2 * *scale * model->smallestRadius < mt.h)
            continue;
        KinematicSchemeLayout l = build(*model, mt, sp, *scale, frame);
        if (sound(l, frame))
            return l;
    }
    // The first entry still keeps all the texts, but no longer asks that gears be as tall as a
    // text.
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

}  // namespace mirtal
