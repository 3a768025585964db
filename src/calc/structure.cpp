#include "structure.h"

#include "platform/convert.h"

#include <cstdint>
#include <limits>

namespace mirtal {

namespace {

// The digits at positions 1, 3, 5, ... of a text.
OneBased<int, MaxGroups> readDigits(const Text& text, const Text& what, int& count)
{
    OneBased<int, MaxGroups> digits;
    int j = 1;
    for (std::size_t p = 1; p <= text.size(); p += 2) {
        if (j > MaxGroups)
            throw EConvertError(what + U" " + quoted(text) + U" содержит больше " + intToText(MaxGroups) +
                                U" групп");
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
    const auto sizes = readDigits(decomposition, U"Разложение", groups);
    state.GroupCount = static_cast<Int16>(groups);

    int orderNumbers = 0;
    const auto order = readDigits(variant, U"Структурный вариант", orderNumbers);
    if (orderNumbers < groups)
        throw EConvertError(U"Структурный вариант " + quoted(variant) + U" задаёт порядок " +
                            intToText(orderNumbers) + U" групп, а в разложении " + quoted(decomposition) +
                            U" их " + intToText(groups));

    GroupArray chars;
    for (int i = 1; i <= groups; ++i) {
        std::int64_t characteristic = 1;
        for (int j = 1; j <= groups; ++j)
            if (order[j] < order[i])
                characteristic *= sizes[j];
        if (characteristic > std::numeric_limits<Int16>::max())
            throw EConvertError(U"Характеристика группы " + intToText(i) + U" разложения " +
                                quoted(decomposition) + U" больше 32767");
        chars[i] = static_cast<Int16>(characteristic);
    }
    for (int i = 1; i <= groups; ++i) {
        state.GroupSize[i] = static_cast<Int16>(sizes[i]);
        state.GroupChar[i] = chars[i];
    }
}

std::optional<std::vector<DesignGroup>> structureOf(const Text& decomposition, const Text& variant)
{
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

std::optional<long long> decompositionSpeeds(const Text& decomposition)
{
    int groups = 0;
    OneBased<int, MaxGroups> sizes;
    try {
        sizes = readDigits(decomposition, U"Разложение", groups);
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
