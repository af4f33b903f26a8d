#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every C++ source that git tracks is laid out as the tree's .clang-format says, by
# clang-format 19 on every release; `make format` rewrites those that are not.
# Usage: format_test.sh SOURCE_DIR
set -euo pipefail
. "$(dirname "$0")/harness/require.sh"
require clang-format-19 git

cd "$1"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-19 --dry-run --Werror ||
    { echo "FAIL: the files above differ from .clang-format; make format rewrites them" >&2; exit 1; }
