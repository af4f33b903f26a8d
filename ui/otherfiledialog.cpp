// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "otherfiledialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QWidget>

namespace {

// Some desktops make no documents folder; Qt's dialog would then open where it was last, at
// first the working directory that has just refused the report.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

QString askForOtherReportFile(QWidget *window)
{
    QFileDialog dialog(window, QStringLiteral("Сохранить результаты в другой файл"));
    dialog.setPalette(window->palette());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Текстовые файлы (*.txt)"));
    // A name typed without an extension still gives a file that Notepad opens.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(startFolder());
    dialog.selectFile(QStringLiteral("report.txt"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
