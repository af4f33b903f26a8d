// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportfile.h"

#include "app/qttranslations.h"
// The library's own part, reached through report_internals.
#include "failurereason.h"

#include "handworkedruns.h"
#include "reportfixtures.h"

#include <QTemporaryDir>
#include <QTest>

using report::ReportError;

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void encodesLines_data();
    void encodesLines();
    void realWindowReportIsAHandWorkedRun();
    void refusesCharactersOutsideWindows1251_data();
    void refusesCharactersOutsideWindows1251();
    void writesTheWholeFile();
    void overwritesAnEarlierReport();
    void pathIsADirectory();
    void unencodableLinesAreNotOfferedElsewhere();
    void reasonForAnUnlistedCode_data();
    void reasonForAnUnlistedCode();
};

// The program always speaks through Qt's Russian texts; so do these tests.
void TestReport::initTestCase()
{
    installRussianQtTranslations(*QCoreApplication::instance());
}

void TestReport::encodesLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("header: one byte a Cyrillic letter, CR LF after")
        << QStringList{"Результаты (T-баллы)"}
        << QByteArray::fromHex("d0e5e7f3ebfcf2e0f2fb2028542de1e0ebebfb29 0d0a");
    QTest::newRow("scale line and an empty line keep their CR LF")
        << QStringList{"Невротичность_______________ -  7", ""}
        << QByteArray::fromHex(
               "cde5e2f0eef2e8f7edeef1f2fc5f5f5f5f5f5f5f5f5f5f5f5f5f5f5f202d202037 0d0a 0d0a");
    QTest::newRow("a line past 100 characters is cut to 100")
        << QStringList{QString(101, QChar(u'я'))} << QByteArray(100, '\xff') + "\r\n";
    // The cut comes before the encoding: what falls past it cannot spoil the line.
    QTest::newRow("a character past the cut that Windows-1251 lacks is cut away, not refused")
        << QStringList{QString(100, QChar(u'я')) + "中"} << QByteArray(100, '\xff') + "\r\n";
    QTest::newRow("no lines, no bytes") << QStringList{} << QByteArray();
    // Every character of 0x80..0xFF but the unassigned 0x98: the Qt and the Windows encoders
    // must agree on the whole upper half, byte for byte.
    QByteArray upperHalf;
    for (int byte = 0x80; byte <= 0xff; ++byte)
        if (byte != 0x98)
            upperHalf += char(byte);
    QTest::newRow("the upper half of the code page, byte for byte")
        << QStringList{"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—™љ›њќћџ\u00a0ЎўЈ¤Ґ¦§Ё©Є«¬\u00ad®Ї°±Ііґµ¶·ё№є»",
                       "јЅѕїАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"}
        << upperHalf.left(59) + "\r\n" + upperHalf.mid(59) + "\r\n";
}

void TestReport::encodesLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(report::encodeReport(lines), bytes);
}

// The report the real-window tests expect of a full run is that hand-worked run's, byte for
// byte: the slow tests rely on the file, this ties it to the table.
void TestReport::realWindowReportIsAHandWorkedRun()
{
    const HandWorkedRun &run = handWorkedRun("Да to odd statements");
    QCOMPARE(readAll(":/odd-yes-report.txt"),
             report::encodeReport(resultLinesWith(listOf(run.grades))));
}

void TestReport::refusesCharactersOutsideWindows1251_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("refused");

    // A best-fit mapping would quietly write "u" for it.
    QTest::newRow("Latin letter with a near twin") << QStringList{"Grüße", "ok"} << "Grüße";
    QTest::newRow("ideograph on a later line") << QStringList{"ok", "中"} << "中";
    QTest::newRow("character outside the BMP") << QStringList{"a😀b"} << "a😀b";
    // The cut at 100 characters leaves half of the pair: no encoder may drop it unseen.
    const QString longLine = QString(99, QChar(u'я')) + "😀";
    QTest::newRow("pair split by the cut") << QStringList{longLine} << longLine;
}

// Encoders put 0x1A or "?" in place of such a character and go on: that would be a corrupt
// report. The message quotes the whole line.
void TestReport::refusesCharactersOutsideWindows1251()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, refused);
    try {
        (void)report::encodeReport(lines);
        QFAIL("the line was encoded");
    } catch (const ReportError &e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 "Строку «" + refused + "» нельзя записать в кодировке Windows-1251.");
    }
}

void TestReport::writesTheWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    report::writeReport(allNoResultLines(), {path, path});

    const QByteArray bytes = readAll(path);
    QCOMPARE(bytes.size(), 442); // 20 + 12 × 33 characters and 13 CR LF
    QVERIFY(bytes.startsWith(QByteArray::fromHex("d0e5e7f3"))); // no byte-order mark
    QCOMPARE(bytes.count("\r\n"), 13);
    QCOMPARE(bytes.count('\n'), 13);
    QVERIFY(bytes.endsWith("\xed\xe8\xe7\xec______ -  2\r\n")); // «…низм______ -  2»
    QCOMPARE(entriesOf(dir.path()), QStringList{"report.txt"});
}

void TestReport::overwritesAnEarlierReport()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    writeBytes(path, QByteArray(5000, 'x'));

    report::writeReport({"первый"}, {path, path});
    report::writeReport({"второй"}, {path, path});
    QCOMPARE(readAll(path), QByteArray("\xe2\xf2\xee\xf0\xee\xe9\r\n"));
}

void TestReport::pathIsADirectory()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    QVERIFY(QDir(dir.path()).mkdir("report.txt"));

    try {
        report::writeReport(allNoResultLines(), {path, path});
        QFAIL("a directory took the report");
    } catch (const ReportError &e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.contains("«" + QDir::toNativeSeparators(path) + "»"), qPrintable(message));
        // Qt's own reason, in its Russian words.
        QCOMPARE(message.section('\n', 1), "Имя файла ссылается на каталог");
        // Another file may still take them.
        QCOMPARE(e.lines(), allNoResultLines());
    }
    QCOMPARE(entriesOf(dir.path()), QStringList{"report.txt"});
    QVERIFY(QFileInfo(path).isDir());
}

// Offered another file, the respondent would only meet the same refusal there.
void TestReport::unencodableLinesAreNotOfferedElsewhere()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    try {
        report::writeReport({"ok", "中"}, {path, path});
        QFAIL("the line was written");
    } catch (const ReportError &e) {
        QCOMPARE(e.lines(), QStringList());
    }
    QCOMPARE(entriesOf(dir.path()), QStringList());
}

void TestReport::reasonForAnUnlistedCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("qtText");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no system error: Qt's own reason") << 0 << "Имя файла ссылается на каталог"
                                                      << "Имя файла ссылается на каталог";
    QTest::newRow("a code the program has no sentence for: the system's text and its number")
        << 12345 << "Unknown error 12345"
        << "Unknown error 12345 (код ошибки 12345)";
}

void TestReport::reasonForAnUnlistedCode()
{
    QFETCH(int, code);
    QFETCH(QString, qtText);
    QFETCH(QString, reason);

    QCOMPARE(report::failureReason(code, qtText), reason);
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
