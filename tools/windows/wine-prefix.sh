#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes a fresh Wine prefix for the tests with the settings in wine-prefix.reg, and with DPI
# as the screen's scale when given (96 is 100 %, 144 is 150 %).
# Usage: wine-prefix.sh PREFIX [DPI]
set -euo pipefail

here=$(dirname "$(realpath "$0")")
prefix=$(realpath -m "$1")
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"

"$here/wine.sh" "$prefix" wineboot --init
settings=$(realpath "$here/wine-prefix.reg")
"$here/wine.sh" "$prefix" regedit /S "Z:${settings//\//\\}"
# Wine 8 reads the user's value first, as Windows does, and the machine's only where the
# user has none.
if [ -n "${2:-}" ]; then
    "$here/wine.sh" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d "$2" /f >/dev/null
fi
# The desktop setting and the scale hold from the next start of Wine on.
WINEPREFIX=$prefix /usr/lib/wine/wineserver --wait
