# `make run` and `make test` do all set-up: missing Debian packages, configure, build.

BUILD_PACKAGES := cmake g++ make qt6-base-dev qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core
# For the real-window test: an X server, a window manager, and tools to drive and measure.
TEST_PACKAGES := xvfb openbox xdotool x11-utils

.PHONY: run test deps build

run: build
	build/default/app/zuv

test: build
	@tools/install-deps.sh $(TEST_PACKAGES)
	ctest --preset default

build: deps
	cmake --preset default
	cmake --build --preset default

deps:
	@tools/install-deps.sh $(BUILD_PACKAGES)
