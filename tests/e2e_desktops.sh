#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The window on desktops other than openbox's default one: a theme with a tall title bar and a
# panel along the top, a theme that changes while the window is shown, a scale factor of 2
# (QT_SCALE_FACTOR). Each visible control must lie wholly inside the client area, and the
# questionnaire must complete with the exact report. Run through tools/x-session.sh.
# Usage: e2e_desktops.sh PROGRAM EXPECTED_REPORT tall-title|theme-change|scaled
set -euo pipefail

. "$(dirname "$0")/e2e_common.sh"
mode=$3

# The client area holds controls reaching to (x, y), in the program's pixels.
client_holds() {
    local w h
    read -r _ _ w h < <(geometry_of "$window")
    ((w >= $1 * scale && h >= $2 * scale))
}
# The frame for a state whose controls reach down to `reach`: the nominal outer height where
# that leaves room, otherwise grown by just the shortfall.
expected_height() {
    local nominal=$1 reach=$2 top bottom
    read -r _ _ top bottom < <(extents)
    local needed=$((reach + top + bottom))
    echo $((needed > nominal ? needed : nominal))
}
frame_height_is() {
    local h
    read -r _ _ _ h < <(geometry_of "$frame")
    [ "$h" = "$1" ]
}
tall_title() { local top; read -r _ _ top _ < <(extents); ((top >= 30)); }

if [ "$mode" = tall-title ]; then
    # Openbox keeps the top 40 px free as a panel would: the window manager's work area.
    sed -i '/<margins>/,/<\/margins>/ s|<top>0</top>|<top>40</top>|' "$ZUV_OPENBOX_RC"
    openbox --reconfigure
    eventually bash -c "xprop -root _NET_WORKAREA | grep -q '= 0, 40, 1280, 984'" ||
        fail "openbox kept no room for the panel: $(xprop -root _NET_WORKAREA)"
fi
launch
case $mode in
tall-title)
    echo "a title bar of 30 px or more"
    tall_title || fail "frame extents $(extents): the title bar is not tall"
    echo "centred in the free area below the panel"
    below_panel="$(((1280 - 450) / 2)) $((40 + (1024 - 40 - 300) / 2))"
    centred_below_panel() { read -r fx fy _ < <(outer_of); [ "$fx $fy" = "$below_panel" ]; }
    eventually centred_below_panel || fail "frame at $(outer_of), not at $below_panel below the panel"
    echo "instruction: the start button inside the client area, outer size exact"
    eventually client_holds 440 250 || fail "client $(geometry_of "$window") cuts the instruction or the start button"
    eventually frame_height_is 300 ||
        fail "frame $(geometry_of "$frame") is not 300 high"
    click_start
    eventually client_holds 434 210 || fail "client $(geometry_of "$window") cuts a statement control"
    ;;
theme-change)
    eventually frame_is "$(((1280 - 450) / 2)) $(((1024 - 300) / 2)) 450 300" || fail "not centred at 450 x 300"
    click_start
    read -r fx fy _ < <(geometry_of "$frame")
    eventually frame_is "$fx $fy 450 250" || fail "frame $(geometry_of "$frame"), not $fx $fy 450 250"
    echo "the user drags the window by its title bar"
    xdotool mousemove $((fx + 100)) $((fy + 10)) mousedown 1
    for step in $(seq 10); do
        xdotool mousemove $((fx + 100 - 20 * step)) $((fy + 10 - 20 * step)) sleep 0.05
    done
    xdotool mouseup 1
    moved() { read -r mx my _ < <(outer_of); [ "$mx $my" != "$fx $fy" ]; }
    eventually moved || fail "the window did not move"
    sleep 0.5 # the last steps of the drag
    read -r fx fy _ < <(outer_of)
    echo "the title bar grows while the window is shown: the outer size follows, the corner stays"
    sed -i 's|<size>8</size>|<size>16</size>|' "$ZUV_OPENBOX_RC"
    openbox --reconfigure
    eventually tall_title || fail "the new theme never framed the window: $(extents)"
    eventually frame_is "$fx $fy 450 250" || fail "frame $(outer_of), not $fx $fy 450 250"
    ;;
scaled)
    echo "scale factor $scale: the whole window scales"
    click_start
    eventually client_holds 434 210 || fail "client $(geometry_of "$window") cuts a statement control"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac

full_run_by_clicks answer
echo "results: «Выход» inside the client area, the frame grown by at most the shortfall"
eventually client_holds 430 220 || fail "client $(geometry_of "$window") cuts the results or «Выход»"
if [ "$scale" = 1 ]; then
    height=$(expected_height 250 220)
    eventually frame_height_is "$height" ||
        fail "frame $(geometry_of "$frame") is not $height high"
fi
click_exit
echo "PASS"
