// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/tform1.h"

#include "announcer.h"
#include "doubleclickfilter.h"
#include "enterkeyfilter.h"
#include "errorbox.h"
#include "heldkeys.h"
#include "lightpalette.h"
#include "memolines.h"
#include "outerframe.h"
#include "spokenchanges.h"
#include "windowend.h"

#include "questionnaire/resultlines.h"
#include "questionnaire/scoring.h"
#include "questionnaire/statementbank.h"
#include "report/reportfile.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

using namespace questionnaire;

questionnaire::StatementNumber CurrentItem = 0;
questionnaire::Answer CurrentAnswer = No;

namespace {

// Window sizes are outer sizes; control positions are pixels in the client area.
constexpr int WindowWidth = 450;
constexpr int InstructionsHeight = 300;
constexpr int QuestioningHeight = 250;

constexpr QSize StartButtonSize{145, 20};
constexpr QSize AnswerButtonSize{75, 25};
constexpr QSize ExitButtonSize{75, 20};

constexpr int StartButtonTop = 230;
constexpr QRect InstructionsBox{10, 1, WindowWidth - 20, 227};
constexpr QPoint YesButtonAt{125, 185};
constexpr QPoint NoButtonAt{245, 185};
constexpr QRect StatementBox{4, 17, WindowWidth - 20, 150};
constexpr QPoint ResultsBoxAt{10, 10};
constexpr int ExitButtonTop = 200;

// Windows 10 and 11 keep «MS Sans Serif» as a bitmap font in a few sizes, which cannot follow
// the display scale; its TrueType successor has the same design and Cyrillic everywhere.
#ifdef Q_OS_WIN
constexpr char SansSerif[] = "Microsoft Sans Serif";
#else
constexpr char SansSerif[] = "MS Sans Serif";
#endif

QFont pixelFont(const char *family, int pixels, bool bold = false)
{
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

QString joined(const auto &lines)
{
    QStringList text;
    for (const std::string_view line : lines)
        text << QString::fromUtf8(line);
    return text.join('\n');
}

int firstTextLine()
{
    const auto found = std::find_if(Instruction.begin(), Instruction.end(),
                                    [](std::string_view line) { return !line.empty(); });
    return int(found - Instruction.begin());
}

QString counterCaption(StatementNumber n)
{
    return QStringLiteral("Утверждение № %1 из 114").arg(int(n));
}

// What a screen reader says for a statement: its counter, then its text.
QString spokenStatement(StatementNumber n)
{
    return counterCaption(n) + ". " + QString::fromUtf8(statementText(n));
}

QPushButton *button(QWidget *parent, const char *name, const char *text, QSize size)
{
    auto *b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->resize(size);
    return b;
}

} // namespace

// No maximise or minimise button. The size is fixed through the outer frame; on Windows a
// fixed-size window keeps no resize cursor and still follows each monitor's scale.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      reportLocation(report::reportInWorkingDirectory()), frame(new OuterFrame(this))
{
    setObjectName("Form1");
    setWindowTitle(QString::fromUtf8(questionnaire::Title));
    setFont(pixelFont(SansSerif, 11));
    setAutoFillBackground(true);
    setPalette(lightPalette());

    bgntest = button(this, "bgntest", "Начать тестирование", StartButtonSize);
    bgntest->setFont(pixelFont(SansSerif, 11, true));
    setColor(bgntest, QPalette::ButtonText, CaptionBlue);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(pixelFont(SansSerif, 9));
    setColor(Memo1, QPalette::Base, ButtonFace);
    Memo1->setPlainText(joined(Instruction));
    // A screen reader starts reading at the caret: the first line of text, not the blank ones
    // above it.
    Memo1->setTextCursor(QTextCursor(Memo1->document()->findBlockByNumber(firstTextLine())));
    Memo1->setAccessibleName(QStringLiteral("Инструкция"));

    Button1 = button(this, "Button1", "Да", AnswerButtonSize);
    Button2 = button(this, "Button2", "Нет", AnswerButtonSize);

    Box1 = new QGroupBox(this);
    Box1->setObjectName("Box1");
    Box1->setFont(pixelFont(SansSerif, 11));
    setColor(Box1, QPalette::WindowText, CaptionBlue);

    Label1 = new QLabel(Box1);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    // Its own font and black text: the box would hand down its blue caption font.
    Label1->setFont(pixelFont("Times New Roman", 21, true));
    setColor(Label1, QPalette::WindowText, Qt::black);
    auto *fill = new QVBoxLayout(Box1);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(Label1);

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Memo2->setLineWidth(1);
    Memo2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setColor(Memo2, QPalette::Base, ButtonFace);
    Memo2->setPlainText(QString(ResultLineCount - 1, '\n'));
    Memo2->setAccessibleName(QStringLiteral("Результаты"));
    // Tab leads on to «Выход»; there is nothing to indent in the results.
    Memo2->setTabChangesFocus(true);

    Button3 = button(this, "Button3", "Выход", ExitButtonSize);

    announcer = new Announcer(this);

    for (QWidget *hidden : std::initializer_list<QWidget *>{Button1, Button2, Box1, Memo2, Button3})
        hidden->hide();

    QWidget::setTabOrder(bgntest, Memo1);
    QWidget::setTabOrder(Memo1, Button1);
    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, Box1);
    QWidget::setTabOrder(Box1, Memo2);
    QWidget::setTabOrder(Memo2, Button3);

