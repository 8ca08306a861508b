# Installing and packaging: install rules, the Debian package, the portable
# Windows build, and their check. Included by the top-level Makefile (which
# defines install_missing, BUILD, RELEASE_BUILD and JOBS); every target runs
# from the project's top folder. The builds are the presets release, deb and
# windows (CMakePresets.json), whose folders are named here again.
#
#   make install        build and install (PREFIX=/usr/local, DESTDIR= for staging)
#   make deb            dist/mishen_VERSION_amd64.deb (Release build in build/deb)
#   make windows        dist/mishen-VERSION-win64.zip: cross-built with mingw-w64
#                       against SDL2, zlib and libpng built from Debian's libsdl2,
#                       zlib and libpng1.6 sources (kept in build/windows/sdl2 and
#                       build/windows/png), in build/windows/mishen, with the
#                       browser version (make web)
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
	$(CMAKE) --preset release -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	$(CMAKE) --build --preset release -j$(JOBS)
	DESTDIR=$(DESTDIR) $(CMAKE) --install $(RELEASE_BUILD)

deb-deps:
	$(call install_missing,$(DEB_PACKAGES),--no-install-recommends)

# Debian's own hardening flags (dpkg-buildflags, all of them), stripped by
# CPack; the package's dependencies come from dpkg-shlibdeps.
deb: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
deb: deps deb-deps
	$(CMAKE) --preset deb \
	    "-DCMAKE_CXX_FLAGS=$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    "-DCMAKE_EXE_LINKER_FLAGS=$$(dpkg-buildflags --get LDFLAGS)"
	$(CMAKE) --build --preset deb -j$(JOBS)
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
	$(CMAKE) --preset windows
	$(CMAKE) --build --preset windows -j$(JOBS)
	rm -rf $(WINDOWS_BUILD)/packages
	cd $(WINDOWS_BUILD) && cpack -G ZIP
	mkdir -p $(DIST)
	rm -f $(DIST)/mishen-*-win64.zip
	cp $(WINDOWS_BUILD)/packages/mishen-$(VERSION)-win64.zip $(DIST)/
	@echo "The Windows build: $(ZIP_FILE)"

package-check-deps:
	$(call install_missing,$(CHECK_PACKAGES),--no-install-recommends)

package-check: deb windows build package-check-deps
	packaging/check-packages.sh $(DEB_FILE) $(ZIP_FILE) $(RELEASE_BUILD)/tools/mishen_render $(BUILD)/package-check
