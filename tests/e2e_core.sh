#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The core of the real-window test, run under each desktop's own window manager
# (tools/x-session.sh --wm): the outer size and place in each state, a full run by clicks with
# the exact report, the close box, and the box that says the report cannot be written. The
# outer size is exact wherever the frame leaves room for the controls, and grows by just what
# a control would otherwise lose; the window is centred in the free area, without panels.
# Usage: e2e_core.sh PROGRAM EXPECTED_REPORT
set -euo pipefail

. "$(dirname "$0")/e2e_common.sh"

# Frame extents "left right top bottom", as the window manager sets them.
extents() { xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# The free area "x y width height": the window manager's work area of the current desktop,
# or the whole screen where it sets none.
free_area() {
    local area desktop
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    desktop=$(xprop -root _NET_CURRENT_DESKTOP 2>/dev/null | sed -n 's/.*= //p')
    if [ -n "$area" ]; then
        read -r -a area <<<"$area"
        echo "${area[@]:$((4 * ${desktop:-0})):4}"
    else
        xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print 0, 0, w, h }'
    fi
}
# The outer size "width height" of a state whose outer size is 450 x NOMINAL and whose controls
# reach right and down to (RIGHT, BOTTOM) in the client area.
expected_size() {
    local nominal=$1 right=$2 bottom=$3 l r t b
    read -r l r t b < <(extents)
    echo $((right + l + r > 450 ? right + l + r : 450)) \
        $((bottom + t + b > nominal ? bottom + t + b : nominal))
}
# Answers statements FROM to TO as e2e_common.sh's answer does, but from one xdotool process,
# the clicks 20 ms apart: a quick respondent, and a quick test under five window managers.
# The window stays put meanwhile, so its place is read once.
answer_quickly() {
    local x y n spot steps=()
    read -r x y _ < <(geometry_of "$window")
    for n in $(seq "$1" "$2"); do
        if ((n % 2)); then spot=162; else spot=282; fi
        steps+=(mousemove $((x + spot)) $((y + 197)) click 1 sleep 0.02)
    done
    xdotool "${steps[@]}"
}
# The close box sits at the right end of the title bar under each of these window managers.
click_close_box() {
    local fx fy fw t
    read -r fx fy fw _ < <(outer_of)
    read -r _ _ t _ < <(extents)
    xdotool mousemove $((fx + fw - 14)) $((fy + t / 2)) click 1
}

read -r ax ay aw ah < <(free_area)
corner="$((ax + (aw - 450) / 2)) $((ay + (ah - 300) / 2))"
# The controls' right and bottom edges in the client area, worked out by hand: the
# instruction box 440 and the start button 250; the statement box 434 and the answer buttons
# 210; the results box 430 and «Выход» 220.
launch
echo "frame extents $(extents), free area $ax $ay $aw $ah"
want="$corner $(expected_size 300 440 250)"
echo "instruction: $want"
eventually frame_is "$want" || fail "outer frame $(outer_of), not $want"
click_start
want="$corner $(expected_size 250 434 210)"
echo "questioning: $want"
eventually frame_is "$want" || fail "outer frame $(outer_of), not $want"

echo "a full run by clicks writes the expected report.txt"
answer_quickly 1 114
eventually cmp -s report.txt "$expected" || { od -An -c report.txt >&2; fail "report.txt differs"; }
want="$corner $(expected_size 250 430 220)"
echo "results: $want"
eventually frame_is "$want" || fail "outer frame $(outer_of), not $want"
echo "«Выход» ends the program with status 0"
click 224 210
ended_with_status_0

echo "the close box midway leaves an existing report.txt as it was"
printf 'an earlier report\r\n' >report.txt
cp report.txt earlier.txt
launch
click_start
answer_quickly 1 10
click_close_box
ended_with_status_0
cmp -s report.txt earlier.txt || fail "report.txt changed"

echo "report.txt taken by a directory: an error box, then the results stay on screen"
rm report.txt earlier.txt
mkdir report.txt
launch
click_start
answer_quickly 1 114
window_count_is() { [ "$(windows_of "$pid" | wc -l)" -eq "$1" ]; }
eventually window_count_is 2 || fail "no error box"
xdotool key Return
eventually window_count_is 1 || fail "the error box did not close"
[ -d report.txt ] && [ -z "$(ls -A report.txt)" ] || fail "report.txt is not an empty directory now"
click 224 210
ended_with_status_0
echo "PASS"
