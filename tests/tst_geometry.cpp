// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as it looks: where each control sits, its captions and fonts, the outer frame on
// any desktop, the colours on a dark one, and every text whole in its control.

#include "form1fixture.h"
#include "reportfixtures.h"

#include "questionnaire/statementbank.h"
#include "report/reportfile.h"
// The window's own part, reached through ui_internals.
#include "outerframe.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <cmath>

using namespace questionnaire;

namespace {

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

// Qt keeps a window's geometry in whole pixels of the window's own: where the frame is not a
// whole number of them (Wine 10's 44 screen pixels above the client at 150 %), the frame's
// corner and outer size come out within one of them, and no program can do better.
int frameRounding(const QWidget *form)
{
    const QMargins frame = form->windowHandle()->handle()->frameMargins();
    const qreal ratio = form->devicePixelRatioF();
    const auto whole = [ratio](int pixels) {
        return std::abs(pixels / ratio - std::round(pixels / ratio)) < 1e-6;
    };
    const bool exact =
        whole(frame.left()) && whole(frame.top()) && whole(frame.right()) && whole(frame.bottom());
    return exact ? 0 : 1;
}

} // namespace

class TestGeometry : public Form1Test {
    Q_OBJECT

private slots:
    void initialLayout_data();
    void initialLayout();
    void captionsAndFonts();
    void fontsAreTheFacesTheLayoutIsMadeFor_data();
    void fontsAreTheFacesTheLayoutIsMadeFor();
    void windowIsFixedWithCloseBoxOnly();
    void outerFrameShrinksFromTheBottom();
#ifndef Q_OS_WIN // Qt reads a Windows window's size from the window itself, which no event sets
    void sizeFromTheWindowSystemIsPutBack();
#endif
    void thickFrameNeverHidesAControl_data();
    void thickFrameNeverHidesAControl();
#ifdef Q_OS_WIN // the offscreen platform draws no frame; the real-window tests meet X11's
    void everyControlInsideTheRealClientArea();
#endif
    void darkSchemeKeepsTheTextReadable_data();
    void darkSchemeKeepsTheTextReadable();
    void resultsBoxLayout();
    void everyStatementFitsTheLabel();
    void instructionFitsItsBox();
    void resultsFitTheirBox();
};

void TestGeometry::initialLayout_data()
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

void TestGeometry::initialLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);

    QVERIFY(showForm());
    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->isVisible(), visible);
    if (geometry.isValid())
        QCOMPARE(widget->geometry(), geometry);
}

