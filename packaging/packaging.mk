# Installing and packaging: install rules, the Debian package, the portable
# Windows build, and their check. Included by the top-level Makefile (which
# defines install_missing, BUILD and JOBS); every target runs from the
# project's top folder.
#
#   make install        build and install (PREFIX=/usr/local, DESTDIR= for staging)
#   make deb            dist/mishen_VERSION_amd64.deb (Release build in build/deb)
#   make windows        dist/mishen-VERSION-win64.zip: cross-built with mingw-w64
#                       against SDL2, zlib and libpng built from Debian's libsdl2,
#                       zlib and libpng1.6 sources (kept in build/windows/sdl2 and
#                       build/windows/png), with the browser version (make web)
#   make package-check  both packages, then lintian, desktop-file-validate,
#                       appstreamcli, the package installed and removed with apt,
#                       and the Windows program run under wine on Xvfb

PREFIX ?= /usr/local
DESTDIR ?=
DIST := dist
DEB_BUILD := $(BUILD)/deb
WINDOWS_WORK := $(BUILD)/windows
WINDOWS_BUILD := $(WINDOWS_WORK)/mishen
WINDOWS_TOOLCHAIN := cmake/mingw-w64-x86_64.cmake
WINDOWS_PNG := $(abspath $(WINDOWS_WORK))/png
VERSION := $(shell sed -n 's/^project.mishen VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
DEB_FILE := $(DIST)/mishen_$(VERSION)_amd64.deb
ZIP_FILE := $(DIST)/mishen-$(VERSION)-win64.zip

DEB_PACKAGES := dpkg-dev file
WINDOWS_PACKAGES := g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 dpkg-dev cmake make console-data \
                    libpng-dev
CHECK_PACKAGES := lintian desktop-file-utils appstream man-db unzip icoutils wine wine64 xvfb xauth xdotool \
                  imagemagick x11-apps

.PHONY: install deb deb-deps windows windows-deps package-check package-check-deps

install: deps
	$(CMAKE) -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	$(CMAKE) --build $(BUILD) -j$(JOBS)
	DESTDIR=$(DESTDIR) $(CMAKE) --install $(BUILD)

deb-deps:
	$(call install_missing,$(DEB_PACKAGES),--no-install-recommends)

# Debian's own hardening flags (dpkg-buildflags, all of them), stripped by
# CPack; the package's dependencies come from dpkg-shlibdeps.
deb: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
deb: deps deb-deps
	$(CMAKE) -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	    -DMISHEN_WARNINGS_AS_ERRORS=ON -DMISHEN_BUILD_TESTS=OFF -DMISHEN_BUILD_BENCH=OFF \
	    -DMISHEN_BUILD_TOOLS=ON \
	    "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)"
	$(CMAKE) --build $(DEB_BUILD) -j$(JOBS)
	rm -rf $(DEB_BUILD)/packages
	cd $(DEB_BUILD) && cpack -G DEB
	mkdir -p $(DIST)
	rm -f $(DIST)/mishen_*.deb
	cp $(DEB_BUILD)/packages/mishen_$(VERSION)_amd64.deb $(DIST)/
	@echo "The package: $(DEB_FILE)"

windows-deps:
	$(call install_missing,$(WINDOWS_PACKAGES),--no-install-recommends)

windows: windows-deps web
	JOBS=$(JOBS) packaging/windows/sdl2.sh $(WINDOWS_WORK) $(WINDOWS_TOOLCHAIN)
	JOBS=$(JOBS) packaging/windows/png.sh $(WINDOWS_WORK) $(WINDOWS_TOOLCHAIN)
	$(CMAKE) -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(abspath $(WINDOWS_TOOLCHAIN)) \
	    -DCMAKE_BUILD_TYPE=Release -DSDL2_DIR=$(abspath $(WINDOWS_WORK))/sdl2/lib/cmake/SDL2 \
	    -DCMAKE_REQUIRE_FIND_PACKAGE_PNG=ON \
	    -DPNG_LIBRARY=$(WINDOWS_PNG)/lib/libpng16.a -DPNG_PNG_INCLUDE_DIR=$(WINDOWS_PNG)/include \
	    -DZLIB_LIBRARY=$(WINDOWS_PNG)/lib/libz.a -DZLIB_INCLUDE_DIR=$(WINDOWS_PNG)/include \
	    -DMISHEN_WARNINGS_AS_ERRORS=ON -DMISHEN_BUILD_TESTS=OFF -DMISHEN_BUILD_BENCH=OFF \
	    -DMISHEN_BUILD_TOOLS=OFF -DMISHEN_WINDOWS_WEB_DIR=$(abspath $(WEB_BUILD))/site
	$(CMAKE) --build $(WINDOWS_BUILD) -j$(JOBS)
	rm -rf $(WINDOWS_BUILD)/packages
	cd $(WINDOWS_BUILD) && cpack -G ZIP
	mkdir -p $(DIST)
	rm -f $(DIST)/mishen-*-win64.zip
	cp $(WINDOWS_BUILD)/packages/mishen-$(VERSION)-win64.zip $(DIST)/
	@echo "The Windows build: $(ZIP_FILE)"

package-check-deps:
	$(call install_missing,$(CHECK_PACKAGES),--no-install-recommends)

package-check: deb windows build package-check-deps
	packaging/check-packages.sh $(DEB_FILE) $(ZIP_FILE) $(BUILD)/tools/mishen_render $(BUILD)/package-check
