# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Its variables are for the scripts that source it.
# shellcheck shell=bash disable=SC2034

# What differs between the Debian releases the program is built and tested on, 12 ("bookworm")
# and 13 ("trixie"), in one place, by the codename of the release this runs on; sourced by the
# scripts that meet it. Both carry the same package names. A release after 13 counts as 13
# until it is tried.
# The releases, oldest first.
releases=(bookworm trixie)
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case $release in
bookworm)
    # hardening-check: its option that leaves out a check the system cannot pass (none).
    hardening_check_branch_protection=()
    # appstreamcli 0.16: warnings that may stand beside the tree's own (none).
    appstream_warnings_allowed=()
    # lintian: its tag for appstreamcli's verdict (none).
    lintian_appstream_tags=()
    # The Windows build's toolchain: Debian 13's, in a root of its own (windows/toolchain.sh).
    windows_toolchain=root
    ;;
*)
    # hardening-check 2.25 asks for AArch64's branch protection of every architecture.
    hardening_check_branch_protection=(--nobranchprotection)
    # appstreamcli 1.0 warns that there is no homepage, which the project has yet to have, and
    # measures the name and the summary in bytes, two to a Cyrillic letter, against limits it
    # gives in characters; it does not let those warnings be lowered.
    appstream_warnings_allowed=(url-homepage-missing component-name-too-long summary-too-long)
    # lintian 2.122 fails on any warning of appstreamcli's.
    lintian_appstream_tags=(appstream-metadata-validation-failed)
    # The Windows build's toolchain: this machine's own packages.
    windows_toolchain=own
    ;;
esac
