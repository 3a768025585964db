#pragma once
// Where mirtal-calc loads its drawing module from: only from the program's
// own folder, as the kernel names it, or from the folder the install put the
// module in; never from the working folder, where anyone may have left a
// file of that name.

#include <optional>
#include <string>
#include <vector>

namespace mirtal::cli {

struct DrawingModule;

// The folder of the running program from /proc/self/exe; nothing when the
// system does not say (no /proc in a chroot or a sandbox).
std::optional<std::string> programFolder();

// Every path the module is looked for at, in order: beside the program (the
// build tree), where the install lays it out seen from the program's folder,
// and the installed library folder itself. Only the last without a folder.
std::vector<std::string> drawingModulePaths(const std::optional<std::string>& programFolder);

struct LoadedModule {
    const DrawingModule* module = nullptr;
    std::string why;  // when there is none: every path tried and what became of it
};

// The first of `paths` that loads and whose entry point gives a module.
LoadedModule loadDrawingModule(const std::vector<std::string>& paths, bool programFolderKnown);

}  // namespace mirtal::cli
