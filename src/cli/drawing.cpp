#include "drawing.h"

#include "modulepath.h"

// Defined where the drawing side is linked in; mirtal-calc itself leaves it
// undefined and loads the module.
extern "C" const mirtal::cli::DrawingModule* mirtalCalcDrawingModule() __attribute__((weak));

namespace mirtal::cli {

namespace {

OrWhy<const DrawingModule*, std::string> loadModule()
{
    if (mirtalCalcDrawingModule)
        return mirtalCalcDrawingModule();
    const std::optional<std::string> folder = programFolder();
    const LoadedModule loaded = loadDrawingModule(drawingModulePaths(folder), folder.has_value());
    if (!loaded.module)
        return Refusal{loaded.why};
    return loaded.module;
}

}  // namespace

OrWhy<const DrawingModule*, std::string> drawingModule()
{
    static const OrWhy<const DrawingModule*, std::string> module = loadModule();
    return module;
}

}  // namespace mirtal::cli
