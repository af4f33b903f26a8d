// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

class QPalette;

inline const QColor ButtonFace{239, 239, 239};
inline const QColor CaptionBlue{0, 0, 255};

// One complete light palette, whatever colour scheme the desktop hands to Qt: every
// respondent sees the questionnaire alike, and the window's fixed black and blue texts stay
// readable. These are Qt's own light colours, as the window shows them on a desktop without
// a scheme of its own.
[[nodiscard]] QPalette lightPalette();
