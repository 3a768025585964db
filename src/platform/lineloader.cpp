#include "lineloader.h"

#include <algorithm>

#include <cerrno>
#include <cstdint>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<std::string> loadBytes(const std::string& path, LoadFailure* why)
{
    auto fail = [why](LoadFailure failure) -> std::optional<std::string> {
        if (why)
            *why = failure;
        return std::nullopt;
    };
    // Opened without waiting, so that a FIFO is seen for what it is instead of
    // blocking until someone writes to it; the checks then hold for the very
    // file that is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(LoadFailure::Unreadable);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(LoadFailure::Unreadable);
    if (!S_ISREG(info.st_mode))
        return fail(LoadFailure::NotAFile);
    if (static_cast<std::uintmax_t>(info.st_size) > MaxTextFileBytes)
        return fail(LoadFailure::TooLarge);
    // Room for the file as it stands and a little more: a buffer of the
    // limit's size, cleared, would be a mebibyte of memory touched at every
    // start for files of a few hundred bytes. A file may grow while it is
    // read; the room grows with it, up to one byte beyond the limit, which tells.
    constexpr std::size_t Beyond = MaxTextFileBytes + 1;
    std::string bytes(std::min<std::size_t>(static_cast<std::size_t>(info.st_size) + 4096, Beyond), '\0');
    std::size_t size = 0;
    while (size < Beyond) {
        if (size == bytes.size())
            bytes.resize(std::min(2 * bytes.size(), Beyond));
        const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(LoadFailure::Unreadable);
        if (got == 0)
            break;
        size += static_cast<std::size_t>(got);
    }
    if (size > MaxTextFileBytes)
        return fail(LoadFailure::TooLarge);
    bytes.resize(size);
    return bytes;
}

std::optional<std::vector<Text>> loadLines(const std::string& path, LoadFailure* why)
{
    const std::optional<std::string> bytes = loadBytes(path, why);
    if (!bytes)
        return std::nullopt;
    return splitLines(*bytes);
}

}  // namespace mirtal
