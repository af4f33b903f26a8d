# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Its variables are for the scripts that source it.
# shellcheck shell=bash disable=SC2034

# Sourced by the scripts that run something on a fresh machine of a Debian
# release. fresh_copy CODENAME NAME copies the release's cached root (make-root.sh) afresh into
# the cache's NAME/root, with a clean copy of this tree's HEAD in its /root/zuv, as a fresh
# clone has it: nothing of build/ or uncommitted changes goes in. It holds NAME.lock on fd 9
# till the caller ends: a second run of the same NAME waits, then starts from a fresh copy. The
# copy stays until then, for a look inside: `enter.sh PATH/root bash`. Sets run (NAME's path)
# and commit (HEAD's short hash and subject).
# shellcheck source=SCRIPTDIR/cache.sh
. "$(dirname "${BASH_SOURCE[0]}")/cache.sh"
fresh_copy() {
    local codename=$1 name=$2 here pristine
    here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
    pristine=$("$here/make-root.sh" "$codename")
    run="$(own_cache)/$name"
    mkdir -p "$(dirname "$run")"
    exec 9>"$run.lock"
    flock 9
    "${as_root[@]}" rm -rf "$run"
    mkdir "$run"
    "${as_root[@]}" cp -a --reflink=auto "$pristine" "$run/root"
    # git's own files too, which the format and licence checks read.
    git init -q "$run/source"
    git -C "$run/source" fetch -q --depth 1 "file://$(git -C "$here" rev-parse --show-toplevel)" HEAD
    git -C "$run/source" checkout -q --detach FETCH_HEAD
    "${as_root[@]}" cp -a --no-preserve=ownership "$run/source" "$run/root/root/zuv"
    commit=$(git -C "$run/source" log -1 --format='%h %s')
}
