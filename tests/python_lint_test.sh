#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every Python file that git tracks (the *.py files, and those whose first line names python3)
# passes pyflakes: it parses, and has no undefined or unused names. Pyflakes judges no layout,
# so Debian 12's and 13's find the same.
# Usage: python_lint_test.sh SOURCE_DIR
set -euo pipefail
harness=$(dirname "$0")/harness
. "$harness/require.sh"
require pyflakes3 git

cd "$1"
mapfile -d '' scripts < <("$harness/tracked-scripts.sh" py 'python3?')
[ ${#scripts[@]} -gt 0 ] || { echo "FAIL: git lists no Python files in $1" >&2; exit 1; }
pyflakes3 "${scripts[@]}" || { echo "FAIL: pyflakes finds the above in the Python files" >&2; exit 1; }