void TestGeometry::captionsAndFonts()
{
    QVERIFY(showForm());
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

// The window asks for fonts by their Windows names; the system picks the face that draws them
// (fontconfig on Linux, the test prefix's font substitutes under Wine). The layout is made for
// DejaVu Sans and Liberation Serif: the same widths and heights show those are the faces drawn.
void TestGeometry::fontsAreTheFacesTheLayoutIsMadeFor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    const QString sans = QStringLiteral("DejaVu Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    QTest::newRow("window") << "Form1" << sans;
    QTest::newRow("start button, bold") << "bgntest" << sans;
    QTest::newRow("instruction") << "Memo1" << sans;
    QTest::newRow("statement counter") << "Box1" << sans;
    QTest::newRow("statement, bold") << "Label1" << serif;
}

void TestGeometry::fontsAreTheFacesTheLayoutIsMadeFor()
{
    QFETCH(QString, name);
    QFETCH(QString, face);

    QVERIFY(showForm());
    const QWidget *widget =
        name == form->objectName() ? form.get() : form->findChild<QWidget *>(name);
    QVERIFY(widget);
    QFont wanted(face);
    wanted.setPixelSize(widget->font().pixelSize());
    wanted.setBold(widget->font().bold());
    QCOMPARE(QFontInfo(wanted).family(), face);

    const QString sample = QStringLiteral("Утверждение № 47 из 114 Начать тестирование Выход");
    const QFontMetricsF shown(widget->font(), widget);
    const QFontMetricsF made(wanted, widget);
    QCOMPARE(shown.horizontalAdvance(sample), made.horizontalAdvance(sample));
    QCOMPARE(shown.height(), made.height());
}

void TestGeometry::windowIsFixedWithCloseBoxOnly()
{
    QVERIFY(showForm());
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // That hint would keep the window's device pixels on a monitor of another scale.
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(form->minimumSize(), form->maximumSize());
}

void TestGeometry::outerFrameShrinksFromTheBottom()
{
    QVERIFY(showForm());
    const QRect available = form->screen()->availableGeometry();
    const int rounding = frameRounding(form.get());
    const auto near = [rounding](QSize a, QSize b) {
        return std::abs(a.width() - b.width()) <= rounding &&
               std::abs(a.height() - b.height()) <= rounding;
    };
    QTRY_VERIFY2(near(form->frameGeometry().size(), QSize(450, 300)),
                 qPrintable(QDebug::toString(form->frameGeometry())));
    const QPoint topLeft = form->frameGeometry().topLeft();
    const QPoint centred(available.x() + (available.width() - 450) / 2,
                         available.y() + (available.height() - 300) / 2);
    QVERIFY2((topLeft - centred).manhattanLength() <= rounding,
             qPrintable(QDebug::toString(topLeft) + " for " + QDebug::toString(centred)));

    QVERIFY(start());
    QTRY_VERIFY2(near(form->frameGeometry().size(), QSize(450, 250)),
                 qPrintable(QDebug::toString(form->frameGeometry())));
    QCOMPARE(form->frameGeometry().topLeft(), topLeft);
}

#ifndef Q_OS_WIN
// A compositor's configure sent before the start press reached it still names the
// instruction's size, and may come after the press: the statement's size is put back.
void TestGeometry::sizeFromTheWindowSystemIsPutBack()
{
    QVERIFY(showForm());
    const QRect instruction = form->geometry();
    QVERIFY(start());
    const QSize statement = form->minimumSize();
    QTRY_COMPARE(form->size(), statement);
    QVERIFY(statement != instruction.size());

    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        form->windowHandle(), instruction);
    QCOMPARE(form->size(), instruction.size());
    QTRY_COMPARE(form->size(), statement);
    QTRY_COMPARE(form->windowHandle()->size(), statement);

    // A window system that insists has its way: the size is asked for once, not in a loop.
    QWindowSystemInterface::handleGeometryChange<QWindowSystemInterface::SynchronousDelivery>(
        form->windowHandle(), instruction);
    QCoreApplication::processEvents();
    QCOMPARE(form->size(), instruction.size());
}
#endif

void TestGeometry::thickFrameNeverHidesAControl_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("instructions");
    QTest::addColumn<QSize>("questioning");
    QTest::addColumn<QSize>("results");

    // Client sizes worked out by hand: the outer size less the frame, or, where a control
    // would be cut, just large enough for it; a control touching the client edge is whole.
    // The controls' right and bottom edges: instructions 440 (Memo1) and 250 (bgntest);
    // questioning 434 (Box1) and 210 (Да, Нет); results 430 (Memo2) and 220 (Выход).
    QTest::newRow("thin border: outer sizes exact")
        << QMargins(1, 1, 1, 1) << QSize(448, 298) << QSize(448, 248) << QSize(448, 248);
    QTest::newRow("openbox's default frame: outer sizes exact")
        << QMargins(1, 20, 1, 1) << QSize(448, 279) << QSize(448, 229) << QSize(448, 229);
    // The instruction box reaches the client edge exactly: the window once grew 4 px for it.
    QTest::newRow("5 px side borders (xfwm4): exact but for the results")
        << QMargins(5, 29, 5, 5) << QSize(440, 266) << QSize(440, 216) << QSize(440, 220);
    // The answer buttons fit with 3 px to spare: the window once grew 1 px for them.
    QTest::newRow("37 px title bar, no borders (Breeze): exact but for the results")
        << QMargins(0, 37, 0, 0) << QSize(450, 263) << QSize(450, 213) << QSize(450, 220);
    QTest::newRow("41 px title bar (Breeze, larger font): the answer buttons need 1 px more")
        << QMargins(0, 41, 0, 0) << QSize(450, 259) << QSize(450, 210) << QSize(450, 220);
    // Under a 32 px title bar «Выход» was clipped at the bottom.
    QTest::newRow("32 px title bar: the results grow by the shortfall")
        << QMargins(1, 32, 1, 1) << QSize(448, 267) << QSize(448, 217) << QSize(448, 220);
    QTest::newRow("8 px borders and 30 px title: each state grows only where a control is cut")
        << QMargins(8, 30, 8, 8) << QSize(440, 262) << QSize(434, 212) << QSize(434, 220);
}

