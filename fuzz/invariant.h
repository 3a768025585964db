#pragma once
// Shared by the fuzz targets: how a broken invariant is reported (abort, so
// libFuzzer keeps the input that broke it) and how one input is cut into texts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace mirtal::fuzz {

inline void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

// The pieces between `separator` bytes, at most `limit` of them; the last
// piece takes the rest, separators included.
inline std::vector<std::string_view> splitInto(std::string_view bytes, char separator, std::size_t limit)
{
    std::vector<std::string_view> pieces;
    while (pieces.size() + 1 < limit) {
        const std::size_t end = bytes.find(separator);
        if (end == std::string_view::npos)
            break;
        pieces.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    pieces.push_back(bytes);
    return pieces;
}

}  // namespace mirtal::fuzz
