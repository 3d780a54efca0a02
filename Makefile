# make run   - install what is missing, build, start the program (without a
#              display: render a short preview offscreen into build/preview/)
# make test  - install what is missing, build, run every test, then run them
#              again in a build with AddressSanitizer, UBSan and leak
#              checks (and each fuzz target for 20 s), then the font tests
#              and the glyph stress under ThreadSanitizer
# make bench - build and run the benchmarks
# make build - install what is missing, build (CREDITS_TESTS=OFF: the programs
#              alone, for `cmake --install build`)
# make package - make the Debian source and binary packages into build/deb/
# make fuzz  - build the fuzz targets and run each for FUZZ_SECONDS

PACKAGES := cmake make g++ pkgconf qt6-base-dev libgl-dev libglu1-mesa-dev \
            libfreetype-dev libfontconfig-dev fonts-liberation2 fonts-cantarell \
            googletest libgtest-dev libbenchmark-dev libftgl-dev \
            xvfb xauth
# The sanitizer build's compiler, the package's tools and their checks.
PACKAGES += clang libclang-rt-dev dpkg-dev file desktop-file-utils appstream
# The Debian package's build (debhelper) and its checks (lintian, and
# hardening-check from devscripts); the copyright check's licensecheck;
# for the autopkgtests run against the package, xdotool to press keys in
# the dialog program; gio (in libglib2.0-bin) starts the menu entry of a
# user's install as the desktop does.
PACKAGES += debhelper lintian devscripts licensecheck xdotool libglib2.0-bin
# The tests that run the windows on Wayland: a headless compositor (its
# screenshooter too) and Qt's Wayland platform; Weston and mutter nested in
# an X display for real clicks (mutter in a session bus of its own).
PACKAGES += weston qt6-wayland mutter dbus-daemon
# credits-render --video: FFmpeg's libraries write the videos, and with
# --audio read and resample the sound track (libswresample); ffprobe (in
# ffmpeg) is the independent reader the video tests check them with, and
# ffmpeg makes the tests' sound tracks.
PACKAGES += libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libavfilter-dev libswresample-dev ffmpeg
# credits-render --png: the frame images' own fast encoding.
PACKAGES += libpng-dev zlib1g-dev
# credits-render with no display server: EGL on Mesa's surfaceless platform.
PACKAGES += libegl-dev
# The real-key tests: a window manager (openbox, then IceWM) on their
# display, keys and clicks through the X server's XTest extension, read and
# sent through Xlib and xcb; xprop tells when the window manager is up.
PACKAGES += openbox icewm libxtst-dev libx11-dev libxcb1-dev x11-utils
# The accessibility test: a D-Bus session of its own (dbus-daemon) with
# at-spi2-core's accessibility bus and registry, which the program's Qt
# bridge and the test's reader meet on.
PACKAGES += at-spi2-core
# The test of tools/render_in_ranges.sh, the README's recipe for rendering
# on several machines, runs its ranges as GNU parallel's local jobs.
PACKAGES += parallel
JOBS := $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
# Runs a command on the display that is set, or on a virtual one of its own
# (the script says why not xvfb-run).
ON_DISPLAY = tools/on_virtual_display.sh

.PHONY: run test build deps bench asan-test asan-build tsan-test package fuzz

# Without a display there is no window to show, so `make run` renders a
# short preview offscreen instead, with no display server (EGL).
PREVIEW := $(BUILD)/preview
PREVIEW_FRAMES := 300
PREVIEW_EVERY := 60

run: build
ifdef DISPLAY
	./$(BUILD)/app/credits
else
	@echo "No display (DISPLAY is not set): rendering a short preview offscreen instead."
	@rm -rf $(PREVIEW) && mkdir -p $(PREVIEW)
	./$(BUILD)/tools/credits_render/credits-render --frames $(PREVIEW_FRAMES) \
	  --sheet $(PREVIEW)/contact-sheet.png --png $(PREVIEW)/frames --every $(PREVIEW_EVERY)
	@echo "Preview of $(PREVIEW_FRAMES) frames written to $(PREVIEW)/:"
	@echo "  contact sheet: $(PREVIEW)/contact-sheet.png"
	@echo "  every $(PREVIEW_EVERY)th frame from the first: $(PREVIEW)/frames/frame-*.png"
endif

