#include "ui/tform1.h"

#include "app/qttranslations.h"
#include "ui/outerframe.h"

#include "questionnaire/statementbank.h"
#include "report/reportfile.h"
#include "reportfixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

using namespace questionnaire;

namespace {

using Pattern = std::function<bool(int)>; // «Да» for statement n?

template <typename T> T *control(QWidget *form, const char *name)
{
    T *found = form->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QStringList linesOf(const QPlainTextEdit *memo)
{
    QStringList lines;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

// The results box as it must read after a run with these grades: labels written out by hand.
QStringList resultLinesWith(const QList<int> &grades)
{
    QStringList lines = allNoResultLines();
    for (int s = 1; s <= 12; ++s)
        lines[s] = lines[s].chopped(1) + QString::number(grades[s - 1]);
    return lines;
}

QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QString();
}

// What assistive technology was told: each event's object with its name and description.
QStringList announced;

void recordAnnouncement(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    announced << accessibleText(event->object(), QAccessible::Name) + " | " +
                     accessibleText(event->object(), QAccessible::Description);
}

enum class Input { Space, Return, Click };

QList<int> gradesShown(const QPlainTextEdit *memo)
{
    QList<int> grades;
    for (const QString &line : linesOf(memo).mid(1))
        grades << line.section(' ', -1).toInt();
    return grades;
}

double luminance(QColor c)
{
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Contrast between a picture's background (its commonest colour) and the pixel that differs
// most from it, as the WCAG ratio: 21 for black on white, 1 for no text at all.
double contrastOf(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts[background])
            background = it.key();
    const double lb = luminance(QColor(background));
    double best = 1.0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        const double l = luminance(QColor(it.key()));
        best = std::max(best, (std::max(l, lb) + 0.05) / (std::min(l, lb) + 0.05));
    }
    return best;
}

} // namespace

Q_DECLARE_METATYPE(Input)

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initialLayout_data();
    void initialLayout();
    void captionsAndFonts();
    void windowIsFixedWithCloseBoxOnly();
    void outerFrameShrinksFromTheBottom();
    void thickFrameNeverHidesAControl_data();
    void thickFrameNeverHidesAControl();
    void darkSchemeKeepsTheTextReadable_data();
    void darkSchemeKeepsTheTextReadable();
    void firstAndLastStatement();
    void fullRun_data();
    void fullRun();
    void resultsBoxLayout();
    void noAnswerAfterTheLast();
    void doubleClickCountsOnce_data();
    void doubleClickCountsOnce();
    void successiveClicksEachCount();
    void exitButtonCloses();
    void secondRunOverwritesTheReport();
    void closedEarlyLeavesTheReportAlone_data();
    void closedEarlyLeavesTheReportAlone();
    void reportFailureIsShownAndResultsStay_data();
    void reportFailureIsShownAndResultsStay();
    void reportFailureSpeaksRussian();
    void everyStatementFitsTheLabel();
    void instructionFitsItsBox();
    void resultsFitTheirBox();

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
    TForm1 *showForm();
    void click(QWidget *widget);
    void start();
    void answer(int count, const Pattern &yes);
    void answerAll(const Pattern &yes) { answer(StatementCount, yes); }
    void reach(int answered);
    // A key press and release through the window, to whatever has the focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // A key held down: the press, some auto-repeats, the release.
    void hold(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void answerByKeys(const Pattern &yes, Qt::Key answerKey, Qt::KeyboardModifiers modifiers);
    QWidget *focused() const { return form->focusWidget(); }

    std::unique_ptr<QTemporaryDir> workDir;
    QString previousDir;
    std::unique_ptr<TForm1> form;
};

void TestForm1::init()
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

void TestForm1::cleanup()
{
    form.reset();
    QDir::setCurrent(previousDir);
    workDir.reset();
}

TForm1 *TestForm1::showForm()
{
    form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the window was never exposed");
    return form.get();
}

