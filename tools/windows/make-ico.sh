#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the program's SVG icon at the sizes Windows asks for (title bar, taskbar, Explorer's
# views, at every display scale) into one .ico; the largest is stored as PNG, as Windows expects.
# Usage: make-ico.sh ICON.svg OUT.ico
set -euo pipefail

svg=$1
ico=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

pngs=()
for size in 16 20 24 32 40 48 64 96 128; do
    rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$svg"
    pngs+=("$work/$size.png")
done
rsvg-convert -w 256 -h 256 -o "$work/256.png" "$svg"
icotool -c -o "$ico" "${pngs[@]}" -r "$work/256.png"
