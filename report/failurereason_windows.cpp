// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurereason.h"

#include <QFileInfo>

#include <windows.h>

namespace report {

namespace {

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

} // namespace

std::span<const Reason> systemReasons()
{
    return Reasons;
}

int lastSystemError()
{
    return static_cast<int>(GetLastError());
}

void clearSystemError()
{
    SetLastError(ERROR_SUCCESS);
}

// Windows refuses to remove a directory some process works in: only the read-only file, which
// Qt turns away without asking the system, needs a code here.
int openFailureCode(const QString &fileName)
{
    const int code = lastSystemError();
    const QFileInfo file(fileName);
    if (code == ERROR_SUCCESS && file.exists() && !file.isWritable())
        return ERROR_ACCESS_DENIED;
    return code;
}

int replaceFailureCode(const QString &fileName)
{
    const int code = lastSystemError();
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
}

} // namespace report
