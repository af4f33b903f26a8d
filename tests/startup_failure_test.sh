#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every way the window cannot be shown ends the program with status 1 and a Russian first line
# that names the cause: no display, or a platform plugin that cannot be found or started.
# Everything Qt said follows it. Qt's own -platform option still works.
# Usage: startup_failure_test.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

no_display='Нет доступного графического дисплея: окно опросника показать негде.'
no_plugin() { echo "Не удалось запустить модуль графической платформы Qt «$1»: окно опросника показать негде."; }

# A copy of the program beside a qt.conf that points Qt at a prefix with no plugins at all.
mkdir bare
cp "$program" bare/
printf '[Paths]\nPrefix=%s/nothing-here\n' "$work" >bare/qt.conf

# case | program | first line | a line of Qt's that must follow | environment
check() {
    local case=$1 run=$2 first=$3 qt=$4
    shift 4
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work" \
        "$@" "$run" \
        >out.txt 2>err.txt || status=$?
    [ "$status" -eq 1 ] || fail "$case: status $status, not 1"
    [ "$(head -n 1 err.txt)" = "$first" ] || fail "$case: began '$(head -n 1 err.txt)'"
    tail -n +2 err.txt | grep -qF "$qt" || fail "$case: Qt's reason lost: '$(cat err.txt)'"
    [ ! -s out.txt ] || fail "$case: wrote to standard output"
}

check "no display at all" "$program" "$no_display" "could not connect to display"
check "an X display nobody serves" "$program" "$no_display" "could not connect to display :99" \
    DISPLAY=:99
check "a platform plugin that does not exist" "$program" "$(no_plugin nosuchplugin)" \
    'Could not find the Qt platform plugin "nosuchplugin"' QT_QPA_PLATFORM=nosuchplugin
check "a plugin path with no plugins" bare/zuv "$(no_plugin xcb)" \
    'Could not find the Qt platform plugin "xcb"' DISPLAY=:99
check "a Wayland display nobody serves" "$program" "$no_display" "Failed to create wl_display" \
    WAYLAND_DISPLAY=wayland-99
# Wayland alone, as on a desktop without Xwayland, and Qt's Wayland plugin not installed.
check "a Wayland display without the Wayland plugin" bare/zuv "$(no_plugin wayland)" \
    'Could not find the Qt platform plugin "wayland"' WAYLAND_DISPLAY=wayland-99

# Qt's standard option: the window opens on the offscreen platform and runs until stopped.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" timeout 3 "$program" -platform offscreen \
    2>err.txt || status=$?
[ "$status" -eq 124 ] || { cat err.txt >&2; fail "-platform offscreen: ended with status $status"; }
echo PASS