// A real click through the window, as the pointer gives it: the double-click rule sees it.
void TestForm1::click(QWidget *widget)
{
    // QTest clicks hidden buttons too; a respondent cannot.
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName()));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(form.get(), widget->rect().center()));
}

void TestForm1::start()
{
    click(control<QPushButton>(form.get(), "bgntest"));
}

void TestForm1::answer(int count, const Pattern &yes)
{
    auto *yesButton = control<QPushButton>(form.get(), "Button1");
    auto *noButton = control<QPushButton>(form.get(), "Button2");
    for (int i = 0; i < count; ++i)
        click(yes(CurrentItem) ? yesButton : noButton);
}

// -1: at the instruction; 0 to 113: that many answered; 114: at the results (all «Нет»).
void TestForm1::reach(int answered)
{
    showForm();
    if (answered < 0)
        return;
    start();
    answer(answered, [](int) { return false; });
}

void TestForm1::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form->windowHandle(), key, modifiers);
}

void TestForm1::hold(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = form->windowHandle();
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    // X11 repeats a held key as pairs of release and press, both marked as repeats.
    for (int i = 0; i < 5; ++i) {
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text, true);
        qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text, true);
    }
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

// Tab moves on to «Нет», Shift+Tab back to «Да», the answer key presses the focused one.
void TestForm1::answerByKeys(const Pattern &yes, Qt::Key answerKey, Qt::KeyboardModifiers modifiers)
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

void TestForm1::initialLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");

    // Client-area pixels; the start button sits one pixel left of the centre.
    QTest::newRow("bgntest, centred less one") << "bgntest" << QRect(151, 230, 145, 20) << true;
    QTest::newRow("Memo1, the instruction") << "Memo1" << QRect(10, 1, 430, 227) << true;
    QTest::newRow("Button1, Да") << "Button1" << QRect(125, 185, 75, 25) << false;
    QTest::newRow("Button2, Нет") << "Button2" << QRect(245, 185, 75, 25) << false;
    QTest::newRow("Box1, the statement") << "Box1" << QRect(4, 17, 430, 150) << false;
    QTest::newRow("Memo2, the results") << "Memo2" << QRect() << false;
    QTest::newRow("Button3, Выход") << "Button3" << QRect() << false;
}

void TestForm1::initialLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);

    showForm();
    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->isVisible(), visible);
    if (geometry.isValid())
        QCOMPARE(widget->geometry(), geometry);
}

void TestForm1::captionsAndFonts()
{
    showForm();
    QCOMPARE(form->windowTitle(), "Многофакторный личностный опросник ZUV");
    QCOMPARE(control<QPushButton>(form.get(), "bgntest")->text(), "Начать тестирование");
    QCOMPARE(control<QPushButton>(form.get(), "Button1")->text(), "Да");
    QCOMPARE(control<QPushButton>(form.get(), "Button2")->text(), "Нет");
    QCOMPARE(control<QPushButton>(form.get(), "Button3")->text(), "Выход");

    auto *memo1 = control<QPlainTextEdit>(form.get(), "Memo1");
    QVERIFY(memo1->isReadOnly());
    QCOMPARE(memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo1->document()->blockCount(), 14);
    QCOMPARE(linesOf(memo1).last(), "   Нажмите кнопку «Начать тестирование».");

    auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
    QVERIFY(!memo2->isReadOnly());
    QCOMPARE(linesOf(memo2), QStringList(13, QString()));

    // The statement keeps its own font and black text inside the blue-captioned box.
    auto *label = control<QLabel>(form.get(), "Label1");
    QCOMPARE(label->font().family(), "Times New Roman");
    QCOMPARE(label->font().pixelSize(), 21);
    QVERIFY(label->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(control<QGroupBox>(form.get(), "Box1")->palette().color(QPalette::WindowText),
             QColor(Qt::blue));
    QCOMPARE(control<QGroupBox>(form.get(), "Box1")->font().pixelSize(), 11);
}

void TestForm1::windowIsFixedWithCloseBoxOnly()
{
    showForm();
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->minimumSize(), form->maximumSize());
}

