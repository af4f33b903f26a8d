// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointF>

class QMouseEvent;
class QWidget;

// Lets the second press of a double-click count for nothing anywhere in a window; Qt then
// gives its release to no widget, as no widget saw it pressed. Otherwise a double-click on
// «Да» would also answer the next statement unseen, and one on the last answer would land on
// «Выход», which appears under the pointer. It takes hold of the window's mouse events from
// the window's first show on.
class DoubleClickFilter : public QObject {
    Q_OBJECT

public:
    explicit DoubleClickFilter(QWidget *guarded);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] bool completesDoubleClick(const QMouseEvent &press) const;

    QWidget *window;
    bool havePress = false;
    quint64 lastPressTime = 0;
    QPointF lastPressPosition;
    Qt::MouseButton lastPressButton = Qt::NoButton;
};
