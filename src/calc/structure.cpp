/*
 * Turns the digits of a structural formula into group sizes and characteristics. readDigits serves
 * both texts, and ParseStructure combines its results in a TCalcState, raising EConvertError on
 * bad input. structureOf and decompositionSpeeds catch that error and return nullopt instead.
 */
#include "structure.h"

#include "platform/convert.h"
#include "platform/language.h"

#include <cstdint>
#include <limits>

namespace mirtal {

namespace {

constexpr Phrase DecompositionTooLong = TR("Calc", "Разложение %1 содержит больше %2 групп");
constexpr Phrase VariantTooLong = TR("Calc", "Структурный вариант %1 содержит больше %2 групп");

// The digits at positions 1, 3, 5, ... of a text; tooLong says which text has
// more of them than there can be groups.
OneBased<int, MaxGroups> readDigits(const Text& text, const Phrase& tooLong, int& count)
{
    OneBased<int, MaxGroups> digits;
    int j = 1;
    // The characters between are skipped unread, so "3x2" and "3*2" are alike, and a trailing
    // separator adds no group.
    for (std::size_t p = 1; p <= text.size(); p += 2) {
        if (j > MaxGroups)
            throw EConvertError(format(tooLong, quoted(text), intToText(MaxGroups)));
        digits[j] = strToInt(Text(1, text[p - 1]));
        ++j;
    }
    count = j - 1;
    return digits;
}

}  // namespace

void ParseStructure(const Text& decomposition, const Text& variant, TCalcState& state)
{
    int groups = 0;
    const auto sizes = readDigits(decomposition, DecompositionTooLong, groups);
    state.GroupCount = static_cast<Int16>(groups);

    int orderNumbers = 0;
    const auto order = readDigits(variant, VariantTooLong, orderNumbers);
    // Surplus order numbers are accepted and ignored, since the loops below run only to groups.
    if (orderNumbers < groups)
        throw EConvertError(
            format(TR("Calc", "Структурный вариант %1 задаёт порядок %2 групп, а в разложении %3 их %4"),
                   quoted(variant), intToText(orderNumbers), quoted(decomposition), intToText(groups)));

    GroupArray chars;
    for (int i = 1; i <= groups; ++i) {
        std::int64_t characteristic = 1;
        // Sizes 3, 2, 2 with order 2, 1, 3 give characteristics 2, 1 and 3·2 = 6. The comparison
        // is strict, so groups sharing an order number do not multiply each other.
        for (int j = 1; j <= groups; ++j)
            if (order[j] < order[i])
                characteristic *= sizes[j];
        // Tested on the 64-bit product, before the cast to Int16 could cut it.
        if (characteristic > std::numeric_limits<Int16>::max())
            throw EConvertError(format(TR("Calc", "Характеристика группы %1 разложения %2 больше 32767"), intToText(i),
                                       quoted(decomposition)));
        chars[i] = static_cast<Int16>(characteristic);
    }
    // Runs only once every characteristic has passed, so a throw above cannot leave a mix of old
    // and new groups.
    for (int i = 1; i <= groups; ++i) {
        state.GroupSize[i] = static_cast<Int16>(sizes[i]);
        state.GroupChar[i] = chars[i];
    }
}

std::optional<std::vector<DesignGroup>> structureOf(const Text& decomposition, const Text& variant)
{
    // A local state, so whatever a failed parse has half filled is dropped with it.
    TCalcState state;
    try {
        ParseStructure(decomposition, variant, state);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    if (state.GroupCount == 0)
        return std::nullopt;
    std::vector<DesignGroup> groups;
    for (int i = 1; i <= state.GroupCount; ++i)
        groups.push_back({state.GroupSize[i], state.GroupChar[i], 0});
    return groups;
}

// Needs no variant, because the order of the groups does not alter the product: sizes 3, 2, 2 give
// 12 speeds.
std::optional<long long> decompositionSpeeds(const Text& decomposition)
{
    int groups = 0;
    OneBased<int, MaxGroups> sizes;
    try {
        sizes = readDigits(decomposition, DecompositionTooLong, groups);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    if (groups == 0)
        return std::nullopt;
    long long speeds = 1;
    for (int i = 1; i <= groups; ++i)
        speeds *= sizes[i];
    return speeds;
}

}  // namespace mirtal
