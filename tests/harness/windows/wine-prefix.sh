#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes a fresh Wine prefix for the tests with the settings in wine-prefix.reg, and with DPI
# as the screen's scale when given (96 is 100 %, 144 is 150 %).
# Usage: wine-prefix.sh PREFIX [DPI]
set -euo pipefail

here=$(dirname "$(realpath "$0")")
prefix=$(realpath -m "$1")
dpi=${2:-}
settings=$(realpath "$here/wine-prefix.reg")
mkdir -p "$(dirname "$prefix")"

# Runs one step, and names it with its status when it fails.
step() {
    local status=0
    "$@" || status=$?
    [ "$status" -eq 0 ] || echo "wine-prefix.sh: '$*' failed with status $status" >&2
    return "$status"
}

make_prefix() {
    rm -rf "$prefix"
    step "$here/wine.sh" "$prefix" wineboot --init || return
    step "$here/wine.sh" "$prefix" regedit /S "Z:${settings//\//\\}" || return
    # Wine 8 reads the user's value first, as Windows does, and the machine's only where the
    # user has none. reg tells its errors on standard output, with its success message.
    if [ -n "$dpi" ]; then
        local said
        said=$(step "$here/wine.sh" "$prefix" reg add 'HKCU\Control Panel\Desktop' \
            /v LogPixels /t REG_DWORD /d "$dpi" /f) || { echo "$said" >&2; return 1; }
    fi
    # The desktop setting and the scale hold from the next start of Wine on.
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
