# Mishen: build, run and test. On Debian 12 every target first installs the
# Debian packages it needs that are missing (apt-get, through sudo when not
# root). Every configuration is a CMake preset (CMakePresets.json) with a build
# folder of its own, build/PRESET, so switching between targets rebuilds nothing.
#
#   make run     build build/release and start the program (ARGS=--fullscreen passes options)
#   make build   build only: the program and the screen renderer in build/release
#   make check   the quick run: build everything in build/dev (warnings as errors,
#                the stricter ones included) and run the unit tests only (no
#                end-to-end, browser or sanitizer run)
#   make test    check the formatting, build build/dev and run every test there
#                (the end-to-end ones under Xvfb), then the unit tests again under
#                ASan + UBSan in build/sanitize (GCC) and in build/sanitize-clang
#                (Clang, which also stops at a float converted to an integer
#                that cannot hold it), then the browser test of the WebAssembly
#                build (build/web) in Chromium
#   make format  reformat the C++ sources with the checked-in .clang-format
#   make bench   Release build of the benchmarks in build/bench, then run them
#   make fuzz    build the fuzz targets (clang, ASan + UBSan) in build/fuzz and run
#                each for FUZZ_SECONDS (default 180), side by side; a finding fails
#   make fuzz-ci the same for 60 seconds each, as CI runs it
#   make fuzz-long the problem's values, the data screen, the problem's world,
#                the page's address and the command line for FUZZ_RUNS
#                executions each (default 10 million), over several processes,
#                going on from the corpora in build/fuzz/long/; not run by CI
#   make deps    install what building and running the program need, nothing else
#   make web     the browser version into build/web/site/; web-test, web-serve,
#                web-bench, web-bench-present, scorm (see web/web.mk)
#   make install, linux-root, deb, rpm, portable, windows, msi, windows32, msi32,
#        sign, sign-test, package-check, package-check-full
#                install; the packages in dist/ (with dist/SHA256SUMS), their
#                build root, signatures and checks (see packaging/packaging.mk)
#   make clean   remove build/ and dist/
#   make help    every target in one line each (the list below, checked against
#                the .PHONY targets of all three files)

# The build folders of the presets the targets run (binaryDir in
# CMakePresets.json: build/PRESET); BUILD names no other folder.
BUILD := build
RELEASE_BUILD := $(BUILD)/release
BENCH_BUILD := $(BUILD)/bench
JOBS := $(shell nproc 2>/dev/null || echo 2)
CMAKE ?= cmake
CTEST ?= ctest
ARGS ?=

# Building and running the program (and its screen renderer); Xlib is used
# directly where SDL runs on X11.
RUN_PACKAGES := cmake make g++ pkg-config libsdl2-dev libx11-dev libpng-dev libinih-dev console-data
# Everything build/dev builds: the unit tests and the benchmarks too.
DEV_PACKAGES := $(RUN_PACKAGES) libgtest-dev libbenchmark-dev
FORMAT_PACKAGES := clang-format
# The end-to-end tests: the program in a window on Xvfb, under openbox for full
# screen, its pictures read back with xwd and ImageMagick; Clang and its
# sanitizers' runtime for the second sanitizer build.
TEST_PACKAGES := $(DEV_PACKAGES) $(FORMAT_PACKAGES) xvfb xauth xdotool imagemagick x11-apps x11-utils \
                 openbox python3 clang libclang-rt-dev
BENCH_PACKAGES := cmake make g++ libbenchmark-dev console-data

.PHONY: all deps check-deps test-deps format-deps bench-deps configure configure-strict build run \
        check test format format-check bench fuzz-deps fuzz-build fuzz fuzz-ci fuzz-long clean help

all: build

# Installs the Debian packages named in $(1) that are missing (apt-get, through
# sudo when not root), passing $(2) to apt-get install; nothing elsewhere.
define install_missing
	@if ! command -v dpkg-query >/dev/null 2>&1; then \
	    echo "not a Debian system; install the build dependencies by hand (see docs/development.md, «Building by hand»)"; \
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
	$(call install_missing,$(RUN_PACKAGES),--no-install-recommends)

check-deps:
	$(call install_missing,$(DEV_PACKAGES),--no-install-recommends)

test-deps:
	$(call install_missing,$(TEST_PACKAGES),--no-install-recommends)

format-deps:
	$(call install_missing,$(FORMAT_PACKAGES),--no-install-recommends)

bench-deps:
	$(call install_missing,$(BENCH_PACKAGES),--no-install-recommends)

