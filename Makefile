# `make run` and `make test` do all set-up themselves: missing Debian packages, configure, build.

# Qt's own texts in Russian are part of the program, as are the fonts it is laid out for.
# qt6-base-private-dev: the window test turns accessibility on through Qt's platform interface.
BUILD_PACKAGES := cmake ninja-build g++ make qt6-base-dev qt6-base-private-dev qt6-qpa-plugins \
	qt6-translations-l10n fonts-liberation2 fonts-dejavu-core
# The .deb: shlibdeps, and the checks a distribution runs on it.
PACKAGE_PACKAGES := dpkg-dev file desktop-file-utils appstream lintian
# The real-window test: an X server, a window manager, tools to drive and measure it and one to
# watch the report being written; and the Russian locale in which the error box is checked
# for English.
WINDOW_PACKAGES := xvfb openbox xdotool x11-utils inotify-tools locales
# The benchmark reads the X server directly.
BENCH_PACKAGES := libxcb1-dev

.PHONY: run test package screenshots bench deps test-deps bench-deps build-default build-sanitize build-tools

run: build-default
	build/default/app/zuv

# The whole suite twice: as built, and under AddressSanitizer and UndefinedBehaviorSanitizer.
# Every tool is installed, so a skipped test here means a broken set-up.
test: build-default build-sanitize test-deps
	tools/ctest-no-skips.sh default
	tools/ctest-no-skips.sh sanitize

package: build-default
	@tools/install-deps.sh $(PACKAGE_PACKAGES)
	cd build/default && cpack

screenshots: build-tools test-deps
	tools/x-session.sh build/tools/tools/zuv-screenshots docs

bench: build-tools test-deps
	bench/run.sh build/tools

build-tools: bench-deps

build-default build-sanitize build-tools: build-%: deps
	cmake --preset $*
	cmake --build --preset $*

deps:
	@tools/install-deps.sh $(BUILD_PACKAGES)

test-deps:
	@tools/install-deps.sh $(WINDOW_PACKAGES) $(PACKAGE_PACKAGES)
	@tools/install-locale.sh ru_RU.UTF-8

bench-deps:
	@tools/install-deps.sh $(BENCH_PACKAGES)
