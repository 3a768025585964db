#pragma once
// Text files read the way the catalogue is read: line by line.

#include "text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirtal {

constexpr std::size_t MaxLineLength = 255;

// Lines end at CR LF, a lone CR or a lone LF; a Ctrl-Z byte ends the text; a
// line keeps at most its first 255 characters; an empty line is a line, but a
// final line end does not start another. Bytes are UTF-8 (a leading byte-order
// mark is dropped); invalid bytes become U+FFFD.
std::vector<Text> splitLines(std::string_view bytes);

// True when something of that name exists, readable or not.
bool fileExists(const std::string& path);

// The lines of a file; nullopt when it cannot be read (no permission, a folder).
std::optional<std::vector<Text>> loadLines(const std::string& path);

}  // namespace mirtal
