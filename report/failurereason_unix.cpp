// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurereason.h"

#include <QDir>

#include <cerrno>

#include <sys/stat.h>

namespace report {

namespace {

constexpr Reason Reasons[] = {
    {ENOENT, "Папка для файла не найдена."},
    {ENOTDIR, "Путь к файлу проходит через то, что не является папкой."},
    {EACCES, "Нет прав на запись в эту папку или в этот файл."},
    {EPERM, "Нет прав на запись в эту папку или в этот файл."},
    {EROFS, "Диск доступен только для чтения."},
    {ENOSPC, "На диске не осталось свободного места."},
    {EDQUOT, "Исчерпана дисковая квота пользователя."},
    {EFBIG, "Файл превысил наибольший допустимый размер."},
    {EIO, "Ошибка ввода-вывода при записи на диск."},
    {ENAMETOOLONG, "Слишком длинное имя файла или путь к нему."},
    {EISDIR, "По этому пути находится папка, а не файл."},
    {EMFILE, "Открыто слишком много файлов."},
    {ENFILE, "Открыто слишком много файлов."},
};

} // namespace

std::span<const Reason> systemReasons()
{
    return Reasons;
}

int lastSystemError()
{
    return errno;
}

void clearSystemError()
{
    errno = 0;
}

int openFailureCode(const QString &fileName)
{
    const int code = lastSystemError();
    struct stat workingDirectory{};
    if (QDir::isRelativePath(fileName) && stat(".", &workingDirectory) == 0 &&
        workingDirectory.st_nlink == 0)
        return ENOENT;
    return code;
}

int replaceFailureCode(const QString &)
{
    return lastSystemError();
}

} // namespace report
