#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as a user meets it: started as a process on a real X server under a window
# manager, driven by pointer clicks and key presses, measured from outside. Run through
# tools/x-session.sh; with --wine, the Windows build under Wine (see e2e_common.sh).
# Usage: e2e_window.sh [--wine PREFIX] PROGRAM EXPECTED_REPORT
set -euo pipefail

. "$(dirname "$0")/e2e_common.sh"
require inotifywait

# Outside the working directory, whose files are watched.
watch_log=$(mktemp -d)
watcher=
# Where the results go when report.txt cannot take them, and the home that may lead there.
other=$(mktemp -d)
trap 'stop_program; kill $watcher 2>/dev/null || true; rm -rf "$work" "$watch_log" "$other"' EXIT

# Starts recording what happens to the files of the working directory.
watch_files() {
    inotifywait -m -e create -e moved_to -e close_write --format '%e %f' . \
        >"$watch_log/events" 2>"$watch_log/setup" &
    watcher=$!
    eventually grep -q 'Watches established' "$watch_log/setup" || fail "inotifywait did not start"
}
# How often report.txt was written: a write shows as the name appearing (created, or renamed
# into place) or as a file of that name closed after writing; count whichever is more.
report_writes() {
    local appeared closed
    appeared=$(grep -cE '^(CREATE|MOVED_TO) report\.txt$' "$watch_log/events" || true)
    closed=$(grep -cE '^CLOSE_WRITE(,CLOSE)? report\.txt$' "$watch_log/events" || true)
    echo $((appeared > closed ? appeared : closed))
}
# The save dialog, by its own title: under Wine it lacks the program's name, which Qt adds on
# X11. The X server is the test's own, so no other program's window can match.
save_dialog() { [ -n "$(xdotool search --onlyvisible --name 'в другой файл' 2>/dev/null)" ]; }
no_save_dialog() { ! save_dialog; }

echo "start: outer frame 450 x 300, centred"
launch
# Centred on the screen, or on Wine's desktop, the window's parent there.
if [ -n "$wine_prefix" ]; then
    desktop=$(frame_of "$window")
else
    desktop=$(xwininfo -root | awk '/Window id/ { print $4 }')
fi
read -r sx sy sw sh < <(geometry_of "$desktop")
centred="$((sx + (sw - 450) / 2)) $((sy + (sh - 300) / 2)) 450 300"
# The size and the position settle in separate steps once the frame is known.
eventually frame_is "$centred" || fail "frame is at $(outer_of), not $centred"
read -r fx fy _ < <(outer_of)

echo "start: asks for no minimise, no maximise and a fixed size"
read -r flags functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
(((functions & 0x18) == 0)) || fail "MWM functions $functions allow minimise or maximise"
(((decorations & 0x60) == 0)) || fail "MWM decorations $decorations show minimise or maximise"
if [ -z "$wine_prefix" ]; then
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
    max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
    [ -n "$min" ] && [ "$min" = "$max" ] || fail "minimum size '$min' is not maximum size '$max'"
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    ! grep -qE 'MAXIMIZE|RESIZE' <<<"$actions" || fail "the window manager offers $actions"
else
    # Windows code sizes the window, not X: drag the corner as a user would, by the resize
    # border Windows keeps just outside the visible frame.
    xdotool mousemove $((fx + 450 + 2)) $((fy + 300 + 2)) mousedown 1 \
        mousemove $((fx + 450 + 42)) $((fy + 300 + 42)) mouseup 1
    sleep 0.5
    frame_is "$centred" || fail "dragging the corner made the frame $(outer_of)"
fi

echo "questioning: 450 x 250, same top-left corner"
click_start
eventually frame_is "$fx $fy 450 250" || fail "frame is at $(outer_of), not $fx $fy 450 250"

full_run_by_clicks answer
click_exit

close_box_midway answer

# An X11 matter: on Wine's desktop the X window is Wine's, not the program's.
if [ -z "$wine_prefix" ]; then
    echo "the window destroyed from outside ends the program, writing nothing"
    launch
    click_start
    answer 1 10
    xdotool windowclose "$window"
    ended_with_status_0
    cmp -s report.txt earlier.txt || fail "report.txt changed"
fi

echo "a full run by keys alone, from the start button to «Выход», writes the expected report.txt"
rm -f report.txt earlier.txt
launch
full_run_by_keys