void TestForm1::outerFrameShrinksFromTheBottom()
{
    showForm();
    const QRect available = form->screen()->availableGeometry();
    QTRY_COMPARE(form->frameGeometry().size(), QSize(450, 300));
    const QPoint topLeft = form->frameGeometry().topLeft();
    QCOMPARE(topLeft, QPoint(available.x() + (available.width() - 450) / 2,
                             available.y() + (available.height() - 300) / 2));

    start();
    QTRY_COMPARE(form->frameGeometry().size(), QSize(450, 250));
    QCOMPARE(form->frameGeometry().topLeft(), topLeft);
}

void TestForm1::thickFrameNeverHidesAControl_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("instructions");
    QTest::addColumn<QSize>("questioning");
    QTest::addColumn<QSize>("results");

    // Client sizes worked out by hand: the outer size less the frame, or, where a control
    // would not fit with 4 px to spare, just large enough for it. The controls' right and
    // bottom edges: instructions 440 (Memo1) and 250 (bgntest); questioning 434 (Box1) and
    // 210 (Да, Нет); results 430 (Memo2) and 220 (Выход).
    QTest::newRow("thin border: outer sizes exact")
        << QMargins(1, 1, 1, 1) << QSize(448, 298) << QSize(448, 248) << QSize(448, 248);
    QTest::newRow("openbox's default frame: outer sizes exact")
        << QMargins(1, 20, 1, 1) << QSize(448, 279) << QSize(448, 229) << QSize(448, 229);
    // Under a 32 px title bar «Выход» was clipped at the bottom.
    QTest::newRow("32 px title bar: the results grow by the shortfall")
        << QMargins(1, 32, 1, 1) << QSize(448, 267) << QSize(448, 217) << QSize(448, 224);
    QTest::newRow("wide border and tall title: every state grows where short")
        << QMargins(8, 30, 8, 8) << QSize(444, 262) << QSize(438, 214) << QSize(434, 224);
}

void TestForm1::thickFrameNeverHidesAControl()
{
    QFETCH(QMargins, frame);
    QFETCH(QSize, instructions);
    QFETCH(QSize, questioning);
    QFETCH(QSize, results);

    showForm();
    const auto *outer = form->findChild<OuterFrame *>();
    QVERIFY(outer);
    const auto checkState = [&](const char *state, QSize expected) {
        const QSize client = outer->clientSize(frame);
        QVERIFY2(client == expected, state);
        for (const QWidget *c : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (c->isVisible())
                QVERIFY2(QRect(QPoint(), client).contains(c->geometry()),
                         qPrintable(c->objectName()));
        }
    };
    checkState("instructions", instructions);
    start();
    checkState("questioning", questioning);
    answerAll([](int) { return false; });
    checkState("results", results);
}

void TestForm1::darkSchemeKeepsTheTextReadable_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("the instruction") << "instructions";
    QTest::newRow("a statement") << "questioning";
    QTest::newRow("the results") << "results";
}

// A dark desktop scheme once turned the black statement black on dark grey.
void TestForm1::darkSchemeKeepsTheTextReadable()
{
    QFETCH(QString, state);

    const QPalette desktop = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    QPalette dark(QColor(0xfc, 0xfc, 0xfc), QColor(0x31, 0x36, 0x3b), QColor(0x40, 0x46, 0x4c),
                  QColor(0x1b, 0x1e, 0x20), QColor(0x2a, 0x2e, 0x32), QColor(0xfc, 0xfc, 0xfc),
                  Qt::white, QColor(0x1b, 0x1e, 0x20), QColor(0x2a, 0x2e, 0x32));
    QApplication::setPalette(dark);

    showForm();
    QWidget *text = control<QPlainTextEdit>(form.get(), "Memo1")->viewport();
    if (state != "instructions") {
        start();
        text = control<QLabel>(form.get(), "Label1");
    }
    if (state == "results") {
        answerAll([](int) { return true; });
        text = control<QPlainTextEdit>(form.get(), "Memo2")->viewport();
    }
    const QImage image = text->grab().toImage();
    QVERIFY2(contrastOf(image) >= 7.0, qPrintable(QString::number(contrastOf(image))));
    QCOMPARE(form->grab().toImage().pixelColor(1, 1), QColor(239, 239, 239));
}

