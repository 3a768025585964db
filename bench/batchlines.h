#pragma once
// Request lines for mirtal-calc --batch, made from the shipped catalogue: the
// same lines for the same seed on every machine, so that two builds can be
// given one file and their answers compared byte for byte.

#include "catalogue/catalogue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirtal::bench {

enum class BatchMix {
    // Catalogue designs with the list's ratio items and ordinary speeds,
    // only those whose run completes.
    Completing,
    // Those, with odd inputs mixed in: malformed lines, wrong types, texts
    // that need escaping, impossible speeds, mismatched lists, syntheses with
    // good and bad settings.
    Odd,
};

std::vector<std::string> batchLines(const Catalogue& catalogue, std::size_t count, std::uint64_t seed, BatchMix mix);

}  // namespace mirtal::bench
