#!/usr/bin/env bash
# Checks the 32-bit Windows zip and MSI as their users get them: the zip's
# files (those of the 64-bit one), mishen.exe a 32-bit (PE32) GUI program
# importing only SDL2.dll and Windows' own DLLs, with ASLR and DEP; run
# under wine's 32-bit half (--version, and in a real window on Xvfb to its
# menu: wine-menu.sh); the MSI an x86 package installed silently into
# Program Files (x86), its program run there, and removed again.
#
# usage: check-windows32.sh ZIP MSI MISHEN_RENDER KEEP-FOLDER
# KEEP-FOLDER keeps the wine prefix (wine/) and the screenshots (shots/,
# msi-shots/); MISHEN_RELEASE_ENV is the build's release.env. The program's
# --settings, with a mishen.ini beside it, shows libinih linked in.
set -euo pipefail

usage="usage: check-windows32.sh ZIP MSI MISHEN_RENDER KEEP-FOLDER"
zip=$(realpath "${1:?$usage}")
msi=$(realpath "${2:?$usage}")
render=$(realpath "${3:?$usage}")
keep=$(realpath -m "${4:?$usage}")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
. "$(realpath "${MISHEN_RELEASE_ENV:?MISHEN_RELEASE_ENV names no release.env}")"
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo; echo "== $*"; }
work=$(mktemp -d)
trap 'rm -rf "$work"; wineserver -k 2>/dev/null || true' EXIT

step "$(basename "$zip")"
name=$(basename "$zip" .zip)
version=${name#mishen-}
version=${version%-win32}
unzip -q "$zip" -d "$work/zip"
dir="$work/zip/$name"
expected="CHANGELOG.txt COPYING.txt README.txt SDL2-LICENSE.txt SDL2.dll mishen.exe web/answers.html web/answers.js "\
"web/icon-192.png web/icon-256.png web/index.html web/manifest.webmanifest web/mishen.js web/offline.js web/problem.css "\
"web/problem.js web/scorm.js web/sw.js web/texts.js"
found=$(cd "$dir" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$found" = "$expected " ] || fail "the zip holds '$found', expected '$expected'"
for file in mishen.exe SDL2.dll; do
    headers=$(i686-w64-mingw32-objdump -p "$dir/$file")
    grep -q 'Magic[[:space:]]*010b' <<<"$headers" || fail "$file is not a 32-bit (PE32) file"
    for flag in DYNAMIC_BASE NX_COMPAT; do
        [ "$file" = SDL2.dll ] || grep -qw "$flag" <<<"$headers" || fail "$file lacks $flag"
    done
done
headers=$(i686-w64-mingw32-objdump -p "$dir/mishen.exe")
grep -q 'Subsystem[[:space:]]*00000002' <<<"$headers" || fail "mishen.exe is not a GUI-subsystem program"
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" | tr '\n' ' ')
for dll in $imports; do
    case "$dll" in
        lib*.dll | *mingw* | zlib*.dll | *png*.dll) fail "mishen.exe needs $dll (to be linked in)" ;;
    esac
done
echo "mishen.exe: PE32, GUI, DYNAMIC_BASE NX_COMPAT, imports $imports"

step "wine (32-bit)"
export WINEPREFIX="$keep/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
    wineserver -w
fi
out=$(wine "$dir/mishen.exe" --version </dev/null | tr -d '\r') || true
[ "$out" = "mishen $version" ] || fail "wine mishen.exe --version printed '$out' (is wine32 installed?)"
echo "wine mishen.exe --version: $out"
entry=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
    /v 'My Pictures' </dev/null | tr -d '\r' | sed -n 's/^ *My Pictures *REG_[A-Z_]*SZ *//p')
pictures=$(winepath -u "$(wine cmd /c echo "$entry" </dev/null | tr -d '\r')")
[ ! -L "$pictures" ] || rm "$pictures"
mkdir -p "$pictures"
"$here/wine-menu.sh" "$dir/mishen.exe" "$render" "$keep/shots" "$pictures"
# The settings of a portable copy, in mishen.ini beside the program, read
# by the libinih linked into it.
printf '# a comment\r\nfullscreen = yes\r\n\r\nvariant=7\r\nbad line\r\n' >"$dir/mishen.ini"
out=$(wine "$dir/mishen.exe" --settings </dev/null 2>&1 | tr -d '\r') || true
rm -f "$dir/mishen.ini"
grep -q '^fullscreen = yes .*mishen\.ini:2$' <<<"$out" && grep -q '^variant = 7 .*mishen\.ini:4$' <<<"$out" &&
    grep -q 'mishen\.ini:5: not a setting' <<<"$out" || fail "wine mishen.exe --settings with mishen.ini: $out"
echo "the 32-bit program's settings from mishen.ini: lines 2 and 4 read, line 5 named"

step "$(basename "$msi")"
msiinfo suminfo "$msi" | grep -q '^Template: Intel;' || fail "the MSI is not an x86 package"
wine msiexec /i "$(winepath -w "$msi")" /qn </dev/null || fail "msiexec /i ended with $?"
installed=$(winepath -u 'C:\Program Files (x86)\Mishen')
found=$(cd "$installed" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$found" = "$expected " ] || fail "C:\\Program Files (x86)\\Mishen holds '$found'"
cmp -s "$installed/mishen.exe" "$dir/mishen.exe" || fail "the installed mishen.exe differs from the zip's"
echo "C:\\Program Files (x86)\\Mishen: $found"
"$here/wine-menu.sh" "$installed/mishen.exe" "$render" "$keep/msi-shots" "$pictures"
wine msiexec /x "$(winepath -w "$msi")" /qn </dev/null || fail "msiexec /x ended with $?"
[ ! -e "$installed" ] || fail "C:\\Program Files (x86)\\Mishen is still there"
echo
echo "PASS: $(basename "$zip") and $(basename "$msi") under wine's 32-bit half"
