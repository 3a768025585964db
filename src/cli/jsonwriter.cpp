#include "jsonwriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace mirtal::cli {

namespace {

constexpr char Hex[] = "0123456789abcdef";

// At most 6 bytes (\u00XX) for one character below 0x80.
char* escapedAscii(char* at, unsigned char c)
{
    switch (c) {
    case '"': *at++ = '\\'; *at++ = '"'; return at;
    case '\\': *at++ = '\\'; *at++ = '\\'; return at;
    case '\b': *at++ = '\\'; *at++ = 'b'; return at;
    case '\f': *at++ = '\\'; *at++ = 'f'; return at;
    case '\n': *at++ = '\\'; *at++ = 'n'; return at;
    case '\r': *at++ = '\\'; *at++ = 'r'; return at;
    case '\t': *at++ = '\\'; *at++ = 't'; return at;
    default: break;
    }
    if (c < 0x20) {
        const char escape[] = {'\\', 'u', '0', '0', Hex[c >> 4], Hex[c & 0xF]};
        std::memcpy(at, escape, sizeof escape);
        return at + sizeof escape;
    }
    *at++ = static_cast<char>(c);
    return at;
}

constexpr std::size_t MaxEscapedPerByte = 6;
constexpr std::size_t MaxEscapedPerCharacter = 12;  // two escaped surrogate units at most
constexpr std::size_t MaxNumberBytes = 32;

// Bytes (escapes apart) pass as they are: an invalid sequence is the caller's.
char* escapedUtf8(char* at, std::string_view utf8)
{
    for (const char byte : utf8)
        at = escapedAscii(at, static_cast<unsigned char>(byte));
    return at;
}

char* utf8(char* at, char32_t cp)
{
    if (cp < 0x800) {
        *at++ = static_cast<char>(0xC0 | (cp >> 6));
        *at++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *at++ = static_cast<char>(0xE0 | (cp >> 12));
        *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *at++ = static_cast<char>(0xF0 | (cp >> 18));
        *at++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *at++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *at++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return at;
}

char* escapedUnit(char* at, char16_t unit)
{
    const char escape[] = {'\\', 'u', Hex[unit >> 12], Hex[(unit >> 8) & 0xF], Hex[(unit >> 4) & 0xF], Hex[unit & 0xF]};
    std::memcpy(at, escape, sizeof escape);
    return at + sizeof escape;
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A text as the QString made of it reads: UTF-16 units, a code point past
// U+FFFF split into two as QString::fromUcs4 splits it, unchecked. The JSON
// writer takes a high unit and the low one after it as one character and
// escapes any other surrogate unit, as QJsonDocument does.
class TextEscaper {
public:
    explicit TextEscaper(char* at) : at_(at) {}

    void codePoint(char32_t cp)
    {
        if (cp < 0x10000) {
            unit(static_cast<char16_t>(cp));
            return;
        }
        unit(static_cast<char16_t>((cp >> 10) + 0xD7C0));
        unit(static_cast<char16_t>(0xDC00 | (cp & 0x3FF)));
    }

    char* end()
    {
        if (high_)
            at_ = escapedUnit(at_, high_);
        high_ = 0;
        return at_;
    }

private:
    void unit(char16_t u)
    {
        if (high_) {
            const char16_t high = high_;
            high_ = 0;
            if (isLowSurrogate(u)) {
                at_ = utf8(at_, 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (u - 0xDC00));
                return;
            }
            at_ = escapedUnit(at_, high);
        }
        if (isHighSurrogate(u))
            high_ = u;
        else if (isLowSurrogate(u))
            at_ = escapedUnit(at_, u);
        else if (u < 0x80)
            at_ = escapedAscii(at_, static_cast<unsigned char>(u));
        else
            at_ = utf8(at_, u);
    }

    char* at_;
    char16_t high_ = 0;  // a high surrogate unit waiting for its low one
};

bool plainAscii(char32_t cp) { return cp >= 0x20 && cp < 0x7F && cp != U'"' && cp != U'\\'; }

char* escapedText(char* at, const Text& text)
{
    // Most of an answer's texts are digits, commas and Latin letters: they
    // pass as they are, up to the first character that needs more. The
    // bounds are read once: a write through char* might change the text.
    const char32_t* cp = text.data();
    const char32_t* const end = cp + text.size();
    for (; cp != end && plainAscii(*cp); ++cp)
        *at++ = static_cast<char>(*cp);
    TextEscaper escaper(at);
    for (; cp != end; ++cp)
        escaper.codePoint(*cp);
    return escaper.end();
}

char* numberText(char* at, double number)
{
    if (!std::isfinite(number)) {
        std::memcpy(at, "null", 4);
        return at + 4;
    }
    // A whole number a double holds exactly, as an integer: QJsonDocument
    // writes it in fixed notation however many zeros it ends in ("-0" too is "0").
    constexpr double WholeLimit = 9007199254740992.0;  // 2^53
    if (std::fabs(number) <= WholeLimit && number == std::trunc(number))
        return std::to_chars(at, at + MaxNumberBytes, static_cast<long long>(number)).ptr;
    // Below that, a number with a fraction: std::to_chars without a format
    // picks the shorter form as QJsonDocument does. A whole number above it
    // it would write with every digit of its exact value.
    if (std::fabs(number) < WholeLimit)
        return std::to_chars(at, at + MaxNumberBytes, number).ptr;
    // The shortest digits that read back as the number, with their exponent:
    // d[.ddd]e±XX.
    char scientific[MaxNumberBytes];
    const auto end = std::to_chars(scientific, scientific + sizeof scientific, number, std::chars_format::scientific).ptr;
    const std::string_view sci(scientific, static_cast<std::size_t>(end - scientific));
    const std::size_t e = sci.find('e');
    const bool negative = sci[0] == '-';
    char digits[20];
    std::size_t count = 0;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.')
            digits[count++] = sci[i];
    int exponent = 0;
    std::from_chars(sci.data() + e + 2, sci.data() + sci.size(), exponent);
    if (sci[e + 1] == '-')
        exponent = -exponent;
    const auto n = static_cast<int>(count);
    const int exponentDigits = static_cast<int>(sci.size() - e - 2);
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + exponentDigits;
    const int fixedLength = exponent >= 0 ? (exponent + 1 >= n ? exponent + 1 : n + 1) : 1 + -exponent + n;
    // Whichever form is shorter; fixed when they are as long.
    if (scientificLength < fixedLength) {
        std::memcpy(at, sci.data(), sci.size());
        return at + sci.size();
    }
    if (negative)
        *at++ = '-';
    if (exponent < 0) {
        *at++ = '0';
        *at++ = '.';
        at = std::fill_n(at, -exponent - 1, '0');
        return std::copy_n(digits, count, at);
    }
    if (exponent + 1 >= n) {
        at = std::copy_n(digits, count, at);
        return std::fill_n(at, exponent + 1 - n, '0');
    }
    at = std::copy_n(digits, exponent + 1, at);
    *at++ = '.';
    return std::copy_n(digits + exponent + 1, n - (exponent + 1), at);
}

}  // namespace

void appendJsonEscaped(std::string& out, std::string_view utf8)
{
    const std::size_t size = out.size();
    out.resize(size + MaxEscapedPerByte * utf8.size());
    out.resize(static_cast<std::size_t>(escapedUtf8(out.data() + size, utf8) - out.data()));
}

void appendJsonEscaped(std::string& out, const Text& text)
{
    const std::size_t size = out.size();
    out.resize(size + MaxEscapedPerCharacter * text.size());
    out.resize(static_cast<std::size_t>(escapedText(out.data() + size, text) - out.data()));
}

void appendJsonNumber(std::string& out, double number)
{
    char text[MaxNumberBytes];
    out.append(text, numberText(text, number));
}

void JsonWriter::indent(int depth)
{
    const auto n = static_cast<std::size_t>(4 * depth);
    std::memset(room(n), ' ', n);
    size_ += n;
}

void JsonWriter::open(char bracket)
{
    element();
    put(bracket);
    if (layout_ == JsonLayout::Indented)
        put('\n');
    filled_[static_cast<std::size_t>(++depth_)] = false;
}

void JsonWriter::close(char bracket)
{
    const bool filled = filled_[static_cast<std::size_t>(depth_--)];
    if (layout_ == JsonLayout::Indented) {
        if (filled)
            put('\n');
        indent(depth_);
    }
    put(bracket);
}

void JsonWriter::putEscaped(std::string_view utf8)
{
    char* start = room(MaxEscapedPerByte * utf8.size());
    size_ += static_cast<std::size_t>(escapedUtf8(start, utf8) - start);
}

void JsonWriter::putNumber(double number)
{
    char* start = room(MaxNumberBytes);
    size_ += static_cast<std::size_t>(numberText(start, number) - start);
}

void JsonWriter::value(std::string_view utf8)
{
    element();
    put('"');
    putEscaped(utf8);
    put('"');
}

void JsonWriter::value(const Text& text)
{
    element();
    char* start = room(2 + MaxEscapedPerCharacter * text.size());
    char* at = start;
    *at++ = '"';
    at = escapedText(at, text);
    *at++ = '"';
    size_ += static_cast<std::size_t>(at - start);
}

void JsonWriter::value(long long number)
{
    element();
    char* start = room(MaxNumberBytes);
    size_ += static_cast<std::size_t>(std::to_chars(start, start + MaxNumberBytes, number).ptr - start);
}

void JsonWriter::value(double number)
{
    element();
    putNumber(number);
}

void JsonWriter::endDocument()
{
    if (layout_ == JsonLayout::Indented)
        put('\n');
}

}  // namespace mirtal::cli
