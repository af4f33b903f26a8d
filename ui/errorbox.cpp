// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "errorbox.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <exception>

void reportingErrors(QWidget *window, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        // A window of its own would take the desktop's colours; it takes the questionnaire's.
        QMessageBox box(QMessageBox::Critical, window->windowTitle(), QString::fromUtf8(e.what()),
                        QMessageBox::Ok, window);
        box.setPalette(window->palette());
        // Qt's Russian texts leave this one in Latin letters.
        box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
        box.exec();
    }
}
