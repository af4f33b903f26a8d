// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doubleclickfilter.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <cmath>

DoubleClickFilter::DoubleClickFilter(QWidget *guarded) : QObject(guarded), window(guarded)
{
    window->installEventFilter(this);
}

// The mouse events come to the native window, which exists from the first show on.
bool DoubleClickFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window) {
        if (event->type() == QEvent::Show) {
            window->removeEventFilter(this);
            window->windowHandle()->installEventFilter(this);
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // Qt's own word for a second press that was already let through or ignored.
        return true;
    case QEvent::MouseButtonPress: {
        const auto &press = static_cast<const QMouseEvent &>(*event);
        if (completesDoubleClick(press)) {
            havePress = false; // a third quick press is a click again
            return true;
        }
        havePress = true;
        lastPressTime = press.timestamp();
        lastPressPosition = press.globalPosition();
        lastPressButton = press.button();
        return false;
    }
    default:
        return false;
    }
}

// Same button, within the interval, within the distance on each axis. Qt also cancels a
// double-click when the pointer leaves the window and returns; here that still counts as one.
bool DoubleClickFilter::completesDoubleClick(const QMouseEvent &press) const
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - lastPressPosition;
    return havePress && press.button() == lastPressButton &&
           press.timestamp() - lastPressTime < quint64(hints->mouseDoubleClickInterval()) &&
           std::abs(moved.x()) <= hints->mouseDoubleClickDistance() &&
           std::abs(moved.y()) <= hints->mouseDoubleClickDistance();
}
