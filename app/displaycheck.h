// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>

// Makes the application, or ends the process with status 1 where the window cannot be shown:
// first a Russian sentence for the cause (no display reachable, or a platform plugin that
// cannot be found or started, by name), then everything Qt said, which Qt alone would end in a
// long abort message. What Qt says while it connects is passed on once the connection is made.
[[nodiscard]] std::unique_ptr<QApplication> applicationOrExit(int &argc, char **argv);
