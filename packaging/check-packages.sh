#!/usr/bin/env bash
# Checks the Debian and RPM packages, the Windows zip and the MSI as their
# users get them.
#   The package: lintian (no error, no warning), its desktop entry
#   (desktop-file-validate), its software-centre entry (appstreamcli, no
#   network), its manual page, its icons; its program run from the unpacked
#   package; the glibc floor of its program (packaging/linux/check-floor.sh);
#   its hardening (hardening-check) and control-flow protection (CET: its
#   machine code, and the GNU property notes of the build's objects); then
#   installed with apt, run (--version, and the window test of tests/e2e),
#   and removed again. In a bare Debian (MISHEN_BARE_ROOT, bare-root.sh) the
#   .deb installed with its declared dependencies only and its window opened
#   from there, and without libXext the library named (linux/bare-check.sh).
#   The rpm: rpmlint (no error; packaging/linux/rpmlintrc), the same files as
#   the .deb, requirements by soname only, every library the program's SDL
#   opens at run time among them; installed into a scratch root with
#   rpm -i --root, its program run from there, and removed again.
#   The zip: exactly the expected files; mishen.exe a 64-bit GUI program that
#   imports only SDL2.dll and Windows' own DLLs, with its version resource and
#   the same icon as the package; run under wine (--version, a wrong argument)
#   and in a real window on Xvfb (packaging/windows/wine-menu.sh), where F12
#   saves the menu's picture into the Windows Pictures folder; its manifest
#   and hardening read back from the PE file.
#   The MSI: its tables (name, publisher, upgrade code, per-machine, icon,
#   shortcut); installed silently under wine as Group Policy does it
#   (msiexec /i /qn) with policy properties (FULLSCREEN=1 VARIANT=7: those
#   values and no others under HKLM\Software\Policies\Mishen), its
#   Add/Remove Programs entry with install location, contact and links, the
#   installed program run in a real window as from the zip, a rebuild of the
#   same version over it (one entry, a new product code), a newer MSI
#   replacing it, the older refused with its Russian and English message,
#   then removed silently (msiexec /x /qn) with nothing left in Program
#   Files, the Start menu or the policy key.
#
# usage: check-packages.sh DEB RPM ZIP MSI MISHEN_RENDER KEEP-FOLDER
# KEEP-FOLDER keeps the wine prefix (wine/, made on the first run) and the
# window's screenshots and snapshot (shots/, and msi-shots/ for the program
# the MSI installed). GLIBC_FLOOR (default 2.28) is the newest glibc the Linux
# program may need; MISHEN_WINDOWS_PROGRAM, when set, is the unstripped
# mishen.exe of the build, whose symbols show the stack protector;
# MISHEN_LINUX_BUILD, when set, is the Linux program's build folder, whose
# objects and unstripped program show the control-flow protection and whose
# runtime-libraries lists what its SDL opens at run time; MISHEN_BARE_ROOT,
# when set, the folder of bare-root.sh's minimal Debian; MISHEN_RELEASE_ENV
# the build's release.env (publisher, contact, links: cmake/Release.cmake).
set -euo pipefail

usage="usage: check-packages.sh DEB RPM ZIP MSI MISHEN_RENDER KEEP-FOLDER"
deb=$(realpath "${1:?$usage}")
rpmFile=$(realpath "${2:?$usage}")
zip=$(realpath "${3:?$usage}")
msi=$(realpath "${4:?$usage}")
render=$(realpath "${5:?$usage}")
keep=$(realpath -m "${6:?$usage}")
floor=${GLIBC_FLOOR:-2.28}
prefix="$keep/wine"
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
releaseEnv=$(realpath "${MISHEN_RELEASE_ENV:?MISHEN_RELEASE_ENV names no release.env}")
. "$releaseEnv"
runtimeLibraries=
[ -z "${MISHEN_LINUX_BUILD:-}" ] || runtimeLibraries=$(realpath "$MISHEN_LINUX_BUILD/runtime-libraries")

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
"$here/linux/check-floor.sh" "$root/bin/mishen" "$floor" || fail "the program needs a newer glibc than $floor"
echo "dependencies: $(dpkg-deb -f "$deb" Depends)"

