// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowend.h"

#include "windowwatch.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <utility>

WindowEnd::WindowEnd(QWidget *watched) : QObject(watched)
{
    NativeWindowEvents events;
    events.destroyed = [this] { emit windowDestroyed(); };
    nativeWatch = watchNativeWindow(watched, std::move(events));
}

WindowEnd::~WindowEnd() = default;