# The program as users build it: warnings stay warnings.
configure: deps
	$(CMAKE) --preset release

build: configure
	$(CMAKE) --build --preset release -j$(JOBS)

run: build
	./$(RELEASE_BUILD)/mishen $(ARGS)

# Everything with warnings as errors, in a folder of its own: a check after a
# run (or a run after a check) rebuilds nothing.
configure-strict: check-deps
	$(CMAKE) --preset dev

# Unit tests are every test but the end-to-end runs of the real program.
check: configure-strict
	$(CMAKE) --build --preset dev -j$(JOBS)
	$(CTEST) --preset unit -j$(JOBS)

test: test-deps format-check configure-strict
	$(CMAKE) --build --preset dev -j$(JOBS)
	$(CTEST) --preset dev -j$(JOBS)
	@# The end-to-end tests are left out under the sanitizers: SDL's and X11's
	@# own allocations would show up as leaks under LeakSanitizer.
	$(CMAKE) --preset sanitize
	$(CMAKE) --build --preset sanitize -j$(JOBS)
	$(CTEST) --preset sanitize -j$(JOBS)
	@# Clang's UBSan also checks the conversions of floats to integers.
	$(CMAKE) --preset sanitize-clang
	$(CMAKE) --build --preset sanitize-clang -j$(JOBS)
	$(CTEST) --preset sanitize-clang -j$(JOBS)
	@# The same program in the browser: WebAssembly build and a Chromium test.
	$(MAKE) web-test

bench: bench-deps
	$(CMAKE) --preset bench
	$(CMAKE) --build --preset bench -j$(JOBS)
	./$(BENCH_BUILD)/bench/mishen_bench

CXX_SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null || \
    find src app web tools tests bench fuzz -path '*/node_modules' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

format: format-deps
	clang-format -i $(CXX_SOURCES)

format-check: format-deps
	@clang-format --dry-run --Werror $(CXX_SOURCES) && echo "formatting: every C++ source as .clang-format says"

# The fuzz targets: working corpora, logs and findings stay in $(FUZZ_BUILD)
# (see fuzz/run.sh); the seeds are in fuzz/corpus/.
FUZZ_BUILD := $(BUILD)/fuzz
FUZZ_SECONDS ?= 180
FUZZ_PACKAGES := cmake make clang libclang-rt-dev libsdl2-dev console-data

fuzz-deps:
	$(call install_missing,$(FUZZ_PACKAGES),--no-install-recommends)

fuzz-build: fuzz-deps
	$(CMAKE) --preset fuzz
	$(CMAKE) --build --preset fuzz -j$(JOBS)

fuzz: fuzz-build
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-ci:
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=60

# NAME:PROCESSES, the slower targets over more processes so that all end at
# about the same time (see fuzz/run_long.sh; FUZZ_LONG_SECONDS caps each).
FUZZ_RUNS ?= 10000000
FUZZ_LONG_TARGETS ?= problem_values:2 data_screen:4 problem_world:6 page_address:1 command_line:1

fuzz-long: fuzz-build
	fuzz/run_long.sh $(FUZZ_BUILD) $(FUZZ_RUNS) $(FUZZ_LONG_TARGETS)

clean:
	rm -rf $(BUILD) dist

