// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Photographs the real window, frame and title bar included, in its three states:
// instructions, a statement, the results. Run on an X server with a window manager
// (`make screenshots` provides both). Usage: zuv-screenshots OUTPUT_DIR

#include "questionnaire/questionnaire.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool shoot(const QWidget &window, const QString &path)
{
    settle(400); // the window manager frames and repaints in its own time
    const QRect frame = window.frameGeometry();
    const QPixmap picture =
        window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    return picture.save(path);
}

void clickTimes(QWidget &window, const char *name, int times)
{
    auto *button = window.findChild<QPushButton *>(QString::fromLatin1(name));
    for (int i = 0; i < times; ++i)
        button->click();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: zuv-screenshots OUTPUT_DIR\n", stderr);
        return 2;
    }
    QApplication::setApplicationDisplayName(QString::fromUtf8(questionnaire::Title));
    const QDir out(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());

    // The finished run writes report.txt: keep it out of the caller's directory.
    QTemporaryDir work;
    QDir::setCurrent(work.path());

    TForm1 Form1;
    Form1.show();
    Form1.activateWindow(); // an active title bar, as the respondent sees it
    bool saved = shoot(Form1, out.filePath("instructions.png"));

    clickTimes(Form1, "bgntest", 1);
    clickTimes(Form1, "Button2", 46); // on to statement 47, a two-line one
    saved = shoot(Form1, out.filePath("statement.png")) && saved;

    for (int n = 47; n <= 114; ++n)
        clickTimes(Form1, n % 2 ? "Button1" : "Button2", 1);
    saved = shoot(Form1, out.filePath("results.png")) && saved;

    if (!saved)
        std::fputs("zuv-screenshots: a picture could not be saved\n", stderr);
    return saved ? 0 : 1;
}
