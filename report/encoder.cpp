// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encoder.h"

#include "report/reportfile.h"

namespace report {

QByteArray encodeReport(const QStringList &lines)
{
    // Where the encoding is missing, every line would come out empty rather than refused.
    if (!hasWindows1251())
        throw ReportError(QStringLiteral("В системе нет кодировки Windows-1251."));
    QByteArray bytes;
    for (const QString &line : lines) {
        const std::optional<QByteArray> encoded =
            toWindows1251(QStringView(line).left(MaxLineLength));
        if (!encoded)
            throw ReportError(
                QStringLiteral("Строку «%1» нельзя записать в кодировке Windows-1251.").arg(line));
        bytes += *encoded + "\r\n";
    }
    return bytes;
}

} // namespace report
