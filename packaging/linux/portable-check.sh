#!/usr/bin/env bash
# The portable Linux build as a user gets it: unpacked into a fresh folder,
# the program started from there by a user who is not root (nobody) with an
# empty home and no settings of its own; it runs (--version) and opens its
# window to the menu (window-check.sh: equal in every pixel to its headless
# picture), and afterwards neither the home nor the folder has anything
# new: the program writes nothing outside the pictures folder, and nothing
# there unless asked. Needs root to become the other user (setpriv).
#
# usage: portable-check.sh TARBALL MISHEN_RENDER SHOTS-FOLDER
set -euo pipefail

usage="usage: portable-check.sh TARBALL MISHEN_RENDER SHOTS-FOLDER"
tarball=$(realpath "${1:?$usage}")
render=$(realpath "${2:?$usage}")
shots=$(realpath -m "${3:?$usage}")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
fail() { echo "FAIL: $*" >&2; exit 1; }
# Through sudo, as the other checks install packages, when not root.
[ "$(id -u)" -eq 0 ] || exec sudo -E "$0" "$@"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/usb" "$work/home"
tar -xzf "$tarball" -C "$work/usb"
name=$(basename "$tarball" .tar.gz)
folder="$work/usb/$name"
for file in mishen web/index.html README.md COPYING CHANGELOG; do
    [ -f "$folder/$file" ] || fail "the tarball has no $name/$file"
done
chown 65534:65534 "$work/home"
before=$(cd "$folder" && find . -printf '%p %s %T@\n' | LC_ALL=C sort)
version=${name#mishen-}
version=${version%-linux-x86_64}

# As nobody, in the folder, with a home of its own that is empty.
cat >"$work/as-user" <<WRAPPER
#!/bin/sh
cp "\$XAUTHORITY" "$work/Xauthority"
chmod 644 "$work/Xauthority"
cd "$folder"
exec setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH=/usr/bin:/bin HOME="$work/home" \\
    DISPLAY="\$DISPLAY" XAUTHORITY="$work/Xauthority" ./mishen "\$@"
WRAPPER
chmod 755 "$work/as-user"
out=$(cd "$folder" && setpriv --reuid=65534 --regid=65534 --clear-groups env -i HOME="$work/home" ./mishen --version)
[ "$out" = "mishen $version" ] || fail "./mishen --version printed '$out'"
echo "$out (as nobody, from $folder)"
"$here/window-check.sh" "$work/as-user" "$render" "$shots"

after=$(cd "$folder" && find . -printf '%p %s %T@\n' | LC_ALL=C sort)
[ "$before" = "$after" ] || fail "the program changed its folder: $(diff <(echo "$before") <(echo "$after") || true)"
left=$(cd "$work/home" && find . -mindepth 1)
[ -z "$left" ] || fail "the program wrote into the home: $left"
echo "PASS: $(basename "$tarball") runs from a fresh folder as nobody; its folder and the home are as before"
