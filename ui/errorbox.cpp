// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"

#include "otherfiledialog.h"

#include "report/reportfile.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <exception>

namespace {

// Shows the message until the box is closed; with offerOtherFile, returns whether the
// respondent chose to save the results to another file.
bool showFailure(QWidget *window, const QString &message, bool offerOtherFile)
{
    // A window of its own would take the desktop's colours; it takes the questionnaire's.
    QMessageBox box(QMessageBox::Critical, window->windowTitle(), message, QMessageBox::Ok, window);
    box.setPalette(window->palette());
    QAbstractButton *close = box.button(QMessageBox::Ok);
    // Qt's Russian texts leave this one in Latin letters.
    close->setText(QStringLiteral("ОК"));
    QPushButton *otherFile = nullptr;
    if (offerOtherFile) {
        otherFile =
            box.addButton(QStringLiteral("Сохранить в другой файл…"), QMessageBox::AcceptRole);
        // Enter, Escape and the close box still only close, as they do without the offer.
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(close);
    }
    box.exec();
    return otherFile && box.clickedButton() == otherFile;
}

// The results stay on screen whatever happens here; a file of the respondent's choice may
// still take them, and a failure there is told like the first one.
void offerOtherFile(QWidget *window, const report::ReportError &failure)
{
    QString message = QString::fromUtf8(failure.what());
    while (showFailure(window, message, !failure.lines().isEmpty())) {
        const QString path = askForOtherReportFile(window);
        if (path.isEmpty())
            return;
        try {
            report::writeReport(failure.lines(), {path, path});
            return;
        } catch (const report::ReportError &again) {
            message = QString::fromUtf8(again.what());
        }
    }
}

} // namespace

void reportingErrors(QWidget *window, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const report::ReportError &e) {
        offerOtherFile(window, e);
    } catch (const std::exception &e) {
        showFailure(window, QString::fromUtf8(e.what()), false);
    }
}
