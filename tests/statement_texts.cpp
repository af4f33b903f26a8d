// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the statements as the window shows them, one a line, for the screen-reader test: it
// checks that each is spoken, not how it is worded (tst_statementbank does that).

#include "questionnaire/statementbank.h"

#include <iostream>

int main()
{
    using namespace questionnaire;
    for (StatementNumber n = 1; n <= StatementCount; ++n)
        std::cout << statementText(n) << '\n';
}
