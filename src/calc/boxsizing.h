#pragma once
// The strength sizing of a synthesised (or given) box: the teeth the synthesis
// chose, the drive and the sizing settings --> sizing.h's input --> sizeBox.
// The sizing itself knows nothing of the synthesis; this is the one place that
// turns a synthesis into what the sizing reads.

#include "sizing.h"
#include "synthesis.h"

namespace mirtal {

// What the strength sizing of a synthesised box needs beyond the teeth. The
// motor power lives here until the drive has a section of its own.
struct StrengthSettings {
    Extended motorPower = 7.5L;  // kW
    SizingSettings sizing;

    bool operator==(const StrengthSettings&) const = default;
};

// The synthesis's teeth driven by a motor of that power at the synthesis's
// motor speeds (both of a two-speed motor), through its belt or coupled
// straight to shaft I; the targets are the synthesis's series.
SizingInput sizingInputOf(const Synthesis& synthesis, Extended motorPower);

// Why these settings cannot be used, or nothing: the motor power, then the sizing's.
std::optional<Text> strengthSettingsProblem(const StrengthSettings& settings);

// The box the synthesis built, sized; a synthesis that built nothing has nothing
// to size, and the sizing says why in its message.
Sizing sizeSynthesis(const Synthesis& synthesis, const StrengthSettings& settings);

}  // namespace mirtal
