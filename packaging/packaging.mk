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
#   make windows32      dist/mishen-VERSION-win32.zip: the same for 32-bit Windows
#                       (i686 mingw-w64), its libraries in build/windows32
#   make msi32          dist/mishen-VERSION-x86.msi from that build
#   make windows-inih   libinih for both Windows builds, from Debian's libinih source
#                       (make windows and windows32 build it too)
#   make portable       dist/mishen-VERSION-linux-x86_64.tar.gz: the packaged Linux
#                       program, the page and the documents in one folder that runs
#                       from anywhere without root
#   make bare-root      a minimal Debian bullseye (mmdebstrap minbase) kept in
#                       build/bare-root, for the packages' check
#   make sign           signs what dist/ holds with keys you name: GPG_KEY=ID for the
#                       .deb (debsigs), the .rpm (rpmsign) and SHA256SUMS.asc,
#                       SIGN_CERT=cert.pem SIGN_KEY=key.pem (Authenticode, osslsigncode)
#                       for mishen.exe, SDL2.dll and the MSIs; either may be left out
#   make sign-test      signs copies of the packages with throwaway keys and checks
#                       every signature
#   make package-check  every package, then lintian, rpmlint, desktop-file-validate,
#                       appstreamcli, the .deb installed and removed with apt and in
#                       the bare root with only its declared dependencies (its window
#                       opened there), the rpm into a scratch root with rpm, the
#                       Windows program run under wine on Xvfb, from the zip and
#                       installed by the MSI, the portable folder run as a user
#                       without a home, SHA256SUMS, and the signatures when signed
#   make package-check-full
#                       package-check, then the 32-bit Windows zip and MSI under wine
#   Every target that leaves a file in dist/ writes dist/SHA256SUMS anew.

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
WINDOWS32_WORK := $(BUILD)/windows32
WINDOWS32_BUILD := $(WINDOWS32_WORK)/mishen
WINDOWS32_TOOLCHAIN := cmake/mingw-w64-i686.cmake
BARE_ROOT := $(BUILD)/bare-root
PORTABLE_WORK := $(BUILD)/portable
WEB_SITE := $(abspath build/web/site)
# The .deb's hardening where mingw-w64 has it (stack protector, fortified
# calls; stack-clash protection it has not), and ASLR with high-entropy
# addresses and DEP, which its linker sets by default, kept explicitly.
WINDOWS_HARDENING := -fstack-protector-strong -D_FORTIFY_SOURCE=2
WINDOWS_LINK_HARDENING := -Wl,--dynamicbase -Wl,--nxcompat -Wl,--high-entropy-va
# High-entropy addresses are 64-bit only; a 32-bit program may use 4 GB.
WINDOWS32_LINK_HARDENING := -Wl,--dynamicbase -Wl,--nxcompat -Wl,--large-address-aware
VERSION := $(shell sed -n 's/^project.mishen VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
DEB_FILE := $(DIST)/mishen_$(VERSION)_amd64.deb
ZIP_FILE := $(DIST)/mishen-$(VERSION)-win64.zip
RPM_FILE := $(DIST)/mishen-$(VERSION)-1.x86_64.rpm
MSI_FILE := $(DIST)/mishen-$(VERSION)-x64.msi
ZIP32_FILE := $(DIST)/mishen-$(VERSION)-win32.zip
MSI32_FILE := $(DIST)/mishen-$(VERSION)-x86.msi
PORTABLE_FILE := $(DIST)/mishen-$(VERSION)-linux-x86_64.tar.gz
SUMS := packaging/sums.sh $(DIST)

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
WINDOWS32_PACKAGES := g++-mingw-w64-i686 binutils-mingw-w64-i686 dpkg-dev cmake make console-data libpng-dev
BARE_ROOT_PACKAGES := mmdebstrap debian-archive-keyring
SIGN_PACKAGES := gnupg debsigs rpm osslsigncode openssl msitools wixl unzip zip
CHECK_PACKAGES := lintian rpmlint rpm desktop-file-utils appstream man-db unzip icoutils wine wine64 xvfb xauth \
                  xdotool imagemagick x11-apps msitools binutils-mingw-w64-x86-64 devscripts binutils \
                  $(BARE_ROOT_PACKAGES) $(SIGN_PACKAGES) util-linux
# 32-bit Windows programs need wine's 32-bit half (the i386 architecture added to dpkg).
CHECK32_PACKAGES := wine32:i386 binutils-mingw-w64-i686

.PHONY: install linux-root linux-root-deps linux-program deb deb-deps rpm rpm-deps windows windows-deps \
        msi msi-deps package-check package-check-deps windows32 windows32-deps msi32 windows-inih portable \
        bare-root bare-root-deps sign sign-deps sign-test package-check-full package-check32-deps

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
linux-program: deps deb-deps linux-root web
	@# Configured afresh: the flags below join the toolchain's own only on a
	@# folder's first configuration (CMake reads CXXFLAGS and LDFLAGS then).
	rm -rf $(DEB_BUILD)
	CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS) -fstack-clash-protection \
	    $(LINUX_CF_PROTECTION)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	$(CMAKE) --preset deb -DCMAKE_TOOLCHAIN_FILE=$(abspath $(LINUX_TOOLCHAIN)) \
	    -DMISHEN_OLD_SYSROOT=$(LINUX_SYSROOT) -DCMAKE_FIND_ROOT_PATH=$(LINUX_SDL2) -DMISHEN_WEB_DIR=$(WEB_SITE)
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
	$(SUMS)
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
	$(SUMS)
	@echo "The package: $(RPM_FILE)"

