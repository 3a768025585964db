#pragma once
// Tooth numbers: for every group one tooth sum S (40 to 200) shared by all its
// pairs, and for every pair z1 (driving) and z2 (driven) with z1 + z2 = S and
// z1/z2 within (Fi - 1)/10 of the nominal ratio Fi^power. One row of the tooth
// table per pair, from row 1, groups in order.

#include "calcstate.h"
#include "platform/text.h"

#include <vector>

namespace mirtal {

constexpr Int16 MinToothSum = 40;
constexpr Int16 MaxToothSum = 200;

// e^(exponent · ln base), in extended precision; exponent 0 gives exactly 1.
Extended Power(Extended base, Extended exponent);

// Rounds z1 = S·u/(u+1) and z2 = S/(u+1) to the nearest integer (half to even)
// and stores both; true when z1 + z2 = S and |z1/z2 - u| <= (Fi - 1)/10.
bool FitTeeth(Int16& z1, Int16& z2, Int16 S, Extended u, const TCalcState& state);

// The worst deviation |z1/z2 - u| over the pairs of a group at the sum it was given.
struct GroupWithoutExactSum {
    int group = 0;
    Int16 sum = 0;
    Extended deviation = 0;
};

// One gear pair as the tooth table shows it in its row.
struct GearPair {
    int group = 0;  // 1..GroupCount; the pair joins shafts group and group + 1
    int pair = 0;   // 1..GroupSize[group], slowest first
    int row = 0;    // of the tooth table, from 1
    Int16 power = 0;     // the ratio is Fi to this power
    Extended ratio = 0;  // Fi^power
    Int16 z1 = 0, z2 = 0;
    Int16 sum = 0;  // the group's tooth sum
    bool operator==(const GearPair&) const = default;
};

struct ToothRows {
    // The rows the tooth table holds afterwards, by row: every pair of a
    // completed run; after a ratio beyond the limit, those written before it.
    std::vector<GearPair> pairs;
    // The groups no sum fits within the tolerance, each given the sum with the
    // smallest worst deviation, for the caller to tell the user.
    std::vector<GroupWithoutExactSum> withoutExactSum;
};

// The tooth rows of every group; sets state.RatioError (and stops at once)
// when a pair's ratio lies outside 1/4 to 2.
ToothRows CalcTeeth(const GroupArray& reductions, TCalcState& state);

// "1-2": the two shafts a group joins.
Text shaftsText(int group);

// The six cells of a pair's row in the tooth table: shafts, ratio, power,
// z1, z2, sum.
std::vector<Text> toothRowCells(const GearPair& pair);

}  // namespace mirtal
