// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Enter and Return press a push button the way Space does: down on the press, clicked on the
// release, and the repeats of a held key do nothing. So a held key answers one statement, and
// none of its repeats spills over to the control that takes the focus next.
class EnterKeyFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
