// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whole runs of the questionnaire worked out by hand from the keys and the norm tables, in
// scale order: the scoring suite, the run by clicks and the run by keys all check these.
// Never copied from the production tables: a copy could not catch a typo in them.

#include <QList>

#include <array>
#include <optional>
#include <string_view>

using Scores = std::array<int, 12>;

struct HandWorkedRun {
    const char *name;
    bool (*yes)(int n);        // «Да» for statement n?
    std::optional<Scores> raw; // where worked out; the grades always are
    Scores grades;
};

inline constexpr std::array HandWorkedRuns{
    HandWorkedRun{"all Да", [](int) { return true; },
                  Scores{16, 13, 14, 11, 7, 10, 10, 9, 13, 10, 13, 10},
                  Scores{9, 9, 9, 9, 4, 9, 9, 9, 9, 8, 9, 8}},
    HandWorkedRun{"all Нет", [](int) { return false; }, Scores{1, 1, 0, 0, 8, 0, 0, 1, 0, 2, 1, 5},
                  Scores{1, 1, 1, 1, 4, 1, 1, 3, 1, 1, 2, 2}},
    // Every list is split: a statement counted under the wrong answer or scale shows here.
    HandWorkedRun{"Да to odd statements", [](int n) { return n % 2 == 1; },
                  Scores{8, 7, 3, 2, 3, 7, 6, 6, 5, 6, 5, 8},
                  Scores{7, 8, 4, 4, 1, 8, 8, 7, 3, 4, 5, 5}},
    HandWorkedRun{"Да to every third", [](int n) { return n % 3 == 0; }, std::nullopt,
                  Scores{7, 4, 6, 5, 4, 3, 7, 6, 3, 2, 6, 3}},
    HandWorkedRun{"Да to the first 57", [](int n) { return n <= 57; }, std::nullopt,
                  Scores{8, 5, 7, 4, 5, 5, 8, 6, 4, 4, 5, 3}},
    // The last answer is stored before scoring: scale 2 reads 3, not 1.
    HandWorkedRun{"Да to 114 only", [](int n) { return n == 114; },
                  Scores{1, 2, 0, 0, 8, 0, 0, 1, 0, 2, 1, 5},
                  Scores{1, 3, 1, 1, 4, 1, 1, 3, 1, 1, 2, 2}},
};

// A name that is not in the table does not compile.
[[nodiscard]] consteval const HandWorkedRun &handWorkedRun(std::string_view name)
{
    for (const HandWorkedRun &run : HandWorkedRuns)
        if (run.name == name)
            return run;
    throw "no such hand-worked run";
}

[[nodiscard]] inline QList<int> listOf(const Scores &scores)
{
    return {scores.begin(), scores.end()};
}