echo "20 keys held 1 s at different statements, Space and Return by turns: each answers one"
rm -f report.txt
launch
eventually is_active || fail "the window never got the keyboard"
# Held at these statements; the last hold answers statement 114 and brings the results. The
# others are answered by quick presses, «Да» for odd statements and «Нет» for even ones as in
# the expected report. A hold that answered more than one statement would bring the results
# early, and the answers after it would no longer match the report's pattern.
holds=(1 3 8 14 19 25 30 36 41 47 52 58 63 69 74 80 85 91 102 114)
held_keys=(space Return)
xdotool key space
keys=()
on_yes=1
h=0
for n in $(seq 1 114); do
    yes=$((n % 2))
    if ((yes != on_yes)); then
        if ((yes)); then keys+=(shift+Tab); else keys+=(Tab); fi
        on_yes=$yes
    fi
    if ((n != holds[h])); then
        keys+=(space)
        continue
    fi
    ((${#keys[@]} == 0)) || xdotool key --delay 15 "${keys[@]}"
    keys=()
    xdotool keydown "${held_keys[h % 2]}"
    sleep 1
    # A second of auto-repeat has passed: the statements answered so far are all the program
    # has seen, and the last one is still to come.
    ((n < 114)) || [ ! -e report.txt ] ||
        fail "the results came before the last key was let go: a held key answered more than one"
    xdotool keyup "${held_keys[h % 2]}"
    h=$((h + 1))
done
report_is_expected
echo "held keys answering one statement each: $h of ${#holds[@]}"
xdotool key Tab space
ended_with_status_0

echo "a double-click on the last «Да», where «Выход» appears: one report, the program runs on"
rm -f report.txt
launch
click_start
answer 1 113
watch_files
click 193 205 double
eventually test -s report.txt || fail "no report.txt"
sleep 1 # room for the second click to act, were it let through
kill -0 "$pid" 2>/dev/null || fail "the second click closed the program"
[ "$(report_writes)" -eq 1 ] || { cat "$watch_log/events" >&2; fail "report.txt written $(report_writes) times"; }
click_exit

report_taken_by_a_directory answer

echo "report.txt taken by a directory: the results saved to a file named in the save dialog"
if [ -n "$wine_prefix" ]; then
    # Windows' own dialog, given the full path of a folder outside the working directory.
    saved="$other/results.txt"
    typed="Z:${saved//\//\\}"
else
    # Qt's dialog opens on the documents folder the desktop names; a name typed without .txt
    # gets it.
    mkdir -p "$other/home/.config" "$other/home/Документы"
    echo 'XDG_DOCUMENTS_DIR="$HOME/Документы"' >"$other/home/.config/user-dirs.dirs"
    saved="$other/home/Документы/results.txt"
    typed=results
    export HOME=$other/home XDG_CONFIG_HOME=$other/home/.config
fi
launch
click_start
answer 1 114
eventually window_count_is 2 || fail "no error box"
# From «ОК», where the focus starts, on to «Сохранить в другой файл…».
xdotool key Tab space
eventually save_dialog || fail "no save dialog"
xdotool key Home shift+End
xdotool type --delay 30 "$typed"
xdotool key Return
eventually test -s "$saved" || { find "$other" >&2; fail "nothing saved at $saved"; }
report_is_expected "$saved"
eventually no_save_dialog || fail "the save dialog stayed"
window_count_is 1 || fail "a box is still open"
[ -d report.txt ] && [ -z "$(ls -A report.txt)" ] || fail "report.txt is not an empty directory now"
click_exit

if [ -n "$wine_prefix" ]; then
    echo "Windows: starts with neither DISPLAY nor WAYLAND_DISPLAY, which Windows never sets"
    # Wine hands the Linux variables on to the program; cmd takes them out of its environment.
    "${launcher[@]}" cmd /c "set DISPLAY=&& set WAYLAND_DISPLAY=&& Z:${program//\//\\}" &
    pid=$!
    any_window() { xdotool search --onlyvisible --name 'опросник ZUV' 2>/dev/null | head -n 1; }
    eventually any_window >/dev/null || fail "no window appeared: the program refused to start"
    window=$(any_window)
    frame=$window
    eventually frame_is "$centred" || fail "frame is at $(outer_of), not $centred"
    click_close_box
    ended_with_status_0
fi

echo "PASS"
