#pragma once
// How a run's result is written: aligned plain text or one JSON object.

#include "calc/freshrun.h"

#include <QJsonObject>
#include <string>

namespace mirtal::cli {

QJsonObject resultJson(const FreshRun& run);
std::string resultText(const FreshRun& run);

}  // namespace mirtal::cli
