#include "replacingfile.h"

#include "platform/language.h"
#include "platform/qt/qttext.h"
#include "writefailure.h"

#include <QFile>
#include <QIODevice>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirtal {

namespace {

// The content on its way to the file in large pieces; the first failed write
// keeps its error for the message.
class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int descriptor) : descriptor_(descriptor) { QIODevice::open(QIODevice::WriteOnly); }

    bool isSequential() const override { return true; }
    // Everything written so far handed to the system; false once a write failed.
    bool flushAll() { return flushBuffer(); }
    int writeError() const { return error_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (error_ != 0)
            return -1;
        buffer_.append(data, size);
        if (buffer_.size() >= Piece && !flushBuffer())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype Piece = 1 << 16;

    bool flushBuffer()
    {
        qsizetype done = 0;
        while (error_ == 0 && done < buffer_.size()) {
            const ssize_t count = ::write(descriptor_, buffer_.constData() + done, buffer_.size() - done);
            if (count >= 0)
                done += count;
            else if (errno != EINTR)
                error_ = errno;
        }
        buffer_.clear();
        return error_ == 0;
    }

    int descriptor_;
    int error_ = 0;
    QByteArray buffer_;
};

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The file at the end of a chain of symbolic links, perhaps one still to be
// made; 0 or the error that stopped the search.
std::pair<std::string, int> followLinks(std::string path)
{
    constexpr int MostLinks = 40;  // as the kernel follows
    for (int hop = 0; hop < MostLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return {path, 0};
        char link[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), link, sizeof link - 1);
        if (length < 0)
            return {path, errno};
        const std::string target(link, static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return {path, ELOOP};
}

// A name beside the target's for the new file until it is complete: the
// target's own name cut to leave room for a random suffix, whatever the
// length of the target's name, where names are at most `longest` bytes.
std::string temporaryName(const std::string& folder, const std::string& name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t suffix = 7;  // ".XXXXXX"
    std::size_t keep = std::min<std::size_t>(name.size(), (longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX) - suffix);
    // Never in the middle of a character.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    std::string temporary = name.substr(0, keep) + ".";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (std::size_t i = 1; i < suffix; ++i)
        temporary.push_back(letters[pick(random)]);
    return temporary;
}

std::string descriptorPath(int descriptor) { return "/proc/self/fd/" + std::to_string(descriptor); }

}  // namespace

class ReplacingFile::Impl {
public:
    Impl(const QString& target, LinkTarget link) : given_(QFile::encodeName(target).toStdString()), link_(link) {}

    ~Impl()
    {
        device_.reset();
        if (descriptor_ >= 0)
            ::close(descriptor_);
        if (!temporaryPath_.empty())
            ::unlink(temporaryPath_.c_str());
    }

    QIODevice* open();
    WriteOutcome commit();
    WriteOutcome abandon(int error);
    WriteOutcome outcome() const { return outcome_; }
    int writeError() const { return device_ ? device_->writeError() : 0; }

private:
    QIODevice* refuse(const QString& why)
    {
        outcome_ = {false, why, {}};
        return nullptr;
    }
    int createUnnamed(const std::string& folder, mode_t mode);
    int createNamed(const std::string& folder, mode_t mode);
    void keepOwnerAndMode(const struct stat& old);
    bool nameUnnamed();

    std::string given_;
    LinkTarget link_;
    std::string target_;         // what the new file is renamed over
    std::string temporaryPath_;  // the new file's name until then, once it has one
    int descriptor_ = -1;
    std::unique_ptr<DescriptorDevice> device_;
    WriteOutcome outcome_;
};

QIODevice* ReplacingFile::Impl::open()
{
    std::string path = given_;
    if (link_ == LinkTarget::Follow) {
        const auto [followed, error] = followLinks(path);
        if (error != 0)
            return refuse(writeFailureReason(error));
        path = followed;
    }
    struct stat old {};
    bool existing = false;
    if (::lstat(path.c_str(), &old) == 0) {
        existing = S_ISREG(old.st_mode);
        if (!existing && !S_ISLNK(old.st_mode))
            return refuse(notReplacedReason(old.st_mode));
    } else if (errno != ENOENT) {
        return refuse(writeFailureReason(errno));
    }
    target_ = path;
    const std::string folder = folderOf(path);
    // A new file gets what the umask leaves of rw-rw-rw-, as any file the
    // user creates; an old file's permissions follow below.
    const mode_t mode = existing ? 0600 : 0666;
    descriptor_ = createUnnamed(folder, mode);
    if (descriptor_ < 0 && temporaryPath_.empty() && errno == 0)
        descriptor_ = createNamed(folder, mode);
    if (descriptor_ < 0)
        return refuse(writeFailureReason(errno));
    if (existing)
        keepOwnerAndMode(old);
    device_ = std::make_unique<DescriptorDevice>(descriptor_);
    return device_.get();
}

