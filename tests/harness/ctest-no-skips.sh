#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a CTest preset and fails when anything was skipped, a whole test (CTest's skip) or a
# single QtTest function or row (QSKIP, which still exits 0): `make test` installs every tool the
# tests need, so a skip there means the set-up is broken, not that a tool is optional.
# Usage: ctest-no-skips.sh PRESET
set -euo pipefail

log=$(mktemp)
junit=$(mktemp)
trap 'rm -f "$log" "$junit"' EXIT
status=0
# The JUnit file keeps every test's whole output, where QtTest names each skipped row.
ctest --preset "$1" --test-output-size-passed 100000000 --output-junit "$junit" 2>&1 |
    tee "$log" || status=$?
skipped=$(grep -c '\*\*\*Skipped' "$log" || true)
# A skipped test's own reason ("SKIP: …", tests/harness/require.sh), which CTest does not show.
reasons=$(grep -oE 'SKIP: [^<]*' "$junit" || true)
rows=$(grep -E '^SKIP +: ' "$junit" || true)
echo "Skipped tests in preset $1: $skipped"
[ -z "$reasons" ] || echo "$reasons"
echo "Skipped QtTest functions or rows in preset $1: $(grep -c . <<<"$rows" || true)"
[ -z "$rows" ] || echo "$rows"
[ "$status" -eq 0 ] || exit "$status"
[ "$skipped" -eq 0 ] && [ -z "$rows" ]
