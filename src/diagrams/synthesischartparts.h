#pragma once
// The pieces of the ray diagram shared by its model, its label placement and
// its drawing: not part of what the diagrams offer.

#include "synthesischart.h"

#include <optional>
#include <vector>

namespace mirtal::chart {

// One ray of a pair, from a speed of its driving shaft to the driven one.
struct Ray {
    Extended from = 0, to = 0;
};

// A pair with its rays from every speed of its driving shaft; band b lies
// between shaft rows b and b + 1. A coupling's rays have no label.
struct PairRays {
    std::size_t band = 0;
    Text label;
    std::vector<Ray> rays;
};

// The chart before it meets a canvas. Positions are on the speed axis, in
// steps of the standard ratio from the first target.
struct ChartModel {
    std::vector<Text> numerals;                // one per shaft, top down: ЭД, I, II, …
    std::vector<std::vector<Extended>> nodes;  // the distinct speeds each shaft carries, ascending
    std::vector<std::vector<Text>> nodeSpeeds; // each node's speed written
    std::vector<PairRays> pairs;               // the motor's drive, the constant pair, then group by group
    std::vector<Text> speedLabels;             // one per target
    Text powerLabel;  // the motor's power, and a two-speed motor's electric group
    Extended lo = 0, hi = 0;  // the axis
    int gridLo = 0, gridHi = 0;  // the speed lines: every whole position any shaft reaches lies between
    std::vector<Extended> coincident;  // speeds of the last shaft two rays meet at
};

std::optional<ChartModel> chartModel(const Synthesis& synthesis);

// A segment in device units, as placement sees rays, shafts and leaders.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::size_t pair = 0;  // the ray's pair; NoPair for a shaft or a leader
};
constexpr std::size_t NoPair = static_cast<std::size_t>(-1);

bool crosses(const TextBox& box, const Segment& segment);
double distance(const TextBox& box, const Segment& segment);
bool segmentsMeet(const Segment& a, const Segment& b);

// Where the labels go: the rectangle's geometry, fixed before any is placed.
struct Placement {
    TextBox frame;
    int h = 0, gap = 1, unit = 1, dotRadius = 2;
    int leftMost = 0;  // no ray label left of this: the shaft numbers' column
    std::vector<int> ys;
    std::vector<Segment> segments;  // rays (with their pair), shafts
};

bool clearOf(const TextBox& box, const std::vector<ChartText>& texts, int margin);
bool crossedByAny(const TextBox& box, const std::vector<Segment>& segments);

// Each pair's label beside its own ray or by a leader; false when some label
// found no place where its own ray is plainly the nearest.
bool placeRayLabels(const ChartModel& model, const std::vector<int>& widths, Placement& placement,
                    SynthesisChartLayout& layout);

// Each node's speed beside its dot where a place is free; the others keep
// the reason.
void placeNodeSpeeds(const ChartModel& model, const std::vector<std::vector<int>>& widths, Placement& placement,
                     SynthesisChartLayout& layout);

}  // namespace mirtal::chart
