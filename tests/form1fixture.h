// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests share: a fresh window in a working directory of its own for each test,
// and the respondent's ways of answering it (real clicks through the window, keys to the focus).

#include "ui/tform1.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class QPlainTextEdit;
class QTemporaryDir;

using Pattern = std::function<bool(int)>; // «Да» for statement n?

template <typename T> T *control(QWidget *form, const char *name)
{
    T *found = form->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QStringList linesOf(const QPlainTextEdit *memo);

// The results box as it must read after a run with these grades: labels written out by hand.
QStringList resultLinesWith(const QList<int> &grades);

class Form1Test : public QObject {
    Q_OBJECT

public:
    Form1Test();
    ~Form1Test() override;

private slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    TForm1 *showForm();
    // A real click through the window, as the pointer gives it: the double-click rule sees it.
    void click(QWidget *widget);
    void start();
    void answer(int count, const Pattern &yes);
    void answerAll(const Pattern &yes) { answer(questionnaire::StatementCount, yes); }
    // -1: at the instruction; 0 to 113: that many answered; 114: at the results (all «Нет»).
    void reach(int answered);
    // From the start to the results with every answer «Нет», closing each message box that
    // appears: the texts of the boxes, each followed by the texts of its buttons.
    QStringList finishClosingBoxes();
    // A key press and release through the window, to whatever has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Tab moves on to «Нет», Shift+Tab back to «Да», the answer key presses the focused one.
    void answerByKeys(const Pattern &yes, Qt::Key answerKey, Qt::KeyboardModifiers modifiers);
    QWidget *focused() const { return form->focusWidget(); }

    std::unique_ptr<QTemporaryDir> workDir;
    std::unique_ptr<TForm1> form;

private:
    QString previousDir;
};
