#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes, once per machine, a root of a Debian release as a fresh installation of it starts out:
# the minimal base from Debian's packages, make, and the release's updates and security archive
# in its sources. Prints its path on stdout (progress goes to stderr).
#
# The packages come from the mirrors this machine's own apt sources name. The root is cached
# (cache.sh), one directory per release and hash of the recipe below. It is made beside its
# final place and renamed into it when complete, so a directory under that name is always a
# finished root.
# Usage: make-root.sh CODENAME
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=SCRIPTDIR/cache.sh
. "$here/cache.sh"
codename=$1

# The recipe: everything that makes one root differ from another.
debootstrap_options=(--variant=minbase --include=make --components=main)
sources() {
    cat <<EOF
Types: deb
URIs: $1
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $2
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
}
hash=$({
    printf '%s\n' "$codename" "${debootstrap_options[@]}"
    sources MIRROR SECURITY_MIRROR
} | sha256sum | cut -c1-12)
key="$codename-$hash"

cache_entry debian-root ZUV_DEBIAN_ROOT_CACHE "$key"
final=$cache_final
# A second run while the first makes the root waits for it instead of making another.
cache_claim "Debian $codename root" 9 && exit 0

read -r mirror security_mirror < <("$here/mirrors.sh")
echo "Making a Debian $codename root in $final from $mirror" >&2
start=$SECONDS
stage=$(cache_stage)
"${as_root[@]}" rm -rf "$stage"
"${as_root[@]}" debootstrap "${debootstrap_options[@]}" "$codename" "$stage" "$mirror" \
    >"$cache_root/.debootstrap-$key.log" 2>&1 ||
    { tail -n 20 "$cache_root/.debootstrap-$key.log" >&2; echo "debootstrap failed" >&2; exit 1; }
sources "$mirror" "$security_mirror" |
    "${as_root[@]}" tee "$stage/etc/apt/sources.list.d/debian.sources" >/dev/null
"${as_root[@]}" rm -f "$stage/etc/apt/sources.list"
cache_commit "$stage" "${as_root[@]}"
rm -f "$cache_root/.debootstrap-$key.log"
echo "Debian $codename root made in $((SECONDS - start)) s: $final" >&2
echo "$final"
