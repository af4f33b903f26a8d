#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a .deb with apt as a user would, on the fresh Debian machine this runs on, and
# checks what follows. "runs": apt takes it, with what its Depends name from the release's
# archive and nothing it only recommends; the program finds every library it links; and with
# the test's own X session and driving tools installed beside it (TEST_PACKAGE..., never the
# package's), the installed /usr/bin/zuv starts and a full run by clicks writes the exact
# report. "refused": apt will not install it (built against a later release's libraries) and
# leaves no program behind, rather than one that cannot start.
# It installs onto the system it runs on: only in a fresh copy of a Debian root, as its root
# user (tools/debian-root/packages.sh).
# Usage: installed_package_test.sh runs|refused DEB [TEST_PACKAGE...]
set -euo pipefail

verdict=$1
deb=$(realpath "$2")
shift 2
tests=$(dirname "$(realpath "$0")")
fail() { echo "FAIL: $*" >&2; exit 1; }
echo "$(basename "$deb") on $(. /etc/os-release && echo "$PRETTY_NAME"), expected: $verdict"

export DEBIAN_FRONTEND=noninteractive
apt=(apt-get -o DPkg::Lock::Timeout=600 -y -q --no-install-recommends)
apt-get update -qq
log=$(mktemp)
status=0
"${apt[@]}" install "$deb" >"$log" 2>&1 || status=$?
installed=$(dpkg-query -W -f='${Status}' zuv 2>/dev/null || true)

case $verdict in
refused)
    [ "$status" -ne 0 ] || fail "apt installed it"
    grep -q 'unmet dependencies' "$log" || { cat "$log" >&2; fail "apt failed for another reason"; }
    [ "$installed" != "install ok installed" ] || fail "zuv is installed all the same"
    [ ! -e /usr/bin/zuv ] || fail "/usr/bin/zuv is there all the same"
    echo "apt refuses it:"
    grep -E '^ +(zuv :)? *Depends:' "$log"
    echo PASS
    exit 0
    ;;
runs) ;;
*) fail "no verdict $verdict" ;;
esac

[ "$status" -eq 0 ] || { cat "$log" >&2; fail "apt did not install it"; }
[ "$installed" = "install ok installed" ] || fail "zuv is not installed: $installed"
echo "apt installed it with $(grep -c '^Setting up ' "$log") packages in all"
[ "$(dpkg-query -S /usr/bin/zuv)" = "zuv: /usr/bin/zuv" ] || fail "/usr/bin/zuv is not the package's"
missing=$(ldd /usr/bin/zuv | grep 'not found' || true)
[ -z "$missing" ] || fail "the program lacks libraries its Depends do not bring: $missing"

"${apt[@]}" install "$@" >"$log" 2>&1 || { cat "$log" >&2; fail "the test's tools did not install"; }
"$tests/harness/x-session.sh" "$tests/realwindow/realwindow.py" window --scenario run-by-clicks \
    --program /usr/bin/zuv --expected "$tests/data/odd-yes-report.txt" ||
    fail "the installed program's full run"
