// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The testing flow by clicks: from the start button through 114 answers to the results and
// report.txt, double-clicks, closing early, a second run and a report that cannot be written.

#include "form1fixture.h"
#include "handworkedruns.h"
#include "reportfixtures.h"

#include "questionnaire/statementbank.h"
#include "report/reportfile.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace questionnaire;

namespace {

QList<int> gradesShown(const QPlainTextEdit *memo)
{
    QList<int> grades;
    for (const QString &line : linesOf(memo).mid(1))
        grades << line.section(' ', -1).toInt();
    return grades;
}

} // namespace

class TestFlow : public Form1Test {
    Q_OBJECT

private slots:
    void firstAndLastStatement();
    void fullRun_data();
    void fullRun();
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
    void resultsSavedToAnotherFile_data();
    void resultsSavedToAnotherFile();
#ifndef Q_OS_WIN // Windows refuses to rename a directory some process works in
    void reportFollowsARenamedWorkingFolder();
#endif
};

void TestFlow::firstAndLastStatement()
{
    QVERIFY(showForm());
    QVERIFY(start());
    auto *label = control<QLabel>(form.get(), "Label1");
    auto *box = control<QGroupBox>(form.get(), "Box1");
    QVERIFY(!control<QPushButton>(form.get(), "bgntest")->isVisible());
    QVERIFY(!control<QPlainTextEdit>(form.get(), "Memo1")->isVisible());
    QCOMPARE(box->title(), "Утверждение № 1 из 114");
    QCOMPARE(label->text(), QString::fromUtf8(statementText(1)));

    QVERIFY(answer(6, [](int) { return true; }));
    QCOMPARE(box->title(), "Утверждение № 7 из 114");

    QVERIFY(answer(107, [](int) { return false; }));
    QCOMPARE(box->title(), "Утверждение № 114 из 114");
    QCOMPARE(label->text(), QString::fromUtf8(statementText(114)));
}

void TestFlow::fullRun_data()
{
    QTest::addColumn<Pattern>("yes");
    QTest::addColumn<QList<int>>("grades");

    for (const HandWorkedRun &run : HandWorkedRuns)
        QTest::newRow(run.name) << Pattern(run.yes) << listOf(run.grades);
}

void TestFlow::fullRun()
{
    QFETCH(Pattern, yes);
    QFETCH(QList<int>, grades);

    QVERIFY(showForm());
    QVERIFY(start());
    QVERIFY(answerAll(yes));

    auto *memo2 = control<QPlainTextEdit>(form.get(), "Memo2");
    const QStringList lines = linesOf(memo2);
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[0], "Результаты (T-баллы)");
    QCOMPARE(gradesShown(memo2), grades);

    // The report holds the lines worked out by hand, not merely what the box shows.
    QCOMPARE(lines, resultLinesWith(grades));
    const QByteArray expected = report::encodeReport(resultLinesWith(grades));
    QCOMPARE(readAll("report.txt"), expected);
    QCOMPARE(expected.size(), 442);
}

void TestFlow::noAnswerAfterTheLast()
{
    QVERIFY(showForm());
    QVERIFY(start());
    QVERIFY(answerAll([](int) { return true; }));
    const QByteArray report = readAll("report.txt");

    // A click that still reaches the answer buttons where they stood, as a queued click or
    // assistive technology could deliver it, answers nothing.
    for (const char *name : {"Button1", "Button2"}) {
        auto *button = control<QPushButton>(form.get(), name);
        QVERIFY(!button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    QCOMPARE(int(CurrentItem), 114);
    QCOMPARE(int(Answers[114]), int(Yes));
    QCOMPARE(readAll("report.txt"), report);
}

void TestFlow::doubleClickCountsOnce_data()
{
    QTest::addColumn<int>("answeredBefore");

    QTest::newRow("on Да mid-way: the next statement is not answered unseen") << 10;
    // Выход appears under the pointer at the last answer.
    QTest::newRow("on the last Да, where Выход appears") << 113;
}

void TestFlow::doubleClickCountsOnce()
{
    QFETCH(int, answeredBefore);

    // Where «Выход» comes to stand, read off a window that has reached the results.
    const bool last = answeredBefore == StatementCount - 1;
    QRect exitPlace;
    if (last) {
        QVERIFY(reach(StatementCount));
        exitPlace = control<QPushButton>(form.get(), "Button3")->geometry();
    }
    QVERIFY(reach(answeredBefore));
    auto *yesButton = control<QPushButton>(form.get(), "Button1");
    // The middle of «Да», or of the part of it that «Выход» comes to cover.
    const QRect target = last ? yesButton->geometry() & exitPlace : yesButton->geometry();
    QVERIFY(!target.isEmpty());
    QSignalSpy yesClicked(yesButton, &QPushButton::clicked);
    QSignalSpy exitClicked(control<QPushButton>(form.get(), "Button3"), &QPushButton::clicked);
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, target.center());

    QCOMPARE(yesClicked.count(), 1);
    QCOMPARE(exitClicked.count(), 0);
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
void TestFlow::successiveClicksEachCount()
{
    QVERIFY(showForm());
    QVERIFY(start());
    const QPoint yes = control<QPushButton>(form.get(), "Button1")->geometry().center();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, yes);
    QCOMPARE(int(CurrentItem), 4);
}

void TestFlow::exitButtonCloses()
{
    QVERIFY(showForm());
    QVERIFY(start());
    QVERIFY(answerAll([](int n) { return n % 2 == 0; }));
    QVERIFY(click(control<QPushButton>(form.get(), "Button3")));
    QVERIFY(!form->isVisible());
}

void TestFlow::secondRunOverwritesTheReport()
{
    QVERIFY(showForm());
    QVERIFY(start());
    QVERIFY(answerAll([](int) { return true; }));
    const QByteArray first = readAll("report.txt");

    QVERIFY(showForm());
    QVERIFY(start());
    QVERIFY(answerAll([](int) { return false; }));
    const QByteArray second = readAll("report.txt");
    QVERIFY(first != second);
    QCOMPARE(second, report::encodeReport(allNoResultLines()));
}

void TestFlow::closedEarlyLeavesTheReportAlone_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<QByteArray>("existing");

    QTest::newRow("at the instruction, a report from before")
        << -1 << QByteArray("an earlier report\r\n");
    QTest::newRow("after 113 answers, a report from before")
        << 113 << QByteArray("an earlier report\r\n");
    QTest::newRow("after 50 answers, no report") << 50 << QByteArray();
}

