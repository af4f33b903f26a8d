// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1fixture.h"

#include "reportfixtures.h"

#include "report/qttranslations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>

using namespace questionnaire;

QStringList linesOf(const QPlainTextEdit *memo)
{
    QStringList lines;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

QStringList resultLinesWith(const QList<int> &grades)
{
    QStringList lines = allNoResultLines();
    for (int s = 1; s <= 12; ++s)
        lines[s] = lines[s].chopped(1) + QString::number(grades[s - 1]);
    return lines;
}

Form1Test::Form1Test() = default;
Form1Test::~Form1Test() = default;

// The program speaks through Qt's Russian texts from its start; so does every window test.
void Form1Test::initTestCase()
{
    installRussianQtTranslations(*qApp);
}

void Form1Test::init()
{
    // A new Qt warning fails the test that caused it. The offscreen platform warns, by this
    // exact text, at each fixed size a window is given: that one is Qt's, not the program's.
    QTest::failOnWarning(
        QRegularExpression("^(?!This plugin does not support propagateSizeHints\\(\\)$)"));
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

TForm1 *Form1Test::showForm()
{
    form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the window was never exposed");
    return form.get();
}

void Form1Test::click(QWidget *widget)
{
    // QTest clicks hidden buttons too; a respondent cannot.
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(form.get(), widget->rect().center()));
}

void Form1Test::start()
{
    click(control<QPushButton>(form.get(), "bgntest"));
}

void Form1Test::answer(int count, const Pattern &yes)
{
    auto *yesButton = control<QPushButton>(form.get(), "Button1");
    auto *noButton = control<QPushButton>(form.get(), "Button2");
    for (int i = 0; i < count; ++i)
        click(yes(CurrentItem) ? yesButton : noButton);
}

QStringList Form1Test::finishClosingBoxes()
{
    QStringList texts;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            texts << box->text();
            for (const QAbstractButton *button : box->buttons())
                texts << button->text();
            box->close();
        }
    });
    closer.start(10);
    showForm();
    start();
    answerAll([](int) { return false; });
    return texts;
}

void Form1Test::reach(int answered)
{
    showForm();
    if (answered < 0)
        return;
    start();
    answer(answered, [](int) { return false; });
}

void Form1Test::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form->windowHandle(), key, modifiers);
}

void Form1Test::answerByKeys(const Pattern &yes, Qt::Key answerKey, Qt::KeyboardModifiers modifiers)
{
    auto *yesButton = control<QPushButton>(form.get(), "Button1");
    auto *noButton = control<QPushButton>(form.get(), "Button2");
    for (int i = 0; i < StatementCount; ++i) {
        QWidget *wanted = yes(CurrentItem) ? yesButton : noButton;
        if (focused() != wanted)
            key(Qt::Key_Tab, wanted == noButton ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(focused(), wanted);
        key(answerKey, modifiers);
    }
}
