// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionnaire/statementbank.h"

// The report's own Windows-1251 encoder (each platform has its own), reached through
// report_internals: a statement is longer than a report line may be.
#include "encoder.h"

#include <QSet>
#include <QTest>

using namespace questionnaire;
using report::toWindows1251;

class TestStatementBank : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lookupIsOneBased_data();
    void lookupIsOneBased();
    void numbersOutsideTheBankAreRefused_data();
    void numbersOutsideTheBankAreRefused();
    void everyStatementIsShowable();
    void statementsAreDistinct();
    void instructionShape();
    void instructionNamesTheButtons();
};

// Without the code page every text would seem to have no place in it.
void TestStatementBank::initTestCase()
{
    QVERIFY(report::hasWindows1251());
}

void TestStatementBank::lookupIsOneBased_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("opening");

    QTest::newRow("1 is the opening statement") << 1 << "Инструкция прочитана внимательно";
    QTest::newRow("2 is the first keyed statement") << 2 << "Поболтать с незнакомым человеком";
    QTest::newRow("114 is the last") << 114 << "Подкрасться к кому-нибудь сзади";
}

void TestStatementBank::lookupIsOneBased()
{
    QFETCH(int, number);
    QFETCH(QString, opening);
    QVERIFY(QString::fromUtf8(statementText(StatementNumber(number))).startsWith(opening));
}

void TestStatementBank::numbersOutsideTheBankAreRefused_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("0, before the first") << 0;
    QTest::newRow("115, after the last") << 115;
}

void TestStatementBank::numbersOutsideTheBankAreRefused()
{
    QFETCH(int, number);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)statementText(StatementNumber(number)));
}

// Each statement goes whole onto one label, in Windows-1251. That it is one line of at most
// 180 characters, neither empty nor opening or ending in a space, statementbank.cpp proves at
// compile time; what it cannot see there is checked here.
void TestStatementBank::everyStatementIsShowable()
{
    for (int n = 1; n <= StatementCount; ++n) {
        const QString text = QString::fromUtf8(statementText(StatementNumber(n)));
        const QByteArray context = QByteArray::number(n) + ": " + text.toUtf8();
        QVERIFY2(text.trimmed() == text, context);
        QVERIFY2(!text.contains('\r') && !text.contains('\t'), context);
        QVERIFY2(toWindows1251(text).has_value(), context);
    }
}

void TestStatementBank::statementsAreDistinct()
{
    QSet<QString> seen;
    for (int n = 1; n <= StatementCount; ++n) {
        const QString text = QString::fromUtf8(statementText(StatementNumber(n)));
        QVERIFY2(!seen.contains(text),
                 qPrintable(QString("statement %1 repeats: %2").arg(n).arg(text)));
        seen.insert(text);
    }
}

void TestStatementBank::instructionShape()
{
    QCOMPARE(Instruction.size(), 14u);
    QVERIFY(Instruction[0].empty());
    QVERIFY(Instruction[1].empty());
    QCOMPARE(QString::fromUtf8(Instruction[13]), "   Нажмите кнопку «Начать тестирование».");

    // Three paragraphs: each opens with exactly three spaces, and no other line is indented.
    int paragraphs = 0;
    for (std::size_t i = 2; i < Instruction.size(); ++i) {
        const QString line = QString::fromUtf8(Instruction[i]);
        QVERIFY2(!line.isEmpty() && line.trimmed() == line.mid(line.startsWith("   ") ? 3 : 0),
                 qPrintable(line));
        QVERIFY2(toWindows1251(line).has_value(), qPrintable(line));
        if (line.startsWith("   "))
            ++paragraphs;
    }
    QCOMPARE(paragraphs, 3);
    QVERIFY(Instruction[2].starts_with("   "));
}

// The instruction speaks of the buttons by their captions.
void TestStatementBank::instructionNamesTheButtons()
{
    QString text;
    for (const std::string_view line : Instruction)
        text += QString::fromUtf8(line) + ' ';
    for (const char *caption : {"«Да»", "«Нет»", "«Начать тестирование»"})
        QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
}

QTEST_GUILESS_MAIN(TestStatementBank)
#include "tst_statementbank.moc"