void TestForm1::firstAndLastStatement()
{
    showForm();
    start();
    auto *label = control<QLabel>(form.get(), "Label1");
    auto *box = control<QGroupBox>(form.get(), "Box1");
    QVERIFY(!control<QPushButton>(form.get(), "bgntest")->isVisible());
    QVERIFY(!control<QPlainTextEdit>(form.get(), "Memo1")->isVisible());
    QCOMPARE(box->title(), "Утверждение № 1 из 114");
    QCOMPARE(label->text(), QString::fromUtf8(statementText(1)));

    answer(6, [](int) { return true; });
    QCOMPARE(box->title(), "Утверждение № 7 из 114");

    answer(107, [](int) { return false; });
    QCOMPARE(box->title(), "Утверждение № 114 из 114");
    QCOMPARE(label->text(), QString::fromUtf8(statementText(114)));
}

void TestForm1::fullRun_data()
{
    QTest::addColumn<Pattern>("yes");
    QTest::addColumn<QList<int>>("grades");

    // Grades worked out by hand from the keys and the norm tables.
    QTest::newRow("all Да") << Pattern([](int) { return true; })
                            << QList<int>{9, 9, 9, 9, 4, 9, 9, 9, 9, 8, 9, 8};
    QTest::newRow("all Нет") << Pattern([](int) { return false; })
                             << QList<int>{1, 1, 1, 1, 4, 1, 1, 3, 1, 1, 2, 2};
    QTest::newRow("Да to every third") << Pattern([](int n) { return n % 3 == 0; })
                                       << QList<int>{7, 4, 6, 5, 4, 3, 7, 6, 3, 2, 6, 3};
    QTest::newRow("Да to the first 57")
        << Pattern([](int n) { return n <= 57; }) << QList<int>{8, 5, 7, 4, 5, 5, 8, 6, 4, 4, 5, 3};
    // The last answer is stored before scoring: scale 2 reads 3, not 1.
    QTest::newRow("Да to 114 only") << Pattern([](int n) { return n == 114; })
                                    << QList<int>{1, 3, 1, 1, 4, 1, 1, 3, 1, 1, 2, 2};
}

void TestForm1::fullRun()
{
    QFETCH(Pattern, yes);
    QFETCH(QList<int>, grades);

    showForm();
    start();
    answerAll(yes);

    auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
    const QStringList lines = linesOf(memo2);
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[0], "Результаты (T-баллы)");
    QCOMPARE(gradesShown(memo2), grades);

    // The report holds exactly what the box shows.
    const QByteArray expected = report::encodeReport(lines);
    QCOMPARE(readAll("report.txt"), expected);
    QCOMPARE(expected.size(), 442);
}

void TestForm1::resultsBoxLayout()
{
    showForm();
    start();
    answerAll([](int) { return false; });

    auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
    auto *exit = control<QPushButton>(form.get(), "Button3");
    QVERIFY(memo2->isVisible());
    QVERIFY(exit->isVisible());
    QCOMPARE(memo2->geometry(), QRect(10, 10, 420, 180));
    QCOMPARE(exit->geometry(), QRect(187, 200, 75, 20));
    for (const char *gone : {"Box1", "Button1", "Button2", "bgntest", "Memo1"})
        QVERIFY2(!form->findChild<QWidget *>(gone)->isVisible(), gone);
    QCOMPARE(linesOf(memo2), allNoResultLines());
    QCOMPARE(readAll("report.txt"), report::encodeReport(allNoResultLines()));
}

