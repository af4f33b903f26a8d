// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report/reportfile.h"

namespace report {

// Windows has no signal for a file grown past a limit: such a write simply fails.
void ignoreFileSizeSignal() {}

} // namespace report
