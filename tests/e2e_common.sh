# Sourced by the real-window tests: the program under test, started as a process on a real X
# server under a window manager (tools/x-session.sh), driven by the pointer, measured from
# outside. Sets program, expected and a fresh working directory from the arguments.
# Arguments: PROGRAM EXPECTED_REPORT
. "$(dirname "${BASH_SOURCE[0]}")/../tools/require.sh"
require xdotool xwininfo xprop od

program=$(realpath "$1")
expected=$(realpath "$2")
work=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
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

window_of() { xdotool search --onlyvisible --pid "$1" --name 'опросник ZUV' 2>/dev/null | head -n 1; }
frame_of() { xwininfo -tree -id "$1" | awk '/Parent window id/ { print $4 }'; }
# "x y width height" of a window on the screen.
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
                             /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
frame_is() { [ "$(geometry_of "$frame")" = "$1" ]; }

# The program's scale factor: the window's pixels are this many screen pixels.
scale=${QT_SCALE_FACTOR:-1}

# A click at client-area pixels (x, y) of the window.
click() {
    local x y
    read -r x y _ < <(geometry_of "$window")
    xdotool mousemove $((x + $1 * scale)) $((y + $2 * scale)) click 1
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
    "$program" &
    pid=$!
    eventually window_of "$pid" >/dev/null || fail "no window appeared"
    window=$(window_of "$pid")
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