void TestFlow::closedEarlyLeavesTheReportAlone()
{
    QFETCH(int, answered);
    QFETCH(QByteArray, existing);

    if (!existing.isEmpty())
        writeBytes("report.txt", existing);
    QVERIFY(showForm());
    if (answered >= 0) {
        QVERIFY(start());
        QVERIFY(answer(answered, [](int) { return true; }));
    }
    QVERIFY(form->close());

    QCOMPARE(QFile::exists("report.txt"), !existing.isEmpty());
    if (!existing.isEmpty())
        QCOMPARE(readAll("report.txt"), existing);
}

void TestFlow::reportFailureIsShownAndResultsStay_data()
{
    QTest::addColumn<bool>("removeWorkingDirectory");
    QTest::addColumn<QString>("reason");

    // Qt's own reason, in its Russian words.
    QTest::newRow("report.txt is a directory") << false << "Имя файла ссылается на каталог";
#ifndef Q_OS_WIN // Windows refuses to remove a directory some process works in
    // The message must name where the report was meant to go, not a bare «report.txt».
    QTest::newRow("working directory removed before the last answer")
        << true << "Папка для файла не найдена.";
#endif
}

void TestFlow::reportFailureIsShownAndResultsStay()
{
    QFETCH(bool, removeWorkingDirectory);
    QFETCH(QString, reason);

    const QString path = QDir::current().absoluteFilePath("report.txt");
    if (!removeWorkingDirectory)
        QVERIFY(QDir().mkdir("report.txt"));

    BoxAnswerer boxes;
    QVERIFY(reach(StatementCount - 1));
    if (removeWorkingDirectory)
        QVERIFY(workDir->remove());
    QVERIFY(answer(1, [](int) { return false; }));

    QCOMPARE(boxes.shown.size(), 1);
    const ShownBox &box = boxes.shown.first();
    QCOMPARE(box.title, "Многофакторный личностный опросник ZUV");
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, "Не удалось сохранить результаты в файл «" + QDir::toNativeSeparators(path) +
                           "».\n" + reason);
    QCOMPARE(box.buttons, (QStringList{"ОК", "Сохранить в другой файл…"}));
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

// The respondent once read Qt's English reason and button in the Russian program; `make test`
// runs this in the C and the Russian locale.
void TestFlow::reportFailureSpeaksRussian()
{
    QVERIFY(QDir().mkdir("report.txt"));

    BoxAnswerer boxes;
    QVERIFY(reach(StatementCount));
    QVERIFY(!boxes.shown.isEmpty());
    QStringList texts;
    for (const ShownBox &box : boxes.shown)
        texts << box.text << box.buttons;
    const QString path = QDir::toNativeSeparators(QDir::current().absoluteFilePath("report.txt"));
    const QString shown = texts.join('\n').remove(path);
    QVERIFY2(!shown.contains(QRegularExpression("[A-Za-z]")), qPrintable(shown));
}

void TestFlow::resultsSavedToAnotherFile_data()
{
    // The files chosen in turn in the save dialog, each in a folder of its own that the row
    // may take away once chosen, as a memory stick pulled out; "" cancels the dialog.
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QList<bool>>("folderGone");
    QTest::addColumn<QString>("savedAs");

    QTest::newRow("a chosen file takes the results")
        << QStringList{"копия.txt"} << QList<bool>{false} << "копия.txt";
    QTest::newRow("a name typed without .txt gets it")
        << QStringList{"копия"} << QList<bool>{false} << "копия.txt";
    QTest::newRow("a chosen file that fails too is explained, and the next one takes them")
        << QStringList{"копия.txt", "копия.txt"} << QList<bool>{true, false} << "копия.txt";
    QTest::newRow("cancelling the dialog saves nothing anywhere")
        << QStringList{""} << QList<bool>{false} << "";
}

