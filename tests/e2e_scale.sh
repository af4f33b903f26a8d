#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# zuv.exe under Wine at a screen scale: the window grows with it, a full run by keys writes the
# expected report, and the screenshot tool photographs the window's three states into
# OUTPUT_DIR for a person to look at. Run through tools/x-session.sh, in a prefix made by
# tools/windows/wine-prefix.sh with that DPI.
# Usage: e2e_scale.sh --wine PREFIX PROGRAM EXPECTED_REPORT SCREENSHOT_TOOL OUTPUT_DIR DPI
set -euo pipefail

. "$(dirname "$0")/e2e_common.sh"
[ -n "$wine_prefix" ] || fail "only under Wine"
tool=$(realpath "$3")
out=$(realpath -m "$4")
dpi=$5

# Screen pixels for n of the window's pixels at this scale (whole at 96, 144 and 192 DPI).
scaled() { echo $(($1 * dpi / 96)); }

echo "at $dpi DPI the window is 450 x 300 of its pixels: $(scaled 450) x $(scaled 300) on screen"
launch
# Wine's X window adds the invisible resize borders at the left, right and bottom, 4 px at
# 96 DPI and 5 at 192, with a pixel of rounding between.
read -r _ _ w h < <(geometry_of "$window")
extra_w=$((w - $(scaled 450)))
extra_h=$((h - $(scaled 300)))
((extra_w >= 8 && extra_w <= 10 && extra_h >= 4 && extra_h <= 5)) ||
    fail "the window is $w x $h on screen"

echo "a full run by keys writes the expected report.txt"
full_run_by_keys

echo "photographs of the window at $dpi DPI"
rm -rf "$out"
mkdir -p "$out"
"${launcher[@]}" "$tool" "Z:${out//\//\\}" || fail "the screenshot tool failed"
# A PNG's width and height, big-endian, at bytes 16 to 23.
size_of() {
    od -An -tu1 -j16 -N8 "$1" |
        awk '{ print $1 * 2^24 + $2 * 2^16 + $3 * 2^8 + $4, $5 * 2^24 + $6 * 2^16 + $7 * 2^8 + $8 }'
}
for shot in instructions:300 statement:250 results:250; do
    file="$out/${shot%:*}.png"
    [ -s "$file" ] || fail "no $file"
    want="$(scaled 450) $(scaled "${shot#*:}")"
    [ "$(size_of "$file")" = "$want" ] || fail "$file is $(size_of "$file"), not $want"
    echo "screenshot: $file"
done

echo "PASS"
