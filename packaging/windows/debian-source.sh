#!/usr/bin/env bash
# Debian's own source packages for the Windows build's libraries, fetched with
# `apt-get source` and unpacked with Debian's patches into WORK/source/PACKAGE
# (the version is that of its debian/changelog).
#
# apt runs with a private state under WORK/apt: its deb-src entries are derived
# from the machine's configured Debian sources (the `deb` entries for this
# release's suites), so no host is written here and the system's apt
# configuration is left as it is.
#
# usage: debian-source.sh WORK SOURCE-PACKAGE...
set -euo pipefail

usage="usage: debian-source.sh WORK SOURCE-PACKAGE..."
work=$(realpath -m "${1:?$usage}")
shift
[ "$#" -gt 0 ] || { echo "$usage" >&2; exit 2; }
apt="$work/apt"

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
[ "$found" -eq 1 ] || { echo "debian-source.sh: no Debian source for '$codename' is configured in /etc/apt" >&2; exit 1; }

aptopts=(
    -o "Dir::Etc::sourcelist=$apt/sources.list"
    -o "Dir::Etc::sourceparts=$apt/sources.list.d"
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt/cache"
    -o "APT::Sandbox::User=root"
)
apt-get "${aptopts[@]}" -q update
# The versions of a source package in the lists, newest first.
versions() {
    local sorted=() version i
    for version in $(apt-cache "${aptopts[@]}" showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -u); do
        for ((i = ${#sorted[@]}; i > 0; i--)); do
            dpkg --compare-versions "${sorted[i - 1]}" ge "$version" && break
            sorted[i]=${sorted[i - 1]}
        done
        sorted[i]=$version
    done
    printf '%s\n' "${sorted[@]}"
}

mkdir -p "$work/source"
for package in "$@"; do
    fetched="$work/source/$package.fetched"
    rm -rf "$fetched" "${work:?}/source/$package"
    candidates=$(versions "$package")
    [ -n "$candidates" ] || { echo "debian-source.sh: no source package $package in the lists" >&2; exit 1; }
    # The newest version whose files the archive serves: a mirror may list a
    # version in an index whose files it does not (yet) hold.
    got=
    for version in $candidates; do
        rm -rf "$fetched"
        mkdir -p "$fetched"
        if (cd "$fetched" && apt-get "${aptopts[@]}" -q source --download-only "$package=$version"); then
            got=$version
            break
        fi
        echo "debian-source.sh: $package $version could not be fetched; trying an older version" >&2
    done
    [ -n "$got" ] || { echo "debian-source.sh: no version of $package could be fetched" >&2; exit 1; }
    [ "$got" = "$(head -n 1 <<<"$candidates")" ] ||
        echo "debian-source.sh: note: $package $got, not the newest listed ($(head -n 1 <<<"$candidates"))" >&2
    dsc=$(ls "$fetched"/*.dsc | head -n 1)
    # apt has checked the files against the archive's signed index; dpkg-source
    # warns that it cannot check the uploader's signature without debian-keyring.
    (cd "$fetched" && dpkg-source --no-copy -x "$dsc" "$work/source/$package")
    rm -rf "$fetched"
done
