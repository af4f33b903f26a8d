// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handworkedruns.h"

#include "questionnaire/normtables.h"
#include "questionnaire/resultlines.h"
#include "questionnaire/scalekeys.h"
#include "questionnaire/scoring.h"

#include <QTest>

using namespace questionnaire;

namespace {

// The same answer to every statement; tests then change single entries, so whatever differs in a
// score comes from those entries alone.
AnswerSheet uniformSheet(Answer answer)
{
    AnswerSheet sheet{};
    sheet.fill(answer);
    return sheet;
}

// Widens the scores to ints, so that a computed set can be compared with lists written out by
// hand. The braces pick the iterator-range constructor, since the iterators are not ints
// themselves.
QList<int> toList(const ScaleScores &scores)
{
    return {scores.begin(), scores.end()};
}

// The tests number the scales from 1 to 12, while the enum counts from 0: number 1 becomes value 0
// and 12 becomes 11. The range is not checked, so callers must stay within it.
Scale scaleNumber(int number)
{
    return static_cast<Scale>(number - 1);
}

} // namespace

// Checks scoring from whole answer sheets down to single answers and table edges. Qt Test runs
// each slot once per row of the slot named alike with _data. Most tests call the pure functions;
// the two that call ScoreAnswers() share the module-level stores, and each sets them itself first,
// so neither depends on the other's leftovers.
class TestScoring : public QObject {
    Q_OBJECT

private slots:
    void handWorkedRuns_data();
    void handWorkedRuns();
    void scoreAnswersFillsTheStores();
    void highestScore_data();
    void highestScore();
    void bandEdges_data();
    void bandEdges();
    void rawBeyondTableIsRefused();
    void answerNeitherYesNorNoIsRefused_data();
    void answerNeitherYesNorNoIsRefused();
    void singleStatement_data();
    void singleStatement();
    void resultLines();
};

// Expected values here are worked out by hand from the keys and the norm tables.
void TestScoring::handWorkedRuns_data()
{
    QTest::addColumn<AnswerSheet>("sheet");
    QTest::addColumn<QList<int>>("raw");
    QTest::addColumn<QList<int>>("grades");

    for (const HandWorkedRun &run : HandWorkedRuns) {
        AnswerSheet sheet{};
        // Sheets are indexed by statement number, so the loop runs from 1 up to and including
        // StatementCount.
        for (int n = 1; n <= StatementCount; ++n)
            sheet[n] = run.yes(n) ? Yes : No;
        // A run without hand-worked raw scores gets an empty list, which tells the test to check
        // its grades only.
        QTest::newRow(run.name) << sheet << (run.raw ? listOf(*run.raw) : QList<int>())
                                << listOf(run.grades);
    }
}

// The grades are taken from the computed raw scores, not the expected ones, so a row without raw
// scores still tests the whole way from answers to grades.
void TestScoring::handWorkedRuns()
{
    QFETCH(AnswerSheet, sheet);
    QFETCH(QList<int>, raw);
    QFETCH(QList<int>, grades);

    const ScaleScores computed = rawScores(sheet);
    if (!raw.isEmpty())
        QCOMPARE(toList(computed), raw);
    QCOMPARE(toList(gradesFor(computed)), grades);
}

// Guards the hand-over between the pure functions and the module-level stores.
void TestScoring::scoreAnswersFillsTheStores()
{
    const HandWorkedRun &allYes = handWorkedRun("all Да");
    Answers = uniformSheet(Yes);
    // Emptied first, so that scores left in the stores by another test cannot pass for a result of
    // this call.
    RawScores = {};
    Grades = {};
    ScoreAnswers();
    // The raw scores are dereferenced unchecked: this run must keep its hand-worked raw scores in
    // the table.
    QCOMPARE(toList(RawScores), listOf(*allYes.raw));
    QCOMPARE(toList(Grades), listOf(allYes.grades));
}

void TestScoring::highestScore_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("keyed");

    // In scale order, the number of statements keyed to each scale. Each adds at most one point,
    // so this is also the highest raw score: 17 for scale 1, 11 for scale 4.
    const int keyed[] = {17, 14, 14, 11, 15, 10, 10, 10, 13, 12, 14, 15};
    for (int s = 1; s <= 12; ++s)
        QTest::addRow("scale %d, %d keyed statements", s, keyed[s - 1]) << s << keyed[s - 1];
}

