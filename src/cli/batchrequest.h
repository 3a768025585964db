#pragma once
// A line of --batch as a request. The line is read by the same strict JSON
// reader as a design file, so a text the file would refuse (a lone surrogate
// escape, a key given twice, bad UTF-8) is refused here too, as an error of
// its line.

#include "calc/boxsizing.h"
#include "calc/calculation.h"
#include "calc/synthesis.h"

#include <QString>

#include <optional>
#include <string_view>

namespace mirtal::cli {

struct BatchRequest {
    RunRequest run;
    std::optional<SynthesisSettings> synthesis;  // with "synthesize": true
    std::optional<StrengthSettings> strength;    // with "strength": true
};

struct BatchLine {
    std::optional<BatchRequest> request;
    QString why;  // when there is no request
};

BatchLine readBatchLine(std::string_view line);

}  // namespace mirtal::cli
