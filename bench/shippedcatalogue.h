#pragma once
// The catalogue the program ships, loaded once for every benchmark that
// sweeps it; a benchmark without it would measure nothing.

#include "catalogue/catalogue.h"

#include <cstdlib>

namespace mirtal {

inline const Catalogue& shippedCatalogue()
{
    static const Catalogue catalogue = [] {
        Catalogue loaded;
        if (loadCatalogue(MIRTAL_DATA_DIR, loaded))
            std::abort();
        return loaded;
    }();
    return catalogue;
}

}  // namespace mirtal