// Every keyed statement answered the keyed way: the top of the scale. (That the top takes grade
// 9 is proven at compile time, in normtables.h.)
void TestScoring::highestScore()
{
    QFETCH(int, scale);
    QFETCH(int, keyed);

    const ScaleKeyRow &key = keyOf(scaleNumber(scale));
    // Starting from «Нет» already earns every «Нет»-keyed point; only the «Да»-keyed statements
    // need turning.
    AnswerSheet sheet = uniformSheet(No);
    for (const StatementNumber n : key.yes)
        sheet[n] = Yes;

    QCOMPARE(int(rawScore(scaleNumber(scale), sheet)), keyed);
}

// Rows sit where a grade begins, ends or is skipped, since a band boundary off by one shows only
// there.
void TestScoring::bandEdges_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("grade");

    // Scale, raw score and grade are all plain ints, so swapped arguments would compile: keep to
    // this order.
    const auto row = [](const char *name, int scale, int raw, int grade) {
        QTest::newRow(name) << scale << raw << grade;
    };
    // The lowest score of every scale takes grade 1: a zero grade would print as «0».
    for (int s = 2; s <= 12; ++s)
        QTest::addRow("%d: raw 0 gives 1", s) << s << 0 << 1;
    row("1: raw 0 gives 1", 1, 0, 1);
    row("1: raw 1 still 1", 1, 1, 1);
    row("1: raw 2 jumps to 4, no grade 2 or 3", 1, 2, 4);
    row("1: raw 5 gives 5", 1, 5, 5);
    row("1: raw 6, settled between its neighbours, gives 6", 1, 6, 6);
    row("1: raw 7 gives 7", 1, 7, 7);
    // With the next row this pins the edge of the top band: 12 is the last score for grade 8, 13
    // the first for grade 9.
    row("1: raw 12 still 8", 1, 12, 8);
    row("1: raw 13 gives 9", 1, 13, 9);
    row("2: raw 2 gives 3, no grade 2", 2, 2, 3);
    row("2: raw 6 gives 7, no grade 6", 2, 6, 7);
    row("2: raw 13 gives 9", 2, 13, 9);
    row("3: raw 1 gives 3", 3, 1, 3);
    row("3: raw 11 still 8", 3, 11, 8);
    row("4: raw 4 gives 6", 4, 4, 6);
    row("4: raw 9 gives 9", 4, 9, 9);
    row("5: raw 3 still 1", 5, 3, 1);
    row("5: raw 4 gives 2", 5, 4, 2);
    row("5: raw 14 gives 9", 5, 14, 9);
    row("6: raw 6 gives 6", 6, 6, 6);
    row("6: raw 7 jumps to 8, no grade 7", 6, 7, 8);
    row("7: raw 6 gives 8", 7, 6, 8);
    row("7: raw 7 gives 9", 7, 7, 9);
    row("8: raw 2 gives 5, no grade 4", 8, 2, 5);
    row("8: raw 6 gives 7", 8, 6, 7);
    row("8: raw 7 jumps to 9, no grade 8", 8, 7, 9);
    row("9: raw 9 gives 6", 9, 9, 6);
    row("9: raw 10 jumps to 8, no grade 7", 9, 10, 8);
    row("10: raw 6 gives 4", 10, 6, 4);
    row("10: raw 7 jumps to 6, no grade 5", 10, 7, 6);
    row("11: raw 8 gives 7", 11, 8, 7);
    row("11: raw 12 gives 9", 11, 12, 9);
    row("12: raw 4 still 1", 12, 4, 1);
    row("12: raw 6 gives 3", 12, 6, 3);
    row("12: raw 7 jumps to 5, no grade 4", 12, 7, 5);
    row("12: raw 15 gives 9", 12, 15, 9);
}

void TestScoring::bandEdges()
{
    QFETCH(int, scale);
    QFETCH(int, raw);
    QFETCH(int, grade);
    // The narrowing to eight bits loses nothing, as no raw score in the rows is above 15.
    QCOMPARE(int(gradeFor(scaleNumber(scale), std::uint8_t(raw))), grade);
}

void TestScoring::rawBeyondTableIsRefused()
{
    // 17 statements are keyed to this scale, so 18 is the first score that no sheet can reach.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)gradeFor(Scale::Neuroticism, 18));
}

void TestScoring::answerNeitherYesNorNoIsRefused_data()
{
    QTest::addColumn<int>("statement");
    QTest::addColumn<int>("answer");

    QTest::newRow("2 to a «Да»-keyed statement would count twice on two scales") << 98 << 2;
    QTest::newRow("255 to a «Нет»-keyed statement would count 1 - 255, that is 2") << 49 << 255;
    // No score would change here, so this row passes only if the whole sheet is checked, not just
    // the keyed statements.
    QTest::newRow("2 to the opening statement, which feeds no scale") << 1 << 2;
    QTest::newRow("2 to the last statement") << 114 << 2;
}

