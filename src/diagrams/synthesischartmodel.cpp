#include "synthesischartparts.h"

#include "calc/designchecktext.h"
#include "calc/preferred.h"
#include "calc/drivetext.h"
#include "calc/synthesistext.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace mirtal::chart {

namespace {

// Farther than this many steps from the speed lines the input speed is no
// gearbox's.
constexpr Extended FarthestPosition = 10000;
// A position this close to a whole one is that one.
constexpr Extended OnTheGrid = 1e-9L;

bool whole(Extended position) { return std::fabs(position - std::round(position)) < OnTheGrid; }

// A node on a whole position carries the series' value there; the motor's
// speeds and the belt's lie off the series and are written as they are.
Text nodeSpeedText(const Synthesis& s, const ChartModel& m, Extended position, Extended actual)
{
    if (!whole(position))
        return inputSpeedText(actual);
    const long k = std::lround(position);
    if (k >= 0 && k < static_cast<long>(m.speedLabels.size()))
        return m.speedLabels[static_cast<std::size_t>(k)];
    // Beyond the targets the series goes on: R40 values ratioSteps apart, or
    // the request's own series.
    const auto first = nearestR40Index(s.targets[0]);
    if (s.targetKind == SynthesisTargets::Standard && first)
        return targetSpeedText(r40Value(*first + static_cast<int>(k) * s.ratioSteps), s.targetKind);
    return targetSpeedText(s.targets[0] * std::pow(s.standardRatio, static_cast<Extended>(k)), s.targetKind);
}

// Every shaft's distinct nodes, ascending, each with its speed's text; the
// actual speeds of the motor's shaft and of shaft I, known beforehand.
void settleNodes(const Synthesis& s, ChartModel& m, const std::vector<std::vector<Extended>>& paths,
                 const std::vector<Extended>& motorActual, const std::vector<Extended>& firstActual)
{
    for (std::size_t k = 0; k < paths.size(); ++k) {
        std::vector<Extended> nodes = paths[k];
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        std::vector<Text> texts;
        for (const Extended x : nodes) {
            Extended actual = 0;
            const std::vector<Extended>* known = k == 0 ? &motorActual : k == 1 ? &firstActual : nullptr;
            if (known)
                for (std::size_t i = 0; i < paths[k].size(); ++i)
                    if (paths[k][i] == x)
                        actual = (*known)[i];
            texts.push_back(nodeSpeedText(s, m, x, actual));
        }
        m.nodes.push_back(std::move(nodes));
        m.nodeSpeeds.push_back(std::move(texts));
    }
}

bool usable(const Synthesis& s)
{
    return s.built() && !s.groups.empty() && !s.speeds.empty() && s.targets.size() == s.speeds.size() &&
           s.split.size() == s.groups.size() && s.standardRatio > 1 && s.inputSpeed > 0 && s.targets[0] > 0;
}

}  // namespace

std::optional<ChartModel> chartModel(const Synthesis& s)
{
    if (!usable(s))
        return std::nullopt;
    ChartModel m;
    const Extended lnStep = std::log(s.standardRatio);
    const auto position = [&](Extended speed) { return std::log(speed / s.targets[0]) / lnStep; };
    const Extended input = position(s.inputSpeed);
    if (!std::isfinite(input) || std::fabs(input) > FarthestPosition)
        return std::nullopt;
    for (const Extended target : s.targets)
        m.speedLabels.push_back(targetSpeedText(target, s.targetKind));
    // The motor's shaft «ЭД», then shaft I coupled to it or driven by the
    // belt, as the sizing names them.
    const int boxShafts = static_cast<int>(s.groups.size()) + (s.constantPair ? 2 : 1);
    m.numerals.push_back(MotorShaftText.text());
    for (int k = 1; k <= boxShafts; ++k)
        m.numerals.push_back(shaftNumeral(k));

    // The motor's speeds lie where they lie, the belt shifts them by its
    // ratio; every shaft after the constant pair carries the series' own
    // speeds, the first of them Σ split steps above the first line (and the
    // electric group's x above that at the motor's higher speed).
    std::vector<Extended> motorActual{s.inputSpeed};
    if (s.twoSpeed)
        motorActual.insert(motorActual.begin(), s.twoSpeed->low);
    std::vector<Extended> firstActual;
    std::vector<std::vector<Extended>> paths(2);
    // A coupling's rays are vertical and carry no label.
    PairRays drive{0, s.belt ? pulleysText(*s.belt) : Text(), {}};
    for (const Extended n : motorActual) {
        firstActual.push_back(s.belt ? n * s.belt->ratio() : n);
        paths[0].push_back(position(n));
        paths[1].push_back(position(firstActual.back()));
        drive.rays.push_back({paths[0].back(), paths[1].back()});
    }
    m.pairs.push_back(std::move(drive));

    const int top = std::accumulate(s.split.begin(), s.split.end(), 0);
    std::vector<int> ideal{top};
    if (s.twoSpeed)
        ideal = {top, top + s.electricCharacteristic};
    if (s.constantPair) {
        PairRays constant{paths.size() - 1, toothPairText(s.constantPair->z1, s.constantPair->z2), {}};
        for (std::size_t i = 0; i < ideal.size(); ++i)
            constant.rays.push_back({paths.back()[i], static_cast<Extended>(ideal[i])});
        m.pairs.push_back(std::move(constant));
        paths.emplace_back(ideal.begin(), ideal.end());
    }
    for (const SynthesisGroup& group : s.groups) {
        const std::vector<Extended> driving = paths.back();
        std::vector<int> next;
        for (const SynthesisPair& pair : group.pairs) {
            PairRays rays{paths.size() - 1, toothPairText(pair.z1, pair.z2), {}};
            for (std::size_t i = 0; i < ideal.size(); ++i) {
                rays.rays.push_back({driving[i], static_cast<Extended>(ideal[i] + pair.power)});
                next.push_back(ideal[i] + pair.power);
            }
            m.pairs.push_back(std::move(rays));
        }
        ideal = next;
        paths.emplace_back(next.begin(), next.end());
    }
    m.powerLabel = motorPowerText(s.motorPower);
    if (s.twoSpeed)
        m.powerLabel += U", 2" + electricMarker() + U"(" + intToText(s.electricCharacteristic) + U")";
    for (const int number : s.coincident)
        m.coincident.push_back(static_cast<Extended>(number - 1));
    settleNodes(s, m, paths, motorActual, firstActual);

    m.lo = 0;
    m.hi = static_cast<Extended>(s.speeds.size() - 1);
    for (const auto& shaft : m.nodes)
        for (const Extended x : shaft) {
            m.lo = std::min(m.lo, x);
            m.hi = std::max(m.hi, x);
        }
    m.gridLo = static_cast<int>(std::ceil(m.lo - OnTheGrid));
    m.gridHi = static_cast<int>(std::floor(m.hi + OnTheGrid));
    m.hi = std::max(m.hi, m.lo + 1);
    return m;
}

}  // namespace mirtal::chart
