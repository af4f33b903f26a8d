# `make run` and `make test` do all set-up themselves: missing Debian packages, configure, build.

BUILD_PACKAGES := cmake g++ make qt6-base-dev qt6-qpa-plugins libxcb1-dev fonts-liberation2 fonts-dejavu-core
# The .deb: shlibdeps and the tools it calls.
PACKAGE_PACKAGES := dpkg-dev file
# The real-window test (an X server, a window manager, tools to drive and measure it) and the
# package test.
TEST_PACKAGES := xvfb openbox xdotool x11-utils desktop-file-utils $(PACKAGE_PACKAGES)
# zuv.exe's tests: Wine, and the X session of the real-window test. (tools/windows/build-qt.sh
# installs what the Windows build itself needs.)
WINDOWS_TEST_PACKAGES := wine64 xvfb openbox xdotool x11-utils fonts-liberation2 fonts-dejavu-core

.PHONY: run test package screenshots bench deps test-deps build-default build-sanitize \
        windows test-windows configure-windows windows-test-deps

run: build-default
	build/default/app/zuv

# The whole suite twice: as built, and under AddressSanitizer and UndefinedBehaviorSanitizer.
test: build-default build-sanitize test-deps
	ctest --preset default
	ctest --preset sanitize

package: build-default
	@tools/install-deps.sh $(PACKAGE_PACKAGES)
	cd build/default && cpack

screenshots: build-default test-deps
	tools/x-session.sh build/default/tools/zuv-screenshots docs

bench: build-default test-deps
	bench/run.sh build/default

build-default build-sanitize: build-%: deps
	cmake --preset $*
	cmake --build --preset $*

# zuv.exe and zuv-windows.zip in build/windows, against a static Qt for Windows that is built
# once (20 minutes or more) into a cache outside the build tree.
windows: configure-windows
	cmake --build --preset windows --target zuv-windows-zip

# The Windows build's unit tests and real-window test, under Wine.
test-windows: configure-windows windows-test-deps
	cmake --build --preset windows
	ctest --preset windows

configure-windows:
	qt=$$(tools/windows/build-qt.sh build/windows) && \
	    ZUV_QT_WINDOWS=$$qt "$$qt/bin/qt-cmake" --preset windows

windows-test-deps:
	@tools/install-deps.sh $(WINDOWS_TEST_PACKAGES)

deps:
	@tools/install-deps.sh $(BUILD_PACKAGES)

test-deps:
	@tools/install-deps.sh $(TEST_PACKAGES)
