#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes a fresh Wine prefix for the tests with the settings in wine-prefix.reg.
# Usage: wine-prefix.sh PREFIX
set -euo pipefail

here=$(dirname "$(realpath "$0")")
prefix=$(realpath -m "$1")
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"

"$here/wine.sh" "$prefix" wineboot --init
settings=$(realpath "$here/wine-prefix.reg")
"$here/wine.sh" "$prefix" regedit /S "Z:${settings//\//\\}"
# The desktop setting holds from the next start of Wine on.
WINEPREFIX=$prefix /usr/lib/wine/wineserver --wait
