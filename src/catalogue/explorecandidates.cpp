#include "explorecandidates.h"

namespace mirtal {

std::optional<std::vector<ExploreCandidate>> ExploreCandidates(const Catalogue& catalogue, const Text& speeds)
{
    const int keyLine = FindKeyLine(catalogue.CatalogueSpeeds, speeds);
    if (keyLine < 0)
        return std::nullopt;
    const KeyLineIndex variantKeys(catalogue.CatalogueVariants);
    std::vector<ExploreCandidate> candidates;
    for (const Text& decomposition : BlockItems(catalogue.CatalogueSpeeds, keyLine)) {
        const int variantsLine = variantKeys.find(intToText(GroupCountOf(decomposition)));
        candidates.push_back(
            {decomposition, variantsLine < 0 ? StringList() : BlockItems(catalogue.CatalogueVariants, variantsLine)});
    }
    return candidates;
}

}  // namespace mirtal
