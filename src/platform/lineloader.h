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

// Files read line by line are small text files; anything larger is not one.
constexpr std::size_t MaxTextFileBytes = 1 << 20;

enum class LoadFailure {
    Unreadable,  // no permission, gone
    NotAFile,    // a folder, a FIFO, a device: never read, nor waited on
    TooLarge,    // more than MaxTextFileBytes
};

// The bytes of a regular file of at most MaxTextFileBytes; nullopt when it is
// not one or cannot be read, `why` (when given) saying which.
std::optional<std::string> loadBytes(const std::string& path, LoadFailure* why = nullptr);

// The lines of such a file.
std::optional<std::vector<Text>> loadLines(const std::string& path, LoadFailure* why = nullptr);

}  // namespace mirtal
