#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a fresh X server under a window manager with its stock settings, as on a
# user's desktop, and stops both afterwards. WM is openbox (the default), kwin_x11 (KDE,
# Breeze), mutter (GNOME), xfwm4 (Xfce) or marco (MATE); compositing is off where the window
# manager allows, as Xvfb has no GPU. A window manager that does not start skips the command
# (exit 77) with its log.
# Openbox keeps Debian's configuration, theme and title bar as a user meets them.
# ZUV_TITLE_FONT_SIZE sets its title font's size in points (openbox's default is 8); a larger
# one makes a taller title bar.
# The command finds openbox's configuration in ZUV_OPENBOX_RC, to change it and run
# `openbox --reconfigure`, and the X server's process in ZUV_X_SERVER_PID.
# Usage: x-session.sh [--wm WM] COMMAND [ARG...]; exits with the command's status.
set -euo pipefail
. "$(dirname "$0")/require.sh"

wm=openbox
if [ "${1:-}" = --wm ]; then
    wm=$2
    shift 2
fi
case $wm in
openbox | kwin_x11 | mutter | xfwm4 | marco) ;;
*) echo "unknown window manager $wm" >&2; exit 2 ;;
esac
require Xvfb xprop dbus-daemon "$wm"

work=$(mktemp -d)
x_pid=
bus_pid=
wm_pid=
stop() {
    kill $wm_pid $bus_pid $x_pid 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

# Xvfb picks a free display number and writes it to the file once it takes connections. It
# must not reset when its last client leaves: the checks below come and go while the window
# manager is still loading, which then found no server to connect to.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
x_pid=$!
for _ in $(seq 200); do
    grep -q '^[0-9]' "$work/display" 2>/dev/null && break
    sleep 0.05
done
grep -q '^[0-9]' "$work/display" || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY ZUV_X_SERVER_PID=$x_pid
# Never the developer's own desktop: X11 on this server only.
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR" "$work/home"

wm_command=()
case $wm in
openbox)
    export ZUV_OPENBOX_RC="$work/rc.xml"
    sed -e "s|<size>8</size>|<size>${ZUV_TITLE_FONT_SIZE:-8}</size>|" \
        /etc/xdg/openbox/rc.xml >"$ZUV_OPENBOX_RC"
    wm_command=(openbox --config-file "$ZUV_OPENBOX_RC")
    ;;
kwin_x11) wm_command=(env KWIN_COMPOSE=N kwin_x11) ;;
mutter) wm_command=(mutter --x11) ;;
xfwm4) wm_command=(xfwm4 --compositor=off) ;;
marco) wm_command=(marco --no-composite) ;;
esac
# The desktops' window managers read their settings over a session bus, and the programs of
# a desktop session find it too: one of the session's own, ended with the session together
# with the services it started. (Qt 6.8 asks it for the desktop portal as it starts; with no
# bus to ask, the question's watcher is left to the end of the process.) The window managers'
# settings start from the defaults in an empty home; the QT_* variables are for the program,
# not for kwin.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid"
bus_pid=$(cat "$work/bus.pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
(
    unset QT_SCALE_FACTOR QT_QPA_PLATFORM QT_LOGGING_RULES
    export HOME="$work/home"
    exec "${wm_command[@]}"
) >"$work/wm.log" 2>&1 &
wm_pid=$!
# Up to 30 s by the clock: on a busy machine each look takes a while itself.
for ((deadline = SECONDS + 30; SECONDS < deadline; )); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; then
    tail -n 20 "$work/wm.log" "$work/xvfb.log" >&2
    kill -0 "$x_pid" 2>/dev/null || echo "Xvfb has ended" >&2
    echo "SKIP: the window manager $wm did not start" >&2
    exit 77
fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
