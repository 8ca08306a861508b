#!/usr/bin/env bash
# The Windows program in a real window under wine, on its own Xvfb: the title
# screen opens the menu on Enter, and the window then shows exactly the
# headless picture of the menu (0 differing pixels at logical coordinates);
# F12 saves it into the Windows Pictures folder as mishen-YYYYMMDD-HHMMSS.png
# (the time of the key), a file equal to the headless picture in every pixel,
# named in the window title and on standard error; Up moves the arrow to
# «Выход» (from the first entry it wraps to the last), Enter shows the
# confirmation, again equal to its headless picture, and Enter on «Да!» ends
# the program with status 0. The lesson is started in Russian (--lang ru).
#
# usage: wine-menu.sh MISHEN.EXE MISHEN_RENDER SHOTS-FOLDER PICTURES-FOLDER
# Needs WINEPREFIX set up (check-packages.sh does it); PICTURES-FOLDER is the
# prefix's Pictures folder as a path of this machine. The screen is 800x600,
# where the window opens at scale 1. The screenshots are left in SHOTS-FOLDER,
# and the snapshot is moved there from the Pictures folder.
# MISHEN_WINE_DISPLAY=N runs the X server on display :N instead of a free one.
# The X server, cleanup and failure reports come from the end-to-end tests'
# tests/e2e/window_lib.sh.
set -euo pipefail

usage="usage: wine-menu.sh MISHEN.EXE MISHEN_RENDER SHOTS-FOLDER PICTURES-FOLDER"
exe=$(realpath "${1:?$usage}")
render=$(realpath "${2:?$usage}")
shots=$(realpath -m "${3:?$usage}")
pictures=$(realpath "${4:?$usage}")

screen=800x600
time_limit=120
tools=wine
display=${MISHEN_WINE_DISPLAY:-}
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
. "$here/../../tests/e2e/window_lib.sh"
trap 'cleanup; wineserver -k 2>/dev/null || true' EXIT

rm -rf "$shots"
mkdir -p "$shots"
log="$shots/mishen.log"
fail_note="(screenshots in $shots)"

"$render" menu "$shots/menu-headless.png" || fail "mishen_render menu failed"
"$render" exit "$shots/exit-headless.png" || fail "mishen_render exit failed"

# A wine server left from runs without this display would keep its desktop
# process, which cannot make windows here.
wineserver -k 2>/dev/null || true
wineserver -w

# In Russian, as the headless pictures are: wine's own user language follows
# the host's locale.
wine "$exe" --lang ru >"$log" 2>&1 &
pid=$!

# The program's window: wine's top-level window titled «Мишень» (the class
# also names a hidden input-method window of the same program).
wid=
deadline=$((SECONDS + 30))
while [ -z "$wid" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its window appeared"
    [ "$SECONDS" -lt "$deadline" ] || fail "no window titled «Мишень» within 30 s"
    for candidate in $(xdotool search --onlyvisible --class mishen.exe 2>/dev/null || true); do
        [ "$(xdotool getwindowname "$candidate" 2>/dev/null)" = "Мишень" ] && wid=$candidate && break
    done
    [ -n "$wid" ] || sleep 0.2
done
eval "$(xdotool getwindowgeometry --shell "$wid")"  # X, Y, WIDTH, HEIGHT
[ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] || fail "the window is ${WIDTH}x${HEIGHT}, expected 640x480"
xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" || true

# Waits until the window's area of the screen equals the headless picture.
differing=
waitForPicture() {
    local what=$1 reference=$2 seconds=$3 shot="$shots/$1.png"
    local deadline=$((SECONDS + seconds))
    while :; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for the $what"
        import -window root "$shots/screen.png" 2>/dev/null || fail "could not take a screenshot"
        convert "$shots/screen.png" -crop "640x480+$X+$Y" +repage "$shot"
        differing=$(pixels_differing "$reference" "$shot")
        [ "$differing" = "0" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "the $what differs from its headless picture in $differing pixels"
        sleep 0.3
    done
}

press Return
waitForPicture menu "$shots/menu-headless.png" 20
echo "menu: 0 pixels differ from the headless picture (window at $X,$Y, 640x480)"

# F12: one new file in the Pictures folder, named after the time of the key.
snapshots() { (cd "$pictures" && ls -1 -- mishen-*.png 2>/dev/null) || true; }
before=$(snapshots)
since=$(date +%Y%m%d-%H%M%S)
press F12
deadline=$((SECONDS + 10))
until grep -q 'snapshot saved to' "$log" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended after F12"
    [ "$SECONDS" -lt "$deadline" ] || fail "no line on standard error says where the snapshot went within 10 s"
    sleep 0.2
done
until=$(date +%Y%m%d-%H%M%S)
new=$(comm -13 <(echo "$before") <(snapshots))
[ -n "$new" ] || fail "F12 saved nothing in $pictures ($(grep 'snapshot' "$log"))"
[ "$(wc -l <<<"$new")" -eq 1 ] || fail "F12 saved more than one file: $new"
mv "$pictures/$new" "$shots/$new"  # kept with the screenshots, also when a check below fails
[[ "$new" =~ ^mishen-([0-9]{8}-[0-9]{6})\.png$ ]] || fail "the snapshot is named $new, not mishen-YYYYMMDD-HHMMSS.png"
stamp=${BASH_REMATCH[1]}
[[ ! "$stamp" < "$since" && ! "$stamp" > "$until" ]] ||
    fail "the snapshot is named $new, outside the time of the key ($since to $until)"
grep 'snapshot saved to' "$log" | grep -qF "\\$new" || fail "standard error does not name $new: $(grep 'snapshot' "$log")"
# The title names the file for a few seconds, set just after that line.
deadline=$((SECONDS + 3))
until title=$(xdotool getwindowname "$wid" 2>/dev/null || true); [[ "$title" == *"$new"* ]]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the window title does not name the snapshot: '$title'"
    sleep 0.1
done
differing=$(pixels_differing "$shots/menu-headless.png" "$shots/$new")
[ "$differing" = "0" ] || fail "the snapshot $new differs from the headless picture in $differing pixels"
echo "F12: $new in the Pictures folder, 0 pixels differ from the headless picture; title '$title'"

press Up
sleep 0.3
press Return
waitForPicture exit "$shots/exit-headless.png" 10
echo "exit confirmation: 0 pixels differ from the headless picture"

# «Да!» ends the program; only its exit status counts.
confirm_exit 15 "«Да!»"
echo "«Выход», «Да!»: exit status 0"
