// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The look the window's geometry and palette are made for, on every Windows: the Vista style,
// whose metrics the layout is measured in (Qt 6.8 would pick its Windows 11 style on
// Windows 11), and the light colour scheme whatever Windows asks programs for (Qt 6.8 follows
// a dark mode with a dark palette and a dark title bar). Elsewhere the desktop's style stays.
// Call it before the first window is made.
void keepWindowsLook();
