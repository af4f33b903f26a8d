#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The .deb of each Debian release, installed with apt in a fresh root of each release
# (tests/installed_package_test.sh): there it starts and a full run writes the exact report,
# or, built on a later release than the root's, apt refuses it.
# Each release's .deb is the one its package test passed, which leaves it in
# build/default/checked/ (tests/package_test.sh): this machine's own release's from HOST_DEB_DIR,
# built here; another release's from the last `make test` of HEAD in its root (test.sh),
# else built and checked now in a fresh root of it (`make checked-package`). The roots, one
# per pair, stay in the cache (cache.sh) as install-DEB_RELEASE-on-ROOT_RELEASE till the next run.
# Usage: packages.sh HOST_DEB_DIR [TEST_PACKAGE...], the test's tools to install beside the package
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=SCRIPTDIR/fresh-copy.sh
. "$here/fresh-copy.sh"
# shellcheck source=SCRIPTDIR/../releases.sh
. "$here/../releases.sh"
host_debs=$(realpath "$1")
shift
test_packages=("$@")
head=$(git -C "$here" rev-parse HEAD)
cache=$(own_cache)
start=$SECONDS

# The .deb that a root's package test left, where the root holds HEAD; copied into DEST/.
left_in() {
    local run=$1 dest=$2
    [ "$(git -C "$run/source" rev-parse HEAD 2>/dev/null)" = "$head" ] || return 1
    "${as_root[@]}" find "$run/root/root/zuv/build/default/checked" -name '*.deb' \
        -exec cp -t "$dest" {} + 2>/dev/null
    compgen -G "$dest/*.deb" >/dev/null
}

# The packages of one run at a time, each release's in a folder of its own (the names are
# alike).
mkdir -p "$cache"
exec 8>"$cache/packages.lock"
flock 8
debs="$cache/packages"
rm -rf "$debs"
for codename in "${releases[@]}"; do
    mkdir -p "$debs/$codename"
    if [ "$codename" = "$release" ]; then
        cp "$host_debs"/*.deb "$debs/$codename/"
        echo "Debian $codename's .deb: built here" >&2
        continue
    fi
    # A run of another commit is not waited for.
    for name in "run-$codename" "deb-$codename"; do
        [ "$(git -C "$cache/$name/source" rev-parse HEAD 2>/dev/null)" = "$head" ] || continue
        (
            exec 9>"$cache/$name.lock"
            flock 9
            left_in "$cache/$name" "$debs/$codename"
        ) && { echo "Debian $codename's .deb: from $cache/$name" >&2; break; }
    done
    compgen -G "$debs/$codename/*.deb" >/dev/null && continue
    (
        fresh_copy "$codename" "deb-$codename"
        echo "Debian $codename: building the .deb of $commit" >&2
        "$here/enter.sh" "$run/root" make -C /root/zuv checked-package >"$run.log" 2>&1 ||
            { tail -n 40 "$run.log" >&2; echo "Debian $codename: the .deb failed its test" >&2; exit 1; }
        left_in "$run" "$debs/$codename"
    )
    echo "Debian $codename's .deb: built in $cache/deb-$codename" >&2
done

# Every pair at once, each in a fresh root of its own.
pids=()
pairs=()
labels=()
for built in "${!releases[@]}"; do
    for on in "${!releases[@]}"; do
        verdict=runs
        [ "$built" -le "$on" ] || verdict=refused
        pair="${releases[built]}-on-${releases[on]}"
        (
            fresh_copy "${releases[on]}" "install-$pair"
            "${as_root[@]}" cp "$debs/${releases[built]}"/*.deb "$run/root/root/"
            deb=$(basename "$debs/${releases[built]}"/*.deb)
            "$here/enter.sh" "$run/root" /root/zuv/tests/installed_package_test.sh "$verdict" \
                "/root/$deb" "${test_packages[@]}"
        ) >"$cache/install-$pair.log" 2>&1 &
        pids+=($!)
        pairs+=("$pair")
        labels+=("Debian ${releases[built]}'s .deb on Debian ${releases[on]}")
    done
done
status=0
for i in "${!pids[@]}"; do
    log="$cache/install-${pairs[i]}.log"
    if wait "${pids[i]}"; then
        echo "${labels[i]}:"
        sed -n '/^apt /,$p' "$log" | grep -vx PASS | sed 's/^/    /'
    else
        status=1
        tail -n 40 "$log"
        echo "${labels[i]}: FAILED (the whole log: $log)"
    fi
done
elapsed=$((SECONDS - start))
echo "The packages on each release: status $status after $((elapsed / 60)) min $((elapsed % 60)) s" >&2
exit "$status"
