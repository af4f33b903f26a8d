// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why a report could not be written, in Russian whatever the locale or the Windows language:
// the system's error code picks the program's own sentence; Qt's own reasons (which Qt words
// itself, translated) pass through; any other code shows the system's text with its number.

#include <QString>

#include <span>

namespace report {

// All but failureReason() comes from the platform's own file (failurereason_unix.cpp,
// failurereason_windows.cpp): the system's codes differ, and so do its ways of blaming.
struct Reason {
    int code;
    const char *sentence;
};
[[nodiscard]] std::span<const Reason> systemReasons();

// The calling thread's last system error: errno, or GetLastError() on Windows.
[[nodiscard]] int lastSystemError();
void clearSystemError();

// The system error of a failed open of fileName. A working directory removed meanwhile still
// serves as one but takes no new file, and the system may then blame permissions (EPERM for
// an unnamed temporary file): that is reported as the missing folder it is. On Windows Qt
// refuses a read-only file itself, before asking the system, and leaves no code: that is
// reported as the refusal the system would give.
[[nodiscard]] int openFailureCode(const QString &fileName);

// The system error of a failed replacement of fileName by the finished temporary file. Windows
// refuses to replace a file another program holds open as if the user had no rights to it:
// that is reported as the sharing violation it is.
[[nodiscard]] int replaceFailureCode(const QString &fileName);

// The sentence for a failure that left the system error code (0: none) and Qt's text.
[[nodiscard]] QString failureReason(int code, const QString &qtText);

} // namespace report
