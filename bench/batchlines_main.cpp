// Prints request lines for mirtal-calc --batch: mirtal_batch_lines COUNT [SEED] [completing|odd].
#include "batchlines.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("mirtal_batch_lines COUNT [SEED] [completing|odd]\n", stderr);
        return 2;
    }
    mirtal::Catalogue catalogue;
    // A true result means the load failed.
    if (mirtal::loadCatalogue(MIRTAL_DATA_DIR, catalogue))
        return 1;
    // A COUNT that is not a number converts to 0 and prints no lines.
    const auto count = static_cast<std::size_t>(std::strtoull(argv[1], nullptr, 10));
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    // Only the exact word completing picks that mix; no third argument, or another word, gives the
    // odd one.
    const auto mix = argc > 3 && std::strcmp(argv[3], "completing") == 0 ? mirtal::bench::BatchMix::Completing
                                                                        : mirtal::bench::BatchMix::Odd;
    for (const std::string& line : mirtal::bench::batchLines(catalogue, count, seed, mix)) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    }
    // The stream's error flag stays set, so one test here covers the writes above.
    return std::ferror(stdout) ? 1 : 0;
}
