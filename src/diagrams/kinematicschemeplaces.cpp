// The motor with its drive and the groups' legend, placed once the gears
// and shafts stand.
#include "kinematicschemeparts.h"

#include <algorithm>
#include <cmath>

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

}  // namespace mirtal::scheme
