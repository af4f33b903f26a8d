// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The questionnaire by keyboard and through assistive technology: keys go where the focus is,
// hidden controls never act, and each control and statement is told to a screen reader.

#include "form1fixture.h"
#include "handworkedruns.h"
#include "reportfixtures.h"
#include "spokenchanges.h"

#include "questionnaire/statementbank.h"
#include "report/reportfile.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

using namespace questionnaire;

namespace {

QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QString();
}

// What a screen reader hears of the window while the focus stays put, by its text: each
// notification as it appears, and, where Qt sends a changed description with its text, the
// focused control's new description. Qt 6.4 sends none, so Orca cannot read those there.
QStringList heard;

void recordHeard(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!iface)
        return;
    if (event->type() == QAccessible::ObjectShow && iface->role() == QAccessible::Notification)
        heard << iface->text(QAccessible::Name);
    else if (event->type() == QAccessible::DescriptionChanged && descriptionChangesAreSpoken() &&
             iface->object() == QApplication::focusWidget())
        heard << iface->text(QAccessible::Description);
}

enum class Input { Space, Return, Click };

} // namespace

Q_DECLARE_METATYPE(Input)

class TestKeyboard : public Form1Test {
    Q_OBJECT

private slots:
    void keyboardRun_data();
    void keyboardRun();
    void tabStaysOnVisibleControls_data();
    void tabStaysOnVisibleControls();
    void heldKeyAnswersOnce_data();
    void heldKeyAnswersOnce();
    void keysAfterTheLastAnswer_data();
    void keysAfterTheLastAnswer();
    void exitByKeys_data();
    void exitByKeys();
    void undoLeavesTheResults_data();
    void undoLeavesTheResults();
    void hiddenControlsDoNothing_data();
    void hiddenControlsDoNothing();
    void accessibleNames_data();
    void accessibleNames();
    void eachStatementIsAnnounced();
    void resultsReadLineByLine();

private:
    // A key held down as Qt's Wayland plugin repeats it: the press, release and press pairs
    // both marked as repeats, the release.
    void hold(Qt::Key key, Qt::KeyboardModifiers modifiers);
};

void TestKeyboard::hold(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = form->windowHandle();
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    for (int i = 0; i < 5; ++i) {
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, true);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, true);
    }
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

void TestKeyboard::keyboardRun_data()
{
    QTest::addColumn<Qt::Key>("answerKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Pattern>("yes");
    QTest::addColumn<QList<int>>("grades");

    const auto row = [](Qt::Key key, Qt::KeyboardModifiers modifiers, const HandWorkedRun &run,
                        const char *keyName) {
        QTest::addRow("%s, %s", keyName, run.name)
            << key << modifiers << Pattern(run.yes) << listOf(run.grades);
    };
    row(Qt::Key_Space, {}, handWorkedRun("Да to every third"), "Space");
    row(Qt::Key_Return, {}, handWorkedRun("Да to the first 57"), "Return");
    row(Qt::Key_Enter, Qt::KeypadModifier, handWorkedRun("Да to 114 only"), "Enter on the keypad");
}

// The whole questionnaire without a pointer, each key going where the focus is.
void TestKeyboard::keyboardRun()
{
    QFETCH(Qt::Key, answerKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Pattern, yes);
    QFETCH(QList<int>, grades);

    QVERIFY(showForm());
    QCOMPARE(focused(), control<QPushButton>(form.get(), "bgntest"));
    key(answerKey, modifiers);
    QCOMPARE(int(CurrentItem), 1);
    // Statement 1 comes with the focus on «Да», not on the hidden instruction.
    QCOMPARE(focused(), control<QPushButton>(form.get(), "Button1"));
    QVERIFY(answerByKeys(yes, answerKey, modifiers));

    auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
    QVERIFY(memo2->isVisible());
    QCOMPARE(focused(), memo2);
    QCOMPARE(linesOf(memo2), resultLinesWith(grades));
    QCOMPARE(readAll("report.txt"), report::encodeReport(resultLinesWith(grades)));
}

void TestKeyboard::tabStaysOnVisibleControls_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("to");

    const Qt::KeyboardModifiers tab;
    const Qt::KeyboardModifiers backTab = Qt::ShiftModifier;
    QTest::newRow("questioning: Tab from Да to Нет") << 3 << "Button1" << tab << "Button2";
    QTest::newRow("questioning: Tab from Нет round to Да") << 3 << "Button2" << tab << "Button1";
    QTest::newRow("questioning: Shift+Tab from Да round to Нет")
        << 3 << "Button1" << backTab << "Button2";
    QTest::newRow("questioning: Shift+Tab from Нет to Да")
        << 3 << "Button2" << backTab << "Button1";
    QTest::newRow("results: Tab from the box to Выход") << 114 << "Memo2" << tab << "Button3";
    QTest::newRow("results: Tab from Выход round to the box") << 114 << "Button3" << tab << "Memo2";
    QTest::newRow("results: Shift+Tab from the box round to Выход")
        << 114 << "Memo2" << backTab << "Button3";
    QTest::newRow("results: Shift+Tab from Выход to the box")
        << 114 << "Button3" << backTab << "Memo2";
}

