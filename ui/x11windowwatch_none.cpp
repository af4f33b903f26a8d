// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11windowwatch.h"

#include <QWidget>

// No X server here: nothing to watch, and Qt reports what there is.
X11WindowWatch::X11WindowWatch(QWidget *watched) : QObject(watched), window(watched) {}

X11WindowWatch::~X11WindowWatch() = default;

bool X11WindowWatch::nativeEventFilter(const QByteArray &, void *, qintptr *)
{
    return false;
}