void TestGeometry::thickFrameNeverHidesAControl()
{
    QFETCH(QMargins, frame);
    QFETCH(QSize, instructions);
    QFETCH(QSize, questioning);
    QFETCH(QSize, results);

    QVERIFY(showForm());
    const auto *outer = form->findChild<OuterFrame *>();
    QVERIFY(outer);
    const auto checkState = [&](const char *state, QSize expected) {
        const QSize client = outer->clientSize(frame);
        QVERIFY2(client == expected, state);
        for (const QWidget *c : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // A child of no size, such as the screen reader's notification, shows nothing.
            if (c->isVisible() && !c->geometry().isEmpty())
                QVERIFY2(QRect(QPoint(), client).contains(c->geometry()),
                         qPrintable(c->objectName()));
        }
    };
    checkState("instructions", instructions);
    QVERIFY(start());
    checkState("questioning", questioning);
    QVERIFY(answerAll([](int) { return false; }));
    checkState("results", results);
}

#ifdef Q_OS_WIN
// Against the frame the platform really draws: Windows' at each scale under Wine, where the
// frame's pixels are rounded to the window's own.
void TestGeometry::everyControlInsideTheRealClientArea()
{
    const auto cut = [this] {
        QStringList names;
        for (const QWidget *c : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (c->isVisible() && !c->geometry().isEmpty() && !form->rect().contains(c->geometry()))
                names << c->objectName();
        }
        return names;
    };
    QVERIFY(showForm());
    QTRY_COMPARE(form->frameGeometry().size(), QSize(450, 300));
    QCOMPARE(cut(), QStringList());
    QVERIFY(start());
    QTRY_COMPARE(form->frameGeometry().size(), QSize(450, 250));
    QCOMPARE(cut(), QStringList());
    QVERIFY(answerAll([](int) { return false; }));
    QCOMPARE(cut(), QStringList());
}
#endif

void TestGeometry::darkSchemeKeepsTheTextReadable_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("the instruction") << "instructions";
    QTest::newRow("a statement") << "questioning";
    QTest::newRow("the results") << "results";
}

// A dark desktop scheme once turned the black statement black on dark grey.
void TestGeometry::darkSchemeKeepsTheTextReadable()
{
    QFETCH(QString, state);

    const QPalette desktop = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    QPalette dark(QColor(0xfc, 0xfc, 0xfc), QColor(0x31, 0x36, 0x3b), QColor(0x40, 0x46, 0x4c),
                  QColor(0x1b, 0x1e, 0x20), QColor(0x2a, 0x2e, 0x32), QColor(0xfc, 0xfc, 0xfc),
                  Qt::white, QColor(0x1b, 0x1e, 0x20), QColor(0x2a, 0x2e, 0x32));
    QApplication::setPalette(dark);

    QVERIFY(showForm());
    QWidget *text = control<QPlainTextEdit>(form.get(), "Memo1")->viewport();
    if (state != "instructions") {
        QVERIFY(start());
        text = control<QLabel>(form.get(), "Label1");
    }
    if (state == "results") {
        QVERIFY(answerAll([](int) { return true; }));
        text = control<QPlainTextEdit>(form.get(), "Memo2")->viewport();
    }
    const QImage image = text->grab().toImage();
    QVERIFY2(contrastOf(image) >= 7.0, qPrintable(QString::number(contrastOf(image))));
    QCOMPARE(form->grab().toImage().pixelColor(1, 1), QColor(239, 239, 239));
}

void TestGeometry::resultsBoxLayout()
{
    QVERIFY(showForm());
    QVERIFY(start());
    QVERIFY(answerAll([](int) { return false; }));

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

// Every statement goes whole into the label at its font: no lines cut off, no word wider.
void TestGeometry::everyStatementFitsTheLabel()
{
    QVERIFY(showForm());
    QVERIFY(start());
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
void TestGeometry::instructionFitsItsBox()
{
    QVERIFY(showForm());
    auto *memo1 = control<QPlainTextEdit>(form.get(), "Memo1");
    const QFontMetrics metrics(memo1->font());
    const int room = memo1->viewport()->width() - 2 * int(memo1->document()->documentMargin());
    for (const QString &line : linesOf(memo1))
        QVERIFY2(metrics.horizontalAdvance(line) <= room, qPrintable(line));
    QCOMPARE(memo1->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(memo1->verticalScrollBar()->maximum(), 0);
}

void TestGeometry::resultsFitTheirBox()
{
    QVERIFY(showForm());
    QVERIFY(start());
    QVERIFY(answerAll([](int) { return true; }));
    auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
    QCOMPARE(memo2->verticalScrollBar()->maximum(), 0);
    for (QTextBlock b = memo2->document()->begin(); b.isValid(); b = b.next())
        QVERIFY2(b.layout()->lineCount() == 1, qPrintable(b.text())); // none wraps
}

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
