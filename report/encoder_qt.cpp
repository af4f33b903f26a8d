// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportfile.h"

#include <QStringEncoder>

namespace report {

QByteArray encodeReport(const QStringList &lines)
{
    // Stateless: otherwise a high surrogate ending a line waits for its pair and vanishes.
    QStringEncoder encoder("windows-1251", QStringEncoder::Flag::Stateless);
    // Without ICU, Qt knows no Windows-1251 and the encoder would silently produce nothing.
    if (!encoder.isValid())
        throw ReportError(QStringLiteral("В системе нет кодировки Windows-1251."));
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encoder.encode(line.left(MaxLineLength));
        // hasError() stays set once set: checking after each line names the line at fault.
        if (encoder.hasError())
            throw ReportError(
                QStringLiteral("Строку «%1» нельзя записать в кодировке Windows-1251.").arg(line));
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace report
