#pragma once

// The report file: the results box's 13 lines saved as Windows-1251 text with CR LF line
// ends. The old file is replaced only by a complete new one, or left as it was.

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace report {

inline constexpr qsizetype MaxLineLength = 100;

// A report that could not be written; what() is a Russian sentence for the respondent, in UTF-8.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message);
};

// The full path of report.txt in the current working directory. Resolved once at start-up, it
// stays valid, and nameable, when that directory is later removed or renamed.
[[nodiscard]] QString reportPathInWorkingDirectory();

// Makes a file-size limit fail the write (EFBIG) instead of killing the process (SIGXFSZ), so
// that the respondent is told and the results stay on screen. Call once at start-up.
void ignoreFileSizeSignal();

// Each line cut to 100 characters, encoded in Windows-1251 and ended by CR LF.
// Throws ReportError for a character that Windows-1251 cannot hold, or when this system has
// no Windows-1251 encoder.
[[nodiscard]] QByteArray encodeReport(const QStringList &lines);

// Writes the lines to path, replacing what was there only once all of it is written.
// Throws ReportError naming the file's full path and the system's reason.
void writeReport(const QStringList &lines, const QString &path);

} // namespace report
