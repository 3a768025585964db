#pragma once
// The drive and the structural formula as the command line gives them:
// --motor-power, --motor-speeds, --belt, --slip, --pulley-min, --pulley-max
// and --formula, read over the synthesis settings; and what they ask of the
// run's other inputs.

#include "calc/calculation.h"
#include "calc/synthesis.h"
#include "options.h"

#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace mirtal::cli {

// The options given over `settings`; why not, naming the option.
std::optional<QString> readDriveOptions(const QCommandLineParser& parser, const Options& o, SynthesisSettings& settings);

// A two-speed motor's higher speed is the input speed: it fills an --in not
// given, and one that differs is refused; a formula's Z is the number of
// speeds, and a --speeds that differs is refused. `run` and `exploreIn` are
// the single run's and the explorer's inputs.
std::optional<QString> driveRequestProblem(const SynthesisSettings& settings, RunRequest& run, Text& exploreIn);

}  // namespace mirtal::cli
