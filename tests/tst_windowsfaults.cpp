// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report on Windows as its users meet it: held open by another program, marked read-only,
// in a folder named in Cyrillic. Each failure must end in the error box naming the full path
// with backslashes and the reason in Russian, the old report byte for byte as it was and the
// results on screen.

#include "form1fixture.h"
#include "reportfixtures.h"

#include "report/reportfile.h"

#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

namespace {

enum class Fault { HeldOpen, ReadOnly, Directory };

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestWindowsFaults : public Form1Test {
    Q_OBJECT

private slots:
    void failureIsShownAndTheOldReportKept_data();
    void failureIsShownAndTheOldReportKept();
    void reportWrittenInACyrillicFolder();
};

void TestWindowsFaults::failureIsShownAndTheOldReportKept_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");

    // As a spreadsheet holds a file it has open: Windows refuses to replace it.
    QTest::newRow("report.txt held open without sharing by another program")
        << QString() << Fault::HeldOpen
        << "Файл открыт в другой программе, которая не даёт его заменить.";
    QTest::newRow("report.txt with the read-only attribute")
        << QString() << Fault::ReadOnly
        << "Нет прав на запись: файл только для чтения или папка закрыта для записи.";
    // The path once came out of a conversion to the ANSI code page, which has no Cyrillic.
    QTest::newRow("report.txt a directory, in a folder named in Cyrillic")
        << "Документы" << Fault::Directory << "Имя файла ссылается на каталог";
}

void TestWindowsFaults::failureIsShownAndTheOldReportKept()
{
    QFETCH(QString, folder);
    QFETCH(Fault, fault);
    QFETCH(QString, reason);

    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QDir::setCurrent(folder));
    }
    const QString dir = QDir::currentPath();
    const QString path = QDir(dir).absoluteFilePath("report.txt");
    const QByteArray old = "an earlier report\r\n";
    const QString nativePath = QDir::toNativeSeparators(path);
    const auto wpath = reinterpret_cast<const wchar_t *>(nativePath.utf16());

    QProcess holder;
    if (fault == Fault::Directory) {
        QVERIFY(QDir().mkdir("report.txt"));
    } else {
        writeBytes(path, old);
        QCOMPARE(readAll(path), old);
    }
    if (fault == Fault::HeldOpen) {
        holder.start(QCoreApplication::applicationDirPath() + "/holdfile.exe", {nativePath});
        QVERIFY2(holder.waitForReadyRead(), qPrintable(holder.readAllStandardError()));
        QCOMPARE(holder.readLine().trimmed(), "held");
    }
    if (fault == Fault::ReadOnly)
        QVERIFY(SetFileAttributesW(wpath, FILE_ATTRIBUTE_READONLY));
    const auto release = [&] {
        holder.closeWriteChannel();
        holder.waitForFinished();
        SetFileAttributesW(wpath, FILE_ATTRIBUTE_NORMAL);
    };
    const auto released = qScopeGuard(release);

    BoxAnswerer boxes;
    QVERIFY(reach(114));

    QCOMPARE(boxes.shown.size(), 1);
    const ShownBox &box = boxes.shown.first();
    QCOMPARE(box.text, "Не удалось сохранить результаты в файл «" + nativePath + "».\n" + reason);
    QCOMPARE(box.buttons, (QStringList{"ОК", "Сохранить в другой файл…"}));
    // The path as every Windows user reads it: a drive, then backslashes only.
    QVERIFY2(!box.text.contains('/') && box.text.contains(":\\"), qPrintable(box.text));
    QCOMPARE(linesOf(control<QPlainTextEdit>(form.get(), "Memo2")), allNoResultLines());
    QVERIFY(control<QPushButton>(form.get(), "Button3")->isVisible());

    // Once let go, the file can be read again.
    release();
    QCOMPARE(entriesOf(dir), QStringList{"report.txt"});
    if (fault == Fault::Directory)
        QCOMPARE(entriesOf(path), QStringList());
    else
        QCOMPARE(readAll(path), old);
}

void TestWindowsFaults::reportWrittenInACyrillicFolder()
{
    QVERIFY(QDir().mkdir("Документы"));
    QVERIFY(QDir::setCurrent("Документы"));

    BoxAnswerer boxes;
    QVERIFY(reach(114));
    QVERIFY2(boxes.shown.isEmpty(), qPrintable(boxes.shown.value(0).text));

    // Found under its Cyrillic name by the system itself, not only through Qt's own paths.
    const QString path = workDir->filePath("Документы/report.txt");
    QVERIFY(GetFileAttributesW(reinterpret_cast<const wchar_t *>(
                QDir::toNativeSeparators(path).utf16())) != INVALID_FILE_ATTRIBUTES);
    QCOMPARE(entriesOf(workDir->path()), QStringList{"Документы"});
    QCOMPARE(readAll(path), report::encodeReport(allNoResultLines()));
    QCOMPARE(readAll(path).size(), 442);
}

QTEST_MAIN(TestWindowsFaults)
#include "tst_windowsfaults.moc"
