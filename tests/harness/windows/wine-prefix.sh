#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes a fresh Wine prefix for the tests with the settings in wine-prefix.reg, as Windows 10
# or 11 (10 unless told), asking programs for light or dark mode (light unless told), and with
# DPI as the screen's scale when given (96 is 100 %, 144 is 150 %).
# Usage: wine-prefix.sh PREFIX [dpi=DPI] [windows=10|11] [mode=light|dark]
set -euo pipefail

here=$(dirname "$(realpath "$0")")
prefix=$(realpath -m "$1")
shift
dpi=
windows=10
mode=light
for setting in "$@"; do
    case $setting in
        dpi=*) dpi=${setting#dpi=} ;;
        windows=10 | windows=11) windows=${setting#windows=} ;;
        mode=light | mode=dark) mode=${setting#mode=} ;;
        *) echo "wine-prefix.sh: unknown setting '$setting'" >&2; exit 2 ;;
    esac
done
# Windows 11 is Windows 10 by its version numbers, told apart by its build (22000 and later,
# 22631 is 23H2); Wine 8 has no Windows 11 of its own, and reads the build from the registry.
builds=([10]=19045 [11]=22631)
light=$([ "$mode" = light ] && echo 1 || echo 0)
settings=$(realpath "$here/wine-prefix.reg")
mkdir -p "$(dirname "$prefix")"

# Runs one step, and names it with its status when it fails.
step() {
    local status=0
    "$@" || status=$?
    [ "$status" -eq 0 ] || echo "wine-prefix.sh: '$*' failed with status $status" >&2
    return "$status"
}

# Sets one registry value. reg tells its errors on standard output, with its success message.
set_value() {
    local said
    said=$(step "$here/wine.sh" "$prefix" reg add "$1" /v "$2" /t "$3" /d "$4" /f) ||
        { echo "$said" >&2; return 1; }
}

make_prefix() {
    rm -rf "$prefix"
    step "$here/wine.sh" "$prefix" wineboot --init || return
    step "$here/wine.sh" "$prefix" regedit /S "Z:${settings//\//\\}" || return
    step "$here/wine.sh" "$prefix" winecfg /v win10 || return
    local key value
    for value in CurrentBuild CurrentBuildNumber; do
        set_value 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' "$value" REG_SZ \
            "${builds[$windows]}" || return
    done
    # What Windows' settings ask programs and the shell for: light or dark mode.
    key='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
    for value in AppsUseLightTheme SystemUsesLightTheme; do
        set_value "$key" "$value" REG_DWORD "$light" || return
    done
    # Wine 8 reads the user's scale first, as Windows does, and the machine's only where the
    # user has none.
    if [ -n "$dpi" ]; then
        set_value 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD "$dpi" || return
    fi
    # The desktop setting, the version and the scale hold from the next start of Wine on.
    WINEPREFIX=$prefix step /usr/lib/wine/wineserver --wait
}

# A first start of Wine in a new prefix has failed without a word, once in many runs; a
# failing step is named above and the prefix made anew.
for attempt in 1 2 3; do
    make_prefix && exit 0
    echo "wine-prefix.sh: attempt $attempt of 3 to make $prefix failed" >&2
    WINEPREFIX=$prefix /usr/lib/wine/wineserver --kill 2>/dev/null || true
done
exit 1
