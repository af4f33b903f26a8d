// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11windowwatch.h"

#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

X11WindowWatch::X11WindowWatch(QWidget *watched) : QObject(watched), window(watched)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11WindowWatch::~X11WindowWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11WindowWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const WId id = window->internalWinId();
    // The top bit marks an event sent by another client rather than by the server.
    switch (event->response_type & ~0x80) {
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == id)
            emit windowDestroyed();
        break;
    case XCB_PROPERTY_NOTIFY:
        if (reinterpret_cast<const xcb_property_notify_event_t *>(event)->window == id)
            emit propertyChanged();
        break;
    default:
        break;
    }
    return false;
}
