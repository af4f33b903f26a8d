#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs `make test` (or the make targets named) on a fresh machine of a Debian release: a fresh
# copy of the release's cached root with a clean copy of this tree's HEAD in /root/zuv
# (fresh-copy.sh), entered as its root user (enter.sh). There make installs every package it
# needs, as on a newly installed machine, and builds in a tree of its own. The copy stays in
# the cache (cache.sh) as run-CODENAME until the next run of the same release. This machine's
# cache of the Qt for Windows is shared with the run, where the same Debian 13 packages give
# the same key: `make test-windows` there reuses a Qt built here, and one built there stays.
# Usage: test.sh CODENAME [TARGET...]
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=SCRIPTDIR/fresh-copy.sh
. "$here/fresh-copy.sh"
codename=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(test)

start=$SECONDS
fresh_copy "$codename" "run-$codename"
echo "Debian $codename: a fresh root with $commit, in $((SECONDS - start)) s" >&2

qt_cache=$(cache_folder qt-windows ZUV_QT_WINDOWS_CACHE)
mkdir -p "$qt_cache"
status=0
"$here/enter.sh" --share "$qt_cache" "$run/root" \
    env ZUV_QT_WINDOWS_CACHE="$qt_cache" make -C /root/zuv "${targets[@]}" || status=$?
elapsed=$((SECONDS - start))
echo "Debian $codename: make ${targets[*]} ended with status $status after" \
    "$((elapsed / 60)) min $((elapsed % 60)) s; its root stays in $run/root" >&2
exit "$status"
