/*
 * Both parsers walk the text once from the left and accept it only when that walk uses up every
 * character, so one stray character fails the whole number. They write the output argument only on
 * success; after a failure the caller's value is what it was. The throwing forms call them and
 * turn a false result into an EConvertError that quotes the text.
 */
#include "convert.h"

#include "language.h"

#include <charconv>
#include <limits>
#include <string>

namespace mirtal {

namespace {

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

EConvertError::EConvertError(Text message)
    : std::runtime_error(toUtf8(message)), message_(std::move(message))
{
}

bool tryStrToInt(const Text& text, std::int32_t& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == U' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == U'+' || text[i] == U'-')) {
        negative = text[i] == U'-';
        ++i;
    }
    // Blanks or a sign with nothing after them would otherwise read as 0.
    if (i == text.size())
        return false;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return false;
        magnitude = magnitude * 10 + (text[i] - U'0');
        // Tested after each digit, so the product never passes 2147483648 * 10 + 9 and cannot
        // overflow long long. The bound is one above the largest positive value to let -2147483648
        // through; the check after the loop refuses the same digits without a minus.
        if (magnitude > 2147483648LL)
            return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

std::int32_t strToInt(const Text& text)
{
    std::int32_t value = 0;
    if (!tryStrToInt(text, value))
        throw EConvertError(format(TR("Convert", "%1 не является целым числом"), quoted(text)));
    return value;
}

bool tryStrToFloat(const Text& text, long double& value)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == U' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == U'+' || text[i] == U'-')) {
        negative = text[i] == U'-';
        ++i;
    }
    // The magnitude in the notation std::from_chars reads.
    std::string ascii;
    bool mantissaDigit = false;
    bool comma = false;
    for (; i < n; ++i) {
        if (isDigit(text[i])) {
            ascii.push_back(static_cast<char>(text[i]));
            mantissaDigit = true;
        } else if (text[i] == U',' && !comma) {
            ascii.push_back('.');
            comma = true;
        } else {
            // A decimal point or a second comma stops the mantissa here and then fails the
            // end-of-text check: "1.5" is refused, "1,5" is read.
            break;
        }
    }
    // One digit on either side of the comma is enough: ",5" and "5," pass, "," does not.
    if (!mantissaDigit)
        return false;
    if (i < n && (text[i] == U'E' || text[i] == U'e')) {
        ascii.push_back('e');
        ++i;
        if (i < n && (text[i] == U'+' || text[i] == U'-')) {
            ascii.push_back(static_cast<char>(text[i]));
            ++i;
        }
        bool exponentDigit = false;
        while (i < n && isDigit(text[i])) {
            ascii.push_back(static_cast<char>(text[i]));
            exponentDigit = true;
            ++i;
        }
        if (!exponentDigit)
            return false;
    }
    while (i < n && text[i] == U' ')
        ++i;
    if (i != n)
        return false;

    long double magnitude = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude,
                                           std::chars_format::general);
    // A value too large for the type, such as 1E99999, arrives here as an error code.
    if (ec != std::errc() || end != ascii.data() + ascii.size())
        return false;
    // The library reports underflow only for an inexact result: a text that
    // spells out a subnormal value exactly would otherwise slip through.
    if (magnitude != 0 && magnitude < std::numeric_limits<long double>::min())
        return false;
    // The sign is kept out of the buffer because from_chars accepts no leading plus.
    value = negative ? -magnitude : magnitude;
    return true;
}

long double strToFloat(const Text& text)
{
    long double value = 0;
    if (!tryStrToFloat(text, value))
        throw EConvertError(format(TR("Convert", "%1 не является вещественным числом"), quoted(text)));
    return value;
}

}  // namespace mirtal
