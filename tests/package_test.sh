#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the .deb from a configured build tree and checks what a user, and a distribution,
# would check of it, and of the sources it comes from.
# The .deb that passes is left in BUILD_DIR/checked/ (one that fails, nowhere), for the runs
# that install it (tools/debian-root/packages.sh).
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/harness/require.sh"
# shellcheck source=SCRIPTDIR/../tools/releases.sh
. "$(dirname "$0")/../tools/releases.sh"
require cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli lintian hardening-check \
    readelf c++ man reuse git

build=$(realpath "$1")
source=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$build/checked"
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/*.deb)

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/zuv ./usr/share/applications/zuv.desktop \
    ./usr/share/icons/hicolor/scalable/apps/zuv.svg ./usr/share/metainfo/zuv.metainfo.xml \
    ./usr/share/doc/zuv/copyright ./usr/share/doc/zuv/changelog.gz ./usr/share/man/man1/zuv.1.gz \
    ./usr/share/man/ru/man1/zuv.1.gz; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 qt6-qpa-plugins qt6-wayland fonts-liberation2; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "no long description"

dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr/share

# Some of hardening-check's checks cannot pass here, however the program is built. Fortified
# calls appear only where the compiler sees a buffer's size, and the program copies only
# through std::string and Qt containers of run-time size: the fortify flag is checked in the
# compile commands instead. Control-flow protection (x86's) and branch protection (AArch64's)
# show only where the C library's start files carry them too, and Debian 12's and 13's on
# x86-64 carry neither (no program of the system passes): each is checked only where they do,
# and on x86-64 the flag in the compile commands everywhere.
skipped=(--nofortify)
start_files=$(readelf -n "$(c++ -print-file-name=Scrt1.o)")
grep -q 'x86 feature: IBT, SHSTK' <<<"$start_files" || skipped+=(--nocfprotection)
grep -q 'AArch64 feature: BTI, PAC' <<<"$start_files" ||
    skipped+=("${hardening_check_branch_protection[@]}")
hardening-check "${skipped[@]}" "$work/root/usr/bin/zuv" || fail "the program lacks hardening"
grep -q -- '-D_FORTIFY_SOURCE=' "$build/compile_commands.json" || fail "the build is not fortified"
[ "$(dpkg --print-architecture)" != amd64 ] || grep -q -- '-fcf-protection' "$build/compile_commands.json" ||
    fail "the build has no control-flow protection"

entry="$root/applications/zuv.desktop"
desktop-file-validate "$entry" || fail "desktop entry"
grep -qx 'Name=Многофакторный личностный опросник ZUV' "$entry" || fail "the menu name is not the questionnaire's"
grep -qx 'Icon=zuv' "$entry" || fail "the desktop entry names no icon"
for word in психолог тест опросник; do
    grep -q "^Keywords=.*$word" "$entry" || fail "a menu search for «$word» does not find the program"
done

# The one warning allowed: the component id is the program's plain name, not a reversed domain
# name, since the project has no domain of its own; others where the release's appstreamcli
# gives them (tools/releases.sh), and the name's and the summary's lengths are measured here in
# characters as well.
metainfo="$root/metainfo/zuv.metainfo.xml"
validation=$(appstreamcli validate --no-net --override=cid-desktopapp-is-not-rdns=info "$metainfo") ||
    {
        echo "$validation"
        warnings=$(grep -E '^[EW]: ' <<<"$validation" | sed -E 's/^W: [^ ]+: //')
        [ -n "$warnings" ] || fail "AppStream metadata"
        while read -r warning; do
            [[ " ${appstream_warnings_allowed[*]} " = *" $warning "* ]] || fail "AppStream metadata"
        done <<<"$warnings"
    }
characters() {
    sed -n "s|^ *<$1>\\(.*\\)</$1>\$|\\1|p" "$metainfo" | tr -d '\n' | LC_ALL=C.UTF-8 wc -m
}
[ "$(characters name)" -le 40 ] || fail "the AppStream name is over 40 characters"
[ "$(characters summary)" -le 90 ] || fail "the AppStream summary is over 90 characters"

grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "AppStream names another licence"
grep -qx 'License: GPL-3.0-or-later' "$root/doc/zuv/copyright" || fail "copyright names another licence"
grep -q '/usr/share/common-licenses/GPL-3' "$root/doc/zuv/copyright" || fail "copyright does not point to the licence text"

# Every document names the package's own version.
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$metainfo" || fail "AppStream has no release $version"
zcat "$root/doc/zuv/changelog.gz" | head -1 | grep -qF "zuv ($version)" || fail "the changelog does not start at $version"
for page in "$root/man/man1/zuv.1.gz" "$root/man/ru/man1/zuv.1.gz"; do
    zcat "$page" | grep "^\.TH " | grep -qF "\"zuv $version\"" || fail "$page is not for $version"
done

# The Russian manual page renders, in Cyrillic, without a warning from groff.
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/man/ru/man1/zuv.1.gz" >"$work/man.txt" 2>"$work/man.err" ||
    fail "man cannot render the Russian page"
[ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "groff warns on the Russian page"; }
grep -q 'многофакторный личностный опросник' "$work/man.txt" || fail "the Russian page renders without its text"

# Every file of the sources names its copyright holder and licence.
reuse --root "$source" lint >"$work/reuse.log" || { cat "$work/reuse.log" >&2; fail "reuse lint"; }

# Where lintian fails on any warning of appstreamcli's, the AppStream data's check is the one
# above, warning by warning.
suppressed=()
[ ${#lintian_appstream_tags[@]} -eq 0 ] ||
    suppressed=(--suppress-tags "$(IFS=,; echo "${lintian_appstream_tags[*]}")")
lintian --fail-on error,warning --tag-display-limit 0 "${suppressed[@]}" "$deb" ||
    fail "lintian reports an error or a warning"
mkdir "$build/checked"
cp "$deb" "$build/checked/"
echo PASS
