#!/usr/bin/env bash
# SDL2 for the Windows build, from Debian's own libsdl2 source package,
# cross-built with the mingw-w64 toolchain and installed into WORK/sdl2.
# Kept there: a second run does nothing (packaging/sdl2-build.sh).
#
# usage: sdl2.sh WORK TOOLCHAIN-FILE
set -euo pipefail

work=$(realpath -m "${1:?usage: sdl2.sh WORK TOOLCHAIN-FILE}")
toolchain=$(realpath "${2:?usage: sdl2.sh WORK TOOLCHAIN-FILE}")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

. "$here/../sdl2-build.sh"
build_sdl2 "$work" "SDL2 for Windows" bin/SDL2.dll \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DSDL_SHARED=ON -DSDL_STATIC=OFF
