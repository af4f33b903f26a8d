#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up and response figures, measured on this machine in one run.
# Usage: bench/run.sh BUILD_DIR   (`make bench` builds first and passes build/tools)
set -euo pipefail

build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# The window needs an X server and a window manager: bring up our own unless inside one.
if [ -z "${ZUV_BENCH_SESSION:-}" ]; then
    ZUV_BENCH_SESSION=1 exec "$here/../tests/harness/x-session.sh" "$0" "$build"
fi

runs=21
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" # the program writes nothing at start-up, but keep the caller's directory clean

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A ms kib
programs=(app/zuv bench/bare-window bench/bare-window-text)
# Interleaved, so that whatever else the machine does falls on all three alike.
for _ in $(seq "$runs"); do
    for program in "${programs[@]}"; do
        read -r m k < <("$build/bench/mapwait" "$build/$program")
        ms[$program]+="$m "
        kib[$program]+="$k "
    done
done
for program in "${programs[@]}"; do
    ms[$program]=$(tr ' ' '\n' <<<"${ms[$program]}" | grep . | median)
    kib[$program]=$(tr ' ' '\n' <<<"${kib[$program]}" | grep . | median)
done

"$build/bench/bench_flow" -csv >"$work/flow.csv" 2>/dev/null
per_iteration() { awk -F, -v f="\"$1\"" '$1 == f { print $4 }' "$work/flow.csv"; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

echo "Median of $runs runs each; start-up is process start to window mapped (under openbox)."
echo
echo "| | ZUV | empty Qt window | ratio | Qt window with one line of text | ratio |"
echo "|---|---|---|---|---|---|"
zuv=app/zuv empty=bench/bare-window text=bench/bare-window-text
printf '| start-up, ms | %s | %s | %s | %s | %s |\n' \
    "${ms[$zuv]}" "${ms[$empty]}" "$(ratio "${ms[$zuv]}" "${ms[$empty]}")" \
    "${ms[$text]}" "$(ratio "${ms[$zuv]}" "${ms[$text]}")"
printf '| peak memory, MiB | %s | %s | %s | %s | %s |\n' \
    "$(mib "${kib[$zuv]}")" "$(mib "${kib[$empty]}")" "$(ratio "${kib[$zuv]}" "${kib[$empty]}")" \
    "$(mib "${kib[$text]}")" "$(ratio "${kib[$zuv]}" "${kib[$text]}")"
echo
echo "| handling | ms |"
echo "|---|---|"
printf '| one answer | %s |\n' "$(awk -v v="$(per_iteration oneAnswer)" 'BEGIN { printf "%.4f", v }')"
printf '| end of test: scoring, results box, report.txt | %s |\n' \
    "$(awk -v v="$(per_iteration endOfTest)" 'BEGIN { printf "%.3f", v }')"
