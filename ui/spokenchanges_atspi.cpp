// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenchanges.h"

#include <QLibraryInfo>
#include <QVersionNumber>

// The Qt the program runs on, not the one it was built with: a package built against Qt 6.4
// also runs where Qt 6.8 is installed.
bool descriptionChangesAreSpoken()
{
    return QLibraryInfo::version() >= QVersionNumber(6, 8);
}
