#pragma once
// Text as the program handles it: one element per character (Unicode code
// point), so that "the character at position 3" and "the first 4 characters"
// mean what a user sees, whatever the script.

#include <string>
#include <string_view>

namespace mirtal {

using Text = std::u32string;

// Invalid UTF-8 becomes U+FFFD, one replacement per offending byte.
Text fromUtf8(std::string_view bytes);
std::string toUtf8(const Text& text);

// Decimal digits of a signed integer, "-" in front when negative.
Text intToText(long long value);

}  // namespace mirtal
