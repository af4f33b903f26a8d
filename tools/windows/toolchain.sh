#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command with the Windows build's toolchain: Debian 13's MinGW-w64 (GCC 14, runtime 12),
# and Debian 13's Qt 6.8 as the host Qt whose moc, rcc and uic a cross-built Qt of the same
# version needs (Debian 12's Qt 6.4 cannot serve a Qt 6.8).
#
# On Debian 13 those are this machine's own packages: they are installed, and the command runs
# here. On Debian 12 they live in a "Windows build root": the cached Debian 13 root
# (../debian-root/make-root.sh) with them installed, cached itself (../cache.sh, cache
# "windows-root", which ZUV_WINDOWS_ROOT_CACHE moves), and brought up to date at every run, so
# that a new qt6-base from Debian reaches the Qt for Windows, which is keyed by its version. The
# command runs there as the calling user, with this tree, its git files and the caches of the
# Qt for Windows bound at their own paths: what it builds belongs to whoever built it.
# Usage: toolchain.sh COMMAND [ARG...]   (run from the tree's top, as the Makefile does)
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=SCRIPTDIR/../releases.sh
. "$here/../releases.sh"
# shellcheck source=SCRIPTDIR/../debian-root/cache.sh
. "$here/../debian-root/cache.sh"

# What build-qt.sh needs (the source through apt, CMake and Ninja, the compiler and the host Qt),
# and the program's build: Qt's Russian texts, built into zuv.exe from the host Qt of the same
# version, and the tools that draw its icon.
packages=(cmake ninja-build make perl xz-utils dpkg-dev git qt6-base-dev
    g++-mingw-w64-x86-64-posix qt6-translations-l10n librsvg2-bin icoutils)

if [ "$windows_toolchain" = own ]; then
    "$here/../install-deps.sh" "${packages[@]}" >&2
    exec "$@"
fi

pristine=$("$here/../debian-root/make-root.sh" trixie)
key="$(basename "$pristine")-$(printf '%s\n' "${packages[@]}" | sha256sum | cut -c1-12)"
cache_entry windows-root ZUV_WINDOWS_ROOT_CACHE "$key"
root=$cache_final
# The root's lock is held while the root is made or updated, and shared while commands run in
# it; on a descriptor of its own, as the Qt's build takes 9 for its cache's lock.
cache_open 8
[ -d "$root" ] || flock 8
if ! cache_hit "Windows build root" >/dev/null; then
    echo "Making the Windows build root $root" >&2
    stage=$(cache_stage)
    "${as_root[@]}" rm -rf "$stage"
    "${as_root[@]}" cp -a --reflink=auto "$pristine" "$stage"
    "$here/../debian-root/enter.sh" "$stage" sh -c '
        apt-get -qq update &&
        DEBIAN_FRONTEND=noninteractive apt-get -y -qq --no-install-recommends install "$@" &&
        apt-get clean' sh "${packages[@]}" >&2
    # The mount point for the name servers, in a root the calling user may not write.
    "${as_root[@]}" touch "$stage/etc/resolv.conf"
    cache_commit "$stage" "${as_root[@]}"
fi
# Brought up to date only while no other build runs in it; one that does is never kept waiting.
if ! flock -n 8; then
    echo "The Windows build root is in use by another build: not brought up to date this time" >&2
elif ! "$here/../debian-root/enter.sh" "$root" sh -c '
        apt-get -qq --error-on=any update &&
        DEBIAN_FRONTEND=noninteractive apt-get -y -qq upgrade >/dev/null && apt-get clean' >&2; then
    echo "Warning: Debian's archive could not be reached; the Windows build root keeps the" \
        "packages it has" >&2
fi
flock -s 8

top=$(pwd)
binds=(--bind "$top" "$top")
git_dir=$(git -C "$top" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
case $git_dir in
"" | "$top"/*) ;;
*) binds+=(--ro-bind "$git_dir" "$git_dir") ;;
esac
qt_cache=$(cache_folder qt-windows ZUV_QT_WINDOWS_CACHE)
mkdir -p "$qt_cache"
binds+=(--bind "$qt_cache" "$qt_cache")
[ "$qt_cache" = /var/cache/zuv/qt-windows ] || [ ! -d /var/cache/zuv/qt-windows ] ||
    binds+=(--ro-bind /var/cache/zuv/qt-windows /var/cache/zuv/qt-windows)
# Of /var only dpkg's and apt's records: the rest is free for caches anywhere below it. /tmp is
# open to all, as on a booted system: apt's own user checks the Qt source's signatures there.
exec bwrap --ro-bind "$root/usr" /usr --ro-bind "$root/etc" /etc --ro-bind "$root/var/lib" /var/lib \
    --symlink usr/bin /bin --symlink usr/sbin /sbin --symlink usr/lib /lib \
    --symlink usr/lib64 /lib64 --dev /dev --proc /proc --perms 1777 --tmpfs /tmp --dir "$HOME" \
    --ro-bind /etc/resolv.conf /etc/resolv.conf "${binds[@]}" \
    --unshare-pid --die-with-parent --chdir "$top" "$@"