windows-deps:
	$(call install_missing,$(WINDOWS_PACKAGES),--no-install-recommends)

# One Windows build: $(1) its work folder, $(2) its toolchain, $(3) its preset,
# $(4) the linker's hardening, $(5) the zip's name ending (win64, win32).
define windows_build
	JOBS=$(JOBS) packaging/windows/sdl2.sh $(1) $(2)
	JOBS=$(JOBS) packaging/windows/png.sh $(1) $(2)
	packaging/windows/inih.sh $(1) $(2)
	$(CMAKE) --preset $(3) \
	    "-DCMAKE_CXX_FLAGS=$(WINDOWS_HARDENING)" "-DCMAKE_EXE_LINKER_FLAGS=$(WINDOWS_HARDENING) $(4)"
	$(CMAKE) --build --preset $(3) -j$(JOBS)
	rm -rf $(1)/mishen/packages
	cd $(1)/mishen && cpack -G ZIP
	mkdir -p $(DIST)
	rm -f $(DIST)/mishen-*-$(5).zip
	cp $(1)/mishen/packages/mishen-$(VERSION)-$(5).zip $(DIST)/
	$(SUMS)
endef

windows: windows-deps web
	$(call windows_build,$(WINDOWS_WORK),$(WINDOWS_TOOLCHAIN),windows,$(WINDOWS_LINK_HARDENING),win64)
	@echo "The Windows build: $(ZIP_FILE)"

windows32-deps:
	$(call install_missing,$(WINDOWS32_PACKAGES),--no-install-recommends)

windows32: windows32-deps web
	$(call windows_build,$(WINDOWS32_WORK),$(WINDOWS32_TOOLCHAIN),windows32,$(WINDOWS32_LINK_HARDENING),win32)
	@echo "The 32-bit Windows build: $(ZIP32_FILE)"

# libinih for the Windows builds (the settings files' reader), from Debian's
# source package as SDL2 is; make windows and make windows32 build it too.
windows-inih: windows-deps windows32-deps
	packaging/windows/inih.sh $(WINDOWS_WORK) $(WINDOWS_TOOLCHAIN)
	packaging/windows/inih.sh $(WINDOWS32_WORK) $(WINDOWS32_TOOLCHAIN)

msi-deps:
	$(call install_missing,$(MSI_PACKAGES),--no-install-recommends)

# The zip's folder, as the MSI installs it into Program Files: $(1) the
# build folder, $(2) the zip, $(3) its folder's name, $(4) the MSI, $(5) x64 or x86.
define msi_build
	rm -rf $(1)/msi-files
	unzip -q $(2) -d $(1)/msi-files
	mkdir -p $(DIST)
	rm -f $(DIST)/mishen-*-$(5).msi
	packaging/windows/msi.sh $(1)/msi-files/$(3) $(1)/icons/mishen.ico $(VERSION) $(4) $(1)/release.env $(5)
	$(SUMS)
