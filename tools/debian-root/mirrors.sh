#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the mirrors this machine's apt sources take Debian from: the archive's, then the
# security archive's, on one line. They are read from the entries for this machine's own
# release (CODENAME and CODENAME-security), in either format apt reads: deb822 (*.sources) or
# one line per entry (*.list).
# Usage: mirrors.sh
set -euo pipefail

codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
# One "URI SUITE" line for each suite of each binary-package entry.
entries() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        # deb [options] URI SUITE COMPONENT...
        sed -E -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" | awk '$1 == "deb" { print $2, $3 }'
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # Stanzas separated by blank lines; a field's value may continue on indented lines, which
        # URIs and Suites here do not use.
        awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && enabled != "no")
                    for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) print uris[u], suites[s]
                types = ""; enabled = ""; nu = 0; ns = 0
            }
            /^#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            { field = tolower($1); sub(/:$/, "", field); $1 = ""; sub(/^ +/, "") }
            field == "types" { types = $0 }
            field == "enabled" { enabled = tolower($0) }
            field == "uris" { nu = split($0, uris, " ") }
            field == "suites" { ns = split($0, suites, " ") }
            END { flush() }
        ' "$file"
    done
}
list=$(entries)
mirror=$(awk -v suite="$codename" '$2 == suite { print $1; exit }' <<<"$list")
security=$(awk -v suite="$codename-security" '$2 == suite { print $1; exit }' <<<"$list")
[ -n "$mirror" ] || { echo "no apt source names a mirror for $codename" >&2; exit 1; }
[ -n "$security" ] || { echo "no apt source names a mirror for $codename-security" >&2; exit 1; }
echo "$mirror $security"
