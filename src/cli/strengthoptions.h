#pragma once
// The strength settings as the command line gives them: each number within
// the range the sizing takes, or the option named with that range.

#include "calc/boxsizing.h"
#include "calc/explorer.h"
#include "options.h"
#include "platform/orwhy.h"

#include <QCommandLineParser>
#include <QString>

#include <optional>

namespace mirtal::cli {

// The options over `settings` (a design file's, or the defaults). A stress
// given types the material; it cannot be given with --material.
OrWhy<StrengthSettings, QString> strengthOverOptions(const QCommandLineParser& parser, const Options& options,
                                                     StrengthSettings settings);

// "deviation" or "centres".
std::optional<ExploreObjective> rankNamed(const QString& name);

}  // namespace mirtal::cli
