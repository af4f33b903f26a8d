#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fetches and unpacks the Debian source package of the installed Qt (qt6-base-dev's source, at
# its exact version) into DIR, and prints the unpacked source directory.
# apt reads a private copy of this machine's own sources with every "deb" turned into
# "deb-src", and keeps its lists and cache under DIR: the system's apt set-up is not touched.
# The index is checked against the archive's signature and the files against its checksums,
# as for any apt download.
# A source already unpacked there by an earlier run is reused.
# Usage: fetch-qt-source.sh DIR
set -euo pipefail

dir=$(realpath -m "$1")
apt_dir="$dir/apt"
read -r package version < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' qt6-base-dev)
upstream=${version#*:}
upstream=${upstream%-*}
source_dir="$dir/$package-$upstream"
# Written last, so a half-unpacked source is fetched again.
done_mark="$dir/unpacked-$package-$version"
if [ -f "$done_mark" ]; then
    echo "$source_dir"
    exit 0
fi

rm -rf "$dir"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"

# Where this machine keeps its sources, as apt itself reads them. Declared, not set: should
# apt-config name neither, the first use stops the script.
declare system_list system_parts
eval "$(apt-config shell system_list Dir::Etc::SourceList/f system_parts Dir::Etc::SourceParts/d)"

# One-line format: "deb [options] uri suite components" becomes "deb-src …".
one_line_sources() { sed -n 's/^[[:space:]]*deb[[:space:]]\{1,\}/deb-src /p' "$@"; }

# deb822 format: a stanza whose Types name "deb" is kept with "Types: deb-src"; stanzas for
# sources only are dropped, as the rewritten ones already cover them.
deb822_sources() {
    awk 'BEGIN { RS = "" }
         {
             n = split($0, line, "\n"); keep = 0; out = ""
             for (i = 1; i <= n; i++) {
                 if (tolower(line[i]) ~ /^types:/) {
                     if (line[i] ~ /[: \t]deb([ \t]|$)/) keep = 1
                     line[i] = "Types: deb-src"
                 }
                 out = out line[i] "\n"
             }
             if (keep) printf "%s\n", out
         }' "$1"
}

[ -f "$system_list" ] && one_line_sources "$system_list" >"$apt_dir/sources.list"
touch "$apt_dir/sources.list"
shopt -s nullglob
for file in "$system_parts"*.list; do
    one_line_sources "$file" >>"$apt_dir/sources.list"
done
for file in "$system_parts"*.sources; do
    deb822_sources "$file" >"$apt_dir/sources.list.d/$(basename "$file")"
done

apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
)
echo "Fetching the source of $package $version" >&2
apt-get "${apt_options[@]}" -qq update >&2
cd "$dir"
apt-get "${apt_options[@]}" -q source "$package=$version" >&2

[ -d "$source_dir" ] || { echo "apt-get source left no $source_dir" >&2; exit 1; }
touch "$done_mark"
echo "$source_dir"
