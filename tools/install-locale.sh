#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Generates the named locales (such as ru_RU.UTF-8) that are not generated yet; does nothing
# when all are. Needs the Debian package locales.
set -euo pipefail

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
for name in "$@"; do
    # locale -a lists ru_RU.UTF-8 as ru_RU.utf8.
    normalised=$(sed 's/\.UTF-8$/.utf8/' <<<"$name")
    locale -a | grep -qx "$normalised" && continue
    echo "Generating the locale $name"
    "${sudo[@]}" localedef -i "${name%%.*}" -f UTF-8 "$name"
done
