// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// Passes on two X11 events about one window that Qt reads but turns into no Qt event: the
// window destroyed from outside (a tool closing it, its connection's window killed), and a
// property changed, such as the frame extents when the window manager's theme changes.
// Elsewhere than on X11 it never signals.
class X11WindowWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    explicit X11WindowWatch(QWidget *watched);
    ~X11WindowWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void windowDestroyed();
    // Emitted while Qt has yet to read the event itself: connect it queued.
    void propertyChanged();

private:
    QWidget *window;
};
