/*
 * Reads a picture option's file name and size text into a format and a QSize; nullopt leaves the
 * wording of the refusal to the caller.
 */
#include "picturefile.h"

#include "calc/calcstate.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace mirtal::cli {

std::optional<DiagramFormat> diagramFormatOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == "svg")
        return DiagramFormat::Svg;
    if (suffix == "png")
        return DiagramFormat::Png;
    if (suffix == "pdf")
        return DiagramFormat::Pdf;
    return std::nullopt;
}

std::optional<QSize> parseDiagramSize(const QString& text)
{
    static const QRegularExpression pattern("^([0-9]{1,5})[xX]([0-9]{1,5})$");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Five digits reach 99999 at most, so toInt() cannot overflow and the range check decides:
    // "40000x10" fits the pattern but is refused below, as is "0x10".
    const int width = match.captured(1).toInt(), height = match.captured(2).toInt();
    const int most = std::numeric_limits<Int16>::max();
    if (width < 1 || width > most || height < 1 || height > most)
        return std::nullopt;
    return QSize(width, height);
}

}  // namespace mirtal::cli