void TestForm1::noAnswerAfterTheLast()
{
    showForm();
    start();
    answerAll([](int) { return true; });
    const QByteArray report = readAll("report.txt");

    QVERIFY(!control<QPushButton>(form.get(), "Button1")->isVisible());
    QVERIFY(!control<QPushButton>(form.get(), "Button2")->isVisible());
    // Where «Нет» stood there is only the results box now.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(282, 197));
    QCOMPARE(int(CurrentItem), 114);
    QCOMPARE(int(Answers[114]), int(Yes));
    QCOMPARE(readAll("report.txt"), report);
}

void TestForm1::doubleClickCountsOnce_data()
{
    QTest::addColumn<int>("answeredBefore");
    QTest::addColumn<QPoint>("spot");

    QTest::newRow("on Да mid-way: the next statement is not answered unseen")
        << 10 << QPoint(162, 197);
    // Выход (187..261, 200..219) appears under the pointer at the last answer.
    QTest::newRow("on the last Да, where Выход appears") << 113 << QPoint(193, 205);
}

void TestForm1::doubleClickCountsOnce()
{
    QFETCH(int, answeredBefore);
    QFETCH(QPoint, spot);

    showForm();
    start();
    answer(answeredBefore, [](int) { return false; });
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, spot);
    QTest::qWait(10);

    QVERIFY(form->isVisible());
    if (answeredBefore < 113) {
        QCOMPARE(int(CurrentItem), answeredBefore + 2);
        QCOMPARE(int(Answers[answeredBefore + 1]), int(Yes));
        QCOMPARE(int(Answers[answeredBefore + 2]), int(No));
    } else {
        QVERIFY(control<QPlainTextEdit>(form.get(), "Memo2")->isVisible());
        QVERIFY(control<QPushButton>(form.get(), "Button3")->isVisible());
    }
}

// Clicks far enough apart in time count one by one, even at the same spot.
void TestForm1::successiveClicksEachCount()
{
    showForm();
    start();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(162, 197));
    QCOMPARE(int(CurrentItem), 4);
}

void TestForm1::exitButtonCloses()
{
    showForm();
    start();
    answerAll([](int n) { return n % 2 == 0; });
    click(control<QPushButton>(form.get(), "Button3"));
    QVERIFY(!form->isVisible());
}

void TestForm1::secondRunOverwritesTheReport()
{
    showForm();
    start();
    answerAll([](int) { return true; });
    const QByteArray first = readAll("report.txt");

    showForm();
    start();
    answerAll([](int) { return false; });
    const QByteArray second = readAll("report.txt");
    QVERIFY(first != second);
    QCOMPARE(second, report::encodeReport(allNoResultLines()));
}

void TestForm1::closedEarlyLeavesTheReportAlone_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<QByteArray>("existing");

    QTest::newRow("at the instruction, a report from before")
        << -1 << QByteArray("an earlier report\r\n");
    QTest::newRow("after 113 answers, a report from before")
        << 113 << QByteArray("an earlier report\r\n");
    QTest::newRow("after 50 answers, no report") << 50 << QByteArray();
}

void TestForm1::closedEarlyLeavesTheReportAlone()
{
    QFETCH(int, answered);
    QFETCH(QByteArray, existing);

    if (!existing.isEmpty())
        writeBytes("report.txt", existing);
    showForm();
    if (answered >= 0) {
        start();
        answer(answered, [](int) { return true; });
    }
    QVERIFY(form->close());

    QCOMPARE(QFile::exists("report.txt"), !existing.isEmpty());
    if (!existing.isEmpty())
        QCOMPARE(readAll("report.txt"), existing);
}

void TestForm1::reportFailureIsShownAndResultsStay_data()
{
    QTest::addColumn<bool>("removeWorkingDirectory");
    QTest::addColumn<QString>("reason");

    QTest::newRow("report.txt is a directory") << false << "Filename refers to a directory";
#ifndef Q_OS_WIN // Windows refuses to remove a directory some process works in
    // The message must name where the report was meant to go, not a bare «report.txt».
    QTest::newRow("working directory removed before the last answer")
        << true << QString::fromLocal8Bit(std::strerror(ENOENT));
#endif
}

