// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "questionnaire/resultlines.h"

namespace questionnaire {

ResultLines resultLines(const ScaleScores &grades)
{
    ResultLines lines;
    lines[0] = ResultsHeader;
    for (std::size_t i = 0; i < ScaleCount; ++i)
        lines[i + 1] = std::string(ScaleLabel[i]) + std::to_string(grades[i]);
    return lines;
}

} // namespace questionnaire
