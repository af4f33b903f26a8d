#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a CTest preset and fails when any test was skipped: `make test` installs every tool the
# tests need, so a skip there means the set-up is broken, not that a tool is optional.
# Usage: ctest-no-skips.sh PRESET
set -euo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
ctest --preset "$1" 2>&1 | tee "$log" || status=$?
skipped=$(grep -c '\*\*\*Skipped' "$log" || true)
echo "Skipped tests in preset $1: $skipped"
[ "$status" -eq 0 ] || exit "$status"
[ "$skipped" -eq 0 ]
