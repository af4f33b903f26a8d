// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heldkeys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

void requestKeyRepeatsWithoutReleases()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Not on X11 (offscreen, Wayland): no synthetic releases to stop.
    if (!x11 || !x11->display())
        return;
    // The setting belongs to the connection that asks: Qt's own, through its Xlib display.
    XkbSetDetectableAutoRepeat(x11->display(), True, nullptr);
}