// A file without a name until it is complete, where the folder's file system
// makes one and it can be named later; -1 with errno 0 where it cannot.
int ReplacingFile::Impl::createUnnamed(const std::string& folder, mode_t mode)
{
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (descriptor < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            errno = 0;
        return -1;
    }
    // Naming it goes through /proc, which a chroot may lack.
    struct stat info {};
    if (::stat(descriptorPath(descriptor).c_str(), &info) == 0)
        return descriptor;
    ::close(descriptor);
    errno = 0;
    return -1;
}

int ReplacingFile::Impl::createNamed(const std::string& folder, mode_t mode)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = folder + "/" + temporaryName(folder, nameOf(target_));
        const int descriptor = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            temporaryPath_ = path;
            return descriptor;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

void ReplacingFile::Impl::keepOwnerAndMode(const struct stat& old)
{
    struct stat now {};
    ::fstat(descriptor_, &now);
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        // Where the owner cannot be given back, perhaps the group still can;
        // what the file has then is read back, and what it lacks said below.
        if (::fchown(descriptor_, old.st_uid, old.st_gid) == 0 ||
            ::fchown(descriptor_, static_cast<uid_t>(-1), old.st_gid) == 0)
            ::fstat(descriptor_, &now);
    }
    const bool ownerKept = now.st_uid == old.st_uid, groupKept = now.st_gid == old.st_gid;
    if (!ownerKept || !groupKept)
        outcome_.note = ownerNotKeptNote(old.st_uid, old.st_gid, ownerKept, groupKept);
    // The permissions, never the set-user-ID, set-group-ID and sticky bits:
    // a file the program writes is no program to run with another's rights.
    ::fchmod(descriptor_, old.st_mode & 0777);
}

bool ReplacingFile::Impl::nameUnnamed()
{
    const std::string folder = folderOf(target_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string path = folder + "/" + temporaryName(folder, nameOf(target_));
        if (::linkat(AT_FDCWD, descriptorPath(descriptor_).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporaryPath_ = path;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

WriteOutcome ReplacingFile::Impl::commit()
{
    if (!device_)
        return outcome_;
    if (!device_->flushAll())
        return abandon(device_->writeError());
    if (::fsync(descriptor_) != 0 && errno != EINVAL)
        return abandon(errno);
    if (temporaryPath_.empty() && !nameUnnamed())
        return abandon(errno);
    if (std::rename(temporaryPath_.c_str(), target_.c_str()) != 0)
        return abandon(errno);
    temporaryPath_.clear();
    device_.reset();
    ::close(descriptor_);
    descriptor_ = -1;
    outcome_.written = true;
    return outcome_;
}

WriteOutcome ReplacingFile::Impl::abandon(int error)
{
    if (!device_)
        return outcome_;
    device_.reset();
    ::close(descriptor_);
    descriptor_ = -1;
    if (!temporaryPath_.empty())
        ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
    outcome_ = {false,
                error != 0 ? writeFailureReason(error)
                           : toQString(TR("WriteFailure", "содержимое файла не удалось составить полностью")),
                {}};
    return outcome_;
}

ReplacingFile::ReplacingFile(const QString& target, LinkTarget link) : impl_(std::make_unique<Impl>(target, link)) {}

ReplacingFile::~ReplacingFile() = default;

QIODevice* ReplacingFile::open() { return impl_->open(); }

WriteOutcome ReplacingFile::failure() const { return impl_->outcome(); }

WriteOutcome ReplacingFile::commit() { return impl_->commit(); }

WriteOutcome ReplacingFile::abandon() { return impl_->abandon(impl_->writeError()); }

WriteOutcome replaceFile(const QString& target, const QByteArray& bytes, LinkTarget link)
{
    ReplacingFile file(target, link);
    QIODevice* device = file.open();
    if (!device)
        return file.failure();
    if (device->write(bytes) != bytes.size())
        return file.abandon();
    return file.commit();
}

void failWritesBeyondFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace mirtal
