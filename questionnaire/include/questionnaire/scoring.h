// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionnaire.h"

namespace questionnaire {

// Statements in the scale's «Да» list answered «Да», plus those in its «Нет» list answered «Нет».
// Throws std::invalid_argument when any statement's answer is neither Yes nor No.
[[nodiscard]] std::uint8_t rawScore(Scale scale, const AnswerSheet &answers);

// The grade 1..9 for a raw score; throws std::out_of_range past the scale's highest score.
[[nodiscard]] Grade gradeFor(Scale scale, std::uint8_t raw);

[[nodiscard]] ScaleScores rawScores(const AnswerSheet &answers);
[[nodiscard]] ScaleScores gradesFor(const ScaleScores &raw);

// Reads Answers, writes all twelve RawScores, then all twelve Grades. Answers other than Yes
// or No are refused as rawScore() refuses them, before either store is touched.
void ScoreAnswers();

} // namespace questionnaire
