#pragma once
// Text to number, the way the program reads every number it is given: speeds
// typed by the user, the ratio and the counts taken from list items.
// The try* forms report failure by their result; the others raise
// EConvertError, the error a malformed list item ends a command with.

#include "text.h"

#include <cstdint>
#include <stdexcept>

namespace mirtal {

class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(Text message);
    const Text& message() const noexcept { return message_; }

private:
    Text message_;
};

// Leading blanks, an optional sign, decimal digits, nothing after them;
// the value must fit 32 bits.
bool tryStrToInt(const Text& text, std::int32_t& value);
std::int32_t strToInt(const Text& text);

// Optional blanks, an optional sign, digits with at most one decimal comma
// among them, an optional exponent (E or e, optional sign, digits), optional
// trailing blanks. The value must lie in the normal range of long double
// (or be zero); the result is the correctly rounded nearest value.
bool tryStrToFloat(const Text& text, long double& value);
long double strToFloat(const Text& text);

}  // namespace mirtal
