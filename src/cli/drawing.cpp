#include "drawing.h"

#include "modulepath.h"

// Defined where the drawing side is linked in; mirtal-calc itself leaves it
// undefined and loads the module.
extern "C" const mirtal::cli::DrawingModule* mirtalCalcDrawingModule() __attribute__((weak));

namespace mirtal::cli {

namespace {

const DrawingModule* loadModule(std::string& why)
{
    if (mirtalCalcDrawingModule)
        return mirtalCalcDrawingModule();
    const std::optional<std::string> folder = programFolder();
    const LoadedModule loaded = loadDrawingModule(drawingModulePaths(folder), folder.has_value());
    why = loaded.why;
    return loaded.module;
}

}  // namespace

const DrawingModule* drawingModule(std::string& why)
{
    static std::string failure;
    static const DrawingModule* const module = loadModule(failure);
    if (!module)
        why = failure;
    return module;
}

}  // namespace mirtal::cli
