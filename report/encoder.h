// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How one line becomes Windows-1251 bytes, the one thing about the report that differs by
// platform: Qt's encoder where Qt has ICU (encoder_unix.cpp), the system's own code page on
// Windows (encoder_windows.cpp). Cutting, line ends and errors are encodeReport()'s.

#include <QByteArray>
#include <QStringView>

#include <optional>

namespace report {

// Whether this system can encode Windows-1251 at all.
[[nodiscard]] bool hasWindows1251();

// The line's bytes, or nothing when it holds a character Windows-1251 lacks.
[[nodiscard]] std::optional<QByteArray> toWindows1251(QStringView line);

} // namespace report