# The checks build with warnings as errors, with GCC here and with Clang in
# the sanitizer build, so that both compilers' warnings are seen.
test: WERROR := -DCREDITS_WERROR=ON
test: build
	$(ON_DISPLAY) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory DEPS_CHECKED=yes asan-test
	$(MAKE) --no-print-directory DEPS_CHECKED=yes tsan-test

# The sanitizer build also builds the fuzz targets; its tests run each
# for FUZZ_TEST_SECONDS beside the others.
FUZZ_TEST_SECONDS := 20
# The sanitizers' options are compiled into the programs of that build
# (cmake/sanitizer_defaults.cpp.in), so that every run of them, here, in
# make fuzz or by hand, has the same: leak checks at exit, the system
# libraries' leaks listed in tests/lsan.supp passed over, and a halt on
# undefined behaviour.
asan-test: asan-build
	FUZZ_SECONDS=$(FUZZ_TEST_SECONDS) $(ON_DISPLAY) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Debug keeps the assertions; -O1 is what the sanitizers are made for, and
# keeps the checked build from being many times slower than the product.
# Configured afresh each time: CMake drops the cache of a folder made with
# another compiler, and these options with it.
asan-build: deps
	cmake --fresh -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
	  -DCMAKE_CXX_COMPILER=clang++ -DCREDITS_SANITIZE=ON -DCREDITS_WERROR=ON -DCREDITS_FUZZ=ON >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# The race run: ThreadSanitizer, with Clang, in a build of only what it
# checks, the font tests and the glyph preparation's stress, whose glyph
# workers race the caller. Four shards of the font tests at once, beside
# the stress; any report fails the run (tests/tsan.supp lists the system
# libraries passed over, and why).
TSAN_BUILD := build-tsan
TSAN_SHARDS := 4
tsan-test: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
	  -DCMAKE_CXX_COMPILER=clang++ -DCREDITS_TSAN=ON -DCREDITS_WERROR=ON >/dev/null
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target font_tests glyph_preparation_stress
	TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp" $(ON_DISPLAY) sh -c ' \
	  $(TSAN_BUILD)/tests/font/glyph_preparation_stress & pids=$$!; \
	  for k in $$(seq 0 $$(( $(TSAN_SHARDS) - 1 ))); do \
	    GTEST_TOTAL_SHARDS=$(TSAN_SHARDS) GTEST_SHARD_INDEX=$$k $(TSAN_BUILD)/tests/font/font_tests & pids="$$pids $$!"; \
	  done; \
	  failed=0; for p in $$pids; do wait $$p || failed=1; done; exit $$failed'

# Each fuzz target for FUZZ_SECONDS, all at once; what they find is kept in
# $(ASAN_BUILD)/tests/fuzz/<target>.run/ and a failing input saved there.
# FUZZ_LONG_INPUTS lets a target take the larger inputs it asks for (the
# names file's: up to 1 MB, past its limits; see tests/fuzz).
FUZZ_SECONDS ?= 300
fuzz: asan-build
	FUZZ_LONG_INPUTS=1 \
	FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --test-dir $(ASAN_BUILD) --output-on-failure -L fuzz -j 4 --timeout $$(( $(FUZZ_SECONDS) + 120 ))

# `make build CREDITS_TESTS=OFF` builds the programs alone, as for an
# install; make test always builds the tests.
CREDITS_TESTS ?= ON
test: override CREDITS_TESTS := ON
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCREDITS_TESTS=$(CREDITS_TESTS) $(WERROR) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# dpkg-buildpackage builds the programs anew, with Debian's flags and
# JOBS compiler jobs, from a copy of the sources in $(BUILD)/deb/, and
# leaves the packages there (the script says why a copy).
package: deps
	JOBS=$(JOBS) tools/build_package.sh $(BUILD)/deb

# The benchmarks share one display, and run one after another so that no
# figure is measured while another program loads the machine. The virtual
# screen is large enough for the About window at a scale of 3 (1398 x 1143
# device pixels and its frame), beside the main window.
BENCH_SCREEN := 2560x1600x24
bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCREDITS_BENCH=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	VIRTUAL_SCREEN=$(BENCH_SCREEN) $(ON_DISPLAY) bench/run_all.sh $(BUILD)

# Installs the packages that are not there yet (tools/install_packages.sh
# says how, and how it waits for a busy apt). Once per make command: the
# make commands that test starts are told the check is done.
deps:
ifndef DEPS_CHECKED
	@tools/install_packages.sh $(PACKAGES)
endif
