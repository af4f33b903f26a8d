// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurereason.h"

namespace report {

QString failureReason(int code, const QString &qtText)
{
    if (code == 0)
        return qtText;
    for (const Reason &reason : systemReasons())
        if (reason.code == code)
            return QString::fromUtf8(reason.sentence);
    return QStringLiteral("%1 (код ошибки %2)").arg(qtText).arg(code);
}

} // namespace report