step "hardening-check, control-flow protection"
# hardening-check sees control-flow protection only in the program's own GNU
# property note, which the linker writes when every object linked in has it;
# the build root's C start files (Scrt1.o, crti.o ...), GCC 10's static
# runtime and the static SDL2 are not built for it, so the program never has
# the note (and the system never turns the protection on for it). Everything
# else hardening-check looks for must be there; the protection of the
# program's own code is read from its machine code and its objects instead.
report=$(hardening-check --nocfprotection "$root/bin/mishen") || { echo "$report"; fail "hardening-check"; }
echo "$report"
branches=$(objdump -d "$root/bin/mishen" | grep -c $'\tendbr64' || true)
[ "$branches" -gt 0 ] || fail "the program has no endbr64: it is built without -fcf-protection"
echo "the program's machine code: $branches endbr64 (the targets of indirect branches)"
if [ -n "${MISHEN_LINUX_BUILD:-}" ]; then
    build=$(realpath "$MISHEN_LINUX_BUILD")
    # The objects built with the build's own flags: not the tools built for
    # this machine during the build (host-tools).
    mapfile -t objects < <(find "$build" -name '*.o' -path '*/CMakeFiles/*.dir/*' -not -path "$build/host-tools/*" \
        -not -path "$build/mishen_host_tools-prefix/*" | LC_ALL=C sort)
    [ "${#objects[@]}" -gt 0 ] || fail "no objects in $build"
    unmarked=()
    for object in "${objects[@]}"; do
        readelf -n "$object" | grep -q 'x86 feature: IBT, SHSTK' || unmarked+=("${object#"$build/"}")
    done
    [ "${#unmarked[@]}" -eq 0 ] || fail "objects without the IBT and SHSTK property: ${unmarked[*]}"
    echo "the build's ${#objects[@]} objects: every one's GNU property note says x86 feature: IBT, SHSTK"
    # main is entered by an indirect call from the C library: its first instruction marks it as a target.
    address=$(nm "$build/mishen" | awk '$2 == "T" && $3 == "main" { print $1 }')
    [ -n "$address" ] || fail "$build/mishen has no symbol main"
    first=$(objdump -d --start-address="0x$address" --stop-address="$(printf '0x%x' $((0x$address + 4)))" \
        "$build/mishen" | awk -F '\t' '/^ *[0-9a-f]+:/ { print $3; exit }')
    [[ "$first" == endbr64* ]] || fail "main begins with '$first', not endbr64"
    echo "main begins with endbr64"
fi

# The settings files' reader, libinih, linked in (no libinih among the
# program's NEEDED: Debian 10 and Astra Linux 1.7 have none), and the program
# reading a user's file: each entry with its line, a bad line named.
if [ -n "${MISHEN_LINUX_BUILD:-}" ]; then
    step "the settings in the Linux program"
    ! readelf -d "$build/mishen" | grep -q 'NEEDED.*libinih' || fail "the program needs the system's libinih"
    mkdir -p "$work/config/mishen"
    printf '# a comment\nfullscreen = yes\n\nvariant=7\nbad line\nkeys=1\n' >"$work/config/mishen/mishen.conf"
    out=$(XDG_CONFIG_HOME="$work/config" "$build/mishen" --settings 2>"$work/settings.err") ||
        fail "mishen --settings ended with $?"
    conf="$work/config/mishen/mishen.conf"
    grep -qxF "fullscreen = yes                        # $conf:2" <<<"$out" &&
        grep -qxF "variant = 7                             # $conf:4" <<<"$out" &&
        grep -qxF "keys = yes                              # $conf:6" <<<"$out" ||
        fail "mishen --settings: $out"
    grep -qxF "mishen: $conf:5: not a setting (key = value); ignored" "$work/settings.err" ||
        fail "the bad line not named: $(cat "$work/settings.err")"
    echo "linked in (no libinih among its NEEDED); --settings read lines 2, 4 and 6 and named line 5"
fi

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

if [ -n "${MISHEN_BARE_ROOT:-}" ]; then
    step "the .deb in a bare Debian bullseye"
    [ -n "$runtimeLibraries" ] || fail "MISHEN_BARE_ROOT needs MISHEN_LINUX_BUILD (its runtime-libraries)"
    "$here/linux/bare-check.sh" "$deb" "$MISHEN_BARE_ROOT/bullseye-minbase.tar" "$runtimeLibraries" "$render" \
        "$keep/bare-shots"
