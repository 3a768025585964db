#include "writefailure.h"

#include <QCoreApplication>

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
    return QCoreApplication::translate("WriteFailure", "с номером %1").arg(user);
}

QString groupName(gid_t group)
{
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* found = nullptr;
    if (getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString("«%1»").arg(QString::fromLocal8Bit(found->gr_name));
    return QCoreApplication::translate("WriteFailure", "с номером %1").arg(group);
}

}  // namespace

QString writeFailureReason(int error)
{
    switch (error) {
    case ENOENT: return QCoreApplication::translate("WriteFailure", "нет такой папки");
    case ENOTDIR: return QCoreApplication::translate("WriteFailure", "часть пути не является папкой");
    case EACCES:
    case EPERM: return QCoreApplication::translate("WriteFailure", "нет прав на запись в эту папку");
    case EROFS: return QCoreApplication::translate("WriteFailure", "папка на диске, доступном только для чтения");
    case ENOSPC: return QCoreApplication::translate("WriteFailure", "на диске нет места");
    case EDQUOT: return QCoreApplication::translate("WriteFailure", "исчерпана дисковая квота");
    case EFBIG: return QCoreApplication::translate("WriteFailure", "файл больше разрешённого процессу размера");
    case ENAMETOOLONG: return QCoreApplication::translate("WriteFailure", "слишком длинное имя файла");
    case ELOOP: return QCoreApplication::translate("WriteFailure", "слишком много символических ссылок в пути");
    case EISDIR: return QCoreApplication::translate("WriteFailure", "это папка");
    case EIO: return QCoreApplication::translate("WriteFailure", "ошибка ввода-вывода на диске");
    case EMFILE:
    case ENFILE: return QCoreApplication::translate("WriteFailure", "открыто слишком много файлов");
    case ENOMEM: return QCoreApplication::translate("WriteFailure", "не хватает памяти");
    default:
        return QCoreApplication::translate("WriteFailure", "системная ошибка %1 (%2)")
            .arg(QString::number(error), QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString notReplacedReason(mode_t type)
{
    if (S_ISDIR(type))
        return QCoreApplication::translate("WriteFailure", "это папка");
    if (S_ISCHR(type) || S_ISBLK(type))
        return QCoreApplication::translate("WriteFailure", "это файл устройства, он не заменяется");
    if (S_ISFIFO(type))
        return QCoreApplication::translate("WriteFailure", "это канал (FIFO), он не заменяется");
    if (S_ISSOCK(type))
        return QCoreApplication::translate("WriteFailure", "это сокет, он не заменяется");
    return QCoreApplication::translate("WriteFailure", "это не обычный файл, он не заменяется");
}

QString ownerNotKeptNote(uid_t oldOwner, gid_t oldGroup, bool ownerKept, bool groupKept)
{
    if (!ownerKept && !groupKept)
        return QCoreApplication::translate("WriteFailure", "его прежних владельца (пользователь %1) и группу (%2) сохранить не удалось")
            .arg(userName(oldOwner), groupName(oldGroup));
    if (!ownerKept)
        return QCoreApplication::translate("WriteFailure", "его прежнего владельца (пользователь %1) сохранить не удалось")
            .arg(userName(oldOwner));
    return QCoreApplication::translate("WriteFailure", "его прежнюю группу (%1) сохранить не удалось").arg(groupName(oldGroup));
}

}  // namespace mirtal
