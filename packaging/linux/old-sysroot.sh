#!/usr/bin/env bash
# A build root of an older Debian release (bullseye: glibc 2.31) for the Linux
# program that the packages carry: its C library, C library headers, X11 and
# libpng development files, downloaded as Debian packages and unpacked into
# WORK/sysroot (no chroot, no root needed). This machine's compiler builds
# against it with --sysroot, so the program needs no symbol newer than that
# release's C library (cmake/linux-old-glibc.cmake); its C++ headers and
# runtime (GCC 10's) come from there too and are linked in statically, and the
# few math functions of glibc 2.29 are bound to older versions (old-glibc-math.c).
#
# apt runs with a private state under WORK/apt-RELEASE (packaging/debian-sources.sh):
# this release's `deb` entries with the older codename put in. Kept: a second
# run does nothing; a root kept from a run that had fewer packages gets the
# others added (the list it has is noted in WORK/sysroot/packages).
#
# usage: old-sysroot.sh WORK
set -euo pipefail

work=$(realpath -m "${1:?usage: old-sysroot.sh WORK}")
release=bullseye
sysroot="$work/sysroot"
apt="$work/apt-$release"
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
packages=(libc6-dev linux-libc-dev libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxi-dev
          libxfixes-dev libxss-dev libxinerama-dev libpng-dev zlib1g-dev
          libgl-dev libglx-dev libstdc++-10-dev libgcc-10-dev libinih-dev)
# Those of a root made before the list was noted.
first=(libc6-dev linux-libc-dev libx11-dev libxext-dev libxrandr-dev libxcursor-dev libxi-dev
       libxfixes-dev libxss-dev libxinerama-dev libpng-dev zlib1g-dev
       libgl-dev libglx-dev libstdc++-10-dev libgcc-10-dev)

# The math functions bound to their older versions (see old-glibc-math.c),
# compiled on every run: the build root may be kept from an earlier one.
shim() {
    local dir="$sysroot/usr/lib/mishen" name two
    rm -rf "$dir"
    mkdir -p "$dir"
    for name in exp exp2 log log2 pow; do
        two=; [ "$name" = pow ] && two=-DMISHEN_TWO_ARGUMENTS
        ${CC:-gcc} --sysroot="$sysroot" -O2 -fPIC -Wall -Wextra -Werror -DMISHEN_FUNCTION="$name" $two \
            -c "$here/old-glibc-math.c" -o "$dir/old-$name.o"
    done
    ar rcs "$dir/libold-glibc-math.a" "$dir"/old-*.o
    rm -f "$dir"/old-*.o
}

fetch=("${packages[@]}")
if [ -f "$sysroot/release" ]; then
    have=" $(cat "$sysroot/packages" 2>/dev/null || echo "${first[*]}") "
    fetch=()
    for package in "${packages[@]}"; do
        [[ "$have" == *" $package "* ]] || fetch+=("$package")
    done
    if [ "${#fetch[@]}" -eq 0 ]; then
        shim
        echo "build root: $(cat "$sysroot/release"), already in $sysroot"
        exit 0
    fi
    echo "build root: adding ${fetch[*]} to $(cat "$sysroot/release") in $sysroot"
    rm -rf "$apt" "$work/debs"
else
    rm -rf "$apt" "$sysroot" "$work/debs"
fi
. "$here/../debian-sources.sh"
private_apt "$apt" deb "$release" "$release"
mkdir -p "$apt/dpkg" "$work/debs"
: >"$apt/dpkg/status"

# An empty package database: every dependency of the packages is downloaded.
aptopts+=(
    -o "Dir::State::status=$apt/dpkg/status"
    -o "Dir::Cache::archives=$work/debs"
    -o "APT::Architecture=amd64"
    -o "APT::Architectures=amd64"
    -o "APT::Install-Recommends=false"
    -o "Debug::NoLocking=true"
)
apt-get "${aptopts[@]}" -q update
apt-get "${aptopts[@]}" -q -y --download-only install "${fetch[@]}"

# The packages' symbols and shlibs files too, gathered where dpkg-shlibdeps -S
# reads them: the Debian package's dependencies are those of this release.
mkdir -p "$sysroot/DEBIAN" "$work/control"
if [ ! -f "$sysroot/release" ]; then
    : >"$sysroot/DEBIAN/symbols"
    : >"$sysroot/DEBIAN/shlibs"
fi
for deb in "$work"/debs/*.deb; do
    # A package of a kept root (libc6 again, as a dependency) is there
    # already, its symbols and shlibs too: its first file shows it.
    if [ -f "$sysroot/release" ]; then
        file=$(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ && !found { print $6; found = 1 }')
        [ -z "$file" ] || [ ! -e "$sysroot/$file" ] || continue
    fi
    dpkg-deb -x "$deb" "$sysroot"
    rm -rf "$work/control"
    dpkg-deb -e "$deb" "$work/control"
    for kind in symbols shlibs; do
        [ ! -f "$work/control/$kind" ] || cat "$work/control/$kind" >>"$sysroot/DEBIAN/$kind"
    done
done
rm -rf "$work/control"
# Absolute links (libm.so -> /lib/...) made relative, so that they stay inside.
find "$sysroot" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$sysroot$target")" "$link"
done
shim
echo "${packages[*]}" >"$sysroot/packages"
if [ ! -f "$sysroot/release" ]; then
    libc=$(dpkg-deb -f "$(ls "$work"/debs/libc6_*.deb)" Version)
    echo "Debian $release, libc6 $libc" >"$sysroot/release"
fi
rm -rf "$work/debs"
echo "build root: $(cat "$sysroot/release"), in $sysroot"
