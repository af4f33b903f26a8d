#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every relative link in the README and in docs/ points to a file or folder that exists.
# Usage: links_test.sh SOURCE_DIR
set -euo pipefail

cd "$1"
broken=0
for page in README.md docs/*.md; do
    dir=$(dirname "$page")
    # Markdown links and images: ](target) or ](target#anchor); web and mail links are not ours.
    while IFS= read -r target; do
        path=${target%%#*}
        [ -n "$path" ] || continue
        if [ ! -e "$dir/$path" ]; then
            echo "FAIL: $page links to $target, which does not exist" >&2
            broken=1
        fi
    done < <(grep -o '](\([^)]*\))' "$page" | sed 's/^](\(.*\))$/\1/' |
        grep -v -E '^(https?|mailto):' || true)
done
exit "$broken"
