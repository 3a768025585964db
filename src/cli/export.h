#pragma once
// --diagrams: both diagrams of a finished calculation drawn into a file, laid
// out as the diagrams page lays them out, on a white background; --report: the
// printed report. Every export is written whole or not at all: next to its
// target under a temporary name, renamed over it once complete.

#include "diagrams/diagrams.h"
#include "picturefile.h"
#include "press/session.h"
#include "platform/qt/replacingfile.h"
#include "print/designchapter.h"
#include "print/synthesisreport.h"
#include "request.h"

#include <QSize>
#include <QString>

#include <optional>

namespace mirtal::cli {

// --report: the printed report of a finished calculation as an A4 PDF at 300
// units per inch, the inputs as the run was given them. Not written, with the
// reason, when the file cannot be written in full; whatever was there then
// stays as it was.
WriteOutcome exportReport(const QString& fileName, const FreshRun& run);

// Written or not as for the report; a picture too large for the memory left
// throws std::bad_alloc. `drawn` tells which of the two diagrams the file
// holds.
WriteOutcome exportDiagrams(const QString& fileName, DiagramFormat format, QSize size, const Design& design,
                            DiagramsPageOutcome& drawn);

enum class SynthesisPicture { Chart, Scheme };

// --chart and --scheme: one drawing of the synthesis over the whole size, on
// white, written or not as the diagrams are; `drawn` tells whether the
// drawing found room in it.
WriteOutcome exportSynthesisDrawing(const QString& fileName, DiagramFormat format, QSize size,
                                    SynthesisPicture picture, const Synthesis& synthesis, const Sizing* sizing,
                                    bool& drawn);

// --synthesis-report: the synthesis report as an A4 PDF at 300 units per inch.
WriteOutcome exportSynthesisReport(const QString& fileName, const SynthesisReport& report);

// --design-report: the design report as an A4 PDF, or its chapter as an
// OpenDocument text, written or not as the reports are.
WriteOutcome exportDesignReport(const QString& fileName, ReportFormat format, const DesignReport& report);

}  // namespace mirtal::cli
