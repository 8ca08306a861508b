#!/usr/bin/env bash
# SDL2 as a static library for the Linux program that the packages carry,
# from Debian's own libsdl2 source package, built against the older build root
# (packaging/linux/old-sysroot.sh, cmake/linux-old-glibc.cmake) and installed
# into WORK/sdl2, so that the program runs where the system's SDL2 is older
# than the one it is written for. Video and events only: the X11 libraries are
# opened at run time, as Debian's SDL2 does. Kept there: a second run does
# nothing. The source comes through packaging/windows/debian-source.sh.
#
# usage: sdl2.sh WORK SYSROOT TOOLCHAIN-FILE
set -euo pipefail

usage="usage: sdl2.sh WORK SYSROOT TOOLCHAIN-FILE"
work=$(realpath -m "${1:?$usage}")
sysroot=$(realpath "${2:?$usage}")
toolchain=$(realpath "${3:?$usage}")
prefix="$work/sdl2"
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ -f "$prefix/lib/libSDL2.a" ] && [ -f "$prefix/source-version" ]; then
    echo "static SDL2: $(cat "$prefix/source-version"), already built in $prefix"
    exit 0
fi

"$here/../windows/debian-source.sh" "$work" libsdl2
source="$work/source/libsdl2"
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)

rm -rf "$work/sdl2-build" "$prefix"
cmake -S "$source" -B "$work/sdl2-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DMISHEN_OLD_SYSROOT="$sysroot" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
    -DSDL_X11=ON -DSDL_X11_SHARED=ON -DSDL_WAYLAND=OFF -DSDL_KMSDRM=OFF -DSDL_VULKAN=OFF \
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
    -DSDL_DBUS=OFF -DSDL_IBUS=OFF -DSDL_LIBUDEV=OFF -DSDL_RPATH=OFF
cmake --build "$work/sdl2-build" -j"$jobs"
cmake --install "$work/sdl2-build"
echo "libsdl2 $version" >"$prefix/source-version"
echo "static SDL2: libsdl2 $version built into $prefix"
