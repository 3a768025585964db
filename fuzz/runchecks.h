#pragma once
// What every calculation run promises, whatever its inputs: checked by the
// run and catalogue fuzz targets on each run they make.

#include "press/session.h"

#include <string_view>
#include <vector>

namespace mirtal::fuzz {

// The six texts from `first` on as a request: the two edits, then the four
// lists, a list whose text is missing or a lone NUL byte without a selection.
RunRequest requestAt(const std::vector<std::string_view>& texts, std::size_t first);

// True when the run gets past the speed and list checks: both edits (after
// normalisation) read as positive reals and all four lists have a selection.
bool passesInputChecks(const RunRequest& request);

// A completed run leaves a consistent design and both tables filled from it;
// a failed one ends with exactly one message or conversion error.
void checkRun(const RunRequest& request, const FreshRun& run);

}  // namespace mirtal::fuzz
