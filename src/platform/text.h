#pragma once
// Text as the program handles it: one element per character (Unicode code
// point), so that "the character at position 3" and "the first 4 characters"
// mean what a user sees, whatever the script.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirtal {

using Text = std::u32string;
// Rows of cells, as a table shows them.
using TextGrid = std::vector<std::vector<Text>>;

// Invalid UTF-8 becomes U+FFFD, one replacement per offending byte.
Text fromUtf8(std::string_view bytes);
std::string toUtf8(const Text& text);

// Decimal digits of a signed integer, "-" in front when negative.
Text intToText(long long value);

// A name or an input as the messages quote it: «text». A message quotes at
// most a line of what it was given, MaxQuotedLength characters: of a longer
// line its beginning and its end with "…" between them, of several lines
// the first, ended by "…".
constexpr std::size_t MaxQuotedLength = 80;
Text quoted(const Text& text);

// The texts one after another, `separator` between each two.
Text joined(const std::vector<Text>& texts, const Text& separator);

// The system's messages break their lines with "\r"; where they are shown
// each break becomes `breakAs` (a new line, or a blank on one line).
Text withLineBreaks(Text message, char32_t breakAs);

}  // namespace mirtal
