// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encoder.h"

#include <windows.h>

namespace report {

namespace {

constexpr UINT Windows1251 = 1251;

} // namespace

// Without ICU, Qt on Windows has no Windows-1251 encoder; the system always has the code page.
bool hasWindows1251()
{
    return true;
}

// WC_NO_BEST_FIT_CHARS stops "ü" from quietly becoming "u"; every other character the code
// page lacks sets usedDefault.
std::optional<QByteArray> toWindows1251(QStringView line)
{
    if (line.isEmpty())
        return QByteArray();
    const auto *wide = reinterpret_cast<const wchar_t *>(line.utf16());
    const int length = static_cast<int>(line.size());
    BOOL usedDefault = FALSE;
    const auto convert = [&](char *out, int outSize) {
        return WideCharToMultiByte(Windows1251, WC_NO_BEST_FIT_CHARS, wide, length, out, outSize,
                                   nullptr, &usedDefault);
    };
    const int size = convert(nullptr, 0);
    QByteArray bytes(size, Qt::Uninitialized);
    if (size == 0 || convert(bytes.data(), size) != size || usedDefault)
        return std::nullopt;
    return bytes;
}

} // namespace report
