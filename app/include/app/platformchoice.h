// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// What the environment says of the displays around the program.
struct DisplayEnvironment {
    QByteArray chosenPlatform; // QT_QPA_PLATFORM: the user's own choice
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray x11Display;     // DISPLAY
};

[[nodiscard]] DisplayEnvironment currentDisplayEnvironment();

enum class System { Windows, Unix };
#ifdef Q_OS_WIN
inline constexpr System ThisSystem = System::Windows;
#else
inline constexpr System ThisSystem = System::Unix;
#endif

// The platform list to ask Qt for, or empty to leave Qt's own choice. On Wayland no program
// may place its own window and the frame is unknown; where an X server is there too
// (Xwayland), X11 keeps the window's outer size and its centred place, and Wayland remains
// the fallback should X11 not answer. Where Wayland alone is there, Wayland: Qt's own choice
// would be X11 on GNOME or without XDG_SESSION_TYPE, and a missing Wayland plugin would then
// pass for a missing display. On Windows, GDI's font database, the one the layout is measured
// with (Qt 6.4's own); Qt 6.8 would read DirectWrite's, whose faces and metrics may differ. A
// platform the user chose is kept.
[[nodiscard]] QByteArray platformRequest(const DisplayEnvironment &environment,
                                         System system = ThisSystem);

// Asks Qt for that platform; before the application exists, where Qt reads it.
void requestPlatform();
