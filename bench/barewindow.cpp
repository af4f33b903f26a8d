// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floors for start-up figures: a Qt window of the same size with nothing in it and, built
// with WITH_TEXT, the same window showing one line of text, which costs the font set-up that
// any window with text pays.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.setFixedSize(450, 300);
#ifdef WITH_TEXT
    auto *text = new QLabel(QStringLiteral("Одна строка текста"), &window);
    text->move(10, 10);
#endif
    window.show();
    return app.exec();
}
