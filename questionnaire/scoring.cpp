// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionnaire/scoring.h"

#include "questionnaire/normtables.h"
#include "questionnaire/scalekeys.h"

#include <stdexcept>
#include <string>

namespace questionnaire {

AnswerSheet Answers{};
ScaleScores RawScores{};
ScaleScores Grades{};

namespace {

// A «Нет»-keyed statement counts as 1 - answer: any other byte than 0 or 1 would count wrong
// without a word, so the whole sheet is checked before anything is counted.
void requireYesOrNo(const AnswerSheet &answers)
{
    for (std::size_t n = 1; n <= StatementCount; ++n)
        if (answers[n] != Yes && answers[n] != No)
            throw std::invalid_argument("answer " + std::to_string(answers[n]) + " to statement " +
                                        std::to_string(n) + " is neither 0 nor 1");
}

} // namespace

std::uint8_t rawScore(Scale scale, const AnswerSheet &answers)
{
    requireYesOrNo(answers);
    const ScaleKeyRow &key = keyOf(scale);
    std::uint8_t raw = 0;
    for (const StatementNumber n : key.yes)
        raw += answers[n];
    for (const StatementNumber n : key.no)
        raw += 1 - answers[n];
    return raw;
}

Grade gradeFor(Scale scale, std::uint8_t raw)
{
    for (const Band &band : normTableOf(scale).bands)
        if (raw >= band.low && raw <= band.high)
            return band.grade;
    throw std::out_of_range("raw score " + std::to_string(raw) + " is beyond scale " +
                            std::to_string(index(scale) + 1) + "'s table");
}

ScaleScores rawScores(const AnswerSheet &answers)
{
    ScaleScores raw{};
    for (std::size_t i = 0; i < ScaleCount; ++i)
        raw[i] = rawScore(static_cast<Scale>(i), answers);
    return raw;
}

ScaleScores gradesFor(const ScaleScores &raw)
{
    ScaleScores grades{};
    for (std::size_t i = 0; i < ScaleCount; ++i)
        grades[i] = gradeFor(static_cast<Scale>(i), raw[i]);
    return grades;
}

void ScoreAnswers()
{
    RawScores = rawScores(Answers);
    Grades = gradesFor(RawScores);
}

} // namespace questionnaire
