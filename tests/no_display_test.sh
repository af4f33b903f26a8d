#!/usr/bin/env bash
# Every way of having no usable display ends the program with one Russian sentence and status
# 1, where Qt alone would abort with a long plugin message; Qt's own -platform still works.
# Usage: no_display_test.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

message='Нет доступного графического дисплея: окно опросника показать негде.'

no_display() {
    local case=$1
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" "$@" "$program" \
        >out.txt 2>err.txt || status=$?
    [ "$status" -eq 1 ] || fail "$case: status $status, not 1"
    [ "$(cat err.txt)" = "$message" ] || fail "$case: said '$(cat err.txt)'"
    [ ! -s out.txt ] || fail "$case: wrote to standard output"
}

no_display "no display at all"
no_display "an X display nobody serves" DISPLAY=:99
no_display "a platform whose plugin cannot start" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=none

# Qt's standard option: the window opens on the offscreen platform and runs until stopped.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work" timeout 3 "$program" -platform offscreen \
    2>err.txt || status=$?
[ "$status" -eq 124 ] || { cat err.txt >&2; fail "-platform offscreen: ended with status $status"; }
echo PASS
