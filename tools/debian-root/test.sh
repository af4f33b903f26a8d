#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs `make test` (or the make targets named) on a fresh machine of a Debian release: a copy
# of the release's cached root (make-root.sh) with a clean copy of this tree's HEAD in
# /root/zuv, entered as its root user (enter.sh). There make installs every package it needs,
# as on a newly installed machine, and builds in a tree of its own: nothing of this tree's
# build/ or uncommitted changes goes in. The copy stays in the cache (cache.sh) until the next
# run of the same release, for a look inside: `enter.sh PATH/root bash`. This machine's cache of
# the Qt for Windows is shared with the run, where the same Debian 13 packages give the same
# key: `make test-windows` there reuses a Qt built here, and one built there stays.
# Usage: test.sh CODENAME [TARGET...]
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=SCRIPTDIR/cache.sh
. "$here/cache.sh"
codename=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(test)
top=$(git -C "$here" rev-parse --show-toplevel)

start=$SECONDS
pristine=$("$here/make-root.sh" "$codename")
run="$(own_cache)/run-$codename"
# One run of a release at a time: the next waits, then starts from a fresh copy.
mkdir -p "$(dirname "$run")"
exec 9>"$run.lock"
flock 9
"${as_root[@]}" rm -rf "$run"
mkdir "$run"
"${as_root[@]}" cp -a --reflink=auto "$pristine" "$run/root"
# HEAD alone, as a fresh clone has it: git's own files too, which the format and licence
# checks read.
git init -q "$run/source"
git -C "$run/source" fetch -q --depth 1 "file://$top" HEAD
git -C "$run/source" checkout -q --detach FETCH_HEAD
"${as_root[@]}" cp -a --no-preserve=ownership "$run/source" "$run/root/root/zuv"
commit=$(git -C "$run/source" log -1 --format='%h %s')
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
