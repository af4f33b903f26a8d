# SPDX-FileCopyrightText: 2026 The ZUV developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `make run` and `make test` do all set-up themselves: missing Debian packages, configure, build.

# Qt's own texts in Russian are part of the program, as are the fonts it is laid out for, and
# Qt's Wayland plugin, for a Wayland desktop without Xwayland.
# qt6-base-private-dev: the keyboard suite turns accessibility on through Qt's platform interface.
# libxcb1-dev: the window reads X11 events through xcb's own structs; libx11-dev: it asks the
# X server to send a held key's repeats without releases.
BUILD_PACKAGES := cmake ninja-build g++ make qt6-base-dev qt6-base-private-dev qt6-qpa-plugins \
	qt6-wayland qt6-translations-l10n fonts-liberation2 fonts-dejavu-core libxcb1-dev libx11-dev
# The .deb: shlibdeps, and the checks a distribution runs on it and on the sources: hardening
# (devscripts), metadata, manual pages, and the licence of every file (reuse, which reads git).
PACKAGE_PACKAGES := dpkg-dev file desktop-file-utils appstream lintian devscripts man-db reuse git
# An X server of its own under openbox, as the screenshots, the benchmark and every real-window
# test run the program.
X_SESSION_PACKAGES := xvfb openbox x11-utils dbus-daemon
# The real-window tests: Debian's Python and its X library, which measure the window, xdotool,
# which drives it, a tool to watch the report being written, and strace, which slows the X
# server while a key is held; and the Russian locale in which the error box is checked for
# English.
WINDOW_PACKAGES := $(X_SESSION_PACKAGES) python3-xlib xdotool inotify-tools locales strace
# The desktops' own window managers for the real-window tests' core run: KDE's with its Breeze
# frames, GNOME's, Xfce's and MATE's (whose package leaves out the mouse settings it reads); and
# KDE's and GNOME's Wayland compositors (mutter is both) with Xwayland, and D-Bus for Python,
# which clicks with mutter's own pointer; without Xwayland the program is driven through the
# accessibility bus (python3-pyatspi, and gdbus to find the bus).
DESKTOP_WM_PACKAGES := kwin-x11 kwin-style-breeze mutter xfwm4 marco mate-settings-daemon-common \
	kwin-wayland xwayland python3-dbus python3-pyatspi libglib2.0-bin at-spi2-core
# The screen-reader test: Orca, the accessibility bus it listens on, and a private session bus.
SCREEN_READER_PACKAGES := orca at-spi2-core dbus-daemon
# The second compiler the tree builds with, warnings as errors: Debian's default clang.
CLANG_PACKAGES := clang
# The checks that the sources keep the tree's .clang-format, with one version of clang-format on
# every release, as versions lay some code out differently: 19, which Debian 12 and 13 both
# carry; and that the shell scripts and the Python pass their linters (git lists them all).
STYLE_PACKAGES := clang-format-19 git shellcheck pyflakes3
# zuv.exe's tests: Wine and the real-window tests' X session, the fonts Wine maps the window's
# fonts to, and the tools that read the exe's resources and the zip.
# (tools/windows/toolchain.sh installs what the Windows build itself needs.)
WINDOWS_TEST_PACKAGES := wine64 $(WINDOW_PACKAGES) fonts-liberation2 fonts-dejavu-core icoutils unzip
# What the full run of an installed .deb needs beside the package, and not from it: the X
# session, the Python that measures the window and xdotool, which clicks.
INSTALLED_RUN_PACKAGES := $(X_SESSION_PACKAGES) python3-xlib xdotool
# A root of another Debian release made from Debian's packages, and the container it is
# entered with.
DEBIAN_ROOT_PACKAGES := debootstrap bubblewrap git

.PHONY: run test check format package screenshots bench deps test-deps session-deps build-default \
	build-debug build-sanitize build-clang build-tools windows test-windows \
	windows-test-deps clang-deps test-debian13 checked-package test-packages

run: build-default
	build/default/app/zuv

