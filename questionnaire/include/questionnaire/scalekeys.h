// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fixedlist.h"
#include "questionnaire.h"

#include <algorithm>

namespace questionnaire {

// The longest key has 17 statements.
using StatementList = FixedList<StatementNumber, 17>;

struct ScaleKeyRow {
    Scale scale;
    StatementList yes; // count when answered «Да»
    StatementList no;  // count when answered «Нет»

    // Also the scale's highest possible raw score.
    [[nodiscard]] constexpr std::size_t keyedCount() const { return yes.size() + no.size(); }
};

// clang-format off
inline constexpr std::array<ScaleKeyRow, ScaleCount> ScaleKey{{
    //  scale                          «Да»                                                              «Нет»
    {Scale::Neuroticism,           {4, 5, 12, 15, 22, 26, 31, 41, 42, 57, 66, 72, 85, 86, 89, 105}, {49}},
    {Scale::SpontaneousAggression, {32, 35, 45, 50, 64, 73, 77, 93, 97, 98, 103, 112, 114},        {99}},
    {Scale::Depressiveness,        {16, 24, 27, 28, 30, 40, 48, 56, 61, 74, 84, 87, 88, 100},      {}},
    {Scale::Irritability,          {6, 10, 58, 69, 76, 80, 82, 102, 104, 107, 110},                {}},
    {Scale::Sociability,           {2, 19, 46, 52, 55, 94, 106},                                   {3, 8, 23, 53, 67, 71, 79, 113}},
    {Scale::Equanimity,            {14, 21, 29, 37, 38, 59, 91, 95, 108, 111},                     {}},
    {Scale::ReactiveAggression,    {13, 17, 18, 36, 39, 43, 65, 75, 90, 98},                       {}},
    {Scale::Shyness,               {9, 11, 20, 47, 60, 70, 81, 83, 109},                           {33}},
    {Scale::Openness,              {7, 25, 34, 44, 51, 54, 62, 63, 68, 78, 92, 96, 101},           {}},
    {Scale::Extraversion,          {2, 29, 46, 51, 55, 76, 93, 95, 106, 110},                      {20, 87}},
    {Scale::EmotionalLability,     {24, 25, 40, 48, 80, 83, 84, 85, 87, 88, 102, 112, 113},        {59}},
    {Scale::Masculinity,           {18, 29, 33, 50, 52, 58, 59, 65, 91, 104},                      {16, 20, 31, 47, 84}},
}};
// clang-format on

[[nodiscard]] constexpr const ScaleKeyRow &keyOf(Scale scale)
{
    return ScaleKey[index(scale)];
}

namespace detail {

[[nodiscard]] constexpr bool keysFollowScaleOrder()
{
    for (std::size_t i = 0; i < ScaleCount; ++i)
        if (index(ScaleKey[i].scale) != i)
            return false;
    return true;
}

// A statement listed twice in one key would count twice.
[[nodiscard]] constexpr bool keyedOnceWithinEachScale()
{
    for (const ScaleKeyRow &row : ScaleKey) {
        std::array<bool, StatementCount + 1> seen{};
        for (const StatementList *list : {&row.yes, &row.no})
            for (const StatementNumber n : *list) {
                if (n < 1 || n > StatementCount || seen[n])
                    return false;
                seen[n] = true;
            }
    }
    return true;
}

// Statement 1 opens the questionnaire and feeds no scale; every other statement feeds one.
[[nodiscard]] constexpr bool everyStatementButTheFirstIsKeyed()
{
    std::array<bool, StatementCount + 1> keyed{};
    for (const ScaleKeyRow &row : ScaleKey)
        for (const StatementList *list : {&row.yes, &row.no})
            for (const StatementNumber n : *list)
                keyed[n] = true;
    return !keyed[1] && std::all_of(keyed.begin() + 2, keyed.end(), [](bool k) { return k; });
}

} // namespace detail

static_assert(detail::keysFollowScaleOrder());
static_assert(detail::keyedOnceWithinEachScale());
static_assert(detail::everyStatementButTheFirstIsKeyed());

} // namespace questionnaire
