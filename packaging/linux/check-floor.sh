#!/usr/bin/env bash
# The newest glibc, libstdc++ (GLIBCXX_) and C++ ABI (CXXABI_) versions a Linux
# program needs, read from its version references; fails when its glibc is
# newer than FLOOR, or when it needs libstdc++ at all (the packaged program
# links the C++ runtime in, so that systems with an older one run it).
#
# usage: check-floor.sh PROGRAM FLOOR
set -euo pipefail

usage="usage: check-floor.sh PROGRAM FLOOR"
program=${1:?$usage}
floor=${2:?$usage}

# objdump -p: "Version References:", then "  required from LIB:" and
# "    0x... 0x00 NN GLIBC_2.14" lines.
references=$(objdump -p "$program" | awk '
    /^Version References:/ { on = 1; next }
    on && /^[^ ]/ { on = 0 }
    on && /required from/ { library = $3; sub(/:$/, "", library); next }
    on && NF == 4 { print library, $4 }')
[ -n "$references" ] || { echo "check-floor.sh: $program has no version references" >&2; exit 1; }

newest() {  # the newest version with the prefix $1, or "none"
    local found
    found=$(awk -v prefix="$1_" 'index($2, prefix) == 1 { print substr($2, length(prefix) + 1) }' <<<"$references" |
        sort -V | tail -n 1)
    echo "${found:-none}"
}
glibc=$(newest GLIBC)
glibcxx=$(newest GLIBCXX)
cxxabi=$(newest CXXABI)
echo "$(basename "$program") needs: GLIBC_$glibc, GLIBCXX_$glibcxx, CXXABI_$cxxabi; libraries:" \
    "$(objdump -p "$program" | awk '$1 == "NEEDED" { printf "%s ", $2 }')"

status=0
if [ "$glibc" != none ] && [ "$(printf '%s\n%s\n' "$glibc" "$floor" | sort -V | tail -n 1)" != "$floor" ]; then
    echo "check-floor.sh: $program needs glibc $glibc, newer than the floor $floor, for:" >&2
    # objdump -T: "... (GLIBC_2.35) hypotf"; the symbols above the floor.
    objdump -T "$program" | sed -n 's/.*(GLIBC_\([0-9.]*\)) *\([^ ]*\)$/\1 \2/p' | sort -V -u |
        while read -r version symbol; do
            [ "$(printf '%s\n%s\n' "$version" "$floor" | sort -V | tail -n 1)" = "$floor" ] ||
                echo "  $symbol@GLIBC_$version" >&2
        done
    status=1
fi
if [ "$glibcxx" != none ] || [ "$cxxabi" != none ]; then
    echo "check-floor.sh: $program needs the system's libstdc++ (GLIBCXX_$glibcxx, CXXABI_$cxxabi)," \
        "which is to be linked in" >&2
    status=1
fi
[ "$status" -eq 0 ] && echo "glibc floor $floor: kept"
exit "$status"
