#pragma once
// What every calculation run promises, whatever its inputs: checked by the
// run and catalogue fuzz targets on each run they make.

#include "calc/freshrun.h"

namespace mirtal::fuzz {

// True when the run gets past the speed and list checks: both edits (after
// normalisation) read as positive reals and all four lists have a selection.
bool passesInputChecks(const RunRequest& request);

// A completed run leaves a consistent design and both tables filled from it;
// a failed one ends with exactly one message or conversion error.
void checkRun(const RunRequest& request, const FreshRun& run);

}  // namespace mirtal::fuzz
