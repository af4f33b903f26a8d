// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The questionnaire window and what the respondent sees in it:
//   tform1.h             the window, its eight controls, the testing flow and the results
//   outerframe.h         keeps the window at its outer size, frame and title bar included
//   windowend.h          tells of the window's end when it is destroyed from outside
//   windowwatch.h        what X11 tells of the window and Qt does not: frame changes, its end
//   doubleclickfilter.h  the second press of a double-click counts for nothing
//   enterkeyfilter.h     Enter and Return press a button as Space does, once however long held
//   heldkeys.h           a held key's repeats come with no releases between them
//   announcer.h          tells a screen reader each new statement, the focus staying put
//   spokenchanges.h      whether a screen reader hears a focused control's new description
//   memolines.h          line i of a multi-line box
//   lightpalette.h       the one palette the window has on every desktop
//   errorbox.h           the one place where a failed click handler is reported
//   otherfiledialog.h    where else the results may go when report.txt cannot be written
// Scoring and the report file live in questionnaire/ and report/; the window only calls them.

#include "questionnaire/questionnaire.h"
#include "report/reportfile.h"

#include <QWidget>

class Announcer;
class OuterFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The testing state, beside the window: 0 before the start, then the statement on screen.
extern questionnaire::StatementNumber CurrentItem;
// The answer being recorded: questionnaire::Yes or questionnaire::No.
extern questionnaire::Answer CurrentAnswer;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

private:
    void FormCreate();
    void bgntestClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void RecordAnswer();
    void showStatement(questionnaire::StatementNumber n);
    void finishTest();
    void onClick(QPushButton *button, void (TForm1::*handler)());

    // Where the report goes: the working directory the window was made in.
    const report::ReportLocation reportLocation;
    OuterFrame *frame;
    QPushButton *bgntest;
    QPlainTextEdit *Memo1;
    QPushButton *Button1;
    QPushButton *Button2;
    QGroupBox *Box1;
    QLabel *Label1;
    QPlainTextEdit *Memo2;
    QPushButton *Button3;
    Announcer *announcer;
};
