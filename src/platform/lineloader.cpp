#include "lineloader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace mirtal {

namespace {

constexpr char CtrlZ = '\x1A';

Text decodedLine(std::string_view bytes)
{
    Text line = fromUtf8(bytes);
    if (line.size() > MaxLineLength)
        line.resize(MaxLineLength);
    return line;
}

}  // namespace

std::vector<Text> splitLines(std::string_view bytes)
{
    if (const std::size_t end = bytes.find(CtrlZ); end != std::string_view::npos)
        bytes = bytes.substr(0, end);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);

    std::vector<Text> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(decodedLine(bytes.substr(start, i - start)));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(decodedLine(bytes.substr(start)));
    return lines;
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::vector<Text>> loadLines(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return splitLines(bytes);
}

}  // namespace mirtal
