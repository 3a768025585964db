#pragma once
// Tooth numbers: for every group one tooth sum S (40 to 200) shared by all its
// pairs, and for every pair z1 (driving) and z2 (driven) with z1 + z2 = S and
// z1/z2 within (Fi - 1)/10 of the nominal ratio Fi^power. One row of the tooth
// table per pair, from row 1, groups in order.

#include "calcstate.h"
#include "platform/controls.h"

#include <vector>

namespace mirtal {

constexpr Int16 MinToothSum = 40;
constexpr Int16 MaxToothSum = 200;

// e^(exponent · ln base), in extended precision; exponent 0 gives exactly 1.
Extended Power(Extended base, Extended exponent);

// Rounds z1 = S·u/(u+1) and z2 = S/(u+1) to the nearest integer (half to even)
// and stores both; true when z1 + z2 = S and |z1/z2 - u| <= (Fi - 1)/10.
bool FitTeeth(Int16& z1, Int16& z2, Int16 S, Extended u, const TCalcState& state = CalcState);

// The worst deviation |z1/z2 - u| over the pairs of a group at the sum it was given.
struct GroupWithoutExactSum {
    int group = 0;
    Int16 sum = 0;
    Extended deviation = 0;
};

// Writes the tooth table rows of every group and sets state.RatioError (and
// returns at once) when a pair's ratio lies outside 1/4 to 2. A group that no
// sum fits within the tolerance gets the sum with the smallest worst deviation,
// and is returned so the caller can tell the user.
std::vector<GroupWithoutExactSum> CalcTeeth(const GroupArray& reductions, StringTable& table,
                                            TCalcState& state = CalcState);

}  // namespace mirtal
