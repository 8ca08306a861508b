# Sourced by the SDL2 build scripts of the Linux and Windows programs: one
# build of Debian's own libsdl2 source package (fetched through
# packaging/windows/debian-source.sh) with cmake.
#
# build_sdl2 WORK LABEL BUILT CMAKE-OPTION...
#   Builds it under WORK/sdl2-build with the given options and installs it
#   into WORK/sdl2, unless WORK/sdl2/BUILT and the source version noted beside
#   it are there already (a second run does nothing). LABEL names the build in
#   the messages. The install strips executables and shared libraries only:
#   cmake leaves static ones as they are.

build_sdl2() {
    local work=$1 label=$2 built=$3
    shift 3
    local prefix="$work/sdl2" source="$work/source/libsdl2" version
    local jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
    if [ -f "$prefix/$built" ] && [ -f "$prefix/source-version" ]; then
        echo "$label: $(cat "$prefix/source-version"), already built in $prefix"
        return 0
    fi
    "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/windows/debian-source.sh" "$work" libsdl2
    version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
    rm -rf "$work/sdl2-build" "$prefix"
    cmake -S "$source" -B "$work/sdl2-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON "$@"
    cmake --build "$work/sdl2-build" -j"$jobs"
    cmake --install "$work/sdl2-build" --strip
    echo "libsdl2 $version" >"$prefix/source-version"
    echo "$label: libsdl2 $version built into $prefix"
}
