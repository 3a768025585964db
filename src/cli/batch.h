#pragma once
// mirtal-calc --batch: one JSON request a line on the input, one JSON answer
// a line on the output, in order; a line that is no request is answered with
// {"usage": why}.

#include "calc/calculation.h"
#include "calc/synthesis.h"
#include "platform/orwhy.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <optional>

namespace mirtal::cli {

struct BatchRequest {
    RunRequest run;
    std::optional<SynthesisSettings> synthesis;
};

// A batch line as a request, or the reason it is not one.
OrWhy<BatchRequest, QString> requestFromJson(const QByteArray& line);

// Answers every line of `in` until its end; the exit status.
int runBatch(std::FILE* in, std::FILE* out, std::FILE* err, bool withCheck);

}  // namespace mirtal::cli
