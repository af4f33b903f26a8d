// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platformchoice.h"

#include <QtGlobal>

DisplayEnvironment currentDisplayEnvironment()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
            qgetenv("DISPLAY")};
}

QByteArray platformRequest(const DisplayEnvironment &environment, System system)
{
    if (!environment.chosenPlatform.isEmpty())
        return {};
    // Wine hands Linux's display variables on to Windows programs: on Windows they say nothing.
    if (system == System::Windows)
        return "windows:fontengine=gdi";
    const bool wayland =
        !environment.waylandDisplay.isEmpty() || environment.sessionType == "wayland";
    if (!wayland)
        return {};
    if (!environment.x11Display.isEmpty())
        return "xcb;wayland";
    if (!environment.waylandDisplay.isEmpty())
        return "wayland";
    return {};
}

void requestPlatform()
{
    if (const QByteArray platform = platformRequest(currentDisplayEnvironment());
        !platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}
