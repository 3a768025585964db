#pragma once
// What every ray diagram promises, read from its layout: each ray label
// plainly its own pair's, each node's speed shown or its reason given.

#include "diagrams/synthesischart.h"
#include "support/drawingchecks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mirtal {

inline double toBox(const ChartRay& r, const TextBox& b) { return distanceToBox(r.x1, r.y1, r.x2, r.y2, b.x, b.y, b.w, b.h); }

// A ray label belongs to its pair plainly: one of its pair's rays is nearer
// to it than any ray of another pair, or a leader joins it to one.
inline void expectRayLabelsOwned(const SynthesisChartLayout& l)
{
    for (const ChartText& t : l.texts) {
        if (t.kind != ChartTextKind::Ray)
            continue;
        ASSERT_LT(t.owner, l.pairLabels.size());
        EXPECT_EQ(t.text, l.pairLabels[t.owner]);
        const auto leader = std::find_if(l.leaders.begin(), l.leaders.end(), [&](const ChartLeader& d) {
            return d.pair == t.owner && distanceToBox(d.x1, d.y1, d.x1, d.y1, t.box.x, t.box.y, t.box.w, t.box.h) <= 2;
        });
        double own = 1e300, other = 1e300;
        for (const ChartRay& r : l.rays) {
            const double d = leader != l.leaders.end()
                                 ? distanceToBox(r.x1, r.y1, r.x2, r.y2, leader->x2, leader->y2, 0, 0)
                                 : toBox(r, t.box);
            (r.pair == t.owner ? own : other) = std::min(r.pair == t.owner ? own : other, d);
        }
        if (leader != l.leaders.end()) {
            EXPECT_LE(own, 1) << toUtf8(t.text) << ": its leader ends off its rays";
            EXPECT_GT(other, own + 1) << toUtf8(t.text) << ": its leader ends at another pair's ray";
        } else {
            EXPECT_LT(own, other) << toUtf8(t.text) << " stands nearer another pair's ray";
        }
    }
}

// Every node has its speed beside its dot, its target below the spindle, or
// the reason it has neither.
inline void expectEveryNodeAccountedFor(const SynthesisChartLayout& l)
{
    for (std::size_t i = 0; i < l.nodes.size(); ++i) {
        const ChartNode& node = l.nodes[i];
        const auto written = std::find_if(l.texts.begin(), l.texts.end(), [&](const ChartText& t) {
            return t.kind == ChartTextKind::Node && t.owner == i;
        });
        const auto below = std::find_if(l.texts.begin(), l.texts.end(), [&](const ChartText& t) {
            return t.kind == ChartTextKind::Target && std::abs(t.box.x + t.box.w / 2 - node.x) <= 1 &&
                   t.box.y > l.shaftYs.back();
        });
        const bool spindle = node.shaft + 1 == l.shaftYs.size();
        switch (node.shown) {
        case NodeSpeed::Written:
            ASSERT_NE(written, l.texts.end()) << toUtf8(node.speed);
            EXPECT_EQ(written->text, node.speed);
            EXPECT_LE(distanceToBox(node.x, node.y, node.x, node.y, written->box.x, written->box.y, written->box.w,
                                    written->box.h),
                      2 * (l.dotRadius + l.unit) + 1)
                << toUtf8(node.speed) << " stands away from its dot";
            break;
        case NodeSpeed::Below:
            EXPECT_TRUE(spindle);
            EXPECT_NE(below, l.texts.end()) << toUtf8(node.speed);
            EXPECT_EQ(written, l.texts.end());
            break;
        case NodeSpeed::Thinned:
            EXPECT_TRUE(spindle);
            EXPECT_EQ(below, l.texts.end());
            break;
        case NodeSpeed::NoRoom:
            EXPECT_EQ(written, l.texts.end());
            break;
        }
    }
}

// Each labelled pair's z1/z2 exactly once.
inline void expectEveryRayLabelledOnce(const SynthesisChartLayout& l)
{
    for (std::size_t p = 0; p < l.pairLabels.size(); ++p) {
        if (l.pairLabels[p].empty())
            continue;
        const auto count = std::count_if(l.texts.begin(), l.texts.end(), [&](const ChartText& t) {
            return t.kind == ChartTextKind::Ray && t.owner == p;
        });
        EXPECT_EQ(count, 1) << toUtf8(l.pairLabels[p]);
    }
}

}  // namespace mirtal
