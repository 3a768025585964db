#pragma once
// Preferred numbers (ISO 3): the R40 series 1,00 1,06 1,12 … 9,50 times powers
// of ten, in which standard speeds are given, and the standard progression
// ratios 10^(k/40) that step through it k values at a time.

#include "calcstate.h"

#include <optional>
#include <vector>

namespace mirtal {

constexpr int R40PerDecade = 40;

// The value at position `index` of the series: 0 is 1, 40 is 10, -40 is 0,1.
// Rounded once, so that 0,106 is the long double nearest 0,106.
Extended r40Value(int index);

// The position of the value nearest `value` by ratio (smallest |ln(v/value)|),
// the lower of two equally near; none outside 0,01 to 10^6, where no
// standard speed is given.
std::optional<int> nearestR40Index(Extended value);

constexpr Extended LowestStandardSpeed = 0.01L;
constexpr Extended HighestStandardSpeed = 1e6L;

// The standard ratios are 10^(k/40) for k = 1 … 12 R40 steps (1,06 1,12 1,19
// 1,26 1,33 1,41 1,50 1,58 1,68 1,78 1,88 2,00). A ratio within this much of
// one of them stands for it.
constexpr Extended StandardRatioTolerance = 0.005L;
constexpr int MostRatioSteps = 12;

// The standard ratio nearest `ratio` by quotient: its steps k (1 … 12) and
// ratio / 10^(k/40) - 1.
struct NearestStandardRatio {
    int steps = 1;
    Extended deviation = 0;
};
NearestStandardRatio nearestStandardRatio(Extended ratio);

// How many R40 steps a ratio stands for: k for a ratio within 0,5 % of
// 10^(k/40), and 8 for the list item 1,56, which stands for 1,58 (1,6 % off);
// none for any other ratio.
std::optional<int> standardRatioSteps(Extended ratio);

// 10^(steps/40), the exact standard ratio.
Extended standardRatio(int steps);

// The standard speeds of a series of `count` speeds from `lowestSpeed` up in
// steps of the standard ratio of `ratioSteps`: the R40 value nearest the
// lowest speed, then every ratioSteps-th value above it. None when the lowest
// speed has no standard value.
std::optional<std::vector<Extended>> standardSpeeds(Extended lowestSpeed, int ratioSteps, int count);

}  // namespace mirtal
