#include "preferred.h"

#include <array>
#include <cmath>
#include <limits>

namespace mirtal {

namespace {

constexpr std::array<int, R40PerDecade> R40 = {100, 106, 112, 118, 125, 132, 140, 150, 160, 170,
                                               180, 190, 200, 212, 224, 236, 250, 265, 280, 300,
                                               315, 335, 355, 375, 400, 425, 450, 475, 500, 530,
                                               560, 600, 630, 670, 710, 750, 800, 850, 900, 950};

constexpr Extended MidwayTolerance = 1e-12L;

int floorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

}  // namespace

Extended r40Value(int index)
{
    const int decade = floorDiv(index, R40PerDecade);
    const int base = R40[static_cast<std::size_t>(index - decade * R40PerDecade)];
    // The table holds three digits, so the value is base · 10^(decade - 2).
    const int exponent = decade - 2;
    const Extended power = std::pow(10.0L, static_cast<Extended>(std::abs(exponent)));
    return exponent >= 0 ? base * power : base / power;
}

std::optional<int> nearestR40Index(Extended value)
{
    if (!(value >= LowestStandardSpeed) || !(value <= HighestStandardSpeed))
        return std::nullopt;
    // The series is 10^(i/40) to within about one percent, so the nearest lies
    // within a step or two of that guess.
    const int guess = static_cast<int>(std::lround(R40PerDecade * std::log10(value)));
    int best = guess;
    Extended bestDistance = std::numeric_limits<Extended>::infinity();
    for (int index = guess - 2; index <= guess + 2; ++index) {
        const Extended distance = std::fabs(std::log(value / r40Value(index)));
        // From below: a higher value wins only when nearer beyond the
        // round-off of the logarithms, so that a value midway between two
        // takes the lower.
        if (distance < bestDistance * (1 - MidwayTolerance)) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

NearestStandardRatio nearestStandardRatio(Extended ratio)
{
    NearestStandardRatio nearest{1, ratio / standardRatio(1) - 1};
    for (int steps = 2; steps <= MostRatioSteps; ++steps) {
        const Extended deviation = ratio / standardRatio(steps) - 1;
        if (std::fabs(std::log1p(deviation)) < std::fabs(std::log1p(nearest.deviation)))
            nearest = {steps, deviation};
    }
    return nearest;
}

std::optional<int> standardRatioSteps(Extended ratio)
{
    // The list's item for the eighth step has always been written 1,56.
    constexpr Extended ListItemOfEightSteps = 1.56L;
    if (std::fabs(ratio - ListItemOfEightSteps) < 1e-9L)
        return 8;
    if (!(ratio > 0) || !std::isfinite(ratio))
        return std::nullopt;
    const NearestStandardRatio nearest = nearestStandardRatio(ratio);
    if (std::fabs(nearest.deviation) <= StandardRatioTolerance)
        return nearest.steps;
    return std::nullopt;
}

Extended standardRatio(int steps) { return std::pow(10.0L, static_cast<Extended>(steps) / R40PerDecade); }

std::optional<std::vector<Extended>> standardSpeeds(Extended lowestSpeed, int ratioSteps, int count)
{
    const std::optional<int> first = nearestR40Index(lowestSpeed);
    if (!first)
        return std::nullopt;
    std::vector<Extended> speeds;
    for (int m = 0; m < count; ++m)
        speeds.push_back(r40Value(*first + ratioSteps * m));
    return speeds;
}

}  // namespace mirtal
