// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowwatch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <utility>

namespace {

// Application-wide, as Qt's native filters are: it picks out the one window's events.
class X11WindowWatch : public QAbstractNativeEventFilter {
public:
    X11WindowWatch(const QWidget *watched, NativeWindowEvents told)
        : window(watched), events(std::move(told))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const WId id = window->internalWinId();
        // The top bit marks an event sent by another client rather than by the server.
        switch (event->response_type & ~0x80) {
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == id)
                events.destroyed();
            break;
        case XCB_PROPERTY_NOTIFY:
            if (reinterpret_cast<const xcb_property_notify_event_t *>(event)->window == id)
                events.propertyChanged();
            break;
        default:
            break;
        }
        return false;
    }

private:
    const QWidget *window;
    NativeWindowEvents events;
};

} // namespace

// The filter's own destructor takes it off the application.
std::unique_ptr<QAbstractNativeEventFilter> watchNativeWindow(const QWidget *window,
                                                              NativeWindowEvents events)
{
    return std::make_unique<X11WindowWatch>(window, std::move(events));
}
