#pragma once
// The kinematic calculation. Data flows one way through it:
//   the six input texts --runCalculation--> ParseStructure (the structural
//   formula) --> step search and reduction split --> CalcTeeth (tooth numbers,
//   one table row per gear pair) --> speed series --> speeds table and marker.
// Everything the diagrams and the report need afterwards is left in a
// TCalcState, normally the one module-level record CalcState.

#include <array>
#include <cstdint>

namespace mirtal {

constexpr int MaxGroups = 10;
constexpr int MaxSpeeds = 50;

using Int16 = std::int16_t;
using Extended = long double;

// An array indexed 1..Last, as the calculation counts; every access is checked.
template <typename T, int Last>
class OneBased {
public:
    T& operator[](int i) { return items_.at(static_cast<std::size_t>(i - 1)); }
    const T& operator[](int i) const { return items_.at(static_cast<std::size_t>(i - 1)); }
    bool operator==(const OneBased&) const = default;

private:
    std::array<T, Last> items_{};
};

using GroupArray = OneBased<Int16, MaxGroups>;

struct TCalcState {
    Int16 GroupCount = 0;
    GroupArray GroupSize;       // gear pairs of group i
    GroupArray GroupChar;       // characteristic of group i, in steps of Fi
    GroupArray GroupReduction;  // steps of Fi by which group i's slowest pair reduces
    OneBased<Extended, MaxSpeeds> Speeds;
    Int16 SpeedCount = 0;
    Int16 TotalSteps = 0;
    Extended Fi = 0;
    bool RatioError = false;
    Int16 ChartExtent = 0;  // scratch of the speed chart

    bool operator==(const TCalcState&) const = default;
};

// The current design of the running program: zero at start, overwritten by
// each Calculate command, never freed.
extern TCalcState CalcState;

}  // namespace mirtal
