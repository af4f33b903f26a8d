// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heldkeys.h"

// Windows itself marks a held key's repeated presses and sends one release.
void requestKeyRepeatsWithoutReleases() {}
