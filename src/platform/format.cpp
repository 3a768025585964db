#include "format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace mirtal {

namespace {

// value = 0.d1 d2 d3 ... × 10^pointPos, d1 not zero; no digits for zero.
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

Decimal exactExpansion(long double magnitude)
{
    Decimal d;
    if (magnitude == 0)
        return d;
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    // The lowest bit of a 64-bit significand sits at 2^(binaryExponent - 64);
    // that many fractional decimal digits make the expansion exact.
    const int fraction = binaryExponent < 64 ? 64 - binaryExponent : 0;
    const int size = std::snprintf(nullptr, 0, "%.*Lf", fraction, magnitude);
    if (size <= 0)
        return d;
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), "%.*Lf", fraction, magnitude);

    std::string all;
    int integerDigits = 0;
    bool beforePoint = true;
    for (int i = 0; i < size; ++i) {
        const char c = buffer[static_cast<std::size_t>(i)];
        if (c == '.') {
            beforePoint = false;
            continue;
        }
        all.push_back(c);
        if (beforePoint)
            ++integerDigits;
    }
    const std::size_t first = all.find_first_not_of('0');
    const std::size_t last = all.find_last_not_of('0');
    d.digits = all.substr(first, last - first + 1);
    d.pointPos = integerDigits - static_cast<int>(first);
    return d;
}

// The digits of magnitude · 10^decimals truncated to an integer, as a
// Decimal of the truncated value: exact, from the binary significand, for
// every magnitude below 2^64 and up to 18 decimals. Formatting only ever reads
// the digits up to the first one it drops, so this is all it needs of the
// exact expansion, at a fraction of printf's cost.
std::optional<Decimal> truncatedExpansion(long double magnitude, int decimals)
{
    if (!(magnitude < 0x1p64L) || decimals < 0 || decimals > 18)
        return std::nullopt;
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    const auto significand = static_cast<unsigned long long>(std::ldexp(fraction, 64));
    const int shift = 64 - binaryExponent;  // magnitude = significand / 2^shift, shift >= 0
    unsigned __int128 scaled = significand;
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    scaled = shift >= 128 ? 0 : scaled >> shift;
    Decimal d;
    if (scaled == 0)
        return d;
    std::string digits;
    for (; scaled > 0; scaled /= 10)
        digits.push_back(static_cast<char>('0' + static_cast<int>(scaled % 10)));
    std::reverse(digits.begin(), digits.end());
    d.pointPos = static_cast<int>(digits.size()) - decimals;
    digits.erase(digits.find_last_not_of('0') + 1);
    d.digits = std::move(digits);
    return d;
}

// Keeps the digits before decimal position `keepTo` (digits after the point
// counted positive, so 1 keeps one decimal); rounds half up on what is dropped.
Decimal roundAt(Decimal d, int keepTo)
{
    const int keep = d.pointPos + keepTo;  // number of leading digits kept
    if (keep >= static_cast<int>(d.digits.size()))
        return d;
    if (keep < 0)
        return {};
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    const std::size_t last = d.digits.find_last_not_of('0');
    if (last == std::string::npos)
        return {};
    d.digits.resize(last + 1);
    return d;
}

char digitAt(const Decimal& d, int index)
{
    return index >= 0 && index < static_cast<int>(d.digits.size())
               ? d.digits[static_cast<std::size_t>(index)]
               : '0';
}

}  // namespace

Text formatFixed(long double value, int precision, int digits)
{
    if (std::isnan(value))
        return U"NAN";
    if (std::isinf(value))
        return value < 0 ? U"-INF" : U"INF";

    // Rounding keeps at most `digits` decimals and reads one more.
    const auto truncated = truncatedExpansion(std::fabs(value), digits + 1);
    Decimal d = truncated ? *truncated : exactExpansion(std::fabs(value));
    if (!d.digits.empty()) {
        // Significant digits end at decimal position precision - pointPos.
        const int bySignificance = precision - d.pointPos;
        d = roundAt(d, bySignificance < digits ? bySignificance : digits);
    }

    std::string out;
    if (value < 0 && !d.digits.empty())
        out.push_back('-');
    if (!d.digits.empty() && d.pointPos > precision) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back(',');
            out.append(d.digits, 1, std::string::npos);
        }
        out.push_back('E');
        out += std::to_string(d.pointPos - 1);
    } else {
        if (d.digits.empty() || d.pointPos <= 0)
            out.push_back('0');
        for (int i = 0; i < d.pointPos; ++i)
            out.push_back(digitAt(d, i));
        if (digits > 0) {
            out.push_back(',');
            for (int i = 0; i < digits; ++i)
                out.push_back(digitAt(d, d.pointPos + i));
        }
    }
    return Text(out.begin(), out.end());
}

Text formatSpeed(long double speed) { return formatFixed(speed, 3, 1); }

Text formatRatio(long double ratio) { return formatFixed(ratio, 2, 4); }

}  // namespace mirtal
