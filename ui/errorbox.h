// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// The one error handler of the window: runs a click handler and shows what it throws in a
// critical message box titled with the window's title. Qt would otherwise let the exception
// end the program. A report that could not be written is offered another file of the
// respondent's choice, again as often as that fails too.
void reportingErrors(QWidget *window, const std::function<void()> &handler);
