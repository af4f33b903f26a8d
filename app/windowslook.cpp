// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windowslook.h"

#include <QApplication>
#include <QStyleHints>

void keepWindowsLook()
{
#ifdef Q_OS_WIN
    QApplication::setStyle(QStringLiteral("windowsvista"));
    // Qt 6.4 has no colour scheme to ask for, and follows Windows' dark mode only when told
    // to on its command line.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Light);
#endif
#endif
}
