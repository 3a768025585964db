// Any bytes as the text of a speed edit or a list item: the conversions must
// agree with each other, and whatever they accept must print back as a number
// that reads as the same value.

#include "invariant.h"
#include "platform/convert.h"
#include "platform/format.h"

#include <cfloat>
#include <cmath>

using namespace mirtal;
using mirtal::fuzz::require;

namespace {

bool isCanonicalInteger(const Text& text)
{
    std::size_t i = text.size() > 1 && text[0] == U'-' ? 1 : 0;
    if (i == text.size() || (text[i] == U'0' && (text.size() > i + 1 || i == 1)))
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < U'0' || text[i] > U'9')
            return false;
    return true;
}

void checkInteger(const Text& text)
{
    std::int32_t value = 0;
    const bool ok = tryStrToInt(text, value);
    bool threw = false;
    std::int32_t thrown = 0;
    try {
        thrown = strToInt(text);
    } catch (const EConvertError& e) {
        threw = true;
        require(!e.message().empty(), "the integer conversion error has a message");
    }
    require(ok != threw, "tryStrToInt and strToInt agree");
    if (!ok)
        return;
    require(thrown == value, "tryStrToInt and strToInt give the same integer");
    const Text written = intToText(value);
    require(isCanonicalInteger(written), "intToText writes plain decimal");
    require(strToInt(written) == value, "an integer reads back from its text");
    if (isCanonicalInteger(text))
        require(written == text, "a plain decimal text round-trips");
    long double real = 0;
    require(tryStrToFloat(text, real) && real == value, "an integer text is also the same real");
}

// Only what a table cell may show: digits, the comma, a minus sign, E.
void checkNumberText(const Text& text, long double value, int precision, int digits)
{
    require(!text.empty(), "a formatted number is not empty");
    bool nonZeroDigit = false;
    for (char32_t c : text) {
        require((c >= U'0' && c <= U'9') || c == U',' || c == U'-' || c == U'E',
                "a formatted number has only digits, comma, minus and E");
        nonZeroDigit = nonZeroDigit || (c >= U'1' && c <= U'9');
    }
    require(text[0] != U'-' || nonZeroDigit, "no minus in front of a zero");
    long double back = 0;
    if (!tryStrToFloat(text, back)) {
        // Only a value rounded up past the largest extended value cannot be read back.
        require(std::fabs(value) > LDBL_MAX / 10, "a formatted number reads back");
        return;
    }
    if (value == 0) {
        require(back == 0, "zero formats as zero");
        return;
    }
    // The text may differ from the value by half a unit of its last kept place.
    const long double magnitude = std::fabs(value);
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const long double bySignificance = std::pow(10.0L, exponent + 1 - precision);
    const long double byDecimals = std::pow(10.0L, -digits);
    const long double unit = bySignificance > byDecimals ? bySignificance : byDecimals;
    require(std::fabs(back - value) <= unit * 0.5000001L + magnitude * 1e-17L,
            "a formatted number is the value rounded at its last kept place");
}

void checkReal(const Text& text, std::size_t size)
{
    long double value = 0;
    const bool ok = tryStrToFloat(text, value);
    bool threw = false;
    long double thrown = 0;
    try {
        thrown = strToFloat(text);
    } catch (const EConvertError& e) {
        threw = true;
        require(!e.message().empty(), "the real conversion error has a message");
    }
    require(ok != threw, "tryStrToFloat and strToFloat agree");
    if (!ok)
        return;
    require(thrown == value, "tryStrToFloat and strToFloat give the same real");
    require(std::isfinite(value), "a converted real is finite");
    require(value == 0 || std::fabs(value) >= LDBL_MIN, "a converted real is zero or normal");

    checkNumberText(formatSpeed(value), value, 3, 1);
    checkNumberText(formatRatio(value), value, 2, 4);
    checkNumberText(formatFixed(value, 18, 6), value, 18, 6);
    // Trailing blanks leave the value alone and vary the format freely.
    const int precision = 1 + static_cast<int>(size % 18);
    const int digits = static_cast<int>(size / 18 % 8);
    checkNumberText(formatFixed(value, precision, digits), value, precision, digits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Text text = fromUtf8(fuzz::bytesOf(data, size));
    require(fromUtf8(toUtf8(text)) == text, "decoded text survives a UTF-8 round trip");
    checkInteger(text);
    checkReal(text, size);
    return 0;
}
