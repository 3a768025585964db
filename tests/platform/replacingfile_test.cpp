// The replacing write as a file system sees it: who owns the new file and with
// what permissions, which targets it refuses, how long a name it takes, and
// why it says it failed.

#include "platform/qt/replacingfile.h"
#include "platform/qt/writefailure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mirtal {
namespace {

// A file that cannot be opened gives an empty string, so a comparison with "new" fails instead of
// crashing.
std::string bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// lstat describes a link itself and not what it points to. If the call fails, the zeroed struct is
// returned and its mode matches no file type.
struct stat statOf(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// The mode is set by chmod after writing because the mode given at creation is cut by the umask. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void writeOld(const QString& path, mode_t mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Another user's, as root can make one.
constexpr uid_t OtherUser = 12345;
// Differs from the owner's number so that swapping the two would be noticed.
constexpr gid_t OtherGroup = 12346;

class Replacing : public testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }
    // Hidden and System are needed to see everything left behind, such as a temporary file whose
    // name begins with a dot.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }
};

TEST_F(Replacing, KeepsThePermissionsButNeverTheSetIdBits)
{
    // 06750 is set-user-ID (04000) and set-group-ID (02000) on top of 0750, and only 0750 may
    // remain. The mask 07777 below takes away the file type but would still show either of the two
    // bits.
    writeOld(file("a.pdf"), 06750);
    const WriteOutcome outcome = replaceFile(file("a.pdf"), "new");
    ASSERT_TRUE(outcome.written) << outcome.why.toStdString();
    EXPECT_EQ(statOf(file("a.pdf")).st_mode & 07777, 0750u);
    EXPECT_EQ(bytesOf(file("a.pdf")), "new");
}

TEST_F(Replacing, RootKeepsTheUsersOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make another user's file";
    writeOld(file("a.pdf"), 0644);
    ASSERT_EQ(::chown(QFile::encodeName(file("a.pdf")).constData(), OtherUser, OtherGroup), 0);
    const WriteOutcome outcome = replaceFile(file("a.pdf"), "new");
    ASSERT_TRUE(outcome.written);
    // The note is for what could not be kept, so here it must be empty.
    EXPECT_TRUE(outcome.note.isEmpty()) << outcome.note.toStdString();
    EXPECT_EQ(statOf(file("a.pdf")).st_uid, OtherUser);
    EXPECT_EQ(statOf(file("a.pdf")).st_gid, OtherGroup);
    EXPECT_EQ(statOf(file("a.pdf")).st_mode & 07777, 0644u);
}

// A user who may write into a shared folder but not give a file away: the
// file is written, and the note says whose it was.
TEST_F(Replacing, SaysSoWhereTheOwnerCannotBeKept)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make another user's file";
    // QTemporaryDir makes a folder open to its owner alone, which the child could not enter after
    // giving up root. Without the sticky bit, anyone who can write into the folder may replace
    // another user's file there.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    writeOld(file("a.pdf"), 0666);
    ASSERT_EQ(::chown(QFile::encodeName(file("a.pdf")).constData(), OtherUser, OtherGroup), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    // Giving up root cannot be undone, so a child process does it and the test itself stays root.
    // The note comes back through the pipe and success through the exit status.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        // The groups go first and the user last, since after setuid the process may no longer
        // change its groups. Status 3 tells a failure here from a refused write, which is 1.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        // The child must leave by _exit: a normal return would carry on with the remaining tests
        // in a second process and remove the parent's folder with the fixture.
        const WriteOutcome outcome = replaceFile(file("a.pdf"), "new");
        const QByteArray note = outcome.note.toUtf8();
        (void)!::write(pipeEnds[1], note.constData(), static_cast<std::size_t>(note.size()));
        ::_exit(outcome.written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string note;
    char buffer[512];
    // Read until the pipe ends, which happens only because the parent has closed its own writing
    // end above. Reading comes before waitpid, so a child with a long note could not be stuck on a
    // full pipe.
    for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        note.append(buffer, static_cast<std::size_t>(count));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(bytesOf(file("a.pdf")), "new");
    // The file now belongs to the user who wrote it, which shows that a new file took the old
    // one's place: writing into the old one would have left 12345 as owner.
    EXPECT_EQ(statOf(file("a.pdf")).st_uid, 65534u);
    EXPECT_EQ(note, "его прежних владельца (пользователь с номером 12345) и группу (с номером 12346) сохранить не удалось");
}

// make puts a target of the given kind at the path, and why is the exact reason replaceFile must
// give for it.
struct RefusedRow {
    const char* name;
    void (*make)(const QString& path);
    const char* why;
};

void PrintTo(const RefusedRow& row, std::ostream* os) { *os << row.name; }

void makeFolder(const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }
void makeFifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); }
void makeSocket(const QString& path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // sun_path is a small fixed array. The strict comparison leaves room for the closing zero,
    // already there because the address was zeroed.
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    // bind creates the socket's entry in the folder, and the entry stays after the descriptor is
    // closed.
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(socket);
}
// The same numbers as /dev/null.
void makeDevice(const QString& path)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes device nodes";
    ASSERT_EQ(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
}

const RefusedRow refusedRows[] = {
    {"CharacterDevice", makeDevice, "это файл устройства, он не заменяется"},
    {"Fifo", makeFifo, "это канал (FIFO), он не заменяется"},
    {"Socket", makeSocket, "это сокет, он не заменяется"},
    {"Folder", makeFolder, "это папка"},
};

