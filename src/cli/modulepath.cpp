/*
 * Finds and loads the drawing module. The folder from programFolder feeds drawingModulePaths,
 * whose ordered list loadDrawingModule tries until one entry point yields a module. Each failed
 * path adds its reason to one message, returned only if all fail.
 */
#include "modulepath.h"

#include "platform/language.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace mirtal::cli {

std::optional<std::string> programFolder()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return std::nullopt;
    // readlink adds no terminating zero, so the length it returned bounds the string.
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    if (program.front() != '/' || slash == std::string::npos)
        return std::nullopt;
    // `/usr/bin/calc` gives `/usr/bin`; for a program directly under the root, cutting at the
    // slash would leave an empty folder.
    return slash == 0 ? std::string("/") : program.substr(0, slash);
}

std::vector<std::string> drawingModulePaths(const std::optional<std::string>& programFolder)
{
    std::vector<std::string> paths;
    if (programFolder)
        for (const char* relative : {MIRTAL_DRAWING_MODULE, MIRTAL_DRAWING_FROM_BINDIR})
            paths.push_back(*programFolder + "/" + relative);
    // A relative path here would be resolved against the working folder, so only absolute ones are
    // taken. Comparing with the last entry keeps two equal install paths from being tried and
    // reported twice.
    for (const char* installed : {MIRTAL_DRAWING_INSTALLED, MIRTAL_DRAWING_PACKAGED})
        if (installed[0] == '/' && (paths.empty() || paths.back() != installed))
            paths.push_back(installed);
    return paths;
}

LoadedModule loadDrawingModule(const std::vector<std::string>& paths, bool programFolderKnown)
{
    std::string tried;
    auto failed = [&](const std::string& path, const std::string& why) {
        tried += (tried.empty() ? "" : "; ") + path + ": " + why;
    };
    for (const std::string& path : paths) {
        if (access(path.c_str(), F_OK) != 0) {
            failed(path, toUtf8(TR("Cli", "нет такого файла")));
            continue;
        }
        // RTLD_NOW resolves the module's functions at once, so a missing one fails here, while
        // another path can still be tried, and not in the middle of drawing.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            // dlerror may return null, from which a std::string must not be built.
            const char* why = dlerror();
            failed(path, why ? why : toUtf8(TR("Cli", "не загружается")));
            continue;
        }
        using Entry = const DrawingModule* (*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(module, "mirtalCalcDrawingModule"));
        if (!entry) {
            failed(path, toUtf8(TR("Cli", "нет точки входа модуля рисования")));
            continue;
        }
        if (const DrawingModule* drawing = entry())
            return {drawing, {}};
        failed(path, toUtf8(TR("Cli", "точка входа модуля рисования не дала модуля")));
    }
    std::string why = toUtf8(programFolderKnown ? TR("Cli", "не удалось загрузить модуль рисования")
                                                : TR("Cli", "не удалось загрузить модуль рисования: папка программы "
                                                            "неизвестна (система не называет её в /proc/self/exe), а "
                                                            "в папке установки его нет"));
    return {nullptr, why + " (" + tried + ")"};
}

}  // namespace mirtal::cli
