#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every script of one language that git tracks, by its ending or by the interpreter its first
# line names, passes that language's linter:
# - shell (*.sh, and those such as .ci/run whose first line names bash or sh): shellcheck's
#   errors and warnings, following the files they source;
# - python (*.py, and those whose first line names python3): pyflakes, which finds what does not
#   parse and undefined or unused names, and judges no layout, so Debian 12's and 13's agree.
# Usage: lint_test.sh shell|python SOURCE_DIR
set -euo pipefail
harness=$(dirname "$0")/harness
. "$harness/require.sh"

case $1 in
shell) ending=sh interpreter='(ba)?sh' linter=(shellcheck -S warning -x) ;;
python) ending=py interpreter='python3?' linter=(pyflakes3) ;;
*) echo "usage: lint_test.sh shell|python SOURCE_DIR" >&2; exit 2 ;;
esac
require "${linter[0]}" git

cd "$2"
mapfile -d '' scripts < <("$harness/tracked-scripts.sh" "$ending" "$interpreter")
[ ${#scripts[@]} -gt 0 ] || { echo "FAIL: git lists no $1 scripts in $2" >&2; exit 1; }
"${linter[@]}" "${scripts[@]}" ||
    { echo "FAIL: ${linter[0]} finds the above in the $1 scripts" >&2; exit 1; }
