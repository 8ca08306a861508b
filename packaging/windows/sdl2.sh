#!/usr/bin/env bash
# SDL2 for the Windows build, from Debian's own libsdl2 source package,
# cross-built with the mingw-w64 toolchain and installed into WORK/sdl2.
# Kept there: a second run with the same source version does nothing.
#
# The source comes through `apt-get source` with a private apt state under
# WORK/apt: its deb-src entries are derived from the machine's configured
# Debian sources (the `deb` entries for this release's suites), so no host is
# written here and the system's apt configuration is left as it is.
#
# usage: sdl2.sh WORK TOOLCHAIN-FILE
set -euo pipefail

work=$(realpath -m "${1:?usage: sdl2.sh WORK TOOLCHAIN-FILE}")
toolchain=$(realpath "${2:?usage: sdl2.sh WORK TOOLCHAIN-FILE}")
prefix="$work/sdl2"
apt="$work/apt"
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ -f "$prefix/bin/SDL2.dll" ] && [ -f "$prefix/source-version" ]; then
    echo "SDL2 for Windows: $(cat "$prefix/source-version"), already built in $prefix"
    exit 0
fi

# --- the private apt state ------------------------------------------------------
. /etc/os-release
codename=${VERSION_CODENAME:?/etc/os-release names no release codename}
rm -rf "$apt"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
: >"$apt/sources.list"

# One-line entries: "deb [options] URI SUITE COMPONENT..." of this release's
# suites (codename, codename-updates, codename-security ...) become deb-src.
derive_list() {
    awk -v codename="$codename" '
        $1 == "deb" {
            i = 2
            if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
            suite = $(i + 1)
            if (suite == codename || index(suite, codename "-") == 1 || index(suite, codename "/") == 1) {
                $1 = "deb-src"; print
            }
        }' "$1"
}

# deb822 stanzas: those with type deb keep only this release's suites and
# become deb-src; other stanzas are left out.
derive_sources() {
    awk -v codename="$codename" '
        function flush() {
            if (isdeb && !disabled && suites != "") {
                for (k = 1; k <= n; k++) {
                    if (tolower(key[k]) == "types") print "Types: deb-src"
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
                    if (list[s] == codename || index(list[s], codename "-") == 1 || index(list[s], codename "/") == 1)
                        suites = suites " " list[s]
            }
            gsub(/[ \t]/, "", value)
            if (tolower(kv[1]) == "enabled" && tolower(value) == "no") disabled = 1
        }
        END { flush() }' "$1"
}

found=0
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    out="$apt/sources.list.d/$(basename "$file" .list)-src.list"
    derive_list "$file" >"$out"
    [ -s "$out" ] && found=1 || rm -f "$out"
done
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    out="$apt/sources.list.d/$(basename "$file" .sources)-src.sources"
    derive_sources "$file" >"$out"
    [ -s "$out" ] && found=1 || rm -f "$out"
done
[ "$found" -eq 1 ] || { echo "sdl2.sh: no Debian source for '$codename' is configured in /etc/apt" >&2; exit 1; }

aptopts=(
    -o "Dir::Etc::sourcelist=$apt/sources.list"
    -o "Dir::Etc::sourceparts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt/cache"
    -o "APT::Sandbox::User=root"
)
apt-get "${aptopts[@]}" -q update
rm -rf "$work/source"
mkdir -p "$work/source"
(cd "$work/source" && apt-get "${aptopts[@]}" -q source --download-only libsdl2)
dsc=$(ls "$work/source"/libsdl2_*.dsc | head -n 1)
version=$(basename "$dsc" .dsc)
version=${version#libsdl2_}
# apt has checked the files against the archive's signed index; dpkg-source
# warns that it cannot check the uploader's signature without debian-keyring.
(cd "$work/source" && dpkg-source -x "$dsc" sdl2)  # with Debian's patches

# --- the cross build --------------------------------------------------------------
rm -rf "$work/sdl2-build" "$prefix"
cmake -S "$work/source/sdl2" -B "$work/sdl2-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
cmake --build "$work/sdl2-build" -j"$jobs"
cmake --install "$work/sdl2-build" --strip
echo "libsdl2 $version" >"$prefix/source-version"
echo "SDL2 for Windows: libsdl2 $version built into $prefix"
