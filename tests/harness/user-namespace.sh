#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as root of a user and mount namespace of its own, where any user may mount.
# Where the system refuses such namespaces (a sysctl, a container's seccomp policy), the command
# cannot make its faults: it is skipped (exit 77) with the system's reason, not failed.
# Usage: user-namespace.sh COMMAND [ARGUMENT...]
set -euo pipefail

namespace=(unshare --user --map-root-user --mount)
if ! refusal=$("${namespace[@]}" true 2>&1); then
    echo "SKIP: this system refuses a user namespace to this user ($refusal)," \
        "so the faults that need a mount of its own cannot be made" >&2
    exit 77
fi
exec "${namespace[@]}" "$@"