fi

# --- the RPM package -----------------------------------------------------------------
step "rpmlint $(basename "$rpmFile")"
rpmlint --rpmlintrc "$here/linux/rpmlintrc" "$rpmFile" | tee "$work/rpmlint.txt" || true
grep -q ' 0 errors' "$work/rpmlint.txt" || fail "rpmlint reports errors"
# The warnings docs/development.md names, and no other.
unexpected=$(sed -n 's/^mishen[^ ]*: W: \([^ ]*\).*/\1/p' "$work/rpmlint.txt" | sort -u |
    grep -vxE 'no-url-tag|invalid-license|manpage-not-compressed|no-manual-page-for-binary' || true)
[ -z "$unexpected" ] || fail "rpmlint warns: $unexpected"

step "the rpm's files and requirements"
[ "$(rpm -qp --qf '%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}' "$rpmFile")" = "mishen-$version-1.x86_64" ] ||
    fail "the rpm is not mishen-$version-1.x86_64"
debFiles=$(cd "$work/deb" && find . \( -type f -o -type l \) | sed 's|^\.||' | LC_ALL=C sort)
rpmFiles=$(rpm -qp --qf '[%{FILENAMES} %{FILEMODES:perms}\n]' "$rpmFile" | awk '$2 !~ /^d/ { print $1 }' | LC_ALL=C sort)
[ "$debFiles" = "$rpmFiles" ] || fail "the rpm's files differ from the .deb's: $(diff <(echo "$debFiles") <(echo "$rpmFiles") || true)"
echo "the same $(wc -l <<<"$rpmFiles") files as the .deb"
# The changelog in Russian and English: the .deb's file is packaging/changelog,
# the rpm's own changelog its newest entry with both languages' lines.
cmp -s <(zcat "$root/share/doc/mishen/changelog.gz") "$here/changelog" || fail "the .deb's changelog is not packaging/changelog"
changes=$(rpm -qp --changelog "$rpmFile")
LC_ALL=C.UTF-8 grep -qP '\p{Cyrillic}' <<<"$changes" && grep -q '^- [A-Z][a-z]' <<<"$changes" ||
    fail "the rpm's changelog is not in Russian and English: $changes"
echo "changelog: Russian and English in both"
requires=$(rpm -qpR "$rpmFile")
echo "$requires"
# By soname, rpm's own features and the dynamic loader's hash style only.
odd=$(grep -vE '^(lib[^ ]*\.so\.[0-9]+|ld-linux-x86-64\.so\.2)(\([^)]*\))?\(64bit\)$|^rpmlib\(|^rtld\(GNU_HASH\)$' <<<"$requires" || true)
[ -z "$odd" ] || fail "the rpm requires more than sonames: $odd"
if [ -n "$runtimeLibraries" ]; then
    for library in $(cat "$runtimeLibraries"); do
        grep -qxF "$library()(64bit)" <<<"$requires" || fail "the rpm does not require $library, which SDL opens"
    done
    echo "every library SDL opens at run time required: $(tr '\n' ' ' <"$runtimeLibraries")"
    # Its OpenGL library only suggested, as by the .deb: without it SDL draws in software.
    [ "$(rpm -qp --suggests "$rpmFile")" = "libGL.so.1()(64bit)" ] || fail "the rpm does not suggest libGL.so.1"
    [ "$(dpkg-deb -f "$deb" Suggests)" = "libgl1 (>= 1.3.2)" ] || fail "the .deb does not suggest libgl1"
fi

step "rpm -i --root (a scratch root), then rpm -e"
rpmRoot="$work/rpm-root"
mkdir -p "$rpmRoot"
rpm --root "$rpmRoot" --initdb
# The scratch root has none of the required libraries: their check is the
# list above, the installed files' is here.
rpm --root "$rpmRoot" -i --nodeps "$rpmFile"
rpm --root "$rpmRoot" -q mishen
installed=$(cd "$rpmRoot" && find usr \( -type f -o -type l \) | sed 's|^|/|' | LC_ALL=C sort)
[ "$installed" = "$debFiles" ] || fail "rpm -i put other files into the root: $installed"
out=$("$rpmRoot/usr/bin/mishen" --version)
[ "$out" = "mishen $version" ] || fail "the rpm's mishen --version printed '$out'"
rpm --root "$rpmRoot" -e mishen
left=$(cd "$rpmRoot" && find usr -mindepth 1 \( -type f -o -type l \) 2>/dev/null || true)
[ -z "$left" ] || fail "rpm -e left files behind: $left"
echo "installed, run and removed"

