// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Tells a screen reader a new text while the focus stays where it is, where it does not hear a
// changed name or description (spokenchanges.h): a notification that is shown again is read
// out whole. The widget has no size and paints nothing.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
};
