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
    clicks_sent=$((clicks_sent + $2 - $1 + 1))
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

full_run_by_clicks answer_quickly
want="$corner $(expected_size 250 430 220)"
echo "results: $want"
eventually frame_is "$want" || fail "outer frame $(outer_of), not $want"
click_exit

close_box_midway answer_quickly
report_taken_by_a_directory answer_quickly
echo "PASS"
