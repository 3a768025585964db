#pragma once
// What mirtal-calc draws (--diagrams, --report, and the synthesis's --chart,
// --scheme, --synthesis-report and --design-report) lives in a module of its own,
// loaded only by a run that draws: a text-only run then loads no GUI library,
// whose loading alone takes longer than such a whole run. A program that
// links the drawing side itself (the tests) uses it directly.

#include "export.h"
#include "platform/language.h"
#include "platform/orwhy.h"

#include <QCoreApplication>

#include <memory>
#include <string>

namespace mirtal::cli {

struct DrawingModule {
    // The application object a drawing run needs: a QGuiApplication on the
    // offscreen platform, whatever platform the environment names.
    std::unique_ptr<QCoreApplication> (*createApplication)(int& argc, char** argv);
    std::optional<DiagramFormat> (*diagramFormatOf)(const QString& fileName);
    std::optional<QSize> (*parseDiagramSize)(const QString& text);
    WriteOutcome (*exportReport)(const QString& fileName, const FreshRun& run);
    WriteOutcome (*exportDiagrams)(const QString& fileName, DiagramFormat format, QSize size, const Design& design,
                                   DiagramsPageOutcome& drawn);
    WriteOutcome (*exportSynthesisDrawing)(const QString& fileName, DiagramFormat format, QSize size,
                                           SynthesisPicture picture, const Synthesis& synthesis, const Sizing* sizing,
                                           bool& drawn);
    WriteOutcome (*exportSynthesisReport)(const QString& fileName, const SynthesisReport& report);
    WriteOutcome (*exportDesignReport)(const QString& fileName, ReportFormat format, const DesignReport& report);
    // The module keeps the language of its texts apart from the program's:
    // given once the application object exists.
    void (*useLanguage)(Language language);
};

// The drawing side, loaded at the first call, or why it cannot be.
OrWhy<const DrawingModule*, std::string> drawingModule();

}  // namespace mirtal::cli

// The module's one entry point.
extern "C" const mirtal::cli::DrawingModule* mirtalCalcDrawingModule();
