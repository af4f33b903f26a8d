// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportfile.h"

#include "failurereason.h"

#include <QDir>
#include <QSaveFile>

namespace report {

namespace {

QString failure(const QString &shownPath, const QString &reason)
{
    return QStringLiteral("Не удалось сохранить результаты в файл «%1».\n%2")
        .arg(QDir::toNativeSeparators(shownPath), reason);
}

// The reason for a failed step of the save: the system's error code is read at once, before
// anything else can change it.
QString reasonAfter(const QSaveFile &file, int code)
{
    return failureReason(code, file.errorString());
}

// Returns the reason for a failure, or an empty string once the file is in place.
// No direct-write fallback: writing in place would truncate the old report before the new
// one is known to fit, so a directory that takes no new files is a failure like any other.
QString save(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    // Unbuffered, a short write shows in the loop below and the next call meets the system's
    // reason (ENOSPC, EFBIG); buffered, it would surface inside flush() with no reason at all.
    clearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return reasonAfter(file, openFailureCode(fileName));

    qint64 written = 0;
    int code = 0;
    while (written < bytes.size()) {
        clearSystemError();
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        code = lastSystemError();
        if (n <= 0)
            break;
        written += n;
    }
    if (written != bytes.size() || !file.flush()) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? reasonAfter(file, code)
                                   : QStringLiteral("запись прервана");
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return reason;
    }
    clearSystemError();
    return file.commit() ? QString() : reasonAfter(file, replaceFailureCode(fileName));
}

} // namespace

ReportError::ReportError(const QString &message, const QStringList &lines)
    : std::runtime_error(message.toStdString()), unsaved(lines)
{
}

ReportLocation reportInWorkingDirectory()
{
    const QString name = QStringLiteral("report.txt");
    return {name, QDir::current().absoluteFilePath(name)};
}

void writeReport(const QStringList &lines, const ReportLocation &where)
{
    QByteArray bytes;
    try {
        bytes = encodeReport(lines);
    } catch (const ReportError &e) {
        throw ReportError(failure(where.shownPath, QString::fromUtf8(e.what())));
    }
    if (const QString reason = save(where.fileName, bytes); !reason.isEmpty())
        throw ReportError(failure(where.shownPath, reason), lines);
}

} // namespace report
