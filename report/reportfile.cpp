#include "reportfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace report {

namespace {

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Не удалось сохранить результаты в файл «%1».\n%2")
        .arg(QFileInfo(path).absoluteFilePath(), reason);
}

// Returns the system's reason for a failure, or an empty string once the file is in place.
QString save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // A writable report.txt in a directory that takes no new files is still written, in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();

    // A short write sets no error and commit() ignores a failed flush: on a full disk the
    // old report would be replaced by a truncated one. Retrying the rest surfaces the error.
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
