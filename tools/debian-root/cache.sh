# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Its variables are for the scripts that source it.
# shellcheck shell=bash disable=SC2034

# Sourced by the scripts here: Debian roots are kept in the cache "debian-root" (../cache.sh),
# which ZUV_DEBIAN_ROOT_CACHE moves. Their files belong to root, as on an installed system: a
# normal user makes, copies and enters them with sudo.
# shellcheck source=SCRIPTDIR/../cache.sh
. "$(dirname "${BASH_SOURCE[0]}")/../cache.sh"
own_cache() { cache_folder debian-root ZUV_DEBIAN_ROOT_CACHE; }
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
