// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurereason.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <span>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace report {

namespace {

struct Reason {
    int code;
    const char *sentence;
};

#ifdef Q_OS_WIN
constexpr Reason Reasons[] = {
    {ERROR_FILE_NOT_FOUND, "Папка для файла не найдена."},
    {ERROR_PATH_NOT_FOUND, "Папка для файла не найдена."},
    {ERROR_ACCESS_DENIED,
     "Нет прав на запись: файл только для чтения или папка закрыта для записи."},
    {ERROR_WRITE_PROTECT, "Диск защищён от записи."},
    {ERROR_SHARING_VIOLATION, "Файл открыт в другой программе, которая не даёт его заменить."},
    {ERROR_LOCK_VIOLATION, "Файл открыт в другой программе, которая не даёт его заменить."},
    {ERROR_HANDLE_DISK_FULL, "На диске не осталось свободного места."},
    {ERROR_DISK_FULL, "На диске не осталось свободного места."},
    {ERROR_FILENAME_EXCED_RANGE, "Слишком длинное имя файла или путь к нему."},
    {ERROR_TOO_MANY_OPEN_FILES, "Открыто слишком много файлов."},
};
#else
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
#endif

} // namespace

int lastSystemError()
{
#ifdef Q_OS_WIN
    return static_cast<int>(GetLastError());
#else
    return errno;
#endif
}

void clearSystemError()
{
#ifdef Q_OS_WIN
    SetLastError(ERROR_SUCCESS);
#else
    errno = 0;
#endif
}

int openFailureCode(const QString &fileName)
{
    const int code = lastSystemError();
#ifdef Q_OS_WIN
    // Windows refuses to remove a directory some process works in: only the read-only file,
    // which Qt turns away without asking the system, needs a code here.
    const QFileInfo file(fileName);
    if (code == ERROR_SUCCESS && file.exists() && !file.isWritable())
        return ERROR_ACCESS_DENIED;
#else
    struct stat workingDirectory {};
    if (QDir::isRelativePath(fileName) && stat(".", &workingDirectory) == 0 &&
        workingDirectory.st_nlink == 0)
        return ENOENT;
#endif
    return code;
}

int replaceFailureCode(const QString &fileName)
{
    const int code = lastSystemError();
#ifdef Q_OS_WIN
    if (code != ERROR_ACCESS_DENIED)
        return code;
    // Replacing deletes the old file: ask for just that, sharing everything else.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(fileName.utf16()), DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return code;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION ? ERROR_SHARING_VIOLATION : code;
#else
    Q_UNUSED(fileName)
    return code;
#endif
}

QString failureReason(int code, const QString &qtText)
{
    if (code == 0)
        return qtText;
    for (const Reason &reason : std::span(Reasons))
        if (reason.code == code)
            return QString::fromUtf8(reason.sentence);
    return QStringLiteral("%1 (код ошибки %2)").arg(qtText).arg(code);
}

} // namespace report
