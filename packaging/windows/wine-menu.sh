#!/usr/bin/env bash
# The Windows program in a real window under wine, on its own Xvfb: the title
# screen opens the menu on Enter, and the window then shows exactly the
# headless picture of the menu (0 differing pixels at logical coordinates);
# Up moves the arrow to «Выход» (from the first entry it wraps to the last),
# Enter shows the confirmation, again equal to its headless picture, and
# Enter on «Да!» ends the program with status 0.
#
# usage: wine-menu.sh MISHEN.EXE MISHEN_RENDER SHOTS-FOLDER
# Needs WINEPREFIX set up (check-packages.sh does it). The screen is 800x600,
# where the window opens at scale 1. The screenshots are left in SHOTS-FOLDER.
set -euo pipefail

exe=$(realpath "${1:?usage: wine-menu.sh MISHEN.EXE MISHEN_RENDER SHOTS-FOLDER}")
render=$(realpath "${2:?usage: wine-menu.sh MISHEN.EXE MISHEN_RENDER SHOTS-FOLDER}")
shots=$(realpath -m "${3:?usage: wine-menu.sh MISHEN.EXE MISHEN_RENDER SHOTS-FOLDER}")

# Outer half: an X server of its own and a time limit for the whole group.
if [ -z "${MISHEN_WINE_DISPLAY_READY:-}" ]; then
    for tool in xvfb-run xdotool import compare wine; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
    done
    export MISHEN_WINE_DISPLAY_READY=1
    exec timeout -k 5 120 xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" "$0" "$exe" "$render" "$shots"
fi

# Inner half: on the Xvfb display.
rm -rf "$shots"
mkdir -p "$shots"
log="$shots/mishen.log"
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
    wineserver -k 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -s "$log" ] && { echo "--- the program's output ---" >&2; cat "$log" >&2; }
    echo "(screenshots in $shots)" >&2
    exit 1
}

"$render" menu "$shots/menu-headless.png" || fail "mishen_render menu failed"
"$render" exit "$shots/exit-headless.png" || fail "mishen_render exit failed"

# A wine server left from runs without this display would keep its desktop
# process, which cannot make windows here.
wineserver -k 2>/dev/null || true
wineserver -w

wine "$exe" >"$log" 2>&1 &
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

press() { xdotool key --clearmodifiers "$1" || fail "xdotool could not press $1"; }

# Waits until the window's area of the screen equals the headless picture.
differing=
waitForPicture() {
    local what=$1 reference=$2 seconds=$3 shot="$shots/$1.png"
    local deadline=$((SECONDS + seconds))
    while :; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for the $what"
        import -window root "$shots/screen.png" 2>/dev/null || fail "could not take a screenshot"
        convert "$shots/screen.png" -crop "640x480+$X+$Y" +repage "$shot"
        differing=$(compare -metric AE "$reference" "$shot" null: 2>&1 || true)
        [ "$differing" = "0" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "the $what differs from its headless picture in $differing pixels"
        sleep 0.3
    done
}

press Return
waitForPicture menu "$shots/menu-headless.png" 20
echo "menu: 0 pixels differ from the headless picture (window at $X,$Y, 640x480)"

press Up
sleep 0.3
press Return
waitForPicture exit "$shots/exit-headless.png" 10
echo "exit confirmation: 0 pixels differ from the headless picture"

# «Да!» ends the program; only its exit status counts.
xdotool key --clearmodifiers Return 2>/dev/null || true
deadline=$((SECONDS + 15))
while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end within 15 s after «Да!»"
    sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status, expected 0"
echo "«Выход», «Да!»: exit status 0"
