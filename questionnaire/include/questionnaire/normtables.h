// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fixedlist.h"
#include "questionnaire.h"
#include "scalekeys.h"

namespace questionnaire {

// Raw scores from `low` to `high`, both included, give `grade`.
struct Band {
    std::uint8_t low;
    std::uint8_t high;
    Grade grade;
};

struct NormTableRow {
    Scale scale;
    FixedList<Band, 9> bands;
};

// Three bands close gaps that would otherwise leave a reachable raw score without a
// grade: Neuroticism 6 lies between the grades of 5 and 7, and the top scores of
// Spontaneous aggression (14) and Sociability (15) take the top grade.
// clang-format off
inline constexpr std::array<NormTableRow, ScaleCount> NormTable{{
    //  scale                        {raw from, raw to, grade} ...
    {Scale::Neuroticism,           {{0, 1, 1}, {2, 3, 4}, {4, 5, 5}, {6, 6, 6}, {7, 8, 7}, {9, 12, 8}, {13, 17, 9}}},
    {Scale::SpontaneousAggression, {{0, 1, 1}, {2, 2, 3}, {3, 3, 4}, {4, 5, 5}, {6, 6, 7}, {7, 9, 8}, {10, 14, 9}}},
    {Scale::Depressiveness,        {{0, 0, 1}, {1, 1, 3}, {2, 3, 4}, {4, 4, 5}, {5, 6, 6}, {7, 8, 7}, {9, 11, 8}, {12, 14, 9}}},
    {Scale::Irritability,          {{0, 0, 1}, {1, 1, 3}, {2, 2, 4}, {3, 3, 5}, {4, 4, 6}, {5, 6, 7}, {7, 8, 8}, {9, 11, 9}}},
    {Scale::Sociability,           {{0, 3, 1}, {4, 5, 2}, {6, 6, 3}, {7, 8, 4}, {9, 10, 5}, {11, 11, 6}, {12, 12, 7}, {13, 13, 8}, {14, 15, 9}}},
    {Scale::Equanimity,            {{0, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}, {7, 8, 8}, {9, 10, 9}}},
    {Scale::ReactiveAggression,    {{0, 0, 1}, {1, 1, 3}, {2, 2, 4}, {3, 3, 5}, {4, 4, 6}, {5, 5, 7}, {6, 6, 8}, {7, 10, 9}}},
    {Scale::Shyness,               {{0, 0, 1}, {1, 1, 3}, {2, 2, 5}, {3, 4, 6}, {5, 6, 7}, {7, 10, 9}}},
    {Scale::Openness,              {{0, 2, 1}, {3, 3, 2}, {4, 5, 3}, {6, 6, 4}, {7, 8, 5}, {9, 9, 6}, {10, 11, 8}, {12, 13, 9}}},
    {Scale::Extraversion,          {{0, 2, 1}, {3, 3, 2}, {4, 4, 3}, {5, 6, 4}, {7, 8, 6}, {9, 9, 7}, {10, 10, 8}, {11, 12, 9}}},
    {Scale::EmotionalLability,     {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 4, 4}, {5, 5, 5}, {6, 6, 6}, {7, 8, 7}, {9, 11, 8}, {12, 14, 9}}},
    {Scale::Masculinity,           {{0, 4, 1}, {5, 5, 2}, {6, 6, 3}, {7, 8, 5}, {9, 9, 6}, {10, 11, 8}, {12, 15, 9}}},
}};
// clang-format on

[[nodiscard]] constexpr const NormTableRow &normTableOf(Scale scale)
{
    return NormTable[index(scale)];
}

namespace detail {

// Every raw score the key can produce, from 0 to its number of keyed statements, falls
// in exactly one band; grades stay within 1..9 and never fall as the raw score rises;
// the top score gives grade 9.
[[nodiscard]] constexpr bool tableCoversItsKey(std::size_t i)
{
    const NormTableRow &row = NormTable[i];
    if (index(row.scale) != i || row.bands.empty() || row.bands.front().low != 0)
        return false;
    for (std::size_t b = 0; b < row.bands.size(); ++b) {
        const Band &band = row.bands[b];
        if (band.low > band.high || band.grade < 1 || band.grade > 9)
            return false;
        if (b > 0) {
            const Band &previous = row.bands[b - 1];
            if (band.low != previous.high + 1 || band.grade < previous.grade)
                return false;
        }
    }
    return row.bands.back().high == ScaleKey[i].keyedCount() && row.bands.back().grade == 9;
}

[[nodiscard]] constexpr bool everyTableCoversItsKey()
{
    for (std::size_t i = 0; i < ScaleCount; ++i)
        if (!tableCoversItsKey(i))
            return false;
    return true;
}

} // namespace detail

static_assert(detail::everyTableCoversItsKey());

} // namespace questionnaire
