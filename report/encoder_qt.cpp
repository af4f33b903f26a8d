#include "reportfile.h"

#include <QStringEncoder>

namespace report {

QByteArray encodeReport(const QStringList &lines)
{
    // Stateless: otherwise a high surrogate ending a line waits for its pair and vanishes.
    QStringEncoder encoder("windows-1251", QStringEncoder::Flag::Stateless);
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += encoder.encode(line.left(MaxLineLength));
        // hasError() speaks of the last call only.
        if (encoder.hasError())
            throw ReportError(
                QStringLiteral("Строку «%1» нельзя записать в кодировке Windows-1251.").arg(line));
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace report
