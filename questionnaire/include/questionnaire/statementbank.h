// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "questionnaire.h"

#include <string_view>

namespace questionnaire {

inline constexpr std::size_t MaxStatementLength = 180; // characters

// The text of statement n, 1..114; throws std::out_of_range for any other number.
[[nodiscard]] std::string_view statementText(StatementNumber n);

// The instruction shown before the first statement, broken into lines by hand: its box
// does not wrap. Two empty lines, then three paragraphs opening with three spaces.
inline constexpr std::size_t InstructionLineCount = 14;
extern const std::array<std::string_view, InstructionLineCount> Instruction;

} // namespace questionnaire
