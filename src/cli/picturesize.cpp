/*
 * Holds a PNG to the pixel cap by its area, whatever its proportions, and lets the other formats
 * through at any size.
 */
#include "picturesize.h"

#include "clitext.h"

namespace mirtal::cli {

std::optional<QString> pictureSizeProblem(DiagramFormat format, QSize size)
{
    // Widened before multiplying, so large sides cannot overflow int. 10000x10000 is exactly the
    // cap and still passes.
    const long long pixels = static_cast<long long>(size.width()) * size.height();
    if (format != DiagramFormat::Png || pixels <= MaxRasterPixels)
        return std::nullopt;
    return said(TR("Cli", "рисунок PNG %1x%2 больше предела в %3 мегапикселей: возьмите размер поменьше или файл .svg "
                          "либо .pdf"),
                QString::number(size.width()), QString::number(size.height()),
                QString::number(MaxRasterPixels / 1'000'000));
}

}  // namespace mirtal::cli
