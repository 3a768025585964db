// The scheme in modules: each group's pairs, its sliding blocks and where
// their gears stand along the shafts, the shafts' heights, the motor.
#include "kinematicschemeparts.h"

#include "calc/designchecktext.h"
#include "calc/drivetext.h"
#include "calc/synthesistext.h"

#include <algorithm>
#include <limits>

namespace mirtal::scheme {

namespace {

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

}  // namespace

std::optional<SchemeModel> schemeModel(const Synthesis& s, const Sizing* sizing)
{
    if (!s.built() || s.groups.empty())
        return std::nullopt;
    SchemeModel m;
    // Named as the chart and the sizing name them: the motor «ЭД» drives
    // shaft I through its coupling or its belt.
    m.firstShaft = 1;
    if (s.constantPair) {
        Region constant;
        constant.pairs = {{s.constantPair->z1, s.constantPair->z2}};
        m.regions.push_back(std::move(constant));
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

}  // namespace mirtal::scheme
