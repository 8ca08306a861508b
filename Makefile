# Mishen: build, run and test. On Debian 12 every target first installs the
# packages that are missing (apt-get, through sudo when not root).
#
#   make run     build into build/ and start the program (ARGS=--fullscreen passes options)
#   make test    build with warnings as errors, check the formatting, run every test
#                (the end-to-end one under Xvfb), then the unit tests again under
#                ASan + UBSan in build/sanitize, then the browser test of the
#                WebAssembly build in Chromium
#   make check   the quick run: build with warnings as errors and run the unit tests
#                only (no end-to-end, browser or sanitizer run)
#   make format  reformat the C++ sources with the checked-in .clang-format
#   make build   build only
#   make bench   Release build of the benchmarks in build/bench, then run them
#   make fuzz    build the fuzz targets (clang, ASan + UBSan) in build/fuzz and run
#                each for FUZZ_SECONDS (default 180), side by side; a finding fails
#   make fuzz-ci the same for 60 seconds each, as CI runs it
#   make deps    install what is missing, nothing else
#   make web     the browser version into build-web/site/ (see web/web.mk)
#   make install, deb, windows, package-check
#                install; the Debian package and the Windows zip in dist/;
#                their checks (see packaging/packaging.mk)
#   make clean   remove build/, build-web/ and dist/

BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
CMAKE ?= cmake
CTEST ?= ctest
ARGS ?=

PACKAGES := cmake g++ make pkg-config libsdl2-dev console-data libgtest-dev googletest \
            libbenchmark-dev libpng-dev xvfb xauth xdotool imagemagick x11-apps \
            x11-utils openbox libx11-dev python3 clang-format

.PHONY: all deps configure configure-strict build run check test format format-check bench \
        fuzz-deps fuzz-build fuzz fuzz-ci clean

all: build

# Installs the Debian packages named in $(1) that are missing (apt-get, through
# sudo when not root), passing $(2) to apt-get install; nothing elsewhere.
define install_missing
	@if ! command -v dpkg-query >/dev/null 2>&1; then \
	    echo "not a Debian system; install the build dependencies by hand (see README.md)"; \
	    exit 0; \
	fi; \
	missing=""; \
	for package in $(1); do \
	    dpkg-query -W -f='$${Status}\n' "$$package" 2>/dev/null | grep -q '^install ok installed$$' \
	        || missing="$$missing $$package"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    sudo=""; [ "$$(id -u)" -eq 0 ] || sudo="sudo"; \
	    $$sudo env DEBIAN_FRONTEND=noninteractive apt-get update && \
	    $$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y $(2) $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES),--no-install-recommends)

# The program as users build it: warnings stay warnings, also after a test run
# has configured the same folder with warnings as errors.
configure: deps
	$(CMAKE) -S . -B $(BUILD) -DMISHEN_WARNINGS_AS_ERRORS=OFF

configure-strict: deps
	$(CMAKE) -S . -B $(BUILD) -DMISHEN_WARNINGS_AS_ERRORS=ON

build: configure
	$(CMAKE) --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/mishen $(ARGS)

# Unit tests are every test but the end-to-end runs of the real program.
check: configure-strict
	$(CMAKE) --build $(BUILD) -j$(JOBS)
	$(CTEST) --test-dir $(BUILD) --output-on-failure -j$(JOBS) -E '^EndToEnd\.'

test: format-check configure-strict
	$(CMAKE) --build $(BUILD) -j$(JOBS)
	$(CTEST) --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	$(CMAKE) -S . -B $(BUILD)/sanitize -DMISHEN_WARNINGS_AS_ERRORS=ON -DMISHEN_SANITIZE=ON \
	    -DMISHEN_BUILD_BENCH=OFF -DMISHEN_BUILD_TOOLS=OFF
	$(CMAKE) --build $(BUILD)/sanitize -j$(JOBS)
	@# The end-to-end test is left out here: SDL's and X11's own allocations
	@# would show up as leaks under LeakSanitizer.
	$(CTEST) --test-dir $(BUILD)/sanitize --output-on-failure -j$(JOBS) -E '^EndToEnd\.'
	@# The same program in the browser: WebAssembly build and a Chromium test.
	$(MAKE) web-test

bench: deps
	$(CMAKE) -S . -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DMISHEN_BUILD_TESTS=OFF \
	    -DMISHEN_BUILD_SDL=OFF -DMISHEN_BUILD_TOOLS=OFF
	$(CMAKE) --build $(BUILD)/bench -j$(JOBS) --target mishen_bench
	./$(BUILD)/bench/bench/mishen_bench

CXX_SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null || \
    find src app web tools tests bench fuzz -path '*/node_modules' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

format: deps
	clang-format -i $(CXX_SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(CXX_SOURCES) && echo "formatting: every C++ source as .clang-format says"

# The fuzz targets: working corpora, logs and findings stay in $(FUZZ_BUILD)
# (see fuzz/run.sh); the seeds are in fuzz/corpus/.
FUZZ_BUILD := $(BUILD)/fuzz
FUZZ_SECONDS ?= 180
FUZZ_PACKAGES := cmake make clang libclang-rt-dev libsdl2-dev console-data

fuzz-deps:
	$(call install_missing,$(FUZZ_PACKAGES),--no-install-recommends)

fuzz-build: fuzz-deps
	$(CMAKE) -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DMISHEN_FUZZ=ON -DMISHEN_WARNINGS_AS_ERRORS=ON \
	    -DMISHEN_BUILD_SDL=OFF -DMISHEN_BUILD_TESTS=OFF -DMISHEN_BUILD_BENCH=OFF -DMISHEN_BUILD_TOOLS=OFF
	$(CMAKE) --build $(FUZZ_BUILD) -j$(JOBS)

fuzz: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-ci:
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60

clean:
	rm -rf $(BUILD) build-web dist

# make web, web-test, web-bench, web-serve
include web/web.mk
# make install, deb, windows, package-check
include packaging/packaging.mk
