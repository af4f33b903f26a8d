#include "ui/tform1.h"

#include "app/qttranslations.h"
#include "ui/outerframe.h"

#include "questionnaire/statementbank.h"
#include "report/reportfile.h"
#include "reportfixtures.h"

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
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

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

private:
    TForm1 *showForm();
    void click(QWidget *widget);
    void start();
    void answer(int count, const Pattern &yes);
    void answerAll(const Pattern &yes) { answer(StatementCount, yes); }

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

    // Grades worked out by hand from the printed keys and tables.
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
    QStringEncoder encoder("windows-1251");
    const QByteArray expected = encoder.encode(lines.join("\r\n") + "\r\n");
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
    // The message must name where the report was meant to go, not a bare «report.txt».
    QTest::newRow("working directory removed before the last answer")
        << true << QString::fromLocal8Bit(std::strerror(ENOENT));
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

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
