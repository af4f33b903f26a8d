// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a screen reader hears a focused control's new description as it changes, with its
// new text: then a statement given to the focused button as its description tells itself, and
// a notification beside it would say it twice. Over AT-SPI, Qt 6.8 sends the new text with the
// change and Orca reads it; Qt 6.4 sends the object in its place, and Orca drops the change
// (spokenchanges_atspi.cpp). Windows is not counted on for it: a notification tells each
// statement there (spokenchanges_none.cpp).
[[nodiscard]] bool descriptionChangesAreSpoken();
