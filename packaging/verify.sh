#!/usr/bin/env bash
# Checks DIST as a download is checked: SHA256SUMS names every artefact
# there and sha256sum -c agrees with each; and every signature that is there
# holds: SHA256SUMS.asc (gpg --verify), the .deb's origin signature (the
# _gpgorigin member over its debian-binary, control and data members, as
# debsig-verify reads it), the .rpm's (rpm -K against its key imported into a
# scratch rpm database), and the Authenticode signatures of mishen.exe and
# SDL2.dll in the Windows zips and of the MSIs and the files they install
# (osslsigncode verify, trusting
# SIGN_CA, default the system's certificates). The GnuPG keys are the
# keyring's (GNUPGHOME). MISHEN_REQUIRE_SIGNED names the kinds that must be
# there ("gpg", "authenticode" or both): a file without one fails.
#
# usage: verify.sh DIST
set -euo pipefail

dist=$(realpath "${1:?usage: verify.sh DIST}")
fail() { echo "FAIL: $*" >&2; exit 1; }
required=${MISHEN_REQUIRE_SIGNED:-}
ca=${SIGN_CA:-}
ca=${ca:-/etc/ssl/certs/ca-certificates.crt}
shopt -s nullglob
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unsigned() {
    [[ " $required " != *" $1 "* ]] || fail "$2 is not signed ($1)"
    echo "not signed ($1): $2"
}

[ -f "$dist/SHA256SUMS" ] || fail "$dist has no SHA256SUMS"
listed=$(awk '{ sub(/^\*/, "", $2); print $2 }' "$dist/SHA256SUMS" | LC_ALL=C sort)
present=$(cd "$dist" && find . -maxdepth 1 -type f ! -name SHA256SUMS ! -name SHA256SUMS.asc ! -name '.*' -printf '%f\n' |
    LC_ALL=C sort)
[ "$listed" = "$present" ] || fail "SHA256SUMS lists '$listed', dist/ holds '$present'"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "sha256sum -c SHA256SUMS"
echo "SHA256SUMS: $(wc -l <<<"$listed") files, every checksum right"

if [ -f "$dist/SHA256SUMS.asc" ]; then
    gpg --batch --verify "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS" 2>"$work/gpg" || { cat "$work/gpg" >&2; fail "SHA256SUMS.asc"; }
    echo "SHA256SUMS.asc: $(grep -m1 'Good signature' "$work/gpg")"
else
    unsigned gpg SHA256SUMS
fi

for deb in "$dist"/*.deb; do
    if ! ar t "$deb" | grep -qx _gpgorigin; then unsigned gpg "$(basename "$deb")"; continue; fi
    ar p "$deb" _gpgorigin >"$work/origin.sig"
    members=$(ar t "$deb" | grep -vx _gpgorigin)
    for member in $members; do ar p "$deb" "$member"; done >"$work/signed-data"
    gpg --batch --verify "$work/origin.sig" "$work/signed-data" 2>"$work/gpg" ||
        { cat "$work/gpg" >&2; fail "the origin signature of $(basename "$deb")"; }
    echo "$(basename "$deb"): origin signature over $(tr '\n' ' ' <<<"$members")— $(grep -m1 'Good signature' "$work/gpg")"
done

for rpm in "$dist"/*.rpm; do
    keyId=$(rpm -qp --qf '%{RSAHEADER:pgpsig}' "$rpm" 2>/dev/null | sed -n 's/.*Key ID \([0-9a-f]*\).*/\1/p')
    if [ -z "$keyId" ]; then unsigned gpg "$(basename "$rpm")"; continue; fi
    rm -rf "$work/rpmdb"
    mkdir -p "$work/rpmdb"
    gpg --batch --armor --export "$keyId" >"$work/rpm-key.asc"
    [ -s "$work/rpm-key.asc" ] || fail "$(basename "$rpm") is signed by $keyId, which the keyring does not have"
    rpm --dbpath "$work/rpmdb" --import "$work/rpm-key.asc"
    result=$(rpm --dbpath "$work/rpmdb" -K "$rpm")
    grep -q 'digests signatures OK' <<<"$result" || fail "rpm -K: $result"
    echo "$result (key $keyId)"
done

authenticode() {
    if ! osslsigncode extract-signature -in "$1" -out "$work/sig" >/dev/null 2>&1; then
        rm -f "$work/sig"
        unsigned authenticode "$2"
        return
    fi
    rm -f "$work/sig"
    osslsigncode verify -CAfile "$ca" -in "$1" >"$work/verify" 2>&1 || { cat "$work/verify" >&2; fail "Authenticode of $2"; }
    grep -q 'Signature verification: ok' "$work/verify" || { cat "$work/verify" >&2; fail "Authenticode of $2"; }
    echo "$2: Authenticode signature ok ($(sed -n 's/^[[:space:]]*Subject: //p' "$work/verify" | head -n 1))"
}
for zip in "$dist"/*-win64.zip "$dist"/*-win32.zip; do
    rm -rf "$work/zip"
    unzip -q "$zip" -d "$work/zip"
    name=$(basename "$zip" .zip)
    for file in mishen.exe SDL2.dll; do
        authenticode "$work/zip/$name/$file" "$(basename "$zip"):$file"
    done
done
for msi in "$dist"/*.msi; do
    authenticode "$msi" "$(basename "$msi")"
    # The program it installs, signed as the zip's.
    rm -rf "$work/msi"
    mkdir -p "$work/msi"
    msiextract -C "$work/msi" "$msi" >/dev/null
    for file in mishen.exe SDL2.dll; do
        inside=$(find "$work/msi" -name "$file" | head -n 1)
        [ -n "$inside" ] || fail "$(basename "$msi") holds no $file"
        authenticode "$inside" "$(basename "$msi"):$file"
    done
done
echo "PASS: $dist"
