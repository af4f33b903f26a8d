#!/usr/bin/env bash
# The program as a user meets it: started as a process on a real X server under a window
# manager, driven by pointer clicks, measured from outside. Run through tools/x-session.sh.
# With --wine, PROGRAM is the Windows build, run under Wine in PREFIX (made by
# tools/windows/wine-prefix.sh). There the window sits on Wine's own desktop, which draws its
# frame and title bar: its X window is the outer frame, the client area starts inside it.
# Usage: e2e_window.sh [--wine PREFIX] PROGRAM EXPECTED_REPORT
set -euo pipefail

here=$(dirname "$(realpath "$0")")
launcher=()
wine_prefix=
if [ "$1" = --wine ]; then
    wine_prefix=$(realpath "$2")
    launcher=("$here/../tools/windows/wine.sh" "$wine_prefix")
    shift 2
fi
program=$(realpath "$1")
expected=$(realpath "$2")
work=$(mktemp -d)
pid=
stop() {
    kill $pid 2>/dev/null || true
    [ -z "$wine_prefix" ] || WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver --kill || true
    rm -rf "$work"
}
trap stop EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls a condition every 50 ms for up to 10 s.
eventually() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}

# The program's visible windows: the main window first, then any message box.
windows_of() { xdotool search --onlyvisible --pid "$1" --name 'опросник ZUV' 2>/dev/null; }
window_of() { windows_of "$1" | head -n 1; }
window_count_is() { [ "$(windows_of "$pid" | wc -l)" -eq "$1" ]; }
frame_of() { xwininfo -tree -id "$1" | awk '/Parent window id/ { print $4 }'; }
# "x y width height" of a window on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                             /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
# The outer frame as the program sizes it, "x y width height". Under Wine the X window is the
# whole Windows window rectangle, but Qt sizes the part that Windows 10 and later show: the
# rectangle less the invisible resize borders their compositor leaves at the left, right and
# bottom, as wide as SM_CXSIZEFRAME + SM_CXPADDEDBORDER (4 px in Wine, which draws them).
outer_of() {
    local x y w h
    read -r x y w h < <(geometry_of "$frame")
    if [ -n "$wine_prefix" ]; then
        echo $((x + 4)) "$y" $((w - 8)) $((h - 4))
    else
        echo "$x $y $w $h"
    fi
}
frame_is() { [ "$(outer_of)" = "$1" ]; }

# Where the client area starts inside the window's X window. Under Wine that is inside Wine's
# fixed-size dialog frame: a 3-pixel border and a 19-pixel caption.
if [ -n "$wine_prefix" ]; then client_offset=(3 22); else client_offset=(0 0); fi

# A click at client-area pixels (x, y) of the window; "double" clicks twice in quick succession.
click() {
    local x y
    read -r x y _ < <(geometry_of "$window")
    xdotool mousemove $((x + client_offset[0] + $1)) $((y + client_offset[1] + $2)) \
        click ${3:+--repeat 2 --delay 80} 1
    sleep 0.02
}
click_start() { click 223 240; }
# Да for odd statements, Нет for even ones: the spot moves 120 px between answers, so no
# two clicks make a double-click.
answer() {
    local n
    for n in $(seq "$1" "$2"); do
        if ((n % 2)); then click 162 197; else click 282 197; fi
    done
}

launch() {
    "${launcher[@]}" "$program" &
    pid=$!
    eventually window_of "$pid" >/dev/null || fail "no window appeared"
    window=$(window_of "$pid")
    if [ -n "$wine_prefix" ]; then
        frame=$window
        return
    fi
    # Mapped is not yet framed: wait for the window manager's frame.
    eventually bash -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q '='" || fail "never framed"
    frame=$(frame_of "$window")
}

# Waits for the process to end and checks its exit status.
ended_with_status_0() {
    eventually bash -c "! kill -0 $pid 2>/dev/null" || fail "the program did not end"
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    pid=
}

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
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
min=$(sed -n 's/.*minimum size: //p' <<<"$hints")
max=$(sed -n 's/.*maximum size: //p' <<<"$hints")
[ -n "$min" ] && [ "$min" = "$max" ] || fail "minimum size '$min' is not maximum size '$max'"
# On Wine's desktop no window manager offers actions: the hints above are all there is.
if [ -z "$wine_prefix" ]; then
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    ! grep -qE 'MAXIMIZE|RESIZE' <<<"$actions" || fail "the window manager offers $actions"
fi

echo "questioning: 450 x 250, same top-left corner"
click_start
eventually frame_is "$fx $fy 450 250" || fail "frame is at $(outer_of), not $fx $fy 450 250"

echo "a full run by clicks writes the expected report.txt; a double-click counts once"
answer 1 113
# Нет for the last statement, at a spot that «Выход» covers once the results are shown: a
# second click let through would end the program.
click 253 205 double
eventually test -s report.txt || fail "no report.txt"
eventually cmp -s report.txt "$expected" || { od -An -c report.txt >&2; fail "report.txt differs"; }
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the second click of a double-click ended the program"

echo "«Выход» ends the program with status 0"
click 224 210
ended_with_status_0

echo "the close box midway leaves an existing report.txt as it was"
printf 'an earlier report\r\n' >report.txt
cp report.txt earlier.txt
launch
click_start
answer 1 10
read -r fx fy fw _ < <(outer_of)
xdotool mousemove $((fx + fw - 10)) $((fy + 10)) click 1
ended_with_status_0
cmp -s report.txt earlier.txt || fail "report.txt changed"

echo "report.txt taken by a directory: an error box, then the results stay on screen"
rm report.txt earlier.txt
mkdir report.txt
launch
click_start
answer 1 114
eventually window_count_is 2 || fail "no error box"
xdotool key Return
eventually window_count_is 1 || fail "the error box did not close"
[ -d report.txt ] && [ -z "$(ls -A report.txt)" ] || fail "report.txt is not an empty directory now"
click 224 210
ended_with_status_0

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
    read -r fx fy fw _ < <(outer_of)
    xdotool mousemove $((fx + fw - 10)) $((fy + 10)) click 1
    ended_with_status_0
fi

echo "PASS"