void TestForm1::reportFailureIsShownAndResultsStay()
{
    QFETCH(bool, removeWorkingDirectory);
    QFETCH(QString, reason);

    const QString path = QDir::current().absoluteFilePath("report.txt");
    if (!removeWorkingDirectory)
        QVERIFY(QDir().mkdir("report.txt"));

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->close();
        }
    });
    closer.start(10);

    showForm();
    start();
    answer(StatementCount - 1, [](int) { return false; });
    if (removeWorkingDirectory)
        QVERIFY(workDir->remove());
    answer(1, [](int) { return false; });
    closer.stop();

    QCOMPARE(title, "Многофакторный личностный опросник ZUV");
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(text, "Не удалось сохранить результаты в файл «" + path + "».\n" + reason);
    QCOMPARE(linesOf(control<QPlainTextEdit>(form.get(), "Memo2")), allNoResultLines());
    QVERIFY(control<QPushButton>(form.get(), "Button3")->isVisible());
    // Not left on a hidden answer button by the failed write.
    QCOMPARE(form->focusWidget(), control<QPlainTextEdit>(form.get(), "Memo2"));
    if (removeWorkingDirectory) {
        QVERIFY(!QFileInfo::exists(workDir->path()));
    } else {
        QCOMPARE(entriesOf(workDir->path()), QStringList{"report.txt"});
        QVERIFY(QFileInfo(path).isDir());
    }
}

// The respondent once read Qt's English reason and button in the Russian program.
void TestForm1::reportFailureSpeaksRussian()
{
    const QByteArray before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        QSKIP("the ru_RU.UTF-8 locale is not generated here (make test generates it)");
    const auto restoreLocale = qScopeGuard([&] { std::setlocale(LC_ALL, before.constData()); });
    installRussianQtTranslations(*qApp);
    const auto restoreEnglish = qScopeGuard([] {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>())
            delete translator; // uninstalls itself
    });
    QVERIFY(QDir().mkdir("report.txt"));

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
    closer.stop();

    QVERIFY(!texts.isEmpty());
    const QString path = QDir::current().absoluteFilePath("report.txt");
    const QString shown = texts.join('\n').remove(path);
    QVERIFY2(!shown.contains(QRegularExpression("[A-Za-z]")), qPrintable(shown));
}

// Every statement goes whole into the label at its font: no lines cut off, no word wider.
void TestForm1::everyStatementFitsTheLabel()
{
    showForm();
    start();
    auto *label = control<QLabel>(form.get(), "Label1");
    const QFontMetrics metrics(label->font());
    for (int n = 1; n <= StatementCount; ++n) {
        const QString text = QString::fromUtf8(statementText(StatementNumber(n)));
        label->setText(text);
        const QByteArray context = QByteArray::number(n) + ": " + text.toUtf8();
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), context);
        for (const QString &word : text.split(' '))
            QVERIFY2(metrics.horizontalAdvance(word) <= label->width(), context);
    }
}

// The box does not wrap: a line wider than it would need a horizontal scroll bar.
void TestForm1::instructionFitsItsBox()
{
    showForm();
    auto *memo1 = control<QPlainTextEdit>(form.get(), "Memo1");
    const QFontMetrics metrics(memo1->font());
    const int room = memo1->viewport()->width() - 2 * int(memo1->document()->documentMargin());
    for (const QString &line : linesOf(memo1))
        QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
    QCOMPARE(memo1->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(memo1->verticalScrollBar()->maximum(), 0);
}

void TestForm1::resultsFitTheirBox()
{
    showForm();
    start();
    answerAll([](int) { return true; });
    auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
    QCOMPARE(memo2->verticalScrollBar()->maximum(), 0);
    for (QTextBlock b = memo2->document()->begin(); b.isValid(); b = b.next())
        QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text())); // none wraps
}

