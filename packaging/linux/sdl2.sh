#!/usr/bin/env bash
# SDL2 as a static library for the Linux program that the packages carry,
# from Debian's own libsdl2 source package, built against the older build root
# (packaging/linux/old-sysroot.sh, cmake/linux-old-glibc.cmake) and installed
# into WORK/sdl2, so that the program runs where the system's SDL2 is older
# than the one it is written for. Video and events only: the X11 libraries are
# opened at run time, as Debian's SDL2 does. Kept there: a second run does
# nothing (packaging/sdl2-build.sh).
#
# usage: sdl2.sh WORK SYSROOT TOOLCHAIN-FILE
set -euo pipefail

usage="usage: sdl2.sh WORK SYSROOT TOOLCHAIN-FILE"
work=$(realpath -m "${1:?$usage}")
sysroot=$(realpath "${2:?$usage}")
toolchain=$(realpath "${3:?$usage}")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

. "$here/../sdl2-build.sh"
build_sdl2 "$work" "static SDL2" lib/libSDL2.a \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DMISHEN_OLD_SYSROOT="$sysroot" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=ON \
    -DSDL_X11=ON -DSDL_X11_SHARED=ON -DSDL_WAYLAND=OFF -DSDL_KMSDRM=OFF -DSDL_VULKAN=OFF \
    -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
    -DSDL_DBUS=OFF -DSDL_IBUS=OFF -DSDL_LIBUDEV=OFF -DSDL_RPATH=OFF
