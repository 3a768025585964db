#pragma once
// mirtal-calc --batch: one JSON request a line on the input, one JSON answer
// a line on the output, in order; a line that is no request is answered with
// {"usage": why}.

#include <cstdio>

namespace mirtal::cli {

// Answers every line of `in` until its end; the exit status.
int runBatch(std::FILE* in, std::FILE* out, std::FILE* err, bool withCheck);

}  // namespace mirtal::cli