# --- the Windows zip -----------------------------------------------------------------
step "$(basename "$zip")"
unzip -l "$zip"
unzip -q "$zip" -d "$work/zip"
dir="$work/zip/mishen-$version-win64"
[ -d "$dir" ] || fail "the zip has no folder mishen-$version-win64"
expected="CHANGELOG.txt COPYING.txt README.txt SDL2-LICENSE.txt SDL2.dll mishen.exe web/answers.html web/answers.js web/icon-192.png "\
"web/icon-256.png web/index.html web/manifest.webmanifest web/mishen.js web/offline.js web/problem.css web/problem.js "\
"web/scorm.js web/sw.js web/texts.js"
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

# The manifest: per-monitor DPI awareness, long paths, Windows 7 to 11, UTF-8.
manifest=$(wrestool -x --raw -t 24 -n 1 "$exe" | tr -d '\000') || fail "mishen.exe has no manifest"
echo "$manifest"
for fact in '<dpiAwareness[^>]*>PerMonitorV2' '<dpiAware [^>]*>true/pm' '<longPathAware[^>]*>true' \
            '<activeCodePage[^>]*>UTF-8' 'requestedExecutionLevel level="asInvoker"' \
            '35138b9a-5d96-4fbd-8e2d-a2440225f93a' '4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38' \
            '1f676c76-80e1-4239-95bb-83d0f6d0da78' '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a'; do
    grep -q "$fact" <<<"$manifest" || fail "the manifest lacks $fact"
done
echo "manifest: PerMonitorV2, longPathAware, UTF-8, asInvoker, Windows 7, 8, 8.1, 10/11"
# ASLR (with high-entropy addresses) and DEP.
characteristics=$(sed -n 's/^DllCharacteristics[[:space:]]*//p' <<<"$headers")
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -qw "$flag" <<<"$headers" || fail "mishen.exe lacks $flag (DllCharacteristics $characteristics)"
done
echo "DllCharacteristics $characteristics: HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT"
if [ -n "${MISHEN_WINDOWS_PROGRAM:-}" ]; then
    symbols=$(x86_64-w64-mingw32-nm "$MISHEN_WINDOWS_PROGRAM")
    grep -qw __stack_chk_fail <<<"$symbols" && grep -qw __stack_chk_guard <<<"$symbols" ||
        fail "the build's mishen.exe has no stack protector"
    guarded=$(x86_64-w64-mingw32-objdump -d "$MISHEN_WINDOWS_PROGRAM" | grep -c 'call.*<__stack_chk_fail>' || true)
    [ "$guarded" -gt 0 ] || fail "no function of mishen.exe checks its stack"
    # Fortified calls whose sizes the compiler could not prove keep a run-time check.
    fortified=$(x86_64-w64-mingw32-objdump -d "$MISHEN_WINDOWS_PROGRAM" | grep -cE 'call.*<__[a-z]+_chk>' || true)
    echo "stack protector: $guarded calls of __stack_chk_fail; fortified calls checked at run time: $fortified"
fi

step "wine"
# A fresh prefix: an install or a policy left by an earlier, failed run would
# change what the program does.
rm -rf "$prefix"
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
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '\n' ' ')
! grep -qi 'inih' <<<"$imports" || fail "mishen.exe needs a libinih DLL: $imports"
echo "libinih linked into mishen.exe (imports $imports)"