    auto *enterKey = new EnterKeyFilter(this);
    for (QPushButton *b : {bgntest, Button1, Button2, Button3})
        b->installEventFilter(enterKey);

    onClick(bgntest, &TForm1::bgntestClick);
    onClick(Button1, &TForm1::Button1Click);
    onClick(Button2, &TForm1::Button2Click);
    onClick(Button3, &TForm1::Button3Click);

    new DoubleClickFilter(this);
    connect(new WindowEnd(this), &WindowEnd::windowDestroyed, this, &QCoreApplication::quit);

    requestKeyRepeatsWithoutReleases();

    FormCreate();
}

void TForm1::onClick(QPushButton *button, void (TForm1::*handler)())
{
    connect(button, &QPushButton::clicked, this, [this, button, handler] {
        // A hidden button still clicks when a key or assistive technology reaches it; only the
        // controls the respondent sees may act.
        if (button->isHidden())
            return;
        reportingErrors(this, [this, handler] { (this->*handler)(); });
    });
}

void TForm1::FormCreate()
{
    frame->setOuterSize({WindowWidth, InstructionsHeight});
    bgntest->move((WindowWidth - bgntest->width()) / 2 - 1, StartButtonTop);
    RawScores = {};
    Grades = {};
    // A new window starts a new questionnaire.
    Answers = {};
    CurrentItem = 0;
    CurrentAnswer = No;
    Memo1->setGeometry(InstructionsBox);
    Memo1->show();
    Button1->move(YesButtonAt);
    Button2->move(NoButtonAt);
    Box1->setGeometry(StatementBox);
}

void TForm1::bgntestClick()
{
    bgntest->hide();
    Memo1->hide();
    CurrentItem = 1;
    Button1->show();
    Button2->show();
    Box1->show();
    // Once the controls have changed: a thick frame may need more room for the new ones.
    frame->setOuterSize({WindowWidth, QuestioningHeight});
    showStatement(CurrentItem);
    Button1->setFocus();
}

void TForm1::Button1Click()
{
    CurrentAnswer = Yes;
    RecordAnswer();
}

void TForm1::Button2Click()
{
    CurrentAnswer = No;
    RecordAnswer();
}

void TForm1::Button3Click()
{
    close();
}

void TForm1::showStatement(StatementNumber n)
{
    Label1->setText(QString::fromUtf8(statementText(n)));
    Box1->setTitle(counterCaption(n));
    // Both answer buttons carry the statement, so that moving between them tells it again.
    const QString spoken = spokenStatement(n);
    Button1->setAccessibleDescription(spoken);
    Button2->setAccessibleDescription(spoken);
}

void TForm1::RecordAnswer()
{
    Answers[CurrentItem] = CurrentAnswer;
    if (CurrentItem < StatementCount) {
        ++CurrentItem;
        showStatement(CurrentItem);
        // The focus stays on the button just pressed: its new description tells the statement
        // where a screen reader hears that, else a notification does. Statement 1 needs
        // neither: it comes with the focus moving to «Да».
        if (!descriptionChangesAreSpoken())
            announcer->announce(spokenStatement(CurrentItem));
    } else {
        finishTest();
    }
}

void TForm1::finishTest()
{
    ScoreAnswers();

    Box1->hide();
    Button1->hide();
    Button2->hide();

    Memo2->setGeometry(QRect(ResultsBoxAt, QSize(WindowWidth - 30, QuestioningHeight - 70)));
    Button3->move((WindowWidth - Button3->width()) / 2, ExitButtonTop);
    Button3->show();
    Memo2->show();
    frame->setOuterSize({WindowWidth, QuestioningHeight});
    // Not on «Выход»: a second quick key press must not close the results as they appear.
    // Before the report is written, so that a failed write leaves the focus here too; and
    // before the box is filled, as a screen reader takes the first change it hears of for the
    // place reached and then reads nothing for the focus arriving there.
    Memo2->setFocus();

    // The results are the program's, not an edit that Ctrl+Z could take back.
    Memo2->setUndoRedoEnabled(false);
    const ResultLines lines = resultLines(Grades);
    for (std::size_t i = 0; i < lines.size(); ++i)
        replaceLine(Memo2, int(i), QString::fromStdString(lines[i]));
    Memo2->setUndoRedoEnabled(true);
    Memo2->moveCursor(QTextCursor::Start);

    // The report is what the box holds, read back from it.
    QStringList shown;
    for (int i = 0; i < int(ResultLineCount); ++i)
        shown << lineAt(Memo2, i);
    report::writeReport(shown, reportLocation);
}
