#pragma once

#include <QApplication>

#include <memory>

// Makes the application, or ends the process with a plain Russian sentence and status 1 where
// no display can be reached: Qt itself would abort with a long platform-plugin message. What
// Qt says while it connects is passed on once the connection is made.
[[nodiscard]] std::unique_ptr<QApplication> applicationOrExit(int &argc, char **argv);
