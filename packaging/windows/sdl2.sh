#!/usr/bin/env bash
# SDL2 for the Windows build, from Debian's own libsdl2 source package,
# cross-built with the mingw-w64 toolchain and installed into WORK/sdl2.
# Kept there: a second run does nothing. The source comes through
# debian-source.sh (apt-get source with a private apt state under WORK/apt).
#
# usage: sdl2.sh WORK TOOLCHAIN-FILE
set -euo pipefail

work=$(realpath -m "${1:?usage: sdl2.sh WORK TOOLCHAIN-FILE}")
toolchain=$(realpath "${2:?usage: sdl2.sh WORK TOOLCHAIN-FILE}")
prefix="$work/sdl2"
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ -f "$prefix/bin/SDL2.dll" ] && [ -f "$prefix/source-version" ]; then
    echo "SDL2 for Windows: $(cat "$prefix/source-version"), already built in $prefix"
    exit 0
fi

"$here/debian-source.sh" "$work" libsdl2
source="$work/source/libsdl2"
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)

rm -rf "$work/sdl2-build" "$prefix"
cmake -S "$source" -B "$work/sdl2-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
cmake --build "$work/sdl2-build" -j"$jobs"
cmake --install "$work/sdl2-build" --strip
echo "libsdl2 $version" >"$prefix/source-version"
echo "SDL2 for Windows: libsdl2 $version built into $prefix"
