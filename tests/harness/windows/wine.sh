#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a Windows program under Debian's 64-bit Wine in the given prefix, without Wine's debug
# chatter, and exits with the program's status.
# Usage: wine.sh PREFIX PROGRAM.exe [ARG...]
set -euo pipefail

WINEPREFIX=$(realpath -m "$1")
export WINEPREFIX
shift
export WINEDEBUG=-all
# Never offer to download Mono or Gecko: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Without a console Qt logs, test results included, to the debugger: send them to the terminal.
# Wine keeps Linux's QT_* variables from Windows programs and passes WINEQT_* on as QT_*.
export WINEQT_FORCE_STDERR_LOGGING=1
# No Qt platform of the tests' own: the programs run on the one they ask for themselves.
exec /usr/lib/wine/wine64 "$@"
