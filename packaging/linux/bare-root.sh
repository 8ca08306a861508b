#!/usr/bin/env bash
# A minimal Debian bullseye (mmdebstrap --variant=minbase: no X libraries, no
# SDL, nothing a desktop has) for the packages' check, which installs the
# .deb there with only its declared dependencies and opens its window
# (packaging/check-packages.sh). Kept as WORK/bullseye-minbase.tar: a second
# run does nothing. The archive is the machine's own, its bullseye suites
# derived from /etc/apt (packaging/debian-sources.sh) and kept in the root's
# sources, so that apt there fetches the dependencies from it too.
#
# usage: bare-root.sh WORK
set -euo pipefail

work=$(realpath -m "${1:?usage: bare-root.sh WORK}")
release=bullseye
tarball="$work/$release-minbase.tar"
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

if [ -f "$tarball" ]; then
    echo "bare root: $tarball, already made"
    exit 0
fi
mkdir -p "$work"
. "$here/../debian-sources.sh"
rm -rf "$work/apt"
private_apt "$work/apt" deb "$release" "$release"
mapfile -t sources < <(find "$work/apt/sources.list.d" -type f | LC_ALL=C sort)
rm -f "$tarball.part"
mmdebstrap --variant=minbase --format=tar "$release" "$tarball.part" "${sources[@]}"
mv "$tarball.part" "$tarball"
echo "bare root: Debian $release minbase in $tarball ($(du -h "$tarball" | cut -f1))"
