// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportfile.h"

#include <windows.h>

namespace report {

namespace {

constexpr UINT Windows1251 = 1251;

// Without ICU, Qt on Windows has no Windows-1251 encoder: the system's own code page does it.
// WC_NO_BEST_FIT_CHARS stops "ü" from quietly becoming "u"; every other character the code
// page lacks sets usedDefault.
QByteArray encodeLine(const QString &line)
{
    const QString text = line.left(MaxLineLength);
    if (text.isEmpty())
        return {};
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    const auto convert = [&](char *out, int outSize) {
        return WideCharToMultiByte(Windows1251, WC_NO_BEST_FIT_CHARS, wide, length, out, outSize,
                                   nullptr, &usedDefault);
    };
    const int size = convert(nullptr, 0);
    QByteArray bytes(size, Qt::Uninitialized);
    if (size == 0 || convert(bytes.data(), size) != size || usedDefault)
        throw ReportError(
            QStringLiteral("Строку «%1» нельзя записать в кодировке Windows-1251.").arg(line));
    return bytes;
}

} // namespace

QByteArray encodeReport(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += encodeLine(line) + "\r\n";
    return bytes;
}

} // namespace report
