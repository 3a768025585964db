/*
 * Joins the two catalogue files for one number of speeds, pairing each decomposition with the
 * variants for its group count.
 */
#include "explorecandidates.h"

namespace mirtal {

std::optional<std::vector<ExploreCandidate>> exploreCandidates(const Catalogue& catalogue, const Text& speeds)
{
    const int keyLine = findKeyLine(catalogue.CatalogueSpeeds, speeds);
    // Kept apart from an empty result, which means that the block exists but has no items.
    if (keyLine < 0)
        return std::nullopt;
    // Built once, since every decomposition below looks up a key.
    const KeyLineIndex variantKeys(catalogue.CatalogueVariants);
    std::vector<ExploreCandidate> candidates;
    for (const Text& decomposition : blockItems(catalogue.CatalogueSpeeds, keyLine)) {
        const int variantsLine = variantKeys.find(intToText(groupCountOf(decomposition)));
        candidates.push_back(
            {decomposition, variantsLine < 0 ? StringList() : blockItems(catalogue.CatalogueVariants, variantsLine)});
    }
    return candidates;
}

}  // namespace mirtal
