#include "picturesize.h"

namespace mirtal::cli {

std::optional<QString> pictureSizeProblem(DiagramFormat format, QSize size)
{
    const long long pixels = static_cast<long long>(size.width()) * size.height();
    if (format != DiagramFormat::Png || pixels <= MaxRasterPixels)
        return std::nullopt;
    return QString("рисунок PNG %1x%2 больше предела в %3 мегапикселей: возьмите размер поменьше или файл .svg "
                   "либо .pdf")
        .arg(size.width())
        .arg(size.height())
        .arg(MaxRasterPixels / 1'000'000);
}

}  // namespace mirtal::cli
