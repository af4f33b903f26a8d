#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as the root user of a Debian root (make-root.sh), as on a machine of its own:
# its own /tmp and /run, its own processes, a clean environment, and this machine's devices,
# kernel, network and name servers. bwrap enters it through a mount namespace of its own, in
# which the command may make user namespaces as the report-fault suite does; inside a chroot
# the kernel refuses them. A normal user enters with sudo: apt and dpkg inside set the owners
# of the root's files.
# Each --share DIR is this machine's DIR, bound at the same path (a cache the run reuses).
# Usage: enter.sh [--share DIR]... ROOT COMMAND [ARG...]
set -euo pipefail

# shellcheck source=SCRIPTDIR/cache.sh
. "$(dirname "$0")/cache.sh"
shares=()
while [ "$1" = --share ]; do
    shares+=(--bind "$2" "$2")
    shift 2
done
root=$(realpath "$1")
shift
# /tmp as a booted system has it, new each time: open to all (apt's own user writes there),
# with the folder for X servers' sockets that systemd makes at boot (a Wayland compositor
# starting Xwayland needs it there).
exec "${as_root[@]}" bwrap --bind "$root" / --dev-bind /dev /dev --proc /proc --bind /sys /sys \
    --perms 1777 --tmpfs /tmp --perms 1777 --dir /tmp/.X11-unix --tmpfs /run \
    --ro-bind /etc/resolv.conf /etc/resolv.conf "${shares[@]}" \
    --unshare-pid --die-with-parent \
    --clearenv --setenv PATH /usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    --setenv HOME /root --setenv USER root --setenv LOGNAME root --setenv TERM "${TERM:-dumb}" \
    --chdir /root "$@"
