// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the window takes to handle one answer, and the whole end-of-test sequence with
// the report write, each up to the window repainted with the outcome. Both rewind the module-level
// testing state between rounds, so that a round always meets the window in the same state.

#include "ui/tform1.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class BenchFlow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void oneAnswer();
    void endOfTest();

private:
    template <typename T> T *control(const char *name)
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

void BenchFlow::init()
{
    QDir::setCurrent(dir.path()); // the report lands here
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    control<QPushButton>("bgntest")->click();
}

void BenchFlow::oneAnswer()
{
    auto *no = control<QPushButton>("Button2");
    QBENCHMARK
    {
        no->click();
        form->repaint();
        if (CurrentItem == questionnaire::StatementCount)
            CurrentItem = 1; // never reach the end
    }
}

void BenchFlow::endOfTest()
{
    auto *yes = control<QPushButton>("Button1");
    auto *no = control<QPushButton>("Button2");
    while (CurrentItem < questionnaire::StatementCount)
        no->click();
    QBENCHMARK
    {
        yes->click();
        form->repaint();
        // Back to the last statement, as the respondent sees it before the last answer.
        CurrentItem = questionnaire::StatementCount;
        control<QPlainTextEdit>("Memo2")->hide();
        control<QPushButton>("Button3")->hide();
        control<QGroupBox>("Box1")->show();
        yes->show();
        no->show();
    }
}

QTEST_MAIN(BenchFlow)
#include "bench_flow.moc"