void TestForm1::keyboardRun_data()
{
    QTest::addColumn<Qt::Key>("answerKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Pattern>("yes");
    QTest::addColumn<QList<int>>("grades");

    QTest::newRow("Space, Да to every third")
        << Qt::Key_Space << Qt::KeyboardModifiers() << Pattern([](int n) { return n % 3 == 0; })
        << QList<int>{7, 4, 6, 5, 4, 3, 7, 6, 3, 2, 6, 3};
    QTest::newRow("Return, Да to the first 57")
        << Qt::Key_Return << Qt::KeyboardModifiers() << Pattern([](int n) { return n <= 57; })
        << QList<int>{8, 5, 7, 4, 5, 5, 8, 6, 4, 4, 5, 3};
    QTest::newRow("Enter on the keypad, Да to 114 only")
        << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << Pattern([](int n) { return n == 114; })
        << QList<int>{1, 3, 1, 1, 4, 1, 1, 3, 1, 1, 2, 2};
}

// The whole questionnaire without a pointer, each key going where the focus is.
void TestForm1::keyboardRun()
{
    QFETCH(Qt::Key, answerKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Pattern, yes);
    QFETCH(QList<int>, grades);

    showForm();
    QCOMPARE(focused(), control<QPushButton>(form.get(), "bgntest"));
    key(answerKey, modifiers);
    QCOMPARE(int(CurrentItem), 1);
    // Statement 1 comes with the focus on «Да», not on the hidden instruction.
    QCOMPARE(focused(), control<QPushButton>(form.get(), "Button1"));
    answerByKeys(yes, answerKey, modifiers);

    auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
    QVERIFY(memo2->isVisible());
    QCOMPARE(focused(), memo2);
    QCOMPARE(linesOf(memo2), resultLinesWith(grades));
    QCOMPARE(readAll("report.txt"), report::encodeReport(resultLinesWith(grades)));
}

void TestForm1::tabStaysOnVisibleControls_data()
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

void TestForm1::tabStaysOnVisibleControls()
{
    QFETCH(int, answered);
    QFETCH(QString, from);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, to);

    reach(answered);
    form->findChild<QWidget *>(from)->setFocus();
    key(Qt::Key_Tab, modifiers);
    QCOMPARE(focused(), form->findChild<QWidget *>(to));
    // The results box passes Tab on: it holds no tab character afterwards.
    if (answered == 114)
        QCOMPARE(linesOf(control<QPlainTextEdit>(form.get(), "Memo2")), allNoResultLines());
}

void TestForm1::heldKeyAnswersOnce_data()
{
    QTest::addColumn<int>("answeredBefore");
    QTest::addColumn<Qt::Key>("heldKey");

    QTest::newRow("Space held on statement 11") << 10 << Qt::Key_Space;
    QTest::newRow("Return held on statement 11") << 10 << Qt::Key_Return;
    // After the last answer the focus is in the results box: the repeats must not type there.
    QTest::newRow("Space held on the last statement") << 113 << Qt::Key_Space;
    QTest::newRow("Return held on the last statement") << 113 << Qt::Key_Return;
}