void TestKeyboard::tabStaysOnVisibleControls()
{
    QFETCH(int, answered);
    QFETCH(QString, from);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, to);

    QVERIFY(reach(answered));
    form->findChild<QWidget *>(from)->setFocus();
    key(Qt::Key_Tab, modifiers);
    QCOMPARE(focused(), form->findChild<QWidget *>(to));
    // The results box passes Tab on: it holds no tab character afterwards.
    if (answered == 114)
        QCOMPARE(linesOf(control<QPlainTextEdit>(form.get(), "Memo2")), allNoResultLines());
}

void TestKeyboard::heldKeyAnswersOnce_data()
{
    QTest::addColumn<int>("answeredBefore");
    QTest::addColumn<Qt::Key>("heldKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const Qt::KeyboardModifiers none;
    QTest::newRow("Space held on statement 11") << 10 << Qt::Key_Space << none;
    QTest::newRow("Return held on statement 11") << 10 << Qt::Key_Return << none;
    QTest::newRow("Enter on the keypad held on statement 11")
        << 10 << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    // The answer moves the focus into the results box: no repeat may type there.
    QTest::newRow("Space held on the last statement") << 113 << Qt::Key_Space << none;
    QTest::newRow("Return held on the last statement") << 113 << Qt::Key_Return << none;
}

// Qt's Wayland plugin repeats a held key itself, and a button tells a repeat from a real
// release only by its mark: the Space that Return is turned into must keep it. (On X11 the
// window asks the X server for presses alone; the real-window tests hold real keys there.)
void TestKeyboard::heldKeyAnswersOnce()
{
    QFETCH(int, answeredBefore);
    QFETCH(Qt::Key, heldKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QVERIFY(reach(answeredBefore));
    auto *noButton = control<QPushButton>(form.get(), "Button2");
    noButton->setFocus();
    hold(heldKey, modifiers);

    if (answeredBefore < 113) {
        QCOMPARE(int(CurrentItem), answeredBefore + 2);
        QCOMPARE(focused(), noButton);
    } else {
        auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
        QCOMPARE(focused(), memo2);
        QCOMPARE(linesOf(memo2), allNoResultLines());
        QCOMPARE(readAll("report.txt"), report::encodeReport(allNoResultLines()));
    }
}

void TestKeyboard::keysAfterTheLastAnswer_data()
{
    QTest::addColumn<Qt::Key>("pressed");

    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
}

// The focus left in the results box: typing there changes no answer and writes no report.
void TestKeyboard::keysAfterTheLastAnswer()
{
    QFETCH(Qt::Key, pressed);

    QVERIFY(showForm());
    key(Qt::Key_Space);
    QVERIFY(answerByKeys([](int n) { return n % 2 == 1; }, Qt::Key_Space, {}));
    QCOMPARE(focused(), control<QPlainTextEdit>(form.get(), "Memo2"));
    const auto answers = Answers;
    const QByteArray earlier("an earlier report\r\n");
    writeBytes("report.txt", earlier);

    for (int i = 0; i < 3; ++i)
        key(pressed);
    QCOMPARE(int(CurrentItem), 114);
    QVERIFY(Answers == answers);
    QCOMPARE(readAll("report.txt"), earlier);
    QVERIFY(form->isVisible());
    QVERIFY(control<QPushButton>(form.get(), "Button3")->isVisible());
}

void TestKeyboard::exitByKeys_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("tabModifiers");
    QTest::addColumn<Qt::Key>("pressed");

    QTest::newRow("Tab, then Space") << Qt::KeyboardModifiers() << Qt::Key_Space;
    QTest::newRow("Shift+Tab, then Return")
        << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::Key_Return;
}

void TestKeyboard::exitByKeys()
{
    QFETCH(Qt::KeyboardModifiers, tabModifiers);
    QFETCH(Qt::Key, pressed);

    QVERIFY(reach(114));
    QCOMPARE(focused(), control<QPlainTextEdit>(form.get(), "Memo2"));
    key(Qt::Key_Tab, tabModifiers);
    QCOMPARE(focused(), control<QPushButton>(form.get(), "Button3"));
    key(pressed);
    QVERIFY(!form->isVisible());
}

void TestKeyboard::undoLeavesTheResults_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("Ctrl+Z at once") << QString();
    QTest::newRow("Ctrl+Z takes back only what was typed") << "abc";
}

void TestKeyboard::undoLeavesTheResults()
{
    QFETCH(QString, typed);

    QVERIFY(reach(114));
    auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
    QCOMPARE(focused(), memo2);
    QVERIFY(!memo2->isReadOnly());
    for (const QChar c : typed)
        QTest::keyClick(form->windowHandle(), c.toLatin1());
    QCOMPARE(memo2->document()->firstBlock().text(), typed + allNoResultLines()[0]);

    for (int i = 0; i < 30; ++i)
        key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(linesOf(memo2), allNoResultLines());
}