# --- the MSI -------------------------------------------------------------------------
step "$(basename "$msi")"
property() { msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name { print $2 }'; }
for fact in "ProductName=Мишень" "ProductVersion=$version" "Manufacturer=$MISHEN_VENDOR" \
            "ALLUSERS=1" "ARPPRODUCTICON=mishen.ico" "UpgradeCode={400EA5A3-DD03-4D22-A73D-FCA262F0F3BB}" \
            "ARPCONTACT=$MISHEN_CONTACT" "ARPHELPLINK=$MISHEN_HELP_PAGE" "ARPURLINFOABOUT=$MISHEN_HOMEPAGE"; do
    [ "$(property "$msi" "${fact%%=*}")" = "${fact#*=}" ] || fail "the MSI's ${fact%%=*} is not ${fact#*=}"
    echo "$fact"
done
msiinfo suminfo "$msi" | grep -q '^Template: x64;' || fail "the MSI is not an x64 package"
msiinfo export "$msi" Shortcut | tr -d '\r' | awk -F '\t' '$1 == "StartMenuShortcut"' |
    grep -q $'ProgramMenuFolder\tМишень\t.*\[INSTALLDIR\]mishen\.exe\t.*\tmishen\.ico\t' ||
    fail "the MSI has no Start-menu shortcut «Мишень» to mishen.exe with its icon"
msiFiles=$(msiextract -l "$msi" | sed 's|^[^/]*/||' | LC_ALL=C sort | tr '\n' ' ')
[ "$msiFiles" = "$expected " ] || fail "the MSI holds '$msiFiles', expected '$expected'"
echo "files: $msiFiles"

programFiles=$(winepath -u 'C:\Program Files' 2>/dev/null)
installed="$programFiles/Mishen"
menus=("$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')"
       "$(winepath -u "$(wine cmd /c echo '%APPDATA%' </dev/null | tr -d '\r')\Microsoft\Windows\Start Menu\Programs")")
uninstallKey='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Read in the 64-bit view (/reg:64), as the x64 package writes: where
# wine's 32-bit half is installed, `wine reg` is the 32-bit reg.exe.
# A registry key's subkeys with the value NAME equal to "Мишень", as lines of
# the values VALUE... joined by "|".
registry() {
    local key=$1 name=$2
    shift 2
    rm -f "$work/key.reg"
    wine reg export "$key" "$work/key.reg" /y /reg:64 >/dev/null 2>&1 </dev/null || true
    [ -f "$work/key.reg" ] || return 0
    iconv -f UTF-16LE -t UTF-8 "$work/key.reg" | tr -d '\r' | awk -v name="$name" -v wanted="$*" '
        function flush() { if (value[name] == "Мишень") { line = ""; for (i = 1; i <= n; i++) line = line (i > 1 ? "|" : "") value[w[i]]; print line } delete value }
        BEGIN { n = split(wanted, w, " ") }
        /^\[/ { flush() }
        /^"[^"]*"="/ { key = $0; sub(/^"/, "", key); sub(/".*/, "", key); v = $0; sub(/^"[^"]*"="/, "", v); sub(/"$/, "", v); gsub(/\\\\/, "\\", v); value[key] = v }
        END { flush() }'
}
# The Add/Remove Programs entries of the product: "NAME|VERSION|PUBLISHER" lines;
# the icon of a Windows Installer product is its ProductIcon.
entries() { registry "$uninstallKey" DisplayName DisplayName DisplayVersion Publisher; }
# The entry's location, contact and links: "LOCATION|CONTACT|HELP|ABOUT".
entryLinks() { registry "$uninstallKey" DisplayName InstallLocation Contact HelpLink URLInfoAbout; }
# The product code of the installed product (the entry's key name).
productCode() {
    rm -f "$work/key.reg"
    wine reg export "$uninstallKey" "$work/key.reg" /y /reg:64 >/dev/null 2>&1 </dev/null || true
    iconv -f UTF-16LE -t UTF-8 "$work/key.reg" | tr -d '\r' | awk '
        /^\[/ { key = $0; sub(/.*\\/, "", key); sub(/\]$/, "", key) }
        /^"DisplayName"="Мишень"$/ { print key }'
}
policyKey='HKLM\Software\Policies\Mishen'
# The policy key's values as "name=value" lines, sorted; nothing when it is not there.
policies() {
    wine reg query "$policyKey" /reg:64 </dev/null 2>/dev/null | tr -d '\r' |
        awk '$2 ~ /^REG_/ { print $1 "=" $3 }' | LC_ALL=C sort
}
productIcon() { registry 'HKEY_CLASSES_ROOT\Installer\Products' ProductName ProductIcon; }
shortcuts() { find "${menus[@]}" -maxdepth 1 -name 'Мишень.lnk' 2>/dev/null || true; }
[ ! -e "$installed" ] && [ -z "$(entries)" ] || fail "Mishen is already installed in the wine prefix"

step "msiexec /i $(basename "$msi") /qn FULLSCREEN=1 VARIANT=7"
[ -z "$(policies)" ] || fail "the policy key is there before the install: $(policies)"
wine msiexec /i "$(winepath -w "$msi")" /qn FULLSCREEN=1 VARIANT=7 </dev/null || fail "msiexec /i ended with $?"
found=$(cd "$installed" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
[ "$found" = "$expected " ] || fail "C:\\Program Files\\Mishen holds '$found', expected '$expected'"
cmp -s "$installed/mishen.exe" "$exe" || fail "the installed mishen.exe differs from the zip's"
echo "C:\\Program Files\\Mishen: $found"
entry=$(entries)
echo "Add/Remove Programs: $entry"
[ "$(wc -l <<<"$entry")" -eq 1 ] || fail "not one Add/Remove Programs entry: $entry"
[ "$entry" = "Мишень|$version|$MISHEN_VENDOR" ] || fail "the Add/Remove Programs entry is '$entry'"
links=$(entryLinks)
echo "Add/Remove Programs: $links"
[ "$links" = "C:\\Program Files\\Mishen\\|$MISHEN_CONTACT|$MISHEN_HELP_PAGE|$MISHEN_HOMEPAGE" ] ||
    fail "the entry's location, contact and links are '$links'"
policy=$(policies | tr '\n' ' ')
echo "the policy: $policy"
[ "$policy" = "fullscreen=1 variant=7 " ] || fail "the policy key holds '$policy', expected fullscreen=1 variant=7 only"
# The program reads the policy as its settings.
out=$(wine "$installed/mishen.exe" --settings </dev/null 2>&1 | tr -d '\r')
grep -q '^fullscreen = yes .*# HKLM.*Policies.*Mishen.*fullscreen$' <<<"$out" &&
    grep -q '^variant = 7 .*# HKLM.*Policies.*Mishen.*variant$' <<<"$out" ||
    fail "mishen.exe --settings does not show the policy: $out"
echo "mishen.exe --settings: $(grep -E '^(fullscreen|variant) ' <<<"$out" | tr -s ' ' | tr '\n' ';')"
icon=$(productIcon)
[ -n "$icon" ] || fail "the product has no icon"
for size in $sizes; do
    icotool -x -w "$size" -o "$work/msi-$size.png" "$(winepath -u "$icon")" ||
        fail "the product's icon $icon has no ${size}x${size} image"
    differing=$(compare -metric AE "$work/msi-$size.png" \
        "$root/share/icons/hicolor/${size}x${size}/apps/mishen.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "the product's ${size}x${size} icon differs from the package's in $differing pixels"
done
echo "icon: $icon, equal to the package's at every size"
link=$(shortcuts)
[ -n "$link" ] || fail "no Start-menu shortcut «Мишень» after the install"
echo "Start menu: $link"
out=$(wine "$installed/mishen.exe" --version </dev/null | tr -d '\r')
[ "$out" = "mishen $version" ] || fail "the installed mishen.exe --version printed '$out'"
# The window with the lesson's own start: the policy (full screen, variant 7)
# set aside meanwhile, then put back for the upgrade's checks below.
wine reg export "$policyKey" "$work/policy.reg" /y /reg:64 >/dev/null 2>&1 </dev/null ||
    fail "cannot export the policy key"
wine reg delete "$policyKey" /f /reg:64 >/dev/null 2>&1 </dev/null || fail "cannot set the policy key aside"
"$here/windows/wine-menu.sh" "$installed/mishen.exe" "$render" "$keep/msi-shots" "$pictures"
wineserver -k 2>/dev/null || true
wine reg import "$(winepath -w "$work/policy.reg")" /reg:64 >/dev/null 2>&1 </dev/null ||
    fail "cannot put the policy key back"
[ "$(policies | tr '\n' ' ')" = "fullscreen=1 variant=7 " ] || fail "the policy key put back holds: $(policies)"

step "the same version rebuilt, over it"
wrestool -x -t 14 "$exe" >"$work/msi.ico"
rebuilt="$work/mishen-$version-rebuilt-x64.msi"
"$here/windows/msi.sh" "$dir" "$work/msi.ico" "$version" "$rebuilt" "$releaseEnv" x64 >/dev/null
before=$(productCode)
wine msiexec /i "$(winepath -w "$rebuilt")" /qn </dev/null || fail "msiexec /i of the rebuilt MSI ended with $?"
entry=$(entries)
[ "$entry" = "Мишень|$version|$MISHEN_VENDOR" ] || fail "after the rebuilt MSI the entries are: $entry"
after=$(productCode)
[ -n "$after" ] && [ "$after" != "$before" ] || fail "the rebuilt MSI did not replace the product $before (now $after)"
echo "Add/Remove Programs: $entry, one entry (product $before replaced by $after)"
[ -z "$(policies)" ] || fail "the policy of the replaced install is still there: $(policies)"

step "a newer MSI over it"
# Windows Installer compares the first three parts of a version only.
IFS=. read -r major minor patch <<<"$version"
newerVersion="$major.$minor.$((patch + 1))"
newer="$work/mishen-$newerVersion-x64.msi"
"$here/windows/msi.sh" "$dir" "$work/msi.ico" "$newerVersion" "$newer" "$releaseEnv" x64 >/dev/null
wine msiexec /i "$(winepath -w "$newer")" /qn </dev/null || fail "msiexec /i of the newer MSI ended with $?"
entry=$(entries)
[ "$entry" = "Мишень|$newerVersion|$MISHEN_VENDOR" ] || fail "after the newer MSI the entries are: $entry"
echo "Add/Remove Programs: $entry (the older one replaced)"
# Refused with its message: in the package's table, and shown by msiexec
# with its user interface (on an Xvfb of its own: a box «Install Failed»,
# whose screenshot is kept as downgrade.png), the newer one staying.
refusal="Уже установлена более новая версия «Мишени». A newer version of Mishen is already installed."
[ "$(msiinfo export "$msi" LaunchCondition | tr -d '\r' | awk -F '\t' '$1 == "NOT WIX_DOWNGRADE_DETECTED" { print $2 }')" = \
    "$refusal" ] || fail "the MSI's downgrade refusal is not «$refusal»"
cat >"$work/downgrade.sh" <<'SCRIPT'
#!/usr/bin/env bash
# Runs msiexec /i "$1" with its interface, takes a screenshot "$2" of the
# message box it shows, closes it, and ends with msiexec's status. A wine
# server of the runs without this display could make no window here.
wineserver -k 2>/dev/null || true
wineserver -w
wine msiexec /i "$1" </dev/null >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Install Failed$' 2>/dev/null | head -n 1)
    [ -n "$box" ] && break
    sleep 0.2
done
[ -n "$box" ] || { echo "no message box" >&2; kill "$pid"; exit 99; }
sleep 0.5
import -window root "$2"
xdotool windowfocus "$box" 2>/dev/null; xdotool key Return
wait "$pid"
SCRIPT
chmod +x "$work/downgrade.sh"
status=0
xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" "$work/downgrade.sh" "$(winepath -w "$msi")" "$keep/downgrade.png" ||
    status=$?
[ "$status" -ne 99 ] || fail "msiexec showed no message box for the older MSI"
[ "$status" -ne 0 ] && [ "$(entries)" = "Мишень|$newerVersion|$MISHEN_VENDOR" ] ||
    fail "the older MSI replaced the newer"
echo "the older MSI over the newer: refused (status $status), its box «$refusal» in $keep/downgrade.png"

step "msiexec /x /qn"
wine msiexec /x "$(winepath -w "$newer")" /qn </dev/null || fail "msiexec /x ended with $?"
[ ! -e "$installed" ] || fail "C:\\Program Files\\Mishen is still there: $(find "$installed")"
[ -z "$(shortcuts)" ] || fail "the Start-menu shortcut is still there: $(shortcuts)"
[ -z "$(entries)" ] || fail "the Add/Remove Programs entry is still there: $(entries)"
[ -z "$(productIcon)" ] || fail "the product is still registered: $(productIcon)"
[ -z "$(policies)" ] || fail "the policy is still there: $(policies)"
echo "removed: nothing left in Program Files, the Start menu or Add/Remove Programs"
wineserver -k 2>/dev/null || true

echo
echo "PASS: $(basename "$deb"), $(basename "$rpmFile"), $(basename "$zip") and $(basename "$msi")"
