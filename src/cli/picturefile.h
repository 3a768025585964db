#pragma once
// The files a drawing goes to: their format by the name's extension and the
// size of the picture, as the command line gives them.

#include <QSize>
#include <QString>

#include <optional>

namespace mirtal::cli {

enum class DiagramFormat { Svg, Png, Pdf };

constexpr QSize DefaultDiagramSize{455, 293};

// By the file's extension, in any case; nullopt for any other.
std::optional<DiagramFormat> diagramFormatOf(const QString& fileName);

// "WxH", each a whole number of device units from 1 to 32767.
std::optional<QSize> parseDiagramSize(const QString& text);

}  // namespace mirtal::cli
