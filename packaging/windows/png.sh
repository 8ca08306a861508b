#!/usr/bin/env bash
# zlib and libpng for the Windows build (the window's snapshots), from Debian's
# own zlib and libpng1.6 source packages, cross-built with the mingw-w64
# toolchain as static libraries and installed into WORK/png (lib/libz.a,
# lib/libpng16.a, their headers in include/), so that mishen.exe carries them
# and needs no DLL of theirs. Kept there: a second run does nothing. The
# sources come through debian-source.sh (apt-get source with a private apt
# state under WORK/apt).
#
# usage: png.sh WORK TOOLCHAIN-FILE
set -euo pipefail

work=$(realpath -m "${1:?usage: png.sh WORK TOOLCHAIN-FILE}")
toolchain=$(realpath "${2:?usage: png.sh WORK TOOLCHAIN-FILE}")
prefix="$work/png"
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ -f "$prefix/lib/libz.a" ] && [ -f "$prefix/lib/libpng16.a" ] && [ -f "$prefix/source-version" ]; then
    echo "zlib and libpng for Windows: $(tr '\n' ' ' <"$prefix/source-version")already built in $prefix"
    exit 0
fi

"$here/debian-source.sh" "$work" zlib libpng1.6
zlib_version=$(dpkg-parsechangelog -l "$work/source/zlib/debian/changelog" -S Version)
png_version=$(dpkg-parsechangelog -l "$work/source/libpng1.6/debian/changelog" -S Version)
rm -rf "$work/zlib-build" "$work/png-build" "$prefix"

# zlib: the static library only. Its DLL target wants the resource file that
# Debian's source leaves out, and nothing here needs the DLL.
cmake -S "$work/source/zlib" -B "$work/zlib-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -Wno-dev
cmake --build "$work/zlib-build" --target zlibstatic -j"$jobs"
mkdir -p "$prefix/lib" "$prefix/include"
cp "$work/zlib-build/libzlibstatic.a" "$prefix/lib/libz.a"
cp "$work/source/zlib/zlib.h" "$work/zlib-build/zconf.h" "$prefix/include/"

# libpng against that zlib: the static library and its headers, no programs.
cmake -S "$work/source/libpng1.6" -B "$work/png-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
    -DSKIP_INSTALL_EXECUTABLES=ON -DSKIP_INSTALL_FILES=ON
cmake --build "$work/png-build" -j"$jobs"
cmake --install "$work/png-build"
printf 'zlib %s\nlibpng1.6 %s\n' "$zlib_version" "$png_version" >"$prefix/source-version"
echo "zlib and libpng for Windows: zlib $zlib_version, libpng1.6 $png_version built into $prefix"
