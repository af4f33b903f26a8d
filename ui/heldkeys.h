// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A held key must reach the window as presses and one release, so that a button clicks once
// however long the key is held. X11 by default repeats a held key as release and press pairs,
// and Qt marks such a release as a repeat only when the next press has already arrived: a
// release it cannot pair counts as real and clicks. Asks the X server to send the presses
// alone, once the application's X connection is open; elsewhere there is nothing to ask.
void requestKeyRepeatsWithoutReleases();