# The whole suite as built in the C locale; the unit suites and the window test's scenarios again
# in the Russian locale; and under AddressSanitizer and UndefinedBehaviorSanitizer all but the
# package, the style checks and the runs under other desktops and the screen reader, which add
# no code path; and the unit suites built with clang, which keeps that build free of warnings.
# Every tool is installed, so a skipped test or row here means a broken set-up.
test: build-default build-sanitize build-clang test-deps
	tests/harness/ctest-no-skips.sh default
	tests/harness/ctest-no-skips.sh default-ru
	tests/harness/ctest-no-skips.sh sanitize
	tests/harness/ctest-no-skips.sh clang

# The inner loop: the debug build and its unit and offscreen suites, no window manager, screen
# reader or Wine.
check: build-debug
	tests/harness/ctest-no-skips.sh unit

# Rewrites the sources in the tree's .clang-format, as the format test expects them.
format:
	@tools/install-deps.sh $(STYLE_PACKAGES)
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-19 -i

package: build-default
	@tools/install-deps.sh $(PACKAGE_PACKAGES)
	cd build/default && cpack

screenshots: build-tools session-deps
	tests/harness/x-session.sh build/tools/screenshots/zuv-screenshots docs

bench: build-tools session-deps
	bench/run.sh build/tools

build-default build-debug build-sanitize build-clang build-tools: build-%: deps
	cmake --preset $*
	cmake --build --preset $*
build-clang: clang-deps

# zuv.exe and zuv-windows.zip in build/windows, built with Debian 13's MinGW-w64 and Qt on any
# host, against a static Qt for Windows that is built once (3 minutes on 15 cores, a quarter of
# an hour on two) into a cache outside the build tree.
windows:
	tools/windows/toolchain.sh tools/windows/build.sh zuv-windows-zip
	@stat -c 'zuv.exe: %s bytes' build/windows/zuv.exe

# The Windows build's unit tests and real-window tests, under this machine's Wine; as in
# `make test`, every tool is installed, so a skip fails.
test-windows: windows-test-deps
	tools/windows/toolchain.sh tools/windows/build.sh all
	tests/harness/ctest-no-skips.sh windows

# `make test` on a fresh Debian 13 of its own, whatever this machine runs: a root made once from
# Debian's packages (about a minute) into a cache outside the build tree, a fresh copy of it
# each run with a clean copy of HEAD; make installs there all the packages the suite needs.
# There `make test-windows` runs too, under Debian 13's Wine 10, with the Qt for Windows
# built here.
test-debian13:
	@tools/install-deps.sh $(DEBIAN_ROOT_PACKAGES)
	tools/debian-root/test.sh trixie test test-windows

# The .deb of this machine's release, built and put through the package test alone, which
# leaves it in build/default/checked/.
checked-package: build-default
	@tools/install-deps.sh $(PACKAGE_PACKAGES)
	ctest --preset default -R '^package$$' --no-tests=error --output-on-failure

# The .deb of Debian 12 and of Debian 13, each passing the package test on its own release,
# installed with apt in a fresh root of each (`make checked-package` there, where no `make
# test-debian13` of HEAD has left one); it starts and a full run writes the exact report, or,
# built on 13, apt keeps it off 12.
test-packages: checked-package
	@tools/install-deps.sh $(DEBIAN_ROOT_PACKAGES)
	tools/debian-root/packages.sh build/default/checked $(INSTALLED_RUN_PACKAGES)

windows-test-deps:
	@tools/install-deps.sh $(WINDOWS_TEST_PACKAGES)

deps:
	@tools/install-deps.sh $(BUILD_PACKAGES)

clang-deps:
	@tools/install-deps.sh $(CLANG_PACKAGES)

test-deps:
	@tools/install-deps.sh $(WINDOW_PACKAGES) $(DESKTOP_WM_PACKAGES) $(SCREEN_READER_PACKAGES) \
	    $(PACKAGE_PACKAGES) $(STYLE_PACKAGES)
	@tools/install-locale.sh ru_RU.UTF-8

session-deps:
	@tools/install-deps.sh $(X_SESSION_PACKAGES)