void TestKeyboard::hiddenControlsDoNothing_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Input>("input");

    struct State {
        const char *name;
        int answered;
        QStringList hidden;
    };
    const State states[] = {
        {"at the instruction", -1, {"Button1", "Button2", "Button3"}},
        {"while questioning", 5, {"bgntest", "Button3"}},
        {"at the results", 114, {"bgntest", "Button1", "Button2"}},
    };
    const std::pair<Input, const char *> inputs[] = {
        {Input::Space, "Space"}, {Input::Return, "Return"}, {Input::Click, "a click"}};
    for (const State &state : states) {
        for (const QString &name : state.hidden) {
            for (const auto &[input, inputName] : inputs) {
                QTest::addRow("%s: %s on hidden %s", state.name, inputName, qPrintable(name))
                    << state.answered << name << input;
            }
        }
    }
}

// A key or click sent to a hidden control itself, as a stray focus or assistive technology
// could: it must neither start, answer, restart nor close anything.
void TestKeyboard::hiddenControlsDoNothing()
{
    QFETCH(int, answered);
    QFETCH(QString, name);
    QFETCH(Input, input);

    QVERIFY(reach(answered));
    const QByteArray earlier("an earlier report\r\n");
    writeBytes("report.txt", earlier);
    const int item = CurrentItem;
    const auto answers = Answers;
    const auto shown = [this] {
        QStringList names;
        for (const QWidget *w : form->findChildren<QWidget *>())
            if (w->isVisible())
                names << w->objectName();
        return names;
    };
    const QStringList before = shown();

    auto *hidden = control<QPushButton>(form.get(), qPrintable(name));
    QVERIFY(hidden->isHidden());
    QSignalSpy clicked(hidden, &QPushButton::clicked);
    switch (input) {
    case Input::Space:
        QTest::keyClick(hidden, Qt::Key_Space);
        break;
    case Input::Return:
        QTest::keyClick(hidden, Qt::Key_Return);
        break;
    case Input::Click:
        QTest::mouseClick(hidden, Qt::LeftButton);
        break;
    }

    // Qt does deliver it as a click: the program itself must ignore it, or this proves nothing.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(form->isVisible());
    QCOMPARE(int(CurrentItem), item);
    QVERIFY(Answers == answers);
    QCOMPARE(readAll("report.txt"), earlier);
    QCOMPARE(shown(), before);
}

void TestKeyboard::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("Memo1") << "Memo1" << -1 << "Инструкция";
    QTest::newRow("Box1, named by its counter") << "Box1" << 6 << "Утверждение № 7 из 114";
    QTest::newRow("Label1, named by its statement")
        << "Label1" << 0 << QString::fromUtf8(statementText(1));
    QTest::newRow("Memo2") << "Memo2" << 114 << "Результаты";
}

// What a screen reader says for each control given a name of its own, while the control is on
// screen. The push buttons are named by their captions, Qt's default; Orca's run hears them.
void TestKeyboard::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(int, answered);
    QFETCH(QString, accessibleName);

    QVERIFY(reach(answered));
    QWidget *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget->isVisible());
    QCOMPARE(accessibleText(widget, QAccessible::Name), accessibleName);
}

// The focus stays on the answer button, so each new statement is told by its new description
// or by a notification: exactly once, with its counter and text. Statement 1 comes with the
// focus moving to «Да», which tells it; anything more would say it twice.
void TestKeyboard::eachStatementIsAnnounced()
{
    QVERIFY(showForm());
    // As a screen reader would: Qt tells assistive technology nothing while it is off.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    heard.clear();
    QAccessible::installUpdateHandler(recordHeard);
    const auto off = qScopeGuard([platform] {
        QAccessible::installUpdateHandler(nullptr);
        platform->setActive(false);
    });

    key(Qt::Key_Space);
    QCOMPARE(heard, QStringList());
    QVERIFY(accessibleText(focused(), QAccessible::Description)
                .startsWith(QStringLiteral("Утверждение № 1 из 114. ")));
    for (int n = 2; n <= StatementCount; ++n) {
        key(n % 2 ? Qt::Key_Space : Qt::Key_Return);
        const QString spoken = QStringLiteral("Утверждение № %1 из 114. ").arg(n) +
                               QString::fromUtf8(statementText(StatementNumber(n)));
        QCOMPARE(heard, QStringList{spoken});
        heard.clear();
    }
    // The last answer brings the results, which the focus moving there tells.
    key(Qt::Key_Space);
    QCOMPARE(heard, QStringList());
}

// A screen reader reads the line under the caret: from the header down, one line a key.
void TestKeyboard::resultsReadLineByLine()
{
    QVERIFY(reach(114));
    auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
    QCOMPARE(focused(), memo2);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(memo2)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->cursorPosition(), 0);
    const QStringList expected = allNoResultLines();
    for (int i = 0; i < expected.size(); ++i) {
        if (i > 0)
            key(Qt::Key_Down);
        int start = 0;
        int end = 0;
        const QString line =
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        QCOMPARE(line.trimmed(), expected[i]);
    }
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
