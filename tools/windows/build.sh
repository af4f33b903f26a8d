#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures the windows preset in build/windows against the Qt for Windows (build-qt.sh) and
# builds TARGET there; run through toolchain.sh, from the tree's top. A build tree made against
# another Qt for Windows (older options, another toolchain) starts afresh: its cache would keep
# finding the old one.
# Usage: build.sh TARGET
set -euo pipefail

here=$(dirname "$(realpath "$0")")
qt=$("$here/build-qt.sh" build/windows)
fresh=()
grep -qsF "$qt/" build/windows/CMakeCache.txt || fresh=(--fresh)
ZUV_QT_WINDOWS=$qt "$qt/bin/qt-cmake" --preset windows "${fresh[@]}"
cmake --build --preset windows --target "$1"
