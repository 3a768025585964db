/*
 * Runs Calculate for a request and, when settings are given, the synthesis on the design that run
 * produced, then its sizing. Each step needs the result of the one before.
 */
#include "answer.h"

#include "calc/synthesisproblem.h"

namespace mirtal::cli {

Answer answer(const RunRequest& request, const std::optional<SynthesisSettings>& settings,
              const std::optional<StrengthSettings>& strength)
{
    Answer a{runChecked(request), std::nullopt};
    if (!settings)
        return a;
    a.synthesis = SynthesisAnswer{*settings, synthesizeRequest(request, a.run.design, *settings), strength, {}};
    // Strength without synthesis settings never gets here and has no effect.
    if (strength)
        a.synthesis->sizing = sizeSynthesis(a.synthesis->synthesis, *strength);
    return a;
}

bool formulaAlone(const Design& design, const SynthesisSettings& settings)
{
    return settings.formula && design.reached == RunStage::Started;
}

}  // namespace mirtal::cli
