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
# apt runs with a private state under WORK/apt: the entries are derived from
# the machine's configured Debian sources (this release's `deb` entries with
# the older codename put in), so no host is written here and the system's apt
# configuration is left as it is. Kept: a second run does nothing.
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

if [ -f "$sysroot/release" ]; then
    shim
    echo "build root: $(cat "$sysroot/release"), already in $sysroot"
    exit 0
fi

. /etc/os-release
codename=${VERSION_CODENAME:?/etc/os-release names no release codename}
rm -rf "$apt" "$sysroot" "$work/debs"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/dpkg" "$work/debs"
: >"$apt/sources.list"
: >"$apt/dpkg/status"

# One-line entries: "deb [options] URI SUITE COMPONENT..." of this release's
# suites (codename, codename-updates, codename-security) with the older codename.
derive_list() {
    awk -v codename="$codename" -v release="$release" '
        $1 == "deb" {
            i = 2
            if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
            suite = $(i + 1)
            if (suite == codename || index(suite, codename "-") == 1) {
                $(i + 1) = release substr(suite, length(codename) + 1); print
            }
        }' "$1"
}

# deb822 stanzas of type deb: this release's suites, renamed; other stanzas left out.
derive_sources() {
    awk -v codename="$codename" -v release="$release" '
        function flush() {
            if (isdeb && !disabled && suites != "") {
                for (k = 1; k <= n; k++) {
                    if (tolower(key[k]) == "types") print "Types: deb"
                    else if (tolower(key[k]) == "suites") print "Suites:" suites
                    else print line[k]
                }
                print ""
            }
            n = 0; isdeb = 0; disabled = 0; suites = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        /^[ \t]/ { line[n] = line[n] "\n" $0; next }
        {
            n++; line[n] = $0
            split($0, kv, ":"); key[n] = kv[1]
            value = substr($0, index($0, ":") + 1)
            if (tolower(kv[1]) == "types") {
                m = split(value, types, " ")
                for (t = 1; t <= m; t++) if (types[t] == "deb") isdeb = 1
            }
            if (tolower(kv[1]) == "suites") {
                m = split(value, list, " ")
                for (s = 1; s <= m; s++)
                    if (list[s] == codename || index(list[s], codename "-") == 1)
                        suites = suites " " release substr(list[s], length(codename) + 1)
            }
            gsub(/[ \t]/, "", value)
            if (tolower(kv[1]) == "enabled" && tolower(value) == "no") disabled = 1
        }
        END { flush() }' "$1"
}

found=0
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    out="$apt/sources.list.d/$(basename "$file" .list)-$release.list"
    derive_list "$file" >"$out"
    [ -s "$out" ] && found=1 || rm -f "$out"
done
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    out="$apt/sources.list.d/$(basename "$file" .sources)-$release.sources"
    derive_sources "$file" >"$out"
    [ -s "$out" ] && found=1 || rm -f "$out"
done
[ "$found" -eq 1 ] || { echo "old-sysroot.sh: no Debian source for '$codename' is configured in /etc/apt" >&2; exit 1; }

# An empty package database: every dependency of the packages is downloaded.
aptopts=(
    -o "Dir::Etc::sourcelist=$apt/sources.list"
    -o "Dir::Etc::sourceparts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::State::status=$apt/dpkg/status"
    -o "Dir::Cache=$apt/cache"
    -o "Dir::Cache::archives=$work/debs"
    -o "APT::Architecture=amd64"
    -o "APT::Architectures=amd64"
    -o "APT::Install-Recommends=false"
    -o "APT::Sandbox::User=root"
    -o "Debug::NoLocking=true"
)
apt-get "${aptopts[@]}" -q update
apt-get "${aptopts[@]}" -q -y --download-only install "${packages[@]}"

# The packages' symbols and shlibs files too, gathered where dpkg-shlibdeps -S
# reads them: the Debian package's dependencies are those of this release.
mkdir -p "$sysroot/DEBIAN" "$work/control"
: >"$sysroot/DEBIAN/symbols"
: >"$sysroot/DEBIAN/shlibs"
for deb in "$work"/debs/*.deb; do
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
libc=$(dpkg-deb -f "$(ls "$work"/debs/libc6_*.deb)" Version)
rm -rf "$work/debs"
echo "Debian $release, libc6 $libc" >"$sysroot/release"
echo "build root: Debian $release, libc6 $libc, in $sysroot"
