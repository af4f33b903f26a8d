// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowwatch.h"

#include <QAbstractNativeEventFilter>

std::unique_ptr<QAbstractNativeEventFilter> watchNativeWindow(const QWidget *, NativeWindowEvents)
{
    return nullptr;
}
