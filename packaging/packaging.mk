# Installing and packaging: install rules, the Debian and RPM packages, the
# portable Windows build and its MSI, and their check. Included by the
# top-level Makefile (which defines install_missing, BUILD, RELEASE_BUILD and
# JOBS); every target runs from the project's top folder. The builds are the
# presets release, deb and windows (CMakePresets.json), whose folders are
# named here again.
#
#   make install        build and install (PREFIX=/usr/local, DESTDIR= for staging)
#   make linux-root     the older build root for the packaged Linux program:
#                       Debian bullseye's C library and development files, and
#                       SDL2 built from Debian's libsdl2 source as a static
#                       library against it (kept in build/linux-old; the long step)
#   make deb            dist/mishen_VERSION_amd64.deb (Release build in build/deb
#                       against that root, checked for its glibc floor)
#   make rpm            dist/mishen-VERSION-1.x86_64.rpm (the same build)
#   make windows        dist/mishen-VERSION-win64.zip: cross-built with mingw-w64
#                       against SDL2, zlib and libpng built from Debian's libsdl2,
#                       zlib and libpng1.6 sources (kept in build/windows/sdl2 and
#                       build/windows/png), in build/windows/mishen, with the
#                       browser version (make web)
#   make msi            dist/mishen-VERSION-x64.msi from that build (wixl)
#   make package-check  every package, then lintian, rpmlint, desktop-file-validate,
#                       appstreamcli, the .deb installed and removed with apt, the
#                       rpm into a scratch root with rpm, the Windows program run
#                       under wine on Xvfb, from the zip and installed by the MSI

PREFIX ?= /usr/local
DESTDIR ?=
DIST := dist
DEB_BUILD := $(BUILD)/deb
LINUX_WORK := $(BUILD)/linux-old
LINUX_SYSROOT := $(abspath $(LINUX_WORK))/sysroot
LINUX_SDL2 := $(abspath $(LINUX_WORK))/sdl2
LINUX_TOOLCHAIN := cmake/linux-old-glibc.cmake
# The newest versions the packaged Linux program may need: glibc 2.28 (Debian
# 10, Astra Linux 1.7); the C++ runtime is linked in, so none of libstdc++'s.
GLIBC_FLOOR := 2.28
WINDOWS_WORK := $(BUILD)/windows
WINDOWS_BUILD := $(WINDOWS_WORK)/mishen
WINDOWS_TOOLCHAIN := cmake/mingw-w64-x86_64.cmake
WINDOWS_PNG := $(abspath $(WINDOWS_WORK))/png
# The .deb's hardening where mingw-w64 has it (stack protector, fortified
# calls; stack-clash protection it has not), and ASLR with high-entropy
# addresses and DEP, which its linker sets by default, kept explicitly.
WINDOWS_HARDENING := -fstack-protector-strong -D_FORTIFY_SOURCE=2
WINDOWS_LINK_HARDENING := -Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va
VERSION := $(shell sed -n 's/^project.mishen VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
DEB_FILE := $(DIST)/mishen_$(VERSION)_amd64.deb
ZIP_FILE := $(DIST)/mishen-$(VERSION)-win64.zip
RPM_FILE := $(DIST)/mishen-$(VERSION)-1.x86_64.rpm
MSI_FILE := $(DIST)/mishen-$(VERSION)-x64.msi

# Control-flow protection (CET: indirect-branch tracking and the shadow
# stack) for the packaged Linux program, where this compiler (the build
# root's toolchain runs it) has it; asked only when the program is built.
LINUX_CF_PROTECTION = $(shell g++ -fcf-protection=full -Werror -S -x c++ -o /dev/null /dev/null 2>/dev/null && \
                        echo -fcf-protection=full)
DEB_PACKAGES := dpkg-dev file binutils
LINUX_ROOT_PACKAGES := apt dpkg-dev cmake make gcc g++ pkg-config debian-archive-keyring
RPM_PACKAGES := rpm file
MSI_PACKAGES := wixl msitools unzip
WINDOWS_PACKAGES := g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 dpkg-dev cmake make console-data \
                    libpng-dev
CHECK_PACKAGES := lintian rpmlint rpm desktop-file-utils appstream man-db unzip icoutils wine wine64 xvfb xauth \
                  xdotool imagemagick x11-apps msitools binutils-mingw-w64-x86-64 devscripts binutils

.PHONY: install linux-root linux-root-deps linux-program deb deb-deps rpm rpm-deps windows windows-deps \
        msi msi-deps package-check package-check-deps

install: deps
	$(CMAKE) --preset release -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	$(CMAKE) --build --preset release -j$(JOBS)
	DESTDIR=$(DESTDIR) $(CMAKE) --install $(RELEASE_BUILD)

deb-deps:
	$(call install_missing,$(DEB_PACKAGES),--no-install-recommends)

linux-root-deps:
	$(call install_missing,$(LINUX_ROOT_PACKAGES),--no-install-recommends)

# The long step, kept under $(LINUX_WORK): a second run does nothing.
linux-root: linux-root-deps
	packaging/linux/old-sysroot.sh $(LINUX_WORK)
	JOBS=$(JOBS) packaging/linux/sdl2.sh $(LINUX_WORK) $(LINUX_SYSROOT) $(LINUX_TOOLCHAIN)

# The program the .deb and the .rpm carry: built against the older root with
# Debian's own hardening flags (dpkg-buildflags, all of them), stack-clash
# protection and control-flow protection, then checked for the newest glibc
# it needs and run with the older release's C library.
linux-program: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
linux-program: deps deb-deps linux-root
	@# Configured afresh: the flags below join the toolchain's own only on a
	@# folder's first configuration (CMake reads CXXFLAGS and LDFLAGS then).
	rm -rf $(DEB_BUILD)
	CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS) -fstack-clash-protection \
	    $(LINUX_CF_PROTECTION)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	$(CMAKE) --preset deb -DCMAKE_TOOLCHAIN_FILE=$(abspath $(LINUX_TOOLCHAIN)) \
	    -DMISHEN_OLD_SYSROOT=$(LINUX_SYSROOT) -DCMAKE_FIND_ROOT_PATH=$(LINUX_SDL2)
	$(CMAKE) --build --preset deb -j$(JOBS)
	packaging/linux/check-floor.sh $(DEB_BUILD)/mishen $(GLIBC_FLOOR)
	@# Started by the older release's own loader and libraries.
	$(LINUX_SYSROOT)/lib64/ld-linux-x86-64.so.2 \
	    --library-path $(LINUX_SYSROOT)/lib/x86_64-linux-gnu:$(LINUX_SYSROOT)/usr/lib/x86_64-linux-gnu \
	    $(DEB_BUILD)/mishen --version

