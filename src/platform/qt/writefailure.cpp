#include "writefailure.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirtal {

namespace {

QString userName(uid_t user)
{
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString("«%1»").arg(QString::fromLocal8Bit(found->pw_name));
    return QString("с номером %1").arg(user);
}

QString groupName(gid_t group)
{
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString("«%1»").arg(QString::fromLocal8Bit(found->gr_name));
    return QString("с номером %1").arg(group);
}

}  // namespace

QString writeFailureReason(int error)
{
    switch (error) {
    case ENOENT: return "нет такой папки";
    case ENOTDIR: return "часть пути не является папкой";
    case EACCES:
    case EPERM: return "нет прав на запись в эту папку";
    case EROFS: return "папка на диске, доступном только для чтения";
    case ENOSPC: return "на диске нет места";
    case EDQUOT: return "исчерпана дисковая квота";
    case EFBIG: return "файл больше разрешённого процессу размера";
    case ENAMETOOLONG: return "слишком длинное имя файла";
    case ELOOP: return "слишком много символических ссылок в пути";
    case EISDIR: return "это папка";
    case EIO: return "ошибка ввода-вывода на диске";
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    case ENOMEM: return "не хватает памяти";
    default: return QString("системная ошибка %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString notReplacedReason(mode_t type)
{
    if (S_ISDIR(type))
        return "это папка";
    if (S_ISCHR(type) || S_ISBLK(type))
        return "это файл устройства, он не заменяется";
    if (S_ISFIFO(type))
        return "это канал (FIFO), он не заменяется";
    if (S_ISSOCK(type))
        return "это сокет, он не заменяется";
    return "это не обычный файл, он не заменяется";
}

QString ownerNotKeptNote(uid_t oldOwner, gid_t oldGroup, bool ownerKept, bool groupKept)
{
    if (!ownerKept && !groupKept)
        return QString("его прежних владельца (пользователь %1) и группу (%2) сохранить не удалось")
            .arg(userName(oldOwner), groupName(oldGroup));
    if (!ownerKept)
        return QString("его прежнего владельца (пользователь %1) сохранить не удалось").arg(userName(oldOwner));
    return QString("его прежнюю группу (%1) сохранить не удалось").arg(groupName(oldGroup));
}

}  // namespace mirtal
