// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The questionnaire itself, free of any user interface:
//   statementbank.h  the 114 statements and the instruction text
//   scalekeys.h      which answers count for each of the twelve scales
//   normtables.h     raw score -> grade 1..9, one table per scale
//   scoring.h        ScoreAnswers and the pure functions under it
//   resultlines.h    the header and the twelve labelled result lines
// This header holds the questionnaire's title, the types they share and the module-level
// answer and score stores.

#include <array>
#include <cstddef>
#include <cstdint>

namespace questionnaire {

// The window's title and the program's name, in UTF-8.
inline constexpr char Title[] = "Многофакторный личностный опросник ZUV";

using StatementNumber = std::uint8_t; // 1..114
inline constexpr StatementNumber StatementCount = 114;

using Answer = std::uint8_t;
inline constexpr Answer Yes = 1; // «Да»
inline constexpr Answer No = 0;  // «Нет»

// Indexed by statement number; slot 0 is never used.
using AnswerSheet = std::array<Answer, StatementCount + 1>;

// Always handled in this order: results lines, keys and tables follow it.
enum class Scale : std::uint8_t {
    Neuroticism,
    SpontaneousAggression,
    Depressiveness,
    Irritability,
    Sociability,
    Equanimity,
    ReactiveAggression,
    Shyness,
    Openness,
    Extraversion,
    EmotionalLability,
    Masculinity,
};
inline constexpr std::size_t ScaleCount = 12;

[[nodiscard]] constexpr std::size_t index(Scale scale)
{
    return static_cast<std::size_t>(scale);
}

using Grade = std::uint8_t; // 1..9

// One value per scale, in scale order.
using ScaleScores = std::array<std::uint8_t, ScaleCount>;

// The answers given so far, written by the testing flow and read by ScoreAnswers.
extern AnswerSheet Answers;
// Written by ScoreAnswers: all twelve raw scores first, then all twelve grades.
extern ScaleScores RawScores;
extern ScaleScores Grades;

} // namespace questionnaire
