#pragma once
// The kinematic balance of a synthesised box: for every output speed the chain
// of ratios that makes it, from the motor's speed through the belt, the
// constant pair and one pair of each group, and the equation an engineer
// writes for it,
//
//   n1 = 1450 · 54/53 · 36/35 · 23/90 · 23/89 = 100,36 об/мин, +0,36 %
//   n1 = 1460 · 100/224 · 0,98 · 50/53 · … = 99,6 об/мин, −0,4 %
//
// Its product is taken in the order the synthesis takes it, so the speed it
// gives is the speed the speeds table shows, to the last digit.

#include "drive.h"
#include "sizing.h"
#include "synthesis.h"

#include <vector>

namespace mirtal {

struct BalanceChain {
    int number = 0;                // of the speed, from 1
    std::vector<GearTeeth> pairs;  // the constant pair first when there is one, then one per group
    Extended speed = 0;            // the input speed times every ratio of the chain
    Extended deviationPercent = 0; // of that speed from its target
    // The motor's speed the chain starts from (of a two-speed motor the one
    // it runs at); 0: the synthesis's input speed.
    Extended motorSpeed = 0;
    std::optional<BeltDrive> belt;
};

// The structure the synthesis built, its groups in shaft order, without the
// electric group of a two-speed motor.
std::vector<GroupShape> synthesisStructure(const Synthesis& synthesis);

// One chain per way of taking one pair of each group (`structure`, in shaft
// order), by speed number; a speed that two ways give has two. Nothing when
// the synthesis built nothing or the structure is not the synthesis's own.
std::vector<BalanceChain> balanceChains(const Synthesis& synthesis, const std::vector<GroupShape>& structure);

// The equation of a chain; the input speed is written with all its digits.
Text balanceEquationText(const BalanceChain& chain, Extended inputSpeed);

// A deviation with its sign, as the equation ends: "+0,36 %", "−0,40 %", "0,00 %".
Text signedDeviationText(Extended percent);

// The structural formula: "12 = 3(1)·2(3)·2(6)", the groups in shaft order,
// a two-speed motor's electric group first: "12 = 2эл(3)·3(1)·2(6)".
Text structuralFormulaText(const std::vector<GroupShape>& structure, std::size_t speeds,
                           int electricCharacteristic = 0);

}  // namespace mirtal
