// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenchanges.h"

bool descriptionChangesAreSpoken()
{
    return false;
}
