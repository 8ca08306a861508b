#!/usr/bin/env bash
# libinih (the settings files' reader) for the Windows builds, from Debian's
# own libinih source package, cross-built with the mingw-w64 toolchain as a
# static library and installed into WORK/inih (lib/libinih.a, include/ini.h),
# so that the program carries it and needs no DLL of it. Debian's meson
# build (distro_install) compiles the one file ini.c with the options ini.h
# defaults to but INI_HANDLER_LINENO=1 (its handlers are told the line);
# so does this, with the toolchain's compiler. Kept there: a second run does nothing.
# The source comes through debian-source.sh (apt-get source with a private
# apt state under WORK/apt); from trixie's when the archive serves none of
# this release's (as this machine's mirror did not: bookworm's libinih 55
# and bullseye's 53 gave 404).
#
# usage: inih.sh WORK TOOLCHAIN-FILE
set -euo pipefail

usage="usage: inih.sh WORK TOOLCHAIN-FILE"
work=$(realpath -m "${1:?$usage}")
toolchain=$(realpath "${2:?$usage}")
prefix="$work/inih"
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

if [ -f "$prefix/lib/libinih.a" ] && [ -f "$prefix/source-version" ] && grep -q lineno "$prefix/source-version"; then
    echo "libinih for Windows: $(cat "$prefix/source-version"), already built in $prefix"
    exit 0
fi

# The compiler and archiver the toolchain file names, for its target triple.
triple=$(sed -n 's/^set(mishen_triple \([^)]*\))$/\1/p' "$toolchain")
[ -n "$triple" ] || { echo "inih.sh: $toolchain names no target triple" >&2; exit 1; }
cc=$(command -v "$triple-gcc-posix" || command -v "$triple-gcc") ||
    { echo "inih.sh: no $triple-gcc" >&2; exit 1; }

MISHEN_SOURCE_RELEASES=trixie "$here/debian-source.sh" "$work" libinih
source="$work/source/libinih"
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
rm -rf "$prefix" "$work/inih-build"
mkdir -p "$prefix/lib" "$prefix/include" "$work/inih-build"
# Its own code, built as Debian builds it: warnings shown, not errors.
"$cc" -O2 -Wall -fstack-protector-strong -D_FORTIFY_SOURCE=2 -DINI_HANDLER_LINENO=1 -c "$source/ini.c" \
    -o "$work/inih-build/ini.o"
"$triple-ar" rcs "$prefix/lib/libinih.a" "$work/inih-build/ini.o"
cp "$source/ini.h" "$prefix/include/"
cp "$source/LICENSE.txt" "$prefix/LICENSE.txt"
echo "libinih $version (INI_HANDLER_LINENO=1: lineno)" >"$prefix/source-version"
echo "libinih for Windows: libinih $version built into $prefix"
