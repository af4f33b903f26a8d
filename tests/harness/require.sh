# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the scripts that need tools from outside the build. A missing tool skips the
# caller (exit 77, which CTest reports as skipped) with the reason on stderr.
require() {
    local missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    if [ ${#missing[@]} -ne 0 ]; then
        echo "SKIP: not installed: ${missing[*]} (make test installs them)" >&2
        exit 77
    fi
}
