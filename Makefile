# `make run` and `make test` do all set-up themselves: missing Debian packages, configure, build.

# qt6-base-private-dev: the window test turns accessibility on through Qt's platform interface.
BUILD_PACKAGES := cmake g++ make qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libxcb1-dev fonts-liberation2 fonts-dejavu-core
# The .deb: shlibdeps and the tools it calls.
PACKAGE_PACKAGES := dpkg-dev file
# The real-window test (an X server, a window manager, tools to drive and measure it, and one
# to watch the report being written) and the package test.
TEST_PACKAGES := xvfb openbox xdotool x11-utils inotify-tools desktop-file-utils $(PACKAGE_PACKAGES)

.PHONY: run test package screenshots bench deps test-deps build-default build-sanitize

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

deps:
	@tools/install-deps.sh $(BUILD_PACKAGES)

test-deps:
	@tools/install-deps.sh $(TEST_PACKAGES)
