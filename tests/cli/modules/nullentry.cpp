// A drawing module as anyone could leave one in a folder: it leaves a mark
// where MIRTAL_PLANTED_MARK names as soon as it is loaded, and its entry
// point gives no module.

#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void markLoaded()
{
    if (const char* mark = std::getenv("MIRTAL_PLANTED_MARK"))
        if (std::FILE* file = std::fopen(mark, "w"))
            std::fclose(file);
}

}  // namespace

extern "C" const void* mirtalCalcDrawingModule() { return nullptr; }
