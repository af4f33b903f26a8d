#include "reportfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <csignal>

namespace report {

namespace {

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Не удалось сохранить результаты в файл «%1».\n%2")
        .arg(QFileInfo(path).absoluteFilePath(), reason);
}

// Returns the system's reason for a failure, or an empty string once the file is in place.
// No direct-write fallback: writing in place would truncate the old report before the new
// one is known to fit, so a directory that takes no new files is a failure like any other.
QString save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, a short write shows in the loop below and the next call meets the system's
    // reason (ENOSPC, EFBIG); buffered, it would surface inside flush() with no reason at all.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();

    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != bytes.size() || !file.flush()) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("запись прервана");
        file.cancelWriting();
        file.commit(); // discards the temporary file
        return reason;
    }
    return file.commit() ? QString() : file.errorString();
}

} // namespace

ReportError::ReportError(const QString &message) : std::runtime_error(message.toStdString()) {}

QString reportPathInWorkingDirectory()
{
    return QDir::current().absoluteFilePath(QStringLiteral("report.txt"));
}

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void writeReport(const QStringList &lines, const QString &path)
{
    QByteArray bytes;
    try {
        bytes = encodeReport(lines);
    } catch (const ReportError &e) {
        throw ReportError(failure(path, QString::fromUtf8(e.what())));
    }
    if (const QString reason = save(path, bytes); !reason.isEmpty())
        throw ReportError(failure(path, reason));
}

} // namespace report
