// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Photographs the real window, frame and title bar included, in its three states:
// instructions, a statement, the results. Run on an X server with a window manager
// (`make screenshots` provides both). Usage: zuv-screenshots OUTPUT_DIR

#include "app/startup.h"
#include "ui/tform1.h"

// The window's own frame keeper, reached through ui_internals: it knows the size the window
// takes under the frame it has.
#include "outerframe.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

constexpr int SettleLimitMs = 20000;
constexpr int LookEveryMs = 50;

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Each look comes after the events due: a change the window has posted to itself, such as a
// scroll bar that the filled results no longer need, is made before it is looked at.
bool eventually(const std::function<bool()> &condition, QDeadlineTimer deadline)
{
    do {
        runEventsFor(LookEveryMs);
        if (condition())
            return true;
    } while (!deadline.hasExpired());
    return false;
}

// As the respondent sees it: shown, framed by the window manager (by Windows code under
// Wine), active, and fitted to that frame at the outer size its state asks for.
bool settled(const QWidget &window)
{
    const QWindow *native = window.windowHandle();
    const auto *frame = window.findChild<OuterFrame *>();
    return native && frame && native->isExposed() && window.isActiveWindow() &&
           !native->frameMargins().isNull() &&
           window.size() == frame->clientSize(native->frameMargins());
}

QPixmap grabFrame(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    return window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

// The window manager draws the frame and the title bar in its own process and time: the
// picture is taken once two looks in a row see the same.
bool shoot(QWidget &window, const QString &path)
{
    const QDeadlineTimer deadline(SettleLimitMs);
    if (!eventually([&] { return settled(window); }, deadline)) {
        std::fputs("zuv-screenshots: the window never stood framed and active at its size\n",
                   stderr);
        return false;
    }
    QPixmap picture = grabFrame(window);
    const bool still = eventually(
        [&] {
            const QPixmap again = grabFrame(window);
            const bool same = again.toImage() == picture.toImage();
            picture = again;
            return same;
        },
        deadline);
    if (!still) {
        std::fputs("zuv-screenshots: the window never stopped changing\n", stderr);
        return false;
    }
    return picture.save(path);
}

void clickTimes(QWidget &window, const char *name, int times)
{
    auto *button = window.findChild<QPushButton *>(QString::fromLatin1(name));
    for (int i = 0; i < times; ++i)
        button->click();
}

} // namespace

// The application as main() makes it, then the window driven through its three states.
int main(int argc, char *argv[])
{
    const auto app = startApplication(argc, argv);
    if (argc != 2) {
        std::fputs("usage: zuv-screenshots OUTPUT_DIR\n", stderr);
        return 2;
    }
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

    for (int n = 47; n <= questionnaire::StatementCount; ++n)
        clickTimes(Form1, n % 2 ? "Button1" : "Button2", 1);
    saved = shoot(Form1, out.filePath("results.png")) && saved;

    if (!saved)
        std::fputs("zuv-screenshots: a picture could not be saved\n", stderr);
    return saved ? 0 : 1;
}
