#!/usr/bin/env bash
# Builds the .deb from a configured build tree and checks what a user would install.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/*.deb)

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/zuv ./usr/share/applications/zuv.desktop; do
    grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 qt6-qpa-plugins fonts-liberation2; do
    grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/zuv.desktop" || fail "desktop entry"
grep -qx 'Name=Многофакторный личностный опросник ZUV' "$work/root/usr/share/applications/zuv.desktop" ||
    fail "the menu name is not the questionnaire's"
echo PASS