# make help prints the lines below that start with "#> ", then fails when a
# .PHONY target of this file, web/web.mk or packaging/packaging.mk has none.
#> all                  the same as build
#> build                build the program and the screen renderer in build/release
#> run                  build build/release and start the program (ARGS=--fullscreen passes options)
#> check                build/dev with warnings as errors, then the unit tests only
#> test                 formatting, every test in build/dev (end-to-end under Xvfb), the unit tests under ASan + UBSan (GCC, Clang), web-test
#> format               reformat the C++ sources with .clang-format
#> format-check         fail when a C++ source is not formatted as .clang-format says
#> bench                Release build of the benchmarks in build/bench, then run them
#> fuzz                 build the fuzz targets in build/fuzz and run each for FUZZ_SECONDS (default 180)
#> fuzz-ci              fuzz for 60 seconds each, as CI runs it
#> fuzz-long            the long fuzz runs: FUZZ_RUNS executions (default 10 million) of FUZZ_LONG_TARGETS
#> fuzz-build           build the fuzz targets (clang, ASan + UBSan) in build/fuzz only
#> configure            configure the release preset (build/release)
#> configure-strict     configure the dev preset (build/dev, warnings as errors)
#> deps                 install the Debian packages building and running the program need
#> check-deps           install what make check needs
#> test-deps            install what make test needs
#> format-deps          install clang-format
#> bench-deps           install what make bench needs
#> fuzz-deps            install what the fuzz targets need
#> clean                remove build/ and dist/
#> help                 this list
#> web                  the browser version into build/web/site/ (emscripten)
#> web-test             build the page and run its browser tests in Chromium
#> web-serve            serve build/web/site/ on http://127.0.0.1:8000/ (WEB_PORT), to 127.0.0.1 and localhost only
#> web-bench            the page's first frame, gzipped sizes, the demonstration's pace
#> web-bench-present    what presenting costs the browser at three screen sizes (WEB_BENCH_SITES, WEB_BENCH_RUNS)
#> scorm                dist/mishen-VERSION-scorm12.zip, the page as a SCORM 1.2 package
#> web-render           the page build's mishen_render for this machine (build/web/host-tools), for web-test
#> web-deps             install emscripten and what the page's build needs
#> web-test-deps        install chromium, xmllint and the tests' npm packages
#> web-npm              install Debian's nodejs and npm
#> web-clean            remove build/web
#> install              build and install (PREFIX=/usr/local, DESTDIR= for staging)
#> linux-root           the older build root (Debian bullseye) and static SDL2 in build/linux-old
#> linux-program        the packaged Linux program in build/deb, against that root, its glibc floor checked
#> deb                  dist/mishen_VERSION_amd64.deb
#> rpm                  dist/mishen-VERSION-1.x86_64.rpm
#> portable             dist/mishen-VERSION-linux-x86_64.tar.gz, the program, the page and the documents in one folder
#> windows              dist/mishen-VERSION-win64.zip (mingw-w64, with the page)
#> msi                  dist/mishen-VERSION-x64.msi from that build (wixl)
#> windows32            dist/mishen-VERSION-win32.zip (i686)
#> msi32                dist/mishen-VERSION-x86.msi
#> windows-inih         libinih for both Windows builds, from Debian's source
#> bare-root            a minimal Debian bullseye in build/bare-root, for package-check
#> sign                 sign what dist/ holds (GPG_KEY=ID; SIGN_CERT=cert.pem SIGN_KEY=key.pem)
#> sign-test            sign copies of the packages with throwaway keys and check every signature
#> package-check        every package, then lintian, rpmlint, apt, the bare root, wine, the portable folder, SHA256SUMS, signatures
#> package-check-full   package-check, then the 32-bit Windows zip and MSI under wine
#> deb-deps             install what make deb needs
#> rpm-deps             install what make rpm needs
#> linux-root-deps      install what make linux-root needs
#> windows-deps         install the 64-bit mingw-w64 toolchain and what make windows needs
#> windows32-deps       install the 32-bit mingw-w64 toolchain
#> msi-deps             install wixl and msitools
#> bare-root-deps       install mmdebstrap and the archive keyring
#> sign-deps            install gnupg, debsigs, rpm, osslsigncode and what signing needs
#> package-check-deps   install what make package-check needs
#> package-check32-deps add the i386 architecture and install wine32
help:
	@sed -n 's/^#> //p' $(firstword $(MAKEFILE_LIST))
	@listed=$$(sed -n 's/^#> \([^ ]*\).*/\1/p' $(firstword $(MAKEFILE_LIST))); \
	phony=$$(awk '/^\.PHONY:/ { p = 1; sub(/^\.PHONY:/, "") } p { line = $$0; c = sub(/\\$$/, "", line); print line; if (!c) p = 0 }' \
	    $(MAKEFILE_LIST) | tr ' \t' '\n\n' | sort -u); \
	missing=""; for target in $$phony; do \
	    printf '%s\n' "$$listed" | grep -qx -- "$$target" || missing="$$missing $$target"; \
	done; \
	extra=""; for target in $$listed; do \
	    printf '%s\n' "$$phony" | grep -qx -- "$$target" || extra="$$extra $$target"; \
	done; \
	if [ -n "$$missing$$extra" ]; then \
	    [ -z "$$missing" ] || echo "make help: not listed:$$missing" >&2; \
	    [ -z "$$extra" ] || echo "make help: listed but not a .PHONY target:$$extra" >&2; \
	    exit 1; \
	fi

# make web, web-test, web-bench, web-serve
include web/web.mk
# make install, deb, rpm, portable, windows, msi, windows32, msi32, sign, package-check ...
include packaging/packaging.mk