// Like a double-click, auto-repeat must not answer statements the respondent has not seen.
void TestForm1::heldKeyAnswersOnce()
{
    QFETCH(int, answeredBefore);
    QFETCH(Qt::Key, heldKey);

    reach(answeredBefore);
    auto *noButton = control<QPushButton>(form.get(), "Button2");
    noButton->setFocus();
    hold(heldKey);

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

void TestForm1::keysAfterTheLastAnswer_data()
{
    QTest::addColumn<Qt::Key>("pressed");

    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
}

// The focus left in the results box: typing there changes no answer and writes no report.
void TestForm1::keysAfterTheLastAnswer()
{
    QFETCH(Qt::Key, pressed);

    showForm();
    key(Qt::Key_Space);
    answerByKeys([](int n) { return n % 2 == 1; }, Qt::Key_Space, {});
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

void TestForm1::exitByKeys_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("tabModifiers");
    QTest::addColumn<Qt::Key>("pressed");

    QTest::newRow("Tab, then Space") << Qt::KeyboardModifiers() << Qt::Key_Space;
    QTest::newRow("Shift+Tab, then Return")
        << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::Key_Return;
}

void TestForm1::exitByKeys()
{
    QFETCH(Qt::KeyboardModifiers, tabModifiers);
    QFETCH(Qt::Key, pressed);

    reach(114);
    QCOMPARE(focused(), control<QPlainTextEdit>(form.get(), "Memo2"));
    key(Qt::Key_Tab, tabModifiers);
    QCOMPARE(focused(), control<QPushButton>(form.get(), "Button3"));
    key(pressed);
    QVERIFY(!form->isVisible());
}

void TestForm1::undoLeavesTheResults_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("Ctrl+Z at once") << QString();
    QTest::newRow("Ctrl+Z takes back only what was typed") << "abc";
}

void TestForm1::undoLeavesTheResults()
{
    QFETCH(QString, typed);

    reach(114);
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

void TestForm1::hiddenControlsDoNothing_data()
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
void TestForm1::hiddenControlsDoNothing()
{
    QFETCH(int, answered);
    QFETCH(QString, name);
    QFETCH(Input, input);

    reach(answered);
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

    QVERIFY(form->isVisible());
    QCOMPARE(int(CurrentItem), item);
    QVERIFY(Answers == answers);
    QCOMPARE(readAll("report.txt"), earlier);
    QCOMPARE(shown(), before);
}

void TestForm1::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("bgntest") << "bgntest" << -1 << "Начать тестирование";
    QTest::newRow("Memo1") << "Memo1" << -1 << "Инструкция";
    QTest::newRow("Button1") << "Button1" << 0 << "Да";
    QTest::newRow("Button2") << "Button2" << 0 << "Нет";
    QTest::newRow("Box1, named by its counter") << "Box1" << 6 << "Утверждение № 7 из 114";
    QTest::newRow("Label1, named by its statement")
        << "Label1" << 0 << QString::fromUtf8(statementText(1));
    QTest::newRow("Memo2") << "Memo2" << 114 << "Результаты";
    QTest::newRow("Button3") << "Button3" << 114 << "Выход";
}

// What a screen reader says for each control, while the control is on screen.
void TestForm1::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(int, answered);
    QFETCH(QString, accessibleName);

    reach(answered);
    QWidget *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget->isVisible());
    QCOMPARE(accessibleText(widget, QAccessible::Name), accessibleName);
}

// The focus stays on an answer button, so each new statement must be told to assistive
// technology: some event's object carries the new counter and the statement's text.
void TestForm1::eachStatementIsAnnounced()
{
    showForm();
    // As a screen reader would: Qt tells assistive technology nothing while it is off.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    announced.clear();
    QAccessible::installUpdateHandler(recordAnnouncement);
    const auto off = qScopeGuard([platform] {
        QAccessible::installUpdateHandler(nullptr);
        platform->setActive(false);
    });

    key(Qt::Key_Space);
    for (int n = 1; n <= StatementCount; ++n) {
        const QString counter = QStringLiteral("Утверждение № %1 из 114").arg(n);
        const QString text = QString::fromUtf8(statementText(StatementNumber(n)));
        const bool told = std::any_of(announced.cbegin(), announced.cend(), [&](const QString &a) {
            return a.contains(counter) && a.contains(text);
        });
        QVERIFY2(told, qPrintable(counter + "\n" + announced.join('\n')));
        // Whichever button has the focus tells the statement it answers.
        QVERIFY(accessibleText(focused(), QAccessible::Description).contains(text));
        announced.clear();
        key(n % 2 ? Qt::Key_Space : Qt::Key_Return);
    }
}

// A screen reader reads the line under the caret: from the header down, one line a key.
void TestForm1::resultsReadLineByLine()
{
    reach(114);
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

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
