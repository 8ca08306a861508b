#!/usr/bin/env bash
# The portable Linux build: the packaged program (built against the older
# build root, SDL linked in, so that it starts on the systems the .deb
# does), the page and the documents in one folder mishen-VERSION-linux-x86_64,
# packed as a tar.gz with owner, order and times fixed, so that a rebuild
# gives the same bytes. Started from that folder by anyone, from a USB stick
# too: the program keeps nothing but the snapshots it is asked for, which go
# into the user's pictures folder.
#
# usage: portable.sh DEB VERSION WORK OUTPUT.tar.gz
set -euo pipefail

usage="usage: portable.sh DEB VERSION WORK OUTPUT.tar.gz"
deb=$(realpath "${1:?$usage}")
version=${2:?$usage}
work=$(realpath -m "${3:?$usage}")
output=$(realpath -m "${4:?$usage}")
top=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../..
name="mishen-$version-linux-x86_64"
folder="$work/$name"

rm -rf "$work"
mkdir -p "$work/deb" "$folder"
dpkg-deb -x "$deb" "$work/deb"
cp "$work/deb/usr/bin/mishen" "$folder/mishen"
cp -r "$work/deb/usr/share/mishen/web" "$folder/web"
cp "$top/README.md" "$top/COPYING" "$folder/"
cp "$top/packaging/changelog" "$folder/CHANGELOG"
cp "$top/packaging/copyright" "$folder/COPYRIGHT"
[ ! -d "$top/docs" ] || cp -r "$top/docs" "$folder/docs"
chmod -R u=rwX,go=rX "$folder"
chmod 755 "$folder/mishen"
# The release's day, as the changelog gives it, for every file's time.
stamp=$(dpkg-parsechangelog -l "$top/packaging/changelog" -S Timestamp)
mkdir -p "$(dirname "$output")"
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$stamp" -C "$work" -cf - "$name" |
    gzip -9n >"$output"
echo "The portable build: $output ($(du -h "$output" | cut -f1))"
