#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every shell script that git tracks (the *.sh files, and those such as .ci/run whose first line
# names bash or sh) passes shellcheck's errors and warnings.
# Usage: shell_lint_test.sh SOURCE_DIR
set -euo pipefail
harness=$(dirname "$0")/harness
. "$harness/require.sh"
require shellcheck git

cd "$1"
mapfile -d '' scripts < <("$harness/tracked-scripts.sh" sh '(ba)?sh')
[ ${#scripts[@]} -gt 0 ] || { echo "FAIL: git lists no shell scripts in $1" >&2; exit 1; }
shellcheck -S warning -x "${scripts[@]}" ||
    { echo "FAIL: shellcheck finds the above in the shell scripts" >&2; exit 1; }
