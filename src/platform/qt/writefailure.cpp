/*
 * Turns an errno value, a file type or the outcome of keeping an owner into the reason a message
 * gives. Each public function picks one phrase and has phrase() fill it in, which goes through the
 * program's own text type and back to QString. The ownership note first looks the ids up as names
 * and falls back to numbers. Nothing is stored between calls, so they may come in any order.
 */
#include "writefailure.h"

#include "platform/language.h"
#include "platform/qt/qttext.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirtal {

namespace {

// Arguments pass through fromQString, so callers turn numbers into QString before the call.
template <typename... Arguments>
QString phrase(const Phrase& template_, const Arguments&... arguments)
{
    return toQString(format(template_, fromQString(arguments)...));
}

QString userName(uid_t user)
{
    // The strings that the entry points to are stored in this buffer, so it has to live until
    // pw_name has been converted.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user that does not exist also gives 0, but with `found` left null, so both tests are
    // needed. A failed lookup, such as a buffer too small for the entry, ends in the number
    // instead of an error.
    if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return phrase(TR("WriteFailure", "«%1»"), QString::fromLocal8Bit(found->pw_name));
    return phrase(TR("WriteFailure", "с номером %1"), QString::number(user));
}

QString groupName(gid_t group)
{
    std::vector<char> buffer(16384);
    // The parameter `group` hides the type of the same name, so the `struct` keyword is required
    // here.
    struct group entry {};
    struct group* found = nullptr;
    if (getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return phrase(TR("WriteFailure", "«%1»"), QString::fromLocal8Bit(found->gr_name));
    return phrase(TR("WriteFailure", "с номером %1"), QString::number(group));
}

}  // namespace

QString writeFailureReason(int error)
{
    // The code arrives by value and errno is not read again, so library calls made while building
    // the text cannot change the reason.
    switch (error) {
    case ENOENT:
        return phrase(TR("WriteFailure", "нет такой папки"));
    case ENOTDIR:
        return phrase(TR("WriteFailure", "часть пути не является папкой"));
    case EACCES:
    case EPERM:
        return phrase(TR("WriteFailure", "нет прав на запись в эту папку"));
    case EROFS:
        return phrase(TR("WriteFailure", "папка на диске, доступном только для чтения"));
    case ENOSPC:
        return phrase(TR("WriteFailure", "на диске нет места"));
    case EDQUOT:
        return phrase(TR("WriteFailure", "исчерпана дисковая квота"));
    case EFBIG:
        return phrase(TR("WriteFailure", "файл больше разрешённого процессу размера"));
    case ENAMETOOLONG:
        return phrase(TR("WriteFailure", "слишком длинное имя файла"));
    case ELOOP:
        return phrase(TR("WriteFailure", "слишком много символических ссылок в пути"));
    case EISDIR:
        return phrase(TR("WriteFailure", "это папка"));
    case EIO:
        return phrase(TR("WriteFailure", "ошибка ввода-вывода на диске"));
    case EMFILE:
    case ENFILE:
        return phrase(TR("WriteFailure", "открыто слишком много файлов"));
    case ENOMEM:
        return phrase(TR("WriteFailure", "не хватает памяти"));
    // A code without a phrase of its own shows its number and the system's text. strerror answers
    // in the locale's encoding, hence fromLocal8Bit.
    default:
        return phrase(TR("WriteFailure", "системная ошибка %1 (%2)"), QString::number(error),
                      QString::fromLocal8Bit(std::strerror(error)));
    }
}

// The macros look at the file type bits alone, so a whole st_mode with its permission bits may be
// passed. The last line catches whatever matched nothing, a regular file included, so ask only
// about a target already known not to be one.
QString notReplacedReason(mode_t type)
{
    if (S_ISDIR(type))
        return phrase(TR("WriteFailure", "это папка"));
    if (S_ISCHR(type) || S_ISBLK(type))
        return phrase(TR("WriteFailure", "это файл устройства, он не заменяется"));
    if (S_ISFIFO(type))
        return phrase(TR("WriteFailure", "это канал (FIFO), он не заменяется"));
    if (S_ISSOCK(type))
        return phrase(TR("WriteFailure", "это сокет, он не заменяется"));
    return phrase(TR("WriteFailure", "это не обычный файл, он не заменяется"));
}

QString ownerNotKeptNote(uid_t oldOwner, gid_t oldGroup, bool ownerKept, bool groupKept)
{
    // The case of both lost has to come first: the next test would also match it and leave out the
    // group.
    if (!ownerKept && !groupKept)
        return phrase(TR("WriteFailure", "его прежних владельца (пользователь %1) и группу (%2) сохранить не удалось"),
                      userName(oldOwner), groupName(oldGroup));
    if (!ownerKept)
        return phrase(TR("WriteFailure", "его прежнего владельца (пользователь %1) сохранить не удалось"),
                      userName(oldOwner));
    // Reached whenever the owner was kept, even if the group was too, so call this only when at
    // least one of them was lost.
    return phrase(TR("WriteFailure", "его прежнюю группу (%1) сохранить не удалось"), groupName(oldGroup));
}

}  // namespace mirtal
