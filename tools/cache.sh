# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Its variables are for the scripts that source it.
# shellcheck shell=bash disable=SC2034

# Sourced by the scripts that keep things built once per machine outside any build tree (Debian
# roots, the Windows toolchain, the Qt for Windows): where a cache is, whether an entry is in it,
# and making an entry without two runs making the same one. An entry is staged beside its final
# place and renamed into it when complete, so a directory under its final name is always whole.

# cache_folder NAME VARIABLE: the folder of cache NAME: the one VARIABLE names when set, else
# /var/cache/zuv/NAME for root, else ${XDG_CACHE_HOME:-~/.cache}/zuv/NAME.
cache_folder() {
    local name=$1 variable=$2
    if [ -n "${!variable:-}" ]; then
        realpath -m "${!variable}"
    elif [ "$(id -u)" -eq 0 ]; then
        echo "/var/cache/zuv/$name"
    else
        realpath -m "${XDG_CACHE_HOME:-$HOME/.cache}/zuv/$name"
    fi
}

# cache_entry NAME VARIABLE KEY: sets cache_root and cache_final, the entry KEY of cache NAME.
# An entry root has made in the system cache serves anyone, unless VARIABLE names another cache.
cache_entry() {
    local name=$1 variable=$2 key=$3
    cache_root=$(cache_folder "$name" "$variable")
    if [ -z "${!variable:-}" ] && [ -d "/var/cache/zuv/$name/$key" ]; then
        cache_root=/var/cache/zuv/$name
    fi
    cache_key=$key
    cache_final=$cache_root/$key
}

# cache_hit LABEL: true, printing the entry on stdout, when it is already there.
cache_hit() {
    [ -d "$cache_final" ] || return 1
    echo "$1: $cache_final (cached)" >&2
    echo "$cache_final"
}

# cache_open FD: opens the entry's lock on file descriptor FD, which holds any lock taken on it
# until the script and what it starts end. An existing one is opened for reading, which is
# enough to lock it: a normal user may use, and lock, what root made in the system cache.
cache_open() {
    local lock=$cache_root/.lock-$cache_key
    mkdir -p "$cache_root"
    if [ -e "$lock" ]; then
        eval "exec $1<\"\$lock\""
    else
        eval "exec $1>\"\$lock\""
    fi
}

# cache_claim LABEL FD: true, printing the entry as cache_hit does, when it is there; else false
# with the entry's lock held on FD, so that a second run for the same entry waits for this one to
# make it, and then finds it.
cache_claim() {
    cache_hit "$1" && return 0
    cache_open "$2"
    flock "$2"
    cache_hit "$1"
}

# The folder an entry is staged in before cache_commit renames it into place.
cache_stage() { echo "$cache_root/.stage-$cache_key"; }

# cache_commit STAGED [COMMAND...]: moves STAGED into place, through COMMAND (sudo for a root
# only root may move).
cache_commit() {
    local staged=$1
    shift
    "$@" mv "$staged" "$cache_final"
}
