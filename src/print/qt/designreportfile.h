#pragma once
// The design report as a file: the printed form as an A4 PDF at the report's
// resolution, or the editable chapter as an OpenDocument text written by Qt's
// own document writer, with real tables, the diagrams as embedded pictures
// and the balance equations as paragraphs, so that an office suite opens it
// and the designer can edit it into a project's chapter. Either file is
// written whole or not at all (replacingfile.h).

#include "platform/qt/replacingfile.h"
#include "print/designchapter.h"

#include <QString>

#include <optional>

class QIODevice;

namespace mirtal {

enum class DesignReportFormat { Pdf, Odt };

// By the file's extension, .pdf or .odt in any case; nothing for another.
std::optional<DesignReportFormat> designReportFormatOf(const QString& fileName);

// The chapter as an OpenDocument text on an open device; false when the
// writer could not write it there.
bool writeDesignChapterOdt(QIODevice& device, const DesignReport& report);

WriteOutcome writeDesignReportFile(const QString& fileName, DesignReportFormat format, const DesignReport& report);

}  // namespace mirtal
