// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The report file: the results box's 13 lines saved as Windows-1251 text with CR LF line
// ends. The old file is replaced only by a complete new one, or left as it was.
//   reportfile.h      writing the report, and why it could not be written; the file-size
//                     signal turned into a failed write: filesizesignal_<platform>.cpp
// and, seen only inside report/:
//   encoder.h         how one line becomes Windows-1251: encoder_<platform>.cpp
//   failurereason.h   the system's error codes in the program's own sentences:
//                     failurereason_<platform>.cpp

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace report {

inline constexpr qsizetype MaxLineLength = 100;

// A report that could not be written; what() is a Russian sentence for the respondent, in UTF-8.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message, const QStringList &lines = {});

    // The lines when it was the file that failed, so another file may still take them; empty
    // when the lines themselves cannot be written anywhere.
    [[nodiscard]] const QStringList &lines() const noexcept { return unsaved; }

private:
    QStringList unsaved;
};

// Where a report goes: the name it is written by, and the full path that names it to the
// respondent.
struct ReportLocation {
    QString fileName;
    QString shownPath;
};

// report.txt in the working directory, written by its relative name so that the write follows
// the directory itself when it is renamed or replaced by another of the same name; named by
// the full path it has now, which stays nameable when the directory is later removed.
[[nodiscard]] ReportLocation reportInWorkingDirectory();

// Makes a file-size limit fail the write (EFBIG) instead of killing the process (SIGXFSZ), so
// that the respondent is told and the results stay on screen. Call once at start-up.
void ignoreFileSizeSignal();

// Each line cut to 100 characters, encoded in Windows-1251 and ended by CR LF.
// Throws ReportError for a character that Windows-1251 cannot hold, or when this system has
// no Windows-1251 encoder.
[[nodiscard]] QByteArray encodeReport(const QStringList &lines);

// Writes the lines to the location, replacing what was there only once all of it is written.
// Throws ReportError naming the file's shown path and the reason in Russian, and carrying the
// lines unless they cannot be encoded.
void writeReport(const QStringList &lines, const ReportLocation &where);

} // namespace report
