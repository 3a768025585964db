// The drawing module's side: the exporters and the GUI application object.

#include "drawing.h"
#include "platform/qt/runtimedir.h"
#include "platform/qt/translation.h"

#include <QGuiApplication>

namespace mirtal::cli {

namespace {

std::unique_ptr<QCoreApplication> createApplication(int& argc, char** argv)
{
    // Drawing into files needs a GUI application object, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ensureRuntimeDir();
    return std::make_unique<QGuiApplication>(argc, argv);
}

const DrawingModule Module{createApplication,     diagramFormatOf,        parseDiagramSize,      exportReport,
                           exportDiagrams,        exportSynthesisDrawing, exportSynthesisReport, exportDesignReport,
                           useLanguage};

}  // namespace

}  // namespace mirtal::cli

extern "C" const mirtal::cli::DrawingModule* mirtalCalcDrawingModule() { return &mirtal::cli::Module; }
