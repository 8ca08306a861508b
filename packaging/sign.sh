#!/usr/bin/env bash
# Signs the packages in DIST in place with the keys named, then writes
# SHA256SUMS anew and signs it.
#   GPG_KEY (a key id or fingerprint in the user's GnuPG keyring): the .deb
#     with an embedded origin signature (debsigs: the _gpgorigin member that
#     debsig-verify checks), the .rpm with rpmsign (its header and payload
#     signature, as rpm -K and dnf check it), and SHA256SUMS.asc, a detached
#     ASCII signature of the checksum list (gpg --verify).
#   SIGN_CERT and SIGN_KEY (PEM files of a code-signing certificate, with its
#     chain, and its key; SIGN_PASS_FILE when the key has a password):
#     Authenticode signatures (osslsigncode, SHA-256) on mishen.exe and
#     SDL2.dll in each Windows zip, and on each MSI, which is made again from
#     the signed zip's folder (msi.sh, with MISHEN_RELEASE_ENV or the Windows
#     build's release.env) before it is signed itself.
# Either may be left out; with neither there is nothing to do.
#
# usage: sign.sh DIST
set -euo pipefail

dist=$(realpath "${1:?usage: sign.sh DIST}")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
fail() { echo "sign.sh: $*" >&2; exit 1; }
gpgKey=${GPG_KEY:-}
cert=${SIGN_CERT:-}
key=${SIGN_KEY:-}
[ -n "$gpgKey" ] || [ -n "$cert" ] ||
    fail "name the keys: GPG_KEY=ID and/or SIGN_CERT=cert.pem SIGN_KEY=key.pem (see packaging/packaging.mk)"
[ -z "$cert" ] || [ -n "$key" ] || fail "SIGN_CERT without SIGN_KEY"
shopt -s nullglob
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -n "$gpgKey" ]; then
    gpg --batch --list-secret-keys "$gpgKey" >/dev/null 2>&1 || fail "no secret key $gpgKey in the GnuPG keyring"
    for deb in "$dist"/*.deb; do
        # A signature of an earlier run is replaced.
        if ar t "$deb" | grep -qx _gpgorigin; then ar d "$deb" _gpgorigin; fi
        debsigs --sign=origin -k "$gpgKey" "$deb"
        echo "signed (debsigs, origin): $deb"
    done
    for rpm in "$dist"/*.rpm; do
        rpmsign --define "_gpg_name $gpgKey" --define "__gpg $(command -v gpg)" --addsign "$rpm" >/dev/null
        echo "signed (rpmsign): $rpm"
    done
fi

if [ -n "$cert" ]; then
    cert=$(realpath "$cert")
    key=$(realpath "$key")
    pass=()
    [ -z "${SIGN_PASS_FILE:-}" ] || pass=(-readpass "$(realpath "$SIGN_PASS_FILE")")
    . "${MISHEN_RELEASE_ENV:-$here/../build/windows/mishen/release.env}"
    authenticode() {
        osslsigncode sign -certs "$cert" -key "$key" "${pass[@]}" -h sha256 -n "Мишень" -i "$MISHEN_HOMEPAGE" \
            -in "$1" -out "$1.signed" >/dev/null
        mv "$1.signed" "$1"
        echo "signed (Authenticode): $2"
    }
    for zip in "$dist"/mishen-*-win64.zip "$dist"/mishen-*-win32.zip; do
        name=$(basename "$zip" .zip)
        rm -rf "$work/zip"
        mkdir -p "$work/zip"
        unzip -q "$zip" -d "$work/zip"
        for file in mishen.exe SDL2.dll; do
            # osslsigncode signs a signed file again on top: the old one is taken off first.
            if osslsigncode remove-signature -in "$work/zip/$name/$file" -out "$work/bare" >/dev/null 2>&1; then
                mv "$work/bare" "$work/zip/$name/$file"
            fi
            authenticode "$work/zip/$name/$file" "$(basename "$zip"):$name/$file"
        done
        # The zip again, its entries in their order.
        zipinfo -1 "$zip" >"$work/entries"
        rm -f "$work/new.zip"
        (cd "$work/zip" && zip -X -q -D "$work/new.zip" -@ <"$work/entries")
        mv "$work/new.zip" "$zip"
        # The MSI of the same build, from the signed files.
        case $name in
            *-win64) arch=x64 ;;
            *-win32) arch=x86 ;;
        esac
        version=${name#mishen-}
        version=${version%-win*}
        msi="$dist/mishen-$version-$arch.msi"
        if [ -f "$msi" ]; then
            wrestool -x -t 14 "$work/zip/$name/mishen.exe" >"$work/mishen.ico"
            env="${MISHEN_RELEASE_ENV:-$here/../build/windows/mishen/release.env}"
            "$here/windows/msi.sh" "$work/zip/$name" "$work/mishen.ico" "$version" "$msi" "$env" "$arch" >/dev/null
            authenticode "$msi" "$(basename "$msi")"
        fi
    done
fi

"$here/sums.sh" "$dist"
if [ -n "$gpgKey" ]; then
    gpg --batch --yes --armor --local-user "$gpgKey" --detach-sign -o "$dist/SHA256SUMS.asc" "$dist/SHA256SUMS"
    echo "signed: $dist/SHA256SUMS.asc"
fi
