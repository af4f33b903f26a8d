// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platformchoice.h"

#include <QtGlobal>

DisplayEnvironment currentDisplayEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
            qgetenv("DISPLAY")};
}

QByteArray platformRequest(const DisplayEnvironment &environment)
{
    const bool wayland =
        !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    if (!environment.chosenPlatform.isEmpty() || !wayland)
        return {};
    if (!environment.x11Display.isEmpty())
        return "xcb;wayland";
    if (!environment.waylandDisplay.isEmpty())
        return "wayland";
    return {};
}