// Scores from a corrupt sheet would be shown and saved as if they were the respondent's: the
// sheet is refused, and the stores keep what they held.
void TestScoring::answerNeitherYesNorNoIsRefused()
{
    QFETCH(int, statement);
    QFETCH(int, answer);

    AnswerSheet sheet = uniformSheet(No);
    // The cast makes a value that is neither Yes nor No; all other answers stay valid, so this one
    // alone must cause the refusal.
    sheet[statement] = Answer(answer);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)rawScores(sheet));
    // Scoring one scale must refuse the sheet too, even where the bad answer belongs to other
    // scales, as statement 98 does.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, (void)rawScore(Scale::Neuroticism, sheet));

    Answers = sheet;
    // None of these is zero, so stores cleared before the exception would be noticed as well as
    // stores half filled.
    const ScaleScores untouched{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    RawScores = untouched;
    Grades = untouched;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ScoreAnswers());
    QCOMPARE(toList(RawScores), toList(untouched));
    QCOMPARE(toList(Grades), toList(untouched));
}

// Scales are listed by number from 1: those that gain a point on «Да», then those that gain one on
// «Нет».
void TestScoring::singleStatement_data()
{
    QTest::addColumn<int>("statement");
    QTest::addColumn<QList<int>>("yesScales");
    QTest::addColumn<QList<int>>("noScales");

    QTest::newRow("1: the opening statement feeds no scale") << 1 << QList<int>{} << QList<int>{};
    QTest::newRow("98: both aggression scales together") << 98 << QList<int>{2, 7} << QList<int>{};
    QTest::newRow("20: shyness on Да, extraversion and masculinity on Нет")
        << 20 << QList<int>{8} << QList<int>{10, 12};
    QTest::newRow("59: equanimity and masculinity on Да, lability on Нет")
        << 59 << QList<int>{6, 12} << QList<int>{11};
    QTest::newRow("49: neuroticism on Нет only") << 49 << QList<int>{} << QList<int>{1};
    QTest::newRow("114: the last statement counts") << 114 << QList<int>{2} << QList<int>{};
}

// Turning one answer from «Нет» to «Да» raises its «Да» scales and lowers its «Нет»
// scales by one each and leaves every other scale alone, whatever the other answers.
void TestScoring::singleStatement()
{
    QFETCH(int, statement);
    QFETCH(QList<int>, yesScales);
    QFETCH(QList<int>, noScales);

    // The expected change per scale. Statement 59 gives +1 for scales 6 and 12, -1 for scale 11
    // and 0 elsewhere.
    QList<int> expected(12, 0);
    for (int s : yesScales)
        expected[s - 1] += 1;
    for (int s : noScales)
        expected[s - 1] -= 1;

    // Both backgrounds are tried, so an effect that depended on the other answers would show in
    // one of them.
    for (const Answer others : {No, Yes}) {
        AnswerSheet withNo = uniformSheet(others);
        withNo[statement] = No;
        AnswerSheet withYes = withNo;
        withYes[statement] = Yes;

        const ScaleScores before = rawScores(withNo);
        const ScaleScores after = rawScores(withYes);
        QList<int> moved;
        // Subtracted as ints, so a scale that loses its point gives -1 and not a wrapped value.
        for (std::size_t i = 0; i < ScaleCount; ++i)
            moved << int(after[i]) - int(before[i]);
        QCOMPARE(moved, expected);
    }
}

// Every label written out by hand, each padded to its column, and the grade after it.
void TestScoring::resultLines()
{
    // The qualified name is needed: inside this class, resultLines alone means the test slot. The
    // first nine grades all differ, so a grade printed beside the wrong one of those labels is
    // noticed.
    const ResultLines lines =
        questionnaire::resultLines(ScaleScores{7, 1, 2, 3, 4, 5, 6, 8, 9, 1, 2, 3});

    QStringList shown;
    for (const std::string &line : lines)
        shown << QString::fromStdString(line);
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(shown, (QStringList{
                        "Результаты (T-баллы)",
                        "Невротичность_______________ -  7",
                        "Спонтанная агрессивность____ -  1",
                        "Депрессивность______________ -  2",
                        "Раздражительность___________ -  3",
                        "Общительность_______________ -  4",
                        "Уравновешенность____________ -  5",
                        "Реактивная агрессивность____ -  6",
                        "Застенчивость_______________ -  8",
                        "Открытость__________________ -  9",
                        "Экстраверсия - интроверсия__ -  1",
                        "Эмоциональная лабильность___ -  2",
                        "Маскулинизм - феминизм______ -  3",
                    }));
}

// Scoring needs no window, so the tests run on a plain QCoreApplication, without a display.
QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
