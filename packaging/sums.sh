#!/usr/bin/env bash
# Writes DIST/SHA256SUMS anew for every artefact in DIST (sha256sum's own
# form, so that `sha256sum -c SHA256SUMS` checks a download), run by every
# target that leaves one there. A signature of the old list (SHA256SUMS.asc)
# no longer holds and is taken away: make sign makes it again.
#
# usage: sums.sh DIST
set -euo pipefail

dist=${1:?usage: sums.sh DIST}
cd "$dist"
rm -f SHA256SUMS.asc
find . -maxdepth 1 -type f ! -name 'SHA256SUMS*' ! -name '.*' -printf '%f\n' | LC_ALL=C sort |
    xargs -r -d '\n' sha256sum >SHA256SUMS.new
mv SHA256SUMS.new SHA256SUMS
echo "$dist/SHA256SUMS: $(wc -l <SHA256SUMS) files"
