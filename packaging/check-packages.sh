#!/usr/bin/env bash
# Checks the Debian package and the Windows zip as their users get them.
#   The package: lintian (no error, no warning), its desktop entry
#   (desktop-file-validate), its software-centre entry (appstreamcli, no
#   network), its manual page, its icons; its program run from the unpacked
#   package; then installed with apt, run (--version, and the window test of
#   tests/e2e), and removed again.
#   The zip: exactly the expected files; mishen.exe a 64-bit GUI program that
#   imports only SDL2.dll and Windows' own DLLs, with its version resource and
#   the same icon as the package; run under wine (--version, a wrong argument)
#   and in a real window on Xvfb (packaging/windows/wine-menu.sh), where F12
#   saves the menu's picture into the Windows Pictures folder.
#
# usage: check-packages.sh DEB ZIP MISHEN_RENDER KEEP-FOLDER
# KEEP-FOLDER keeps the wine prefix (wine/, made on the first run) and the
# window's screenshots and snapshot (shots/).
set -euo pipefail

usage="usage: check-packages.sh DEB ZIP MISHEN_RENDER KEEP-FOLDER"
deb=$(realpath "${1:?$usage}")
zip=$(realpath "${2:?$usage}")
render=$(realpath "${3:?$usage}")
keep=$(realpath -m "${4:?$usage}")
prefix="$keep/wine"
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo; echo "== $*"; }
sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"

version=$(dpkg-deb -f "$deb" Version)
sizes="16 24 32 48 64 128 256"

# --- the Debian package --------------------------------------------------------------
step "lintian $(basename "$deb")"
lintian --fail-on error,warning --display-info "$deb" || fail "lintian reports errors or warnings"
echo "lintian: no error, no warning"

step "contents"
dpkg-deb -c "$deb"
dpkg-deb -x "$deb" "$work/deb"
root="$work/deb/usr"
desktop=$(ls "$root"/share/applications/*.desktop)
metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml)
for file in "$root/bin/mishen" "$root/share/man/man1/mishen.1.gz" "$root/share/doc/mishen/copyright" \
            "$root/share/doc/mishen/changelog.gz"; do
    [ -f "$file" ] || fail "${file#"$work/deb"} is missing"
done
for size in $sizes; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/mishen.png"
    [ "$(identify -format '%wx%h %[channels]' "$icon")" = "${size}x${size} srgba" ] ||
        fail "${icon#"$work/deb"} is not a ${size}x${size} picture with transparency"
done
[ "$(basename "$desktop" .desktop)" = "$(basename "$metainfo" .metainfo.xml)" ] ||
    fail "the desktop entry and the software-centre entry are not named alike"

step "desktop-file-validate, appstreamcli validate --no-net"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

step "manual page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root/share/man/man1/mishen.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page gives warnings: $warnings"
echo "renders without warnings"

step "the unpacked program"
out=$("$root/bin/mishen" --version)
[ "$out" = "mishen $version" ] || fail "--version printed '$out', expected 'mishen $version'"
echo "$out"

step "apt-get install $(basename "$deb")"
if dpkg-query -W -f='${Status}' mishen 2>/dev/null | grep -q 'installed'; then
    fail "mishen is already installed here; this check installs and removes it, so remove it first"
fi
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=600 "$deb"
dpkg -L mishen
out=$(mishen --version)
[ "$out" = "mishen $version" ] || fail "the installed mishen --version printed '$out'"
[ "$(man -w mishen)" = /usr/share/man/man1/mishen.1.gz ] || fail "man -w mishen does not find the manual page"
"$here/../tests/e2e/menu_exit.sh" /usr/bin/mishen || fail "the installed program's window test"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -o DPkg::Lock::Timeout=600 mishen
[ ! -e /usr/bin/mishen ] || fail "/usr/bin/mishen is still there after the removal"
echo "installed, run and removed"

# --- the Windows zip -----------------------------------------------------------------
step "$(basename "$zip")"
unzip -l "$zip"
unzip -q "$zip" -d "$work/zip"
dir="$work/zip/mishen-$version-win64"
[ -d "$dir" ] || fail "the zip has no folder mishen-$version-win64"
expected="COPYING.txt README.txt SDL2-LICENSE.txt SDL2.dll mishen.exe web/index.html web/mishen.js"
found=$(cd "$dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$found" = "$expected " ] || fail "the zip holds '$found', expected '$expected'"

exe="$dir/mishen.exe"
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'Magic[[:space:]]*020b' <<<"$headers" || fail "mishen.exe is not a 64-bit (PE32+) program"
grep -q 'Subsystem[[:space:]]*00000002' <<<"$headers" || fail "mishen.exe is not a GUI-subsystem program"
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '\n' ' ')
echo "imports: $imports"
grep -qw SDL2.dll <<<"$imports" || fail "mishen.exe does not import SDL2.dll"
grep -q '\bAttachConsole\b' <<<"$headers" || fail "mishen.exe does not attach to its parent's console"
for dll in $imports; do
    case "$dll" in
        SDL2.dll) ;;
        lib*.dll | *mingw*) fail "mishen.exe needs $dll (the runtime is to be linked in)" ;;
        zlib*.dll | *png*.dll) fail "mishen.exe needs $dll (zlib and libpng are to be linked in)" ;;
    esac
done

# The resources: the version information and an icon equal to the package's.
wrestool -l "$exe"
wrestool -x --raw -t 16 "$exe" | tr -d '\000' | grep -aq "ProductVersion$version" ||
    fail "mishen.exe has no version resource naming $version"
wrestool -x -t 14 "$exe" >"$work/mishen.ico" || fail "mishen.exe has no icon"
icotool -l "$work/mishen.ico"
for size in $sizes; do
    icotool -x -w "$size" -o "$work/exe-$size.png" "$work/mishen.ico" || fail "the icon has no ${size}x${size} image"
    differing=$(compare -metric AE "$work/exe-$size.png" \
        "$root/share/icons/hicolor/${size}x${size}/apps/mishen.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "the exe's ${size}x${size} icon differs from the package's in $differing pixels"
done
echo "the exe's icon at every size equals the package's"

step "wine"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$prefix"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
fi
# The user's Pictures folder, where F12 saves: the known folder's entry in the
# registry, expanded. A new prefix links it to the home folder of the machine
# running the check; it becomes a folder of the prefix's own, as on Windows,
# so that the snapshots stay in the prefix.
entry=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
    /v 'My Pictures' </dev/null | tr -d '\r' | sed -n 's/^ *My Pictures *REG_[A-Z_]*SZ *//p')
[ -n "$entry" ] || fail "the wine prefix names no Pictures folder"
picturesFolder=$(wine cmd /c echo "$entry" </dev/null | tr -d '\r')
pictures=$(winepath -u "$picturesFolder")
if [ -L "$pictures" ]; then
    rm "$pictures"
fi
mkdir -p "$pictures"
echo "the Pictures folder: $picturesFolder ($pictures)"
out=$(wine "$exe" --version </dev/null | tr -d '\r')
[ "$out" = "mishen $version" ] || fail "wine mishen.exe --version printed '$out'"
echo "wine mishen.exe --version: $out"
status=0
wine "$exe" --no-such-option </dev/null >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "wine mishen.exe with an unknown argument ended with $status, expected 2"
echo "wine mishen.exe --no-such-option: status 2"
"$here/windows/wine-menu.sh" "$exe" "$render" "$keep/shots" "$pictures"
wineserver -k 2>/dev/null || true

echo
echo "PASS: $(basename "$deb") and $(basename "$zip")"
