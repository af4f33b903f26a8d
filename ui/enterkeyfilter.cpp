// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enterkeyfilter.h"

#include <QCoreApplication>
#include <QKeyEvent>

bool EnterKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
        return false;
    QKeyEvent space(key.type(), Qt::Key_Space, key.modifiers() & ~Qt::KeypadModifier,
                    QStringLiteral(" "), key.isAutoRepeat());
    QCoreApplication::sendEvent(watched, &space);
    return true;
}
