// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPlainTextEdit;
class QString;

// Line i (from 0) of a multi-line box is its paragraph i: wrapping on screen does not split it.
// Both throw std::out_of_range for a line the box does not have.
void replaceLine(QPlainTextEdit *memo, int i, const QString &text);
[[nodiscard]] QString lineAt(const QPlainTextEdit *memo, int i);
