#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with a private D-Bus session bus and the accessibility (AT-SPI) bus beside it,
# started as a desktop session starts them, and stops both afterwards. Run inside x-session.sh,
# where the bus launcher publishes the bus's address on the X server as well, or inside
# wayland-session.sh, where programs, those on Xwayland too, ask the launcher for it on the
# session bus.
# Nothing reaches the developer's own session: the command sees only these buses.
# Usage: a11y-session.sh COMMAND [ARG...]; exits with the command's status.
set -euo pipefail
. "$(dirname "$0")/require.sh"
require dbus-run-session
x11_alone() { [ -n "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; }
if x11_alone; then require xprop; else require gdbus; fi
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "SKIP: not installed: at-spi2-core (make test installs it)" >&2; exit 77; }

# Once more, on a session bus of its own and with a home of its own: the bus's services keep
# settings there (the accessibility switch among them), which must neither come from the
# developer's desktop nor stay behind for the next run.
if [ -z "${ZUV_A11Y_SESSION:-}" ]; then
    home=$(mktemp -d)
    status=0
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME ZUV_A11Y_SESSION=1 HOME="$home" \
        dbus-run-session -- "$0" "$@" || status=$?
    rm -rf "$home"
    exit "$status"
fi

"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill $launcher_pid 2>/dev/null || true; wait' EXIT
# The launcher publishes the address once its bus takes connections: on the X server of an X11
# session, and always to the session bus.
published() {
    if x11_alone; then
        xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:'
    else
        gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress \
            2>/dev/null | grep -q 'unix:'
    fi
}
for _ in $(seq 200); do
    published && break
    sleep 0.05
done
published || { echo "the accessibility bus did not start" >&2; exit 1; }

status=0
"$@" || status=$?
exit "$status"
