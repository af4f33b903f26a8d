// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

class QAbstractNativeEventFilter;
class QWidget;

// Two things the window system may tell of a window that Qt reads but turns into no Qt event;
// each watcher sets the one it follows.
struct NativeWindowEvents {
    // Destroyed from outside: a tool closing it, its connection's window killed.
    std::function<void()> destroyed = [] {};
    // A property changed, such as the frame extents when the window manager's theme changes.
    // Called while Qt has yet to read the event itself.
    std::function<void()> propertyChanged = [] {};
};

// Passes the window's events on for as long as the watch lives. X11 tells of them
// (windowwatch_x11.cpp); elsewhere Qt itself reports all there is, and there is no watch
// (windowwatch_none.cpp).
[[nodiscard]] std::unique_ptr<QAbstractNativeEventFilter>
watchNativeWindow(const QWidget *window, NativeWindowEvents events);