class RefusedTarget : public testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedTarget, IsLeftAloneAndNamed)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("x.pdf");
    GetParam().make(target);
    // GTEST_SKIP inside make returns only from make. Without this check the test would go on with
    // no target in place.
    if (testing::Test::IsSkipped())
        return;
    const mode_t type = statOf(target).st_mode & S_IFMT;
    // The target is no link, so both ways of treating links must refuse it alike.
    for (const LinkTarget link : {LinkTarget::Replace, LinkTarget::Follow}) {
        const WriteOutcome outcome = replaceFile(target, "new", link);
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.why.toStdString(), GetParam().why);
        EXPECT_EQ(statOf(target).st_mode & S_IFMT, type) << "left as it was";
        // Sockets, FIFOs and devices are listed only with QDir::System. The single entry also
        // proves that no temporary file stayed behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"x.pdf"});
    }
}

INSTANTIATE_TEST_SUITE_P(Replacing, RefusedTarget, testing::ValuesIn(refusedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A link to a device is a device to a document's save, and gone to an export's.
TEST_F(Replacing, ALinkToAFifoIsFollowedOnlyByADocument)
{
    makeFifo(file("fifo"));
    // The link holds the bare name "fifo", which is resolved from the link's own folder and not
    // from the working directory.
    ASSERT_TRUE(QFile::link("fifo", file("x.mirtal")));
    // Follow has to be tried first, as Replace puts a plain file where the link was.
    EXPECT_FALSE(replaceFile(file("x.mirtal"), "new", LinkTarget::Follow).written);
    EXPECT_TRUE(QFileInfo(file("x.mirtal")).isSymLink());
    EXPECT_TRUE(replaceFile(file("x.mirtal"), "new", LinkTarget::Replace).written);
    EXPECT_FALSE(QFileInfo(file("x.mirtal")).isSymLink());
    EXPECT_TRUE(S_ISFIFO(statOf(file("fifo")).st_mode));
}

TEST_F(Replacing, ADanglingLinkOfADocumentGetsItsFileMade)
{
    // made.mirtal does not exist yet; the write must create it and leave the link pointing to it.
    ASSERT_TRUE(QFile::link("made.mirtal", file("x.mirtal")));
    ASSERT_TRUE(replaceFile(file("x.mirtal"), "new", LinkTarget::Follow).written);
    EXPECT_TRUE(QFileInfo(file("x.mirtal")).isSymLink());
    EXPECT_EQ(bytesOf(file("made.mirtal")), "new");
}

TEST_F(Replacing, ALoopOfLinksIsNamedAsSuch)
{
    // Each link points to the other, so following them never reaches a file.
    ASSERT_TRUE(QFile::link("b", file("a")));
    ASSERT_TRUE(QFile::link("a", file("b")));
    const WriteOutcome outcome = replaceFile(file("a"), "new", LinkTarget::Follow);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.why.toStdString(), "слишком много символических ссылок в пути");
}

// The temporary file's name must fit where the target's just fits.
class LongName : public testing::TestWithParam<int> {};

TEST_P(LongName, IsWrittenAndNothingElseStays)
{
    QTemporaryDir dir;
    const int bytes = GetParam();
    // Cyrillic letters of two bytes each from the second byte on, so that a
    // name cut at an even length would cut a letter in two.
    const int letters = (bytes - 4) / 2;
    // The closing letters fill up to the exact length: for 255 bytes there are 125 Cyrillic
    // letters, and 1 + 250 + 4 = 255; for 248 there are 122, and 1 + 244 + 3 = 248.
    const QString name = "a" + QString(letters, QChar(0x0436)) + QString(bytes - 1 - 2 * letters, 'a');
    ASSERT_EQ(QFile::encodeName(name).size(), bytes);
    // An empty string stands for no old file. The second round writes its old file over the result
    // of the first.
    for (const char* old : {"", "old"}) {
        SCOPED_TRACE(*old ? "over an old file" : "a new file");
        if (*old)
            writeOld(dir.filePath(name), 0644);
        const WriteOutcome outcome = replaceFile(dir.filePath(name), "new");
        ASSERT_TRUE(outcome.written) << outcome.why.toStdString();
        EXPECT_EQ(bytesOf(dir.filePath(name)), "new");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

// 255 bytes is the longest name that must succeed; the test below takes one more. Just under that
// limit, a temporary name made by lengthening the target's would no longer fit.
INSTANTIATE_TEST_SUITE_P(Replacing, LongName, testing::Values(100, 248, 249, 250, 254, 255));

TEST_F(Replacing, ANameTooLongForTheFileSystemIsSaidSo)
{
    const WriteOutcome outcome = replaceFile(file(QString(256, 'a')), "new");
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.why.toStdString(), "слишком длинное имя файла");
    // The refusal must not leave a temporary file behind either.
    EXPECT_TRUE(entries().isEmpty());
}

struct ReasonRow {
    int error;
    const char* why;
};

class Reason : public testing::TestWithParam<ReasonRow> {};

TEST_P(Reason, IsTheUsersWordForTheSystemsError)
{
    EXPECT_EQ(writeFailureReason(GetParam().error).toStdString(), GetParam().why);
}

// EACCES and EPERM share one wording. The test names come from the error numbers, which must
// therefore differ from row to row.
INSTANTIATE_TEST_SUITE_P(Replacing, Reason,
                         testing::Values(ReasonRow{ENOENT, "нет такой папки"},
                                         ReasonRow{EACCES, "нет прав на запись в эту папку"},
                                         ReasonRow{EPERM, "нет прав на запись в эту папку"},
                                         ReasonRow{ENOSPC, "на диске нет места"},
                                         ReasonRow{EDQUOT, "исчерпана дисковая квота"},
                                         ReasonRow{EFBIG, "файл больше разрешённого процессу размера"},
                                         ReasonRow{EROFS, "папка на диске, доступном только для чтения"},
                                         ReasonRow{EIO, "ошибка ввода-вывода на диске"}),
                         [](const auto& info) { return std::to_string(info.param.error); });

}  // namespace
}  // namespace mirtal
