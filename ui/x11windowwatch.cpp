// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11windowwatch.h"

#include <QCoreApplication>
#include <QWidget>

#include <cstdint>

namespace {

// The first fields of X11 events as xcb hands them over: the X protocol's wire layout, the
// same on every system, so no X11 header is needed.
struct XEventHead {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t first;  // DestroyNotify: the event window; PropertyNotify: the window
    std::uint32_t second; // DestroyNotify: the destroyed window
};
constexpr std::uint8_t XDestroyNotify = 17;
constexpr std::uint8_t XPropertyNotify = 28;
// The top bit marks an event sent by another client rather than by the server.
constexpr std::uint8_t XSentEventBit = 0x80;

} // namespace

X11WindowWatch::X11WindowWatch(QWidget *window) : QObject(window), window(window)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool X11WindowWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const XEventHead *>(message);
    const WId id = window->internalWinId();
    switch (event->responseType & ~XSentEventBit) {
    case XDestroyNotify:
        if (event->second == id)
            emit windowDestroyed();
        break;
    case XPropertyNotify:
        if (event->first == id)
            emit propertyChanged();
        break;
    default:
        break;
    }
    return false;
}
