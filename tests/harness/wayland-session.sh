#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in a headless Wayland session of a desktop's own compositor, as a user's
# GNOME or KDE Plasma session runs programs, and ends the session with it. COMPOSITOR is mutter
# (GNOME) or kwin_wayland (KDE); both start Xwayland beside them, mutter none with --no-x11.
# The compositor starts the command itself, once its displays take connections, with
# WAYLAND_DISPLAY and (through Xwayland) DISPLAY and XAUTHORITY set. It runs on a session bus,
# a runtime folder and a home of its own. A compositor that does not start skips the command
# (exit 77) with its log.
# kwin_wayland is installed with file capabilities, which a process without them may not
# execute: a plain copy of it runs.
# Usage: wayland-session.sh --compositor COMPOSITOR [--no-x11] COMMAND [ARG...]; exits with the
# command's status.
set -euo pipefail
. "$(dirname "$0")/require.sh"

# Inside the session: the compositor starts this script again, with no arguments.
if [ -n "${ZUV_WAYLAND_WORK:-}" ]; then
    work=$ZUV_WAYLAND_WORK
    unset ZUV_WAYLAND_WORK
    mapfile -d '' command <"$work/command"
    # Passed on as the session's own output below, apart from the compositor's log.
    exec >>"$work/out" 2>>"$work/err"
    status=0
    "${command[@]}" || status=$?
    echo "$status" >"$work/status"
    exit "$status"
fi

compositor=
x11=yes
while [ $# -gt 0 ]; do
    case $1 in
    --compositor) compositor=$2; shift 2 ;;
    --no-x11) x11=; shift ;;
    *) break ;;
    esac
done
case $compositor in
mutter | kwin_wayland) ;;
*) echo "unknown compositor '$compositor'" >&2; exit 2 ;;
esac
[ "$compositor" = mutter ] || [ -n "$x11" ] || { echo "--no-x11 is mutter's alone" >&2; exit 2; }
require dbus-daemon "$compositor"
[ -z "$x11" ] || require Xwayland

work=$(mktemp -d)
bus_pid=
stop() {
    [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT
printf '%s\0' "$@" >"$work/command"

# Never the developer's own desktop: the command sees this session's displays only.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM QT_SCALE_FACTOR QT_LOGGING_RULES
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" XDG_SESSION_TYPE=wayland
mkdir -m 0700 "$XDG_RUNTIME_DIR" "$HOME"
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
bus_pid=$(cat "$work/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

case $compositor in
mutter)
    no_x11=()
    [ -n "$x11" ] || no_x11=(--no-x11)
    session=(mutter --wayland --headless --virtual-monitor 1280x1024 "${no_x11[@]}" -- "$0")
    ;;
kwin_wayland)
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    session=("$work/kwin_wayland" --virtual --xwayland --width 1280 --height 1024
        --no-lockscreen --no-global-shortcuts --no-kactivities --exit-with-session "$0")
    ;;
esac
: >"$work/out"
: >"$work/err"
ZUV_WAYLAND_WORK=$work "${session[@]}" >"$work/compositor.log" 2>&1 &
session_pid=$!
# The command's output as it comes, and the rest of it once the session has ended.
tail -q -n +1 -f --pid="$session_pid" "$work/out" &
out_pid=$!
tail -q -n +1 -f --pid="$session_pid" "$work/err" >&2 &
err_pid=$!
wait "$session_pid" || true
wait "$out_pid" "$err_pid"
if [ ! -s "$work/status" ]; then
    tail -n 20 "$work/compositor.log" >&2
    echo "SKIP: the compositor $compositor did not start the command" >&2
    exit 77
fi
exit "$(cat "$work/status")"
