#include "drawing.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

// Defined where the drawing side is linked in; mirtal-calc itself leaves it
// undefined and loads the module.
extern "C" const mirtal::cli::DrawingModule* mirtalCalcDrawingModule() __attribute__((weak));

namespace mirtal::cli {

namespace {

// The folder of the running program, from the kernel: no Qt needed yet.
std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

const DrawingModule* loadModule(std::string& why)
{
    if (mirtalCalcDrawingModule)
        return mirtalCalcDrawingModule();
    // Beside the program in the build tree; where the install puts it, seen from the program's folder.
    const std::string folder = programFolder();
    for (const std::string& path : {folder + "/" MIRTAL_DRAWING_MODULE, folder + "/" MIRTAL_DRAWING_FROM_BINDIR}) {
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            why = dlerror();
            continue;
        }
        using Entry = const DrawingModule* (*)();
        if (const auto entry = reinterpret_cast<Entry>(dlsym(module, "mirtalCalcDrawingModule")))
            return entry();
        why = path + ": нет точки входа модуля рисования";
    }
    why = "не удалось загрузить модуль рисования (" + why + ")";
    return nullptr;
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
