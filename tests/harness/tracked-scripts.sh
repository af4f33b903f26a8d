#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints, each ended by a NUL, the files git tracks in the current tree that are scripts in one
# language: those whose name ends in .ENDING, and those whose first line starts them with an
# interpreter INTERPRETER (an extended regular expression) matches in full.
# Usage: tracked-scripts.sh ENDING INTERPRETER
set -euo pipefail

ending=$1
shebang="^#!(.*/|.*[[:space:]])($2)([[:space:]]|$)"
files=$(git ls-files)
while IFS= read -r file; do
    if [[ $file != *."$ending" ]]; then
        first=
        IFS= read -r first <"$file" || true
        [[ $first =~ $shebang ]] || continue
    fi
    printf '%s\0' "$file"
done <<<"$files"
