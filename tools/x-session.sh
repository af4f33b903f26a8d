#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a fresh X server under openbox, as on a user's desktop, and stops both
# afterwards. Openbox draws its own minimise and maximise buttons whatever a window asks for,
# so its title bar is set to the window menu and the close box only ("NLC").
# ZUV_TITLE_FONT_SIZE sets the title font's size in points (openbox's default is 8); a larger
# one makes a taller title bar. The command finds openbox's configuration in ZUV_OPENBOX_RC,
# to change it and run `openbox --reconfigure`.
# Usage: x-session.sh COMMAND [ARG...]; exits with the command's status.
set -euo pipefail
. "$(dirname "$0")/require.sh"
require Xvfb openbox xprop

work=$(mktemp -d)
x_pid=
wm_pid=
stop() {
    kill $wm_pid $x_pid 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

# Xvfb picks a free display number and writes it to the file once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
x_pid=$!
for _ in $(seq 200); do
    grep -q '^[0-9]' "$work/display" 2>/dev/null && break
    sleep 0.05
done
grep -q '^[0-9]' "$work/display" || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

export ZUV_OPENBOX_RC="$work/rc.xml"
sed -e 's|<titleLayout>[^<]*</titleLayout>|<titleLayout>NLC</titleLayout>|' \
    -e "s|<size>8</size>|<size>${ZUV_TITLE_FONT_SIZE:-8}</size>|" \
    /etc/xdg/openbox/rc.xml >"$ZUV_OPENBOX_RC"
openbox --config-file "$ZUV_OPENBOX_RC" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }

# Never the developer's own desktop: X11 on this server only.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
status=0
"$@" || status=$?
exit "$status"
