#pragma once
// What the rest of the program needs of a catalogue a user may have edited by
// hand: every offered number of speeds leads to a block of decompositions in
// the layout the structure parse reads, each multiplying to its key, and every
// number of groups among them has a block of variants.

#include "catalogue.h"

#include <vector>

namespace mirtal {

struct CatalogueProblem {
    CatalogueFile file;
    int line;          // from 1; 0 for the file as a whole
    Text what;
};

// The numbers of speeds as the cascade offers them, each with its decompositions.
struct SpeedsEntry {
    Text key;
    StringList decompositions;
};
struct VariantsEntry {
    Text key;
    StringList variants;
};

std::vector<SpeedsEntry> listSpeeds(const Catalogue& catalogue);
std::vector<VariantsEntry> listVariants(const Catalogue& catalogue);

std::vector<CatalogueProblem> checkCatalogue(const Catalogue& catalogue);

}  // namespace mirtal
