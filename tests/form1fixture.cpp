// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1fixture.h"

#include "reportfixtures.h"

#include "app/platformchoice.h"
#include "app/qttranslations.h"
#include "app/windowslook.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

using namespace questionnaire;

namespace {

template <typename T> bool has(QWidget *form, const char *name)
{
    if (control<T>(form, name))
        return true;
    qInfo("no control %s", name); // said before the caller's QVERIFY fails
    return false;
}

} // namespace

QStringList linesOf(const QPlainTextEdit *memo)
{
    QStringList lines;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

BoxAnswerer::BoxAnswerer(Press pressed, Other others)
    : press(std::move(pressed)), other(std::move(others))
{
    qApp->installEventFilter(this);
}

BoxAnswerer::~BoxAnswerer() = default;

// A dialog is answered from its own event loop, once shown: not inside its show event.
bool BoxAnswerer::eventFilter(QObject *watched, QEvent *event)
{
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (event->type() != QEvent::Show || !dialog || !dialog->isModal())
        return false;
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        ShownBox seen{box->windowTitle(), box->icon(), box->text(), {}};
        for (const QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        shown << seen;
    }
    QTimer::singleShot(0, this, [this, target = QPointer<QDialog>(dialog)] {
        if (!target)
            return;
        if (auto *box = qobject_cast<QMessageBox *>(target.data())) {
            if (QAbstractButton *button = press ? press(*box) : nullptr)
                button->click();
            else
                box->close();
        } else if (other) {
            other(*target);
        }
    });
    return false;
}

Form1Test::Form1Test() = default;
Form1Test::~Form1Test() = default;

void Form1Test::initMain()
{
    requestPlatform();
}

// The program speaks through Qt's Russian texts and shows its own look from its start; so does
// every window test.
void Form1Test::initTestCase()
{
    installRussianQtTranslations(*qApp);
    keepWindowsLook();
}

void Form1Test::init()
{
    // A new Qt warning fails the test that caused it. Two are Qt's or Wine's, not the
    // program's: the offscreen platform's at each fixed size a window is given, and, under
    // Wine 8, which lacks Windows 10's per-monitor scaling version 2, Qt's call for the older
    // version's title-bar scaling, a function Wine 8 leaves unimplemented.
    QTest::failOnWarning(
        QRegularExpression("^(?!This plugin does not support propagateSizeHints\\(\\)$"
                           "|EnableNonClientDpiScaling\\(\\) failed for HWND \\w+ \\(120\\) "
                           "\\(Call not implemented\\.\\)$)"));
    // The report goes to the working directory: give every test its own.
    workDir = std::make_unique<QTemporaryDir>();
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workDir->path()));
}

void Form1Test::cleanup()
{
    form.reset();
    QDir::setCurrent(previousDir);
    workDir.reset();
}

bool Form1Test::showForm()
{
    form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        qInfo("the window was never exposed");
        return false;
    }
    return has<QPushButton>(form.get(), "bgntest") && has<QPlainTextEdit>(form.get(), "Memo1") &&
           has<QPushButton>(form.get(), "Button1") && has<QPushButton>(form.get(), "Button2") &&
           has<QGroupBox>(form.get(), "Box1") && has<QLabel>(form.get(), "Label1") &&
           has<QPlainTextEdit>(form.get(), "Memo2") && has<QPushButton>(form.get(), "Button3");
}

bool Form1Test::click(QAbstractButton *button)
{
    // QTest clicks hidden buttons too; a respondent cannot.
    if (!button->isVisible()) {
        qInfo("%s is hidden, at statement %d", qPrintable(button->objectName()), int(CurrentItem));
        return false;
    }
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(form.get(), button->rect().center()));
    if (clicked.count() != 1) {
        qInfo("the click on %s was lost, at statement %d", qPrintable(button->objectName()),
              int(CurrentItem));
        return false;
    }
    return true;
}

bool Form1Test::start()
{
    return click(control<QPushButton>(form.get(), "bgntest"));
}

bool Form1Test::answer(int count, const Pattern &yes)
{
    auto *yesButton = control<QPushButton>(form.get(), "Button1");
    auto *noButton = control<QPushButton>(form.get(), "Button2");
    for (int i = 0; i < count; ++i)
        if (!click(yes(CurrentItem) ? yesButton : noButton))
            return false;
    return true;
}

bool Form1Test::reach(int answered)
{
    if (!showForm())
        return false;
    return answered < 0 || (start() && answer(answered, [](int) { return false; }));
}

void Form1Test::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form->windowHandle(), key, modifiers);
}

bool Form1Test::answerByKeys(const Pattern &yes, Qt::Key answerKey, Qt::KeyboardModifiers modifiers)
{
    auto *yesButton = control<QPushButton>(form.get(), "Button1");
    auto *noButton = control<QPushButton>(form.get(), "Button2");
    for (int i = 0; i < StatementCount; ++i) {
        QWidget *wanted = yes(CurrentItem) ? yesButton : noButton;
        if (focused() != wanted)
            key(Qt::Key_Tab, wanted == noButton ? Qt::NoModifier : Qt::ShiftModifier);
        if (focused() != wanted) {
            qInfo("the focus is on %s, not %s, at statement %d",
                  focused() ? qPrintable(focused()->objectName()) : "nothing",
                  qPrintable(wanted->objectName()), int(CurrentItem));
            return false;
        }
        key(answerKey, modifiers);
    }
    return true;
}
