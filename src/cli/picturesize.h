#pragma once
// How large a picture mirtal-calc draws: a raster has a cap, since its memory
// grows with its area (a 30000x30000 PNG takes gigabytes and a minute) while
// a vector picture's does not.

#include "export.h"

#include <QSize>
#include <QString>

#include <optional>

namespace mirtal::cli {

constexpr long long MaxRasterPixels = 100'000'000;

// Why a picture of this size and format is not drawn, naming the cap; nothing
// when it is drawn.
std::optional<QString> pictureSizeProblem(DiagramFormat format, QSize size);

}  // namespace mirtal::cli
