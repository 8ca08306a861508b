#!/usr/bin/env bash
# Debian's own source packages for the Windows build's libraries, fetched with
# `apt-get source` and unpacked with Debian's patches into WORK/source/PACKAGE
# (the version is that of its debian/changelog).
#
# apt runs with a private state under WORK/apt (packaging/debian-sources.sh):
# the `deb` entries for this release's suites, as deb-src. MISHEN_SOURCE_RELEASES
# may name later releases to try, in order, for a package of which the
# archive serves no version of this release's (WORK/apt-RELEASE for each).
#
# usage: debian-source.sh WORK SOURCE-PACKAGE...
set -euo pipefail

usage="usage: debian-source.sh WORK SOURCE-PACKAGE..."
work=$(realpath -m "${1:?$usage}")
shift
[ "$#" -gt 0 ] || { echo "$usage" >&2; exit 2; }
apt="$work/apt"

rm -rf "$apt"
. "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../debian-sources.sh"
private_apt "$apt" deb-src "$codename" src
ownOptions=("${aptopts[@]}")
apt-get "${aptopts[@]}" -q update
# The apt options of a later release's state, made on first use.
declare -A laterOptions=()
useRelease() {
    local release=$1
    if [ "$release" = "$codename" ]; then
        aptopts=("${ownOptions[@]}")
        return
    fi
    if [ -z "${laterOptions[$release]:-}" ]; then
        rm -rf "$work/apt-$release"
        private_apt "$work/apt-$release" deb-src "$release" src
        apt-get "${aptopts[@]}" -q update
        laterOptions[$release]=$(printf '%q ' "${aptopts[@]}")
    fi
    eval "aptopts=(${laterOptions[$release]})"
}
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
    got=
    for release in "$codename" ${MISHEN_SOURCE_RELEASES:-}; do
        useRelease "$release"
        candidates=$(versions "$package")
        [ -n "$candidates" ] || { echo "debian-source.sh: no source package $package in $release's lists" >&2; continue; }
        # The newest version whose files the archive serves: a mirror may list a
        # version in an index whose files it does not (yet) hold.
        for version in $candidates; do
            rm -rf "$fetched"
            mkdir -p "$fetched"
            if (cd "$fetched" && apt-get "${aptopts[@]}" -q source --download-only "$package=$version"); then
                got=$version
                break
            fi
            echo "debian-source.sh: $package $version could not be fetched; trying an older version" >&2
        done
        [ -z "$got" ] || break
    done
    [ -n "$got" ] || { echo "debian-source.sh: no version of $package could be fetched" >&2; exit 1; }
    [ "$got" = "$(head -n 1 <<<"$candidates")" ] ||
        echo "debian-source.sh: note: $package $got, not the newest listed ($(head -n 1 <<<"$candidates"))" >&2
    [ "$release" = "$codename" ] || echo "debian-source.sh: note: $package $got from $release" >&2
    dsc=$(ls "$fetched"/*.dsc | head -n 1)
    # apt has checked the files against the archive's signed index; dpkg-source
    # warns that it cannot check the uploader's signature without debian-keyring.
    (cd "$fetched" && dpkg-source --no-copy -x "$dsc" "$work/source/$package")
    rm -rf "$fetched"
done
