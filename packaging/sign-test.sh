#!/usr/bin/env bash
# make sign with throwaway keys: a GnuPG key made here (gpg --quick-gen-key
# in a scratch GNUPGHOME) and a self-signed code-signing certificate
# (openssl), used on copies of the packages in DIST (the .deb, the .rpm, the
# Windows zips and MSIs there); then verify.sh must find every signature
# there and good, and must refuse a .deb, a SHA256SUMS, an MSI and an .exe
# changed after the signing, and a signature by a key it does not trust.
#
# usage: sign-test.sh DIST
set -euo pipefail

dist=$(realpath "${1:?usage: sign-test.sh DIST}")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
export GNUPGHOME="$work/gnupg"
trap 'gpgconf --kill all 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$GNUPGHOME"
shopt -s nullglob

copies="$work/dist"
mkdir -p "$copies"
for file in "$dist"/*.deb "$dist"/*.rpm "$dist"/*-win64.zip "$dist"/*-win32.zip "$dist"/*.msi; do
    cp "$file" "$copies/"
done
debs=("$copies"/*.deb)
[ "${#debs[@]}" -gt 0 ] || fail "no .deb in $dist to sign (make deb)"

gpg --batch --passphrase '' --quick-gen-key "Mishen signing test <signing-test@example.org>" rsa3072 sign 1d 2>/dev/null
fingerprint=$(gpg --batch --with-colons --list-secret-keys | awk -F: '$1 == "fpr" { print $10; exit }')
openssl req -x509 -newkey rsa:3072 -nodes -days 2 -subj "/CN=Mishen signing test" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
    -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null

GPG_KEY=$fingerprint SIGN_CERT="$work/cert.pem" SIGN_KEY="$work/key.pem" "$here/sign.sh" "$copies"
MISHEN_REQUIRE_SIGNED="gpg authenticode" SIGN_CA="$work/cert.pem" "$here/verify.sh" "$copies"

# Each change after the signing is found.
refused() {
    local what=$1
    shift
    if "$@" >"$work/out" 2>&1; then cat "$work/out" >&2; fail "verify.sh took $what"; fi
    echo "refused, as it must be: $what ($(grep -m1 FAIL "$work/out"))"
}
tampered() {
    rm -rf "$work/t"
    cp -r "$copies" "$work/t"
    "$@"
    MISHEN_REQUIRE_SIGNED="gpg authenticode" SIGN_CA="$work/cert.pem" "$here/verify.sh" "$work/t"
}
# SHA256SUMS made and signed again after a change, so that only the
# package's own signature can show it.
sumsAgain() {
    (cd "$work/t" && sha256sum $(awk '{ print $2 }' SHA256SUMS) >SHA256SUMS.new && mv SHA256SUMS.new SHA256SUMS)
    gpg --batch --yes --armor --detach-sign -o "$work/t/SHA256SUMS.asc" "$work/t/SHA256SUMS"
}
# One byte of a file changed, this many bytes before its end.
changeByte() {
    printf 'x' | dd of="$1" bs=1 seek=$(($(stat -c %s "$1") - $2)) conv=notrunc 2>/dev/null
}
# The .deb's middle: its data member, by far the largest (its last bytes are
# the origin signature's own member, whose armour a changed byte may miss).
changeDeb() {
    local deb
    deb=$(ls "$work/t"/*.deb)
    changeByte "$deb" $(($(stat -c %s "$deb") / 2))
    sumsAgain
}
refused "a .deb changed after its signing (SHA256SUMS signed again)" tampered changeDeb
# Its first line moved to the end: every checksum still right, the signature not.
changeSums() {
    local sums="$work/t/SHA256SUMS"
    { tail -n +2 "$sums"; head -n 1 "$sums"; } >"$sums.moved"
    cmp -s "$sums" "$sums.moved" && fail "SHA256SUMS has too few lines to change their order"
    mv "$sums.moved" "$sums"
}
refused "a SHA256SUMS changed after its signing" tampered changeSums
# An .exe signed by another certificate than the one trusted.
zips=("$copies"/*-win64.zip)
if [ "${#zips[@]}" -gt 0 ]; then
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Someone else" \
        -addext "extendedKeyUsage=codeSigning" -keyout "$work/other-key.pem" -out "$work/other.pem" 2>/dev/null
    refused "an Authenticode signature by a certificate not trusted" \
        env MISHEN_REQUIRE_SIGNED="gpg authenticode" SIGN_CA="$work/other.pem" "$here/verify.sh" "$copies"
    changeMsi() {
        changeByte "$(ls "$work/t"/*-x64.msi)" 5000
        sumsAgain
    }
    refused "an MSI changed after its signing (SHA256SUMS signed again)" tampered changeMsi
fi
echo "PASS: every package signed with throwaway keys and every signature checked"
