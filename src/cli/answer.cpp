#include "answer.h"

#include "calc/synthesisproblem.h"

namespace mirtal::cli {

Answer answer(const RunRequest& request, const std::optional<SynthesisSettings>& settings)
{
    Answer a{runChecked(request), std::nullopt};
    if (settings)
        a.synthesis = SynthesisAnswer{*settings, synthesizeRun(a.run.design, *settings)};
    return a;
}

}  // namespace mirtal::cli
