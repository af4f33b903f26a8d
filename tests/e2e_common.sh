# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the real-window tests: the program under test, started as a process on a real X
# server under a window manager (tools/x-session.sh), driven by the pointer, measured from
# outside. Sets program, expected and a fresh working directory from the arguments.
# With --wine, PROGRAM is the Windows build, run under Wine in PREFIX (made by
# tools/windows/wine-prefix.sh). There the window sits on Wine's own desktop, which draws its
# frame and title bar: its X window is the outer frame, the client area starts inside it.
# Arguments: [--wine PREFIX] PROGRAM [EXPECTED_REPORT]
. "$(dirname "${BASH_SOURCE[0]}")/../tools/require.sh"
require xdotool xwininfo xprop od

launcher=()
wine_prefix=
if [ "$1" = --wine ]; then
    wine_prefix=$(realpath "$2")
    launcher=("$(dirname "${BASH_SOURCE[0]}")/../tools/windows/wine.sh" "$wine_prefix")
    shift 2
fi
program=$(realpath "$1")
expected=${2:+$(realpath "$2")}
work=$(mktemp -d)
pid=
stop_program() {
    kill $pid 2>/dev/null || true
    [ -z "$wine_prefix" ] || WINEPREFIX=$wine_prefix /usr/lib/wine/wineserver --kill || true
}
trap 'stop_program; rm -rf "$work"' EXIT
cd "$work"

# What the program wrote, with every mouse button its Qt read from the X server: a failure then
# tells clicks the program was given from clicks that never reached it.
program_log=$work/program.log
clicks_sent=0
fail() {
    echo "FAIL: $*" >&2
    if [ -e "$program_log" ]; then
        if [ -z "$wine_prefix" ]; then
            echo "the test clicked $clicks_sent times in the last window started; the program" \
                "read $(grep -c 'XI2 mouse press' "$program_log") presses and" \
                "$(grep -c 'XI2 mouse release' "$program_log") releases" >&2
        fi
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            echo "the program is still running" >&2
        fi
        echo "the program's last messages:" >&2
        grep -v 'qt.qpa.input.events' "$program_log" | tail -n 20 >&2 || true
    fi
    exit 1
}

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
frame_of() { xwininfo -tree -id "$1" | awk '/Parent window id/ { print $4 }'; }
# "x y width height" of a window on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                             /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
# Frame extents "left right top bottom", as the window manager sets them.
extents() { xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }
# The outer frame as the program sizes it, "x y width height": the client area with the frame
# extents the window manager sets, which is what the user sees (mutter's frame window also
# holds invisible resize borders). Under Wine the X window is the whole Windows window
# rectangle, but Qt sizes the part that Windows 10 and later show: the rectangle less the
# invisible resize borders their compositor leaves at the left, right and bottom, as wide as
# SM_CXSIZEFRAME + SM_CXPADDEDBORDER (4 px in Wine, which draws them).
outer_of() {
    local x y w h l r t b
    if [ -n "$wine_prefix" ]; then
        read -r x y w h < <(geometry_of "$frame")
        echo $((x + 4)) "$y" $((w - 8)) $((h - 4))
    else
        read -r x y w h < <(geometry_of "$window")
        read -r l r t b < <(extents)
        echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
    fi
}
frame_is() { [ "$(outer_of)" = "$1" ]; }

# The program's scale factor: the window's pixels are this many screen pixels.
scale=${QT_SCALE_FACTOR:-1}

# Where the client area starts inside the window's X window. Under Wine that is inside the
# frame Wine draws: a 4-pixel border and a 19-pixel caption.
if [ -n "$wine_prefix" ]; then client_offset=(4 23); else client_offset=(0 0); fi

# A click at client-area pixels (x, y) of the window; "double" clicks twice in quick succession.
click() {
    local x y count
    read -r x y _ < <(geometry_of "$window")
    xdotool mousemove $((x + client_offset[0] + $1 * scale)) \
        $((y + client_offset[1] + $2 * scale)) click ${3:+--repeat 2 --delay 50} 1
    count=${3:+2}
    clicks_sent=$((clicks_sent + ${count:-1}))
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

# Under Wine the X server sees only Wine's desktop, which hands the keys to the active window.
is_active() {
    local active=$window
    [ -z "$wine_prefix" ] || active=$(frame_of "$window")
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$((active))" ] # xwininfo gives hex
}

# A freshly launched window run by keys alone, with the focus where the program puts it:
# Space starts and answers «Да» to statement 1, where the focus lands; then Tab and Return
# answer «Нет», Shift+Tab and Space «Да», as in the expected report; from the results box Tab
# reaches «Выход» and Space presses it.
full_run_by_keys() {
    eventually is_active || fail "the window never got the keyboard"
    local keys=(space space) n
    for n in $(seq 2 114); do
        if ((n % 2)); then keys+=(shift+Tab space); else keys+=(Tab Return); fi
    done
    xdotool key --delay 15 "${keys[@]}"
    report_is_expected
    xdotool key Tab space
    ended_with_status_0
}

launch() {
    QT_LOGGING_RULES=qt.qpa.input.events=true "${launcher[@]}" "$program" 2>"$program_log" &
    pid=$!
    clicks_sent=0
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

# The report in FILE (report.txt unless given) is the expected one, or soon will be.
report_is_expected() {
    local file=${1:-report.txt}
    eventually cmp -s "$file" "$expected" && return
    [ -e "$file" ] || fail "no $file"
    od -An -c "$file" >&2
    fail "$file differs"
}

# All 114 statements answered by clicks through ANSWER (a function taking FROM and TO, as
# answer does) bring the expected report.txt.
full_run_by_clicks() {
    echo "a full run by clicks writes the expected report.txt"
    "$1" 1 114
    report_is_expected
}

click_exit() {
    echo "«Выход» ends the program with status 0"
    click 224 210
    ended_with_status_0
}

# The close box sits at the right end of the title bar under each window manager tested, and
# in the caption Wine's desktop draws.
click_close_box() {
    local fx fy fw t
    read -r fx fy fw _ < <(outer_of)
    if [ -n "$wine_prefix" ]; then
        xdotool mousemove $((fx + fw - 10)) $((fy + 10)) click 1
    else
        read -r _ _ t _ < <(extents)
        xdotool mousemove $((fx + fw - 14)) $((fy + t / 2)) click 1
    fi
}

# A new window closed by its close box after ten answers through ANSWER: the program ends with
# status 0, and the report.txt of an earlier run stays as it was, as does its copy earlier.txt.
close_box_midway() {
    echo "the close box midway leaves an existing report.txt as it was"
    printf 'an earlier report\r\n' >report.txt
    cp report.txt earlier.txt
    launch
    click_start
    "$1" 1 10
    click_close_box
    ended_with_status_0
    cmp -s report.txt earlier.txt || fail "report.txt changed"
}

window_count_is() { [ "$(windows_of "$pid" | wc -l)" -eq "$1" ]; }

# report.txt is made an empty directory; a new window's full run through ANSWER then brings an
# error box, which Return closes; the results stay on screen, and «Выход» ends the program.
# report.txt is left a directory.
report_taken_by_a_directory() {
    echo "report.txt taken by a directory: an error box, then the results stay on screen"
    rm -f report.txt
    mkdir report.txt
    launch
    click_start
    "$1" 1 114
    eventually window_count_is 2 || fail "no error box"
    xdotool key Return
    eventually window_count_is 1 || fail "the error box did not close"
    [ -d report.txt ] && [ -z "$(ls -A report.txt)" ] || fail "report.txt is not an empty directory now"
    click_exit
}
