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
    void refusesCharactersOutsideWindows1251_data();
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
