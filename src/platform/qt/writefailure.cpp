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
    struct Reason {
        int error;
        const char* text;
    };
    static constexpr Reason Reasons[] = {
        {ENOENT, QT_TRANSLATE_NOOP("WriteFailure", "нет такой папки")},
        {ENOTDIR, QT_TRANSLATE_NOOP("WriteFailure", "часть пути не является папкой")},
        {EACCES, QT_TRANSLATE_NOOP("WriteFailure", "нет прав на запись в эту папку")},
        {EPERM, QT_TRANSLATE_NOOP("WriteFailure", "нет прав на запись в эту папку")},
        {EROFS, QT_TRANSLATE_NOOP("WriteFailure", "папка на диске, доступном только для чтения")},
        {ENOSPC, QT_TRANSLATE_NOOP("WriteFailure", "на диске нет места")},
        {EDQUOT, QT_TRANSLATE_NOOP("WriteFailure", "исчерпана дисковая квота")},
        {EFBIG, QT_TRANSLATE_NOOP("WriteFailure", "файл больше разрешённого процессу размера")},
        {ENAMETOOLONG, QT_TRANSLATE_NOOP("WriteFailure", "слишком длинное имя файла")},
        {ELOOP, QT_TRANSLATE_NOOP("WriteFailure", "слишком много символических ссылок в пути")},
        {EISDIR, QT_TRANSLATE_NOOP("WriteFailure", "это папка")},
        {EIO, QT_TRANSLATE_NOOP("WriteFailure", "ошибка ввода-вывода на диске")},
        {EMFILE, QT_TRANSLATE_NOOP("WriteFailure", "открыто слишком много файлов")},
        {ENFILE, QT_TRANSLATE_NOOP("WriteFailure", "открыто слишком много файлов")},
        {ENOMEM, QT_TRANSLATE_NOOP("WriteFailure", "не хватает памяти")},
    };
    for (const Reason& reason : Reasons)
        if (reason.error == error)
            return QCoreApplication::translate("WriteFailure", reason.text);
    return QCoreApplication::translate("WriteFailure", "системная ошибка %1 (%2)")
        .arg(QString::number(error), QString::fromLocal8Bit(std::strerror(error)));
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
        return QCoreApplication::translate("WriteFailure",
                                           "его прежних владельца (пользователь %1) и группу (%2) сохранить не удалось")
            .arg(userName(oldOwner), groupName(oldGroup));
    if (!ownerKept)
        return QCoreApplication::translate("WriteFailure",
                                           "его прежнего владельца (пользователь %1) сохранить не удалось")
            .arg(userName(oldOwner));
    return QCoreApplication::translate("WriteFailure", "его прежнюю группу (%1) сохранить не удалось")
        .arg(groupName(oldGroup));
}

}  // namespace mirtal
