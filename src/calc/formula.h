#pragma once
// The structural formula a user types for a structure the catalogue's
// decompositions and variants cannot express: "3(1)·2(3)·2(6)", the groups in
// shaft order from the motor, each its pair count and, in brackets, its
// characteristic; a two-speed motor first as its electric group "2эл(3)"
// ("2e(3)"). Its distinct speeds are Z = 1 + Σ (p_i - 1)·x_i. Where the last
// characteristic is below the product of the pair counts before it, the
// structure overlaps: several combinations make one speed.

#include "platform/orwhy.h"
#include "platform/text.h"

#include <vector>

namespace mirtal {

struct FormulaGroup {
    int pairs = 0;
    int characteristic = 0;
    bool electric = false;  // a two-speed motor's, first and of 2 only
    bool operator==(const FormulaGroup&) const = default;
};

struct StructuralFormula {
    std::vector<FormulaGroup> groups;  // in shaft order from the motor
    int speeds = 0;                    // Z

    bool operator==(const StructuralFormula&) const = default;
};

// More pairs in one group than a gearbox has.
constexpr int FormulaMostPairs = 9;
// More combinations of one pair per group than this are no gearbox either;
// an overlapping structure has only a few more than its speeds.
constexpr long long FormulaMostPaths = 200;

// The formula of the text, or why not: the place (the character from 1) and
// what was expected there, or the rule it breaks. Between groups "·", "×",
// "x", "*" or nothing; "Z =" in front may say the number of speeds.
OrWhy<StructuralFormula, Text> readFormula(const Text& text);

// "12 = 2эл(3)·3(1)·2(6)" in the program's language.
Text formulaText(const StructuralFormula& formula);

// Z = 1 + Σ (p_i - 1)·x_i.
int formulaSpeeds(const std::vector<FormulaGroup>& groups);

// The positions in the series, from 0, that more than one combination makes.
std::vector<int> coincidentPositions(const std::vector<FormulaGroup>& groups);

}  // namespace mirtal
