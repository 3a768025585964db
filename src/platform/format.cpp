#include "format.h"

#include "language.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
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
    // magnitude = significand / 2^shift, shift >= 0, read off the extended
    // format itself: the 64-bit significand with its leading bit, then 15
    // bits of exponent biased by 16383 (0 for a subnormal, as if it were 1).
    static_assert(std::numeric_limits<long double>::digits == 64, "long double is the x87 extended type");
    unsigned long long significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &magnitude, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&magnitude) + sizeof significand,
                sizeof signAndExponent);
    const int exponent = std::max(signAndExponent & 0x7FFF, 1);
    const int shift = 16383 + 63 - exponent;
    unsigned long long power = 1;
    for (int i = 0; i < decimals; ++i)
        power *= 10;  // 10^18 at most: no overflow
    unsigned __int128 scaled = static_cast<unsigned __int128>(significand) * power;
    scaled = shift >= 128 ? 0 : scaled >> shift;
    Decimal d;
    if (scaled == 0)
        return d;
    char text[40];  // 2^128 has 39 digits
    char* end = text + sizeof text;
    char* start = end;
    // Digits of the 128-bit number while it has more than 64 bits, then
    // the rest at once, the way the 64-bit machine divides fast.
    for (; scaled >> 64 != 0; scaled /= 10)
        *--start = static_cast<char>('0' + static_cast<int>(scaled % 10));
    char rest[20];
    char* restEnd = std::to_chars(rest, rest + sizeof rest, static_cast<unsigned long long>(scaled)).ptr;
    start -= restEnd - rest;
    std::copy(rest, restEnd, start);
    d.pointPos = static_cast<int>(end - start) - decimals;
    while (end[-1] == '0')
        --end;
    d.digits.assign(start, end);
    return d;
}

// Keeps the digits before decimal position `keepTo` (digits after the point
// counted positive, so 1 keeps one decimal); rounds half up on what is dropped.
void roundAt(Decimal& d, int keepTo)
{
    const int keep = d.pointPos + keepTo;  // number of leading digits kept
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d = {};
        return;
    }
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
        d = {};
    else
        d.digits.resize(last + 1);
}

char digitAt(const Decimal& d, int index)
{
    return index >= 0 && index < static_cast<int>(d.digits.size())
               ? d.digits[static_cast<std::size_t>(index)]
               : '0';
}

}  // namespace

void appendFixed(Text& out, long double value, int precision, int digits)
{
    if (std::isnan(value)) {
        out += U"NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? U"-INF" : U"INF";
        return;
    }

    // Rounding keeps at most `digits` decimals and reads one more.
    auto truncated = truncatedExpansion(std::fabs(value), digits + 1);
    Decimal d = truncated ? std::move(*truncated) : exactExpansion(std::fabs(value));
    if (!d.digits.empty()) {
        // Significant digits end at decimal position precision - pointPos.
        const int bySignificance = precision - d.pointPos;
        roundAt(d, bySignificance < digits ? bySignificance : digits);
    }

    // The text is written in place, its length known beforehand.
    const bool negative = value < 0 && !d.digits.empty();
    const std::size_t start = out.size();
    if (!d.digits.empty() && d.pointPos > precision) {
        char power[12];
        const char* powerEnd = std::to_chars(power, power + sizeof power, d.pointPos - 1).ptr;
        const std::size_t n = d.digits.size();
        out.resize(start + (negative ? 1 : 0) + 1 + (n > 1 ? n : 0) + 1 + static_cast<std::size_t>(powerEnd - power));
        char32_t* at = out.data() + start;
        if (negative)
            *at++ = U'-';
        *at++ = static_cast<char32_t>(d.digits[0]);
        if (n > 1) {
            *at++ = decimalSign();
            at = std::copy(d.digits.begin() + 1, d.digits.end(), at);
        }
        *at++ = U'E';
        std::copy(static_cast<const char*>(power), powerEnd, at);
        return;
    }
    const int integerDigits = d.digits.empty() || d.pointPos <= 0 ? 1 : d.pointPos;
    out.resize(start + static_cast<std::size_t>((negative ? 1 : 0) + integerDigits + (digits > 0 ? digits + 1 : 0)));
    char32_t* at = out.data() + start;
    if (negative)
        *at++ = U'-';
    if (d.digits.empty() || d.pointPos <= 0)
        *at++ = U'0';
    for (int i = 0; i < d.pointPos; ++i)
        *at++ = static_cast<char32_t>(digitAt(d, i));
    if (digits > 0) {
        *at++ = decimalSign();
        for (int i = 0; i < digits; ++i)
            *at++ = static_cast<char32_t>(digitAt(d, d.pointPos + i));
    }
}

Text formatFixed(long double value, int precision, int digits)
{
    Text out;
    appendFixed(out, value, precision, digits);
    return out;
}

Text formatSpeed(long double speed) { return formatFixed(speed, 3, 1); }

void appendSpeed(Text& out, long double speed) { appendFixed(out, speed, 3, 1); }

Text formatRatio(long double ratio) { return formatFixed(ratio, 2, 4); }

}  // namespace mirtal
