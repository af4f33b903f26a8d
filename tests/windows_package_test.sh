#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What Explorer shows of zuv.exe, read from its resources: the icon in every size Windows asks
# for, and the Russian version information of Properties → Details. And what the zip carries
# beside it: the read-me and the licence of everything linked in.
# Usage: windows_package_test.sh ZUV_EXE ZIP VERSION QT_VERSION
# (QT_VERSION: the Debian version of the qt6-base source the Qt for Windows was built from)
set -euo pipefail

exe=$1
zip=$2
version=$3
qt_version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

resources=$(wrestool -l "$exe")
echo "$resources"
# Russian (1049), as Properties shows them.
grep -q -- "--type=14 --name='IDI_ICON1' --language=1049" <<<"$resources" ||
    fail "no Russian icon group IDI_ICON1"
grep -q -- '--type=16 --name=1 --language=1049' <<<"$resources" || fail "no Russian version resource"

wrestool -x --type=14 --name=IDI_ICON1 -o "$work/zuv.ico" "$exe"
sizes=$(icotool -l "$work/zuv.ico")
echo "$sizes"
for size in 16 20 24 32 40 48 64 96 128 256; do
    grep -q -- "--width=$size --height=$size --bit-depth=32" <<<"$sizes" ||
        fail "the icon has no ${size}x$size picture in full colour"
done

# The version block's strings are UTF-16: key, then value.
wrestool -x --raw --type=16 -o "$work/version.res" "$exe"
utf16() { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 | tr -d ' \n'; }
block=$(od -An -tx1 "$work/version.res" | tr -d ' \n')
# Key, its terminating NUL, padding to 32 bits, value.
has_value() {
    grep -Eq "$(utf16 "$1")0000(0000)?$(utf16 "$2")0000" <<<"$block" ||
        fail "the version information lacks $1 = $2"
}
has_value ProductName 'Опросник ZUV'
has_value FileDescription 'Многофакторный личностный опросник ZUV'
has_value FileVersion "$version"
has_value ProductVersion "$version"
has_value OriginalFilename zuv.exe
has_value LegalCopyright '© 2026 The ZUV developers. GNU GPL версии 3 или более поздней'
# Russian (0x0419), Unicode (1200 = 0x04b0).
grep -q "$(utf16 Translation)0000" <<<"$block" || fail "no translation entry"
grep -q "$(utf16 041904B0)" <<<"$block" || fail "the strings are not in a Russian block"

listing=$(unzip -Z1 "$zip")
echo "$listing"
for file in zuv.exe readme.txt licenses/zuv-GPL-3.0-or-later.txt licenses/qt6-base-copyright.txt \
    licenses/LGPL-3.0.txt licenses/mingw-w64-copyright.txt licenses/gcc-mingw-w64-copyright.txt; do
    grep -qx "$file" <<<"$listing" || fail "the zip lacks $file"
done
unzip -q -d "$work/zip" "$zip"
grep -q 'src/3rdparty/harfbuzz-ng' "$work/zip/licenses/qt6-base-copyright.txt" ||
    fail "the Qt record does not cover the libraries Qt bundles"
grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$work/zip/licenses/gcc-mingw-w64-copyright.txt" ||
    fail "the GCC record lacks the runtime library exception"
grep -q "qt6-base=$qt_version" "$work/zip/readme.txt" ||
    fail "the read-me does not name the Qt source package's exact version"
echo "resources and zip as expected"
