// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's start, apart from main() so that main() reads as the window's life alone:
//   startup.h         the application as the program runs it
//   platformchoice.h  which of Qt's platforms to ask for, from the displays around, and on
//                     Windows the font database
//   qttranslations.h  Qt's own texts in Russian, whatever the user's language
//   windowslook.h     the style and colour scheme the window is made for, on Windows
//   displaycheck.h    (app/ alone) the application made, or a Russian sentence why there is
//                     no window

#include <QApplication>

#include <memory>

// Makes the application with the program's start-up policy: the platform where both Wayland
// and X11 are there, GDI's font database on Windows, the accessibility bus joined, Qt's texts
// in Russian, the window's own look on Windows, the program's title and desktop entry, a
// file-size limit that fails a write instead of killing the process. Ends the process with status 1
// where no window can be shown.
[[nodiscard]] std::unique_ptr<QApplication> startApplication(int &argc, char **argv);
