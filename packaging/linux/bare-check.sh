#!/usr/bin/env bash
# The .deb on a bare system: the minimal Debian of bare-root.sh unpacked
# afresh, the package installed there by apt with its declared dependencies
# only (no recommended packages), every library that the program's SDL opens
# at run time then found by the system's loader there, and the program's
# window opened from there on this machine's Xvfb (window-check.sh: the menu
# equal in every pixel to its headless picture). Then libxext6 is taken away
# (dpkg --force-depends) and the program must name the library it misses
# instead of the display. Runs in a mount namespace of its own, so that the
# root's /proc and /dev go with it; needs root.
#
# usage: bare-check.sh DEB ROOT-TARBALL RUNTIME-LIBRARIES MISHEN_RENDER SHOTS-FOLDER
# RUNTIME-LIBRARIES is the build's list of them (cmake/Package.cmake).
set -euo pipefail

usage="usage: bare-check.sh DEB ROOT-TARBALL RUNTIME-LIBRARIES MISHEN_RENDER SHOTS-FOLDER"
deb=$(realpath "${1:?$usage}")
tarball=$(realpath "${2:?$usage}")
libraries=$(realpath "${3:?$usage}")
render=$(realpath "${4:?$usage}")
shots=$(realpath -m "${5:?$usage}")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
fail() { echo "FAIL: $*" >&2; exit 1; }

# Through sudo, as the other checks install packages, when not root.
[ "$(id -u)" -eq 0 ] || exec sudo -E "$0" "$@"
if [ -z "${MISHEN_BARE_NAMESPACE:-}" ]; then
    export MISHEN_BARE_NAMESPACE=1
    exec unshare --mount --propagation private "$0" "$@"
fi

work=$(mktemp -d)
root="$work/root"
trap 'umount -R "$root/proc" "$root/dev" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$root"
tar -xf "$tarball" -C "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
cp "$deb" "$root/tmp/"
inRoot() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"; }
# Whether the root's loader finds the 64-bit library of the soname.
found() { inRoot ldconfig -p | awk -v name="$1" '$1 == name && /x86-64/ { seen = 1 } END { exit !seen }'; }

echo "the bare root: $(inRoot dpkg-query -W -f='${Package}\n' | wc -l) packages"
for library in $(cat "$libraries"); do
    ! found "$library" || fail "the bare root has $library before the install"
done
inRoot env DEBIAN_FRONTEND=noninteractive apt-get -q update >/dev/null
inRoot env DEBIAN_FRONTEND=noninteractive apt-get -q install -y --no-install-recommends "/tmp/$(basename "$deb")" |
    grep -vE '^(Get|Selecting|Preparing|Unpacking|Setting up|\(Reading)' || true
echo "installed with: $(inRoot dpkg-query -W -f='${Depends}' mishen)"
for library in $(cat "$libraries"); do
    found "$library" || fail "$library is not there after the install: the package does not declare it"
done
echo "every library SDL opens at run time is there: $(tr '\n' ' ' <"$libraries")"
out=$(inRoot mishen --version)
echo "$out"

# The window from the bare root, on this machine's Xvfb: its socket is
# reached through the abstract name, its cookie copied in.
cat >"$work/in-root" <<WRAPPER
#!/bin/sh
cp "\$XAUTHORITY" "$root/tmp/Xauthority"
exec chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root DISPLAY="\$DISPLAY" XAUTHORITY=/tmp/Xauthority /usr/bin/mishen "\$@"
WRAPPER
chmod +x "$work/in-root"
"$here/window-check.sh" "$work/in-root" "$render" "$shots"

# Without libXext the window cannot open: the message names it.
inRoot dpkg --force-depends -r libxext6 >/dev/null 2>&1
status=0
xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" "$work/in-root" >"$work/out" 2>&1 || status=$?
message=$(cat "$work/out")
echo "without libxext6: status $status, «$message»"
[ "$status" -ne 0 ] || fail "the program started without libXext"
grep -q "libXext.so.6 not found" <<<"$message" || fail "the message does not name libXext.so.6: $message"
! grep -q "cannot reach" <<<"$message" || fail "the message blames the display: $message"
echo "PASS: $(basename "$deb") in a bare Debian bullseye: installed with its dependencies only, its window opened"
