#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds, once per machine, the static Qt for 64-bit Windows that zuv.exe links, from Debian's
# own source of the host Qt with Debian's MinGW-w64 and that host Qt's tools, and prints its
# prefix on stdout (progress goes to stderr). Run through toolchain.sh, which gives it Debian
# 13's compiler and Qt 6.8 on any host.
#
# The Qt lives in the cache "qt-windows" (../cache.sh, which ZUV_QT_WINDOWS_CACHE moves), one
# directory per Qt version and hash of the options, toolchain and compiler below, so later runs,
# other checkouts and CI on this machine reuse it. An interrupted build resumes where it stopped.
# Usage: build-qt.sh BUILD_DIR   (the Qt source is fetched into BUILD_DIR/qt-source)
set -euo pipefail

here=$(dirname "$(realpath "$0")")
# shellcheck source=SCRIPTDIR/../cache.sh
. "$here/../cache.sh"
build_dir=$(realpath -m "$1")

toolchain="$here/../../cmake/mingw-w64-x86_64.cmake"
options=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # moc, rcc, uic and the rest run on this machine: Debian's own.
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    # Core, Gui, Widgets, the Windows platform plugin, and testlib for the cross-built tests.
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_testlib=ON
    -DFEATURE_vulkan=OFF
    -DFEATURE_icu=OFF
    -DFEATURE_jpeg=OFF
    # Debian's source has no wintab.h.
    -DFEATURE_tabletevent=OFF
    # Everything else Qt needs comes from its own source, nothing from this Linux system.
    -DFEATURE_pkg_config=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    # A lean zuv.exe: optimised for size, and none of the parts of Qt that a window of buttons,
    # text boxes and one save dialog never reaches but a static link keeps through the style,
    # accessibility and file-dialog code that names them. (QMainWindow and QToolBar stay:
    # Qt's widgets do not build without them. The graphics view and style sheets stay too: the
    # one plugin of Qt 6.8's Windows styles, the Vista style's and the Windows 11 style's, does
    # not build or link without them, as the latter shadows menus through the graphics view's
    # effects and reads the application's style sheet.)
    -DFEATURE_optimize_size=ON
    -DFEATURE_freetype=OFF
    -DFEATURE_mimetype=OFF
    -DFEATURE_jalalicalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_pdf=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_movie=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_sessionmanager=OFF
    -DFEATURE_systemtrayicon=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_undostack=OFF
    -DFEATURE_undogroup=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_dockwidget=OFF
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_sha3_fast=OFF
    -DFEATURE_xmlstream=OFF
    -DFEATURE_gestures=OFF
    # No OpenGL (which FEATURE_opengl alone leaves half on): the window paints through the
    # raster engine.
    -DINPUT_opengl=no
    # The Direct2D platform plugin: zuv.exe links the Windows one only. (Direct2D itself stays,
    # for the DirectWrite font engine the window's text is drawn with.)
    -DFEATURE_direct2d1_1=OFF
)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# The toolchain file's comments and blank lines change no build, so they change no key either.
hash=$({
    printf '%s\n' "${options[@]}"
    grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$toolchain"
    dpkg-query -W -f='${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
} | sha256sum | cut -c1-12)
key="${version//:/_}-$hash"

cache_entry qt-windows ZUV_QT_WINDOWS_CACHE "$key"
final=$cache_final
# A second run while the first builds waits for it instead of building the same Qt again.
cache_claim "Qt for Windows" 9 && exit 0

echo "Building Qt $version for Windows into $final; this takes some 3 minutes on 15 cores," \
    "a quarter of an hour on two." >&2
start=$SECONDS
work="$cache_root/.build-$key"
stage="$work/stage"
rm -rf "$stage"
mkdir -p "$work"
# The Qt keeps the toolchain path it was configured with: give it a copy of its own.
cp "$toolchain" "$work/mingw-w64-x86_64.cmake"

source_dir=$("$here/fetch-qt-source.sh" "$build_dir/qt-source")
cmake -S "$source_dir" -B "$work/build" "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$work/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$final" >&2 ||
    { echo "Configuring Qt failed; remove $work to start afresh." >&2; exit 1; }
cmake --build "$work/build" --parallel "$(nproc)" >&2 ||
    { echo "Building Qt failed; the next run resumes in $work." >&2; exit 1; }
DESTDIR="$stage" cmake --install "$work/build" >"$work/install.log"

# Point the installed Qt's toolchain at the copy that travels with it.
installed="$stage$final"
qt_toolchain="$installed/lib/cmake/Qt6/qt.toolchain.cmake"
cp "$toolchain" "$installed/lib/cmake/Qt6/mingw-w64-x86_64.cmake"
sed -i "s|\"$work/mingw-w64-x86_64.cmake\"|\"\${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake\"|" \
    "$qt_toolchain"
if grep -qF "$work" "$qt_toolchain"; then
    echo "$qt_toolchain still names $work" >&2
    exit 1
fi

cache_commit "$installed"
rm -rf "$work"
elapsed=$((SECONDS - start))
echo "Qt for Windows built in $((elapsed / 60)) min $((elapsed % 60)) s: $final" >&2
echo "$final"
