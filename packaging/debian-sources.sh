# Sourced by the packaging scripts that run apt with a private state: its
# source entries are derived from the machine's configured Debian sources, so
# that no host is written here and the system's apt configuration is left as
# it is.
#
# private_apt APT TYPE RELEASE SUFFIX
#   Makes the state's folders under APT and writes into APT/sources.list.d,
#   for each source file of /etc/apt, its enabled `deb` entries of this
#   release's suites (codename, codename-updates, codename-security ...) as
#   TYPE entries (deb or deb-src) of RELEASE's same suites, in a file named
#   after it with -SUFFIX. The older form codename/updates is kept only when
#   RELEASE is this release: another release has no suite of that name.
#   Sets aptopts, the apt-get options of the state; fails when no entry is
#   found.

. /etc/os-release
codename=${VERSION_CODENAME:?/etc/os-release names no release codename}

# One-line entries: "deb [options] URI SUITE COMPONENT...".
derive_list() {
    awk -v codename="$codename" -v type="$2" -v release="$3" '
        $1 == "deb" {
            i = 2
            if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
            suite = $(i + 1)
            if (suite == codename || index(suite, codename "-") == 1 ||
                (release == codename && index(suite, codename "/") == 1)) {
                $1 = type; $(i + 1) = release substr(suite, length(codename) + 1); print
            }
        }' "$1"
}

# deb822 stanzas: those with type deb keep only this release's suites, renamed;
# other stanzas are left out.
derive_sources() {
    awk -v codename="$codename" -v type="$2" -v release="$3" '
        function flush() {
            if (isdeb && !disabled && suites != "") {
                for (k = 1; k <= n; k++) {
                    if (tolower(key[k]) == "types") print "Types: " type
                    else if (tolower(key[k]) == "suites") print "Suites:" suites
                    else print line[k]
                }
                print ""
            }
            n = 0; isdeb = 0; disabled = 0; suites = ""
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        /^[ \t]/ { line[n] = line[n] "\n" $0; next }
        {
            n++; line[n] = $0
            split($0, kv, ":"); key[n] = kv[1]
            value = substr($0, index($0, ":") + 1)
            if (tolower(kv[1]) == "types") {
                m = split(value, types, " ")
                for (t = 1; t <= m; t++) if (types[t] == "deb") isdeb = 1
            }
            if (tolower(kv[1]) == "suites") {
                m = split(value, list, " ")
                for (s = 1; s <= m; s++)
                    if (list[s] == codename || index(list[s], codename "-") == 1 ||
                        (release == codename && index(list[s], codename "/") == 1))
                        suites = suites " " release substr(list[s], length(codename) + 1)
            }
            gsub(/[ \t]/, "", value)
            if (tolower(kv[1]) == "enabled" && tolower(value) == "no") disabled = 1
        }
        END { flush() }' "$1"
}

private_apt() {
    local apt=$1 type=$2 release=$3 suffix=$4 file out found=0
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    : >"$apt/sources.list"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        out="$apt/sources.list.d/$(basename "$file" .list)-$suffix.list"
        derive_list "$file" "$type" "$release" >"$out"
        [ -s "$out" ] && found=1 || rm -f "$out"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        out="$apt/sources.list.d/$(basename "$file" .sources)-$suffix.sources"
        derive_sources "$file" "$type" "$release" >"$out"
        [ -s "$out" ] && found=1 || rm -f "$out"
    done
    [ "$found" -eq 1 ] || { echo "$(basename "$0"): no Debian source for '$codename' is configured in /etc/apt" >&2; exit 1; }
    aptopts=(
        -o "Dir::Etc::sourcelist=$apt/sources.list"
        -o "Dir::Etc::sourceparts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt/cache"
        -o "APT::Sandbox::User=root"
    )
}
