// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// Asks where else to save the results: the platform's own save dialog, opening on the user's
// documents folder (the home folder where there is none) with the name report.txt proposed.
// Returns the chosen file's path, or an empty string when the respondent cancels.
[[nodiscard]] QString askForOtherReportFile(QWidget *window);
