// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <memory>

class QAbstractNativeEventFilter;
class QWidget;

// Tells of the window's end when it comes from outside. It watches the native window from the
// start, for as long as the window lives.
class WindowEnd : public QObject {
    Q_OBJECT

public:
    explicit WindowEnd(QWidget *watched);
    ~WindowEnd() override;

signals:
    // The native window was destroyed from outside: a tool closing it, its connection's
    // window killed. Qt tells nothing of it, and the window would linger unseen.
    void windowDestroyed();

private:
    std::unique_ptr<QAbstractNativeEventFilter> nativeWatch;
};
