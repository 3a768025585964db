#pragma once
// The synthesis settings as the command line gives them.

#include "calc/synthesis.h"

#include <QString>

#include <optional>

namespace mirtal::cli {

// "standard" or "nominal".
std::optional<SynthesisTargets> targetsNamed(const QString& name);
// "speed" or "feed".
std::optional<GearboxKind> boxNamed(const QString& name);
// "deviation" or "size".
std::optional<SynthesisObjective> objectiveNamed(const QString& name);
// "auto" (none: the default split) or the reductions "r1,r2,…", each a whole
// number, negative ones included; nothing for any other text.
std::optional<std::optional<std::vector<int>>> splitNamed(const QString& text);

}  // namespace mirtal::cli
