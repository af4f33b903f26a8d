// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: a fresh window in a working directory of its own for each test,
// and the respondent's ways of answering it (real clicks through the window, keys to the focus).

#include "ui/tform1.h"

#include <QMessageBox>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QAbstractButton;
class QDialog;
class QPlainTextEdit;
class QTemporaryDir;

using Pattern = std::function<bool(int)>; // «Да» for statement n?

// The window's controls are checked by showForm(), so a test that has shown the window finds
// each of them; a missing one fails that test alone.
template <typename T> T *control(QWidget *form, const char *name)
{
    return form->findChild<T *>(QString::fromLatin1(name));
}

QStringList linesOf(const QPlainTextEdit *memo);

// What a message box showed the respondent.
struct ShownBox {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QStringList buttons;
};

// The respondent at the message boxes the window shows while this lives: it records what each
// showed and presses the button `press` picks, or closes the box where it picks none. Any
// other modal dialog goes to `other`.
class BoxAnswerer : public QObject {
    Q_OBJECT

public:
    using Press = std::function<QAbstractButton *(QMessageBox &)>;
    using Other = std::function<void(QDialog &)>;
    explicit BoxAnswerer(Press press = {}, Other other = {});
    ~BoxAnswerer() override;

    QList<ShownBox> shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Press press;
    Other other;
};

class Form1Test : public QObject {
    Q_OBJECT

public:
    Form1Test();
    ~Form1Test() override;

    // QTEST_MAIN calls it before the application exists: the platform the program asks for.
    static void initMain();

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // A fresh window, shown, with every control it is made of: QVERIFY(showForm()).
    [[nodiscard]] bool showForm();
    // A real click through the window, as the pointer gives it: the double-click rule sees it.
    // False, and said why, where no respondent could click the button or the click was lost.
    // It and the helpers below stop at the first click or key that fails, so that a lost one
    // fails the test once, not at every click after it: QVERIFY(click(b)), QVERIFY(start()).
    [[nodiscard]] bool click(QAbstractButton *button);
    [[nodiscard]] bool start();
    [[nodiscard]] bool answer(int count, const Pattern &yes);
    [[nodiscard]] bool answerAll(const Pattern &yes)
    {
        return answer(questionnaire::StatementCount, yes);
    }
    // A fresh window at -1: the instruction; 0 to 113: that many answered; 114: the results
    // (all «Нет»). QVERIFY(reach(n)).
    [[nodiscard]] bool reach(int answered);
    // A key press and release through the window, to whatever has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Tab moves on to «Нет», Shift+Tab back to «Да», the answer key presses the focused one.
    [[nodiscard]] bool answerByKeys(const Pattern &yes, Qt::Key answerKey,
                                    Qt::KeyboardModifiers modifiers);
    QWidget *focused() const { return form->focusWidget(); }

    std::unique_ptr<QTemporaryDir> workDir;
    std::unique_ptr<TForm1> form;

private:
    QString previousDir;
};
