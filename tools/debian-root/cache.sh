# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Its variables are for the scripts that source it.
# shellcheck shell=bash disable=SC2034

# Sourced by the scripts here: where Debian roots are kept, outside any build tree, as the
# Windows Qt is. ZUV_DEBIAN_ROOT_CACHE when set, else /var/cache/zuv/debian-root for root, else
# ${XDG_CACHE_HOME:-~/.cache}/zuv/debian-root; a root that root has made in the system cache
# serves anyone. Their files belong to root, as on an installed system: a normal user makes,
# copies and enters them with sudo.
system_cache=/var/cache/zuv/debian-root
own_cache() {
    if [ -n "${ZUV_DEBIAN_ROOT_CACHE:-}" ]; then
        realpath -m "$ZUV_DEBIAN_ROOT_CACHE"
    elif [ "$(id -u)" -eq 0 ]; then
        echo "$system_cache"
    else
        realpath -m "${XDG_CACHE_HOME:-$HOME/.cache}/zuv/debian-root"
    fi
}
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