// The results once lived only on screen when report.txt could not be written.
void TestFlow::resultsSavedToAnotherFile()
{
    QFETCH(QStringList, choices);
    QFETCH(QList<bool>, folderGone);
    QFETCH(QString, savedAs);

    // Answered through its widgets; the platform's own dialog meets the respondent in the
    // real-window test.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const auto nativeAgain =
        qScopeGuard([] { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); });
    QVERIFY(QDir().mkdir("report.txt"));
    const QString report = QDir::current().absoluteFilePath("report.txt");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString startFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    const bool startHadAReport = QFileInfo::exists(QDir(startFolder).filePath("report.txt"));
    std::vector<std::unique_ptr<QTemporaryDir>> folders;

    QStringList proposed;
    QStringList chosen;
    // Once every choice is made, the respondent closes the box.
    const auto otherFileUntilChosen = [&](QMessageBox &box) -> QAbstractButton * {
        if (choices.isEmpty())
            return nullptr;
        for (QAbstractButton *button : box.buttons())
            if (button->text() == "Сохранить в другой файл…")
                return button;
        return nullptr;
    };
    const auto choose = [&](QDialog &shown) {
        auto *dialog = qobject_cast<QFileDialog *>(&shown);
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        proposed << dialog->selectedFiles();
        const QString choice = choices.takeFirst();
        if (choice.isEmpty()) {
            dialog->reject();
            return;
        }
        folders.push_back(std::make_unique<QTemporaryDir>());
        chosen << folders.back()->filePath(choice);
        // Typed in, as selectFile() leaves alone a name field that has the focus.
        auto *name = control<QLineEdit>(dialog, "fileNameEdit");
        QVERIFY(name);
        name->setText(chosen.last());
        static_cast<QDialog *>(dialog)->accept(); // as its «Сохранить» does
        if (folderGone.takeFirst())
            QVERIFY(folders.back()->remove());
    };
    BoxAnswerer respondent(otherFileUntilChosen, choose);
    QVERIFY(reach(StatementCount));
    QStringList messages;
    for (const ShownBox &box : respondent.shown)
        messages << box.text;

    // Each failure told in full, with the save offered again; a save that worked, or a
    // cancelled dialog, leads straight back to the results.
    QStringList expectedMessages{"Не удалось сохранить результаты в файл «" +
                                 QDir::toNativeSeparators(report) +
                                 "».\nИмя файла ссылается на каталог"};
    if (chosen.size() > 1)
        expectedMessages << "Не удалось сохранить результаты в файл «" +
                                QDir::toNativeSeparators(chosen[0]) +
                                "».\nПапка для файла не найдена.";
    QCOMPARE(messages, expectedMessages);
    // Never the folder that has just refused the report.
    QCOMPARE(proposed, QStringList(messages.size(), QDir(startFolder).filePath("report.txt")));

    // Byte for byte what report.txt would have held, and nothing anywhere else.
    if (!savedAs.isEmpty()) {
        const QDir savedIn = QFileInfo(chosen.last()).dir();
        QCOMPARE(readAll(savedIn.filePath(savedAs)), report::encodeReport(allNoResultLines()));
        QCOMPARE(entriesOf(savedIn.path()), QStringList{savedAs});
    }
    QCOMPARE(entriesOf(workDir->path()), QStringList{"report.txt"});
    QCOMPARE(entriesOf(report), QStringList());
    QCOMPARE(QFileInfo::exists(QDir(startFolder).filePath("report.txt")), startHadAReport);
    QCOMPARE(linesOf(control<QPlainTextEdit>(form.get(), "Memo2")), allNoResultLines());
    QVERIFY(control<QPushButton>(form.get(), "Button3")->isVisible());
}

#ifndef Q_OS_WIN
// A folder renamed during the test, and a new one made under its old name: the report once
// failed with «no such file», or landed in the new folder.
void TestFlow::reportFollowsARenamedWorkingFolder()
{
    QTemporaryDir parent;
    QVERIFY(QDir(parent.path()).mkdir("Опрос"));
    QVERIFY(QDir::setCurrent(parent.filePath("Опрос")));
    QVERIFY(showForm());
    QVERIFY(start());
    QVERIFY(answer(StatementCount - 1, [](int) { return false; }));
    QVERIFY(QDir(parent.path()).rename("Опрос", "Опрос, переименован"));
    QVERIFY(QDir(parent.path()).mkdir("Опрос"));
    QVERIFY(answer(1, [](int) { return false; }));

    QCOMPARE(readAll(parent.filePath("Опрос, переименован/report.txt")),
             report::encodeReport(allNoResultLines()));
    QCOMPARE(entriesOf(parent.filePath("Опрос")), QStringList());
}
#endif

QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