# Stripped by CPack; the package's dependencies come from dpkg-shlibdeps.
deb: linux-program
	rm -rf $(DEB_BUILD)/packages
	cd $(DEB_BUILD) && cpack -G DEB
	mkdir -p $(DIST)
	rm -f $(DIST)/mishen_*.deb
	cp $(DEB_BUILD)/packages/mishen_$(VERSION)_amd64.deb $(DIST)/
	@echo "The package: $(DEB_FILE)"

rpm-deps:
	$(call install_missing,$(RPM_PACKAGES),--no-install-recommends)

# The same files as the .deb; requirements by soname from rpm's own scan.
rpm: linux-program rpm-deps
	rm -rf $(DEB_BUILD)/packages
	cd $(DEB_BUILD) && cpack -G RPM
	mkdir -p $(DIST)
	rm -f $(DIST)/mishen-*.x86_64.rpm
	cp $(DEB_BUILD)/packages/mishen-$(VERSION)-1.x86_64.rpm $(DIST)/
	@echo "The package: $(RPM_FILE)"

windows-deps:
	$(call install_missing,$(WINDOWS_PACKAGES),--no-install-recommends)

windows: windows-deps web
	JOBS=$(JOBS) packaging/windows/sdl2.sh $(WINDOWS_WORK) $(WINDOWS_TOOLCHAIN)
	JOBS=$(JOBS) packaging/windows/png.sh $(WINDOWS_WORK) $(WINDOWS_TOOLCHAIN)
	$(CMAKE) --preset windows \
	    "-DCMAKE_CXX_FLAGS=$(WINDOWS_HARDENING)" "-DCMAKE_EXE_LINKER_FLAGS=$(WINDOWS_HARDENING) $(WINDOWS_LINK_HARDENING)"
	$(CMAKE) --build --preset windows -j$(JOBS)
	rm -rf $(WINDOWS_BUILD)/packages
	cd $(WINDOWS_BUILD) && cpack -G ZIP
	mkdir -p $(DIST)
	rm -f $(DIST)/mishen-*-win64.zip
	cp $(WINDOWS_BUILD)/packages/mishen-$(VERSION)-win64.zip $(DIST)/
	@echo "The Windows build: $(ZIP_FILE)"

msi-deps:
	$(call install_missing,$(MSI_PACKAGES),--no-install-recommends)

# The zip's folder, as the MSI installs it into Program Files.
msi: windows msi-deps
	rm -rf $(WINDOWS_BUILD)/msi-files
	unzip -q $(ZIP_FILE) -d $(WINDOWS_BUILD)/msi-files
	mkdir -p $(DIST)
	rm -f $(DIST)/mishen-*-x64.msi
	packaging/windows/msi.sh $(WINDOWS_BUILD)/msi-files/mishen-$(VERSION)-win64 $(WINDOWS_BUILD)/icons/mishen.ico \
	    $(VERSION) $(MSI_FILE)

package-check-deps:
	$(call install_missing,$(CHECK_PACKAGES),--no-install-recommends)

package-check: deb rpm windows msi build package-check-deps
	GLIBC_FLOOR=$(GLIBC_FLOOR) MISHEN_WINDOWS_PROGRAM=$(WINDOWS_BUILD)/mishen.exe MISHEN_LINUX_BUILD=$(DEB_BUILD) \
	packaging/check-packages.sh $(DEB_FILE) $(RPM_FILE) $(ZIP_FILE) $(MSI_FILE) $(RELEASE_BUILD)/tools/mishen_render \
	    $(BUILD)/package-check