endef

msi: windows msi-deps
	$(call msi_build,$(WINDOWS_BUILD),$(ZIP_FILE),mishen-$(VERSION)-win64,$(MSI_FILE),x64)

msi32: windows32 msi-deps
	$(call msi_build,$(WINDOWS32_BUILD),$(ZIP32_FILE),mishen-$(VERSION)-win32,$(MSI32_FILE),x86)

# The packaged program (its glibc floor, SDL linked in) with the page and
# the documents, in one folder.
portable: deb
	packaging/linux/portable.sh $(DEB_FILE) $(VERSION) $(PORTABLE_WORK) $(PORTABLE_FILE)
	$(SUMS)

bare-root-deps:
	$(call install_missing,$(BARE_ROOT_PACKAGES),--no-install-recommends)

# The long first step of the bare-root check, kept: a second run does nothing.
bare-root: bare-root-deps
	packaging/linux/bare-root.sh $(BARE_ROOT)

sign-deps:
	$(call install_missing,$(SIGN_PACKAGES),--no-install-recommends)

# Signs what dist/ holds, in place, then SHA256SUMS and its signature.
sign: sign-deps
	GPG_KEY="$(GPG_KEY)" SIGN_CERT="$(SIGN_CERT)" SIGN_KEY="$(SIGN_KEY)" SIGN_PASS_FILE="$(SIGN_PASS_FILE)" \
	    packaging/sign.sh $(DIST)

sign-test: sign-deps
	packaging/sign-test.sh $(DIST)

package-check-deps:
	$(call install_missing,$(CHECK_PACKAGES),--no-install-recommends)

package-check: deb rpm windows msi portable build package-check-deps bare-root
	GLIBC_FLOOR=$(GLIBC_FLOOR) MISHEN_WINDOWS_PROGRAM=$(WINDOWS_BUILD)/mishen.exe MISHEN_LINUX_BUILD=$(DEB_BUILD) \
	MISHEN_BARE_ROOT=$(BARE_ROOT) MISHEN_RELEASE_ENV=$(DEB_BUILD)/release.env \
	packaging/check-packages.sh $(DEB_FILE) $(RPM_FILE) $(ZIP_FILE) $(MSI_FILE) $(RELEASE_BUILD)/tools/mishen_render \
	    $(BUILD)/package-check
	packaging/linux/portable-check.sh $(PORTABLE_FILE) $(RELEASE_BUILD)/tools/mishen_render $(BUILD)/package-check/portable
	@# Keys named (GPG_KEY, SIGN_CERT and SIGN_KEY, as for make sign): the
	@# packages just built are signed, and every signature must then hold
	@# (SIGN_CA: the certificates trusted, default the system's).
	@if [ -n "$(GPG_KEY)$(SIGN_CERT)" ]; then $(MAKE) --no-print-directory sign; fi
	MISHEN_REQUIRE_SIGNED="$(if $(GPG_KEY),gpg) $(if $(SIGN_CERT),authenticode)" SIGN_CA="$(SIGN_CA)" packaging/verify.sh $(DIST)
	$(MAKE) --no-print-directory sign-test

package-check32-deps:
	@dpkg --print-foreign-architectures | grep -qx i386 || { \
	    sudo=""; [ "$$(id -u)" -eq 0 ] || sudo="sudo"; $$sudo dpkg --add-architecture i386; }
	$(call install_missing,$(CHECK32_PACKAGES),--no-install-recommends)

# The 32-bit Windows build too, under wine's 32-bit half.
package-check-full: package-check msi32 package-check32-deps
	MISHEN_RELEASE_ENV=$(WINDOWS32_BUILD)/release.env MISHEN_WINDOWS_PROGRAM=$(WINDOWS32_BUILD)/mishen.exe \
	packaging/windows/check-windows32.sh $(ZIP32_FILE) $(MSI32_FILE) $(RELEASE_BUILD)/tools/mishen_render \
	    $(BUILD)/package-check/win32
	packaging/verify.sh $(DIST)
