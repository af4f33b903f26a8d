#include "report/reportfile.h"

#include "reportfixtures.h"

#include <QTemporaryDir>
#include <QTest>

using report::ReportError;

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void encodesLines_data();
    void encodesLines();
    void refusesCharactersOutsideWindows1251();
    void writesTheWholeFile();
    void overwritesAnEarlierReport();
    void pathIsADirectory();
};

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
    QTest::newRow("no lines, no bytes") << QStringList{} << QByteArray();
}

void TestReport::encodesLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);
    QCOMPARE(report::encodeReport(lines), bytes);
}

// Encoders put 0x1A in place of such a character and go on: that would be a corrupt report.
void TestReport::refusesCharactersOutsideWindows1251()
{
    QVERIFY_THROWS_EXCEPTION(ReportError, (void)report::encodeReport({"Grüße", "ok"}));
    QVERIFY_THROWS_EXCEPTION(ReportError, (void)report::encodeReport({"ok", "中"}));
}

void TestReport::writesTheWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    report::writeReport(allNoResultLines(), path);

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

    report::writeReport({"первый"}, path);
    report::writeReport({"второй"}, path);
    QCOMPARE(readAll(path), QByteArray("\xe2\xf2\xee\xf0\xee\xe9\r\n"));
}

void TestReport::pathIsADirectory()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.txt");
    QVERIFY(QDir(dir.path()).mkdir("report.txt"));

    try {
        report::writeReport(allNoResultLines(), path);
        QFAIL("a directory took the report");
    } catch (const ReportError &e) {
        const QString message = QString::fromUtf8(e.what());
        QVERIFY2(message.contains("«" + path + "»"), qPrintable(message));
        QVERIFY2(message.section('\n', 1).size() > 0, qPrintable(message));
    }
    QCOMPARE(entriesOf(dir.path()), QStringList{"report.txt"});
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
