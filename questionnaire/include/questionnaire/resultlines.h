// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionnaire.h"
#include "utf8.h"

#include <string>
#include <string_view>

namespace questionnaire {

inline constexpr std::string_view ResultsHeader = "Результаты (T-баллы)";

// The scale's name padded with underscores to 28 characters, then " -  ": 32 characters.
inline constexpr std::array<std::string_view, ScaleCount> ScaleLabel{
    "Невротичность_______________ -  ", "Спонтанная агрессивность____ -  ",
    "Депрессивность______________ -  ", "Раздражительность___________ -  ",
    "Общительность_______________ -  ", "Уравновешенность____________ -  ",
    "Реактивная агрессивность____ -  ", "Застенчивость_______________ -  ",
    "Открытость__________________ -  ", "Экстраверсия - интроверсия__ -  ",
    "Эмоциональная лабильность___ -  ", "Маскулинизм - феминизм______ -  ",
};

inline constexpr std::size_t ScaleLabelLength = 32;

namespace detail {
[[nodiscard]] constexpr bool labelsAreAligned()
{
    for (const std::string_view label : ScaleLabel)
        if (characterCount(label) != ScaleLabelLength || !label.ends_with("_ -  "))
            return false;
    return true;
}
} // namespace detail
static_assert(detail::labelsAreAligned());

// Line 0 is the header, line s (1..12) the label of scale s followed by its grade.
inline constexpr std::size_t ResultLineCount = 1 + ScaleCount;
using ResultLines = std::array<std::string, ResultLineCount>;

[[nodiscard]] ResultLines resultLines(const ScaleScores &grades);

} // namespace questionnaire
