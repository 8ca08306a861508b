#!/usr/bin/env bash
# End-to-end test of the real program in a real X window (its own Xvfb):
# leave the title screen, check the menu's pixels in a screenshot, move the
# arrow up to "Выход", confirm with Enter, Enter, and expect exit status 0.
#
# usage: menu_exit.sh PATH-TO-MISHEN
set -euo pipefail

program=${1:?usage: menu_exit.sh PATH-TO-MISHEN}
[ -x "$program" ] || { echo "FAIL: $program is not an executable" >&2; exit 1; }

# Outer half: give the test its own X server and a time limit (the whole
# process group, X server included, is ended when it runs out).
if [ -z "${MISHEN_E2E_DISPLAY_READY:-}" ]; then
    for tool in xvfb-run xdotool import convert; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
    done
    export MISHEN_E2E_DISPLAY_READY=1
    exec timeout -k 5 60 xvfb-run -a -s "-screen 0 ${MISHEN_E2E_SCREEN:-1024x768x24} -nolisten tcp" "$0" "$program"
fi

# Inner half: runs on the Xvfb display.
work=$(mktemp -d)
pid=
log="$work/mishen.log"
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$log" ]; then
        echo "--- the program's output ---" >&2
        cat "$log" >&2
    fi
    exit 1
}

"$program" >"$log" 2>&1 &
pid=$!

# The program's window (by its process: the plain WM_NAME that a name search
# reads holds the title in the locale's encoding), then its UTF-8 title.
wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
[ -n "$wid" ] || fail "no visible window of the program appeared within 15 s"
title=$(xdotool getwindowname "$wid")
[ "$title" = "Мишень" ] || fail "window title is '$title', expected 'Мишень'"
xdotool windowfocus "$wid" 2>/dev/null || true

# Keys go through XTEST to the focused window, never as events sent to the
# window itself: the last key closes the window, and a key event addressed to
# a window that is already gone would be an X error of its own.
press() { xdotool key --clearmodifiers "$1" || fail "xdotool could not press $1"; }

shot="$work/shot.png"
scale=0
offsetX=0
offsetY=0
screenshot() {
    timeout 10 import -window "$wid" "$shot" 2>/dev/null || fail "could not take a screenshot of window $wid"
    local size width height
    size=$(identify -format '%w %h' "$shot") || fail "could not read the screenshot"
    read -r width height <<<"$size"
    scale=$((width / 640 < height / 480 ? width / 640 : height / 480))
    [ "$scale" -ge 1 ] || fail "window is ${width}x${height}, smaller than 640x480"
    offsetX=$(((width - 640 * scale) / 2))
    offsetY=$(((height - 480 * scale) / 2))
}

# How many window pixels of the logical rectangle x1..x2, y1..y2 have the colour (#RRGGBB).
count() {
    local x1=$1 y1=$2 x2=$3 y2=$4 colour=$5
    local w=$(((x2 - x1 + 1) * scale)) h=$(((y2 - y1 + 1) * scale))
    local x=$((offsetX + x1 * scale)) y=$((offsetY + y1 * scale))
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage txt:- | grep -ci "$colour" || true
}

brown='#AA5500'
cyan='#00AAAA'
white='#FFFFFF'

# Waits until the logical rectangle shows the colour; fails after the given seconds.
waitFor() {
    local what=$1 seconds=$2 x1=$3 y1=$4 x2=$5 y2=$6 colour=$7
    local deadline=$((SECONDS + seconds))
    while :; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
        screenshot
        [ "$(count "$x1" "$y1" "$x2" "$y2" "$colour")" -gt 0 ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "$what did not appear within $seconds s"
        sleep 0.2
    done
}

# The title screen opens the menu on Enter.
press Return
waitFor "the menu's brown frame" 20 250 130 250 130 "$brown"

n=$(count 250 130 250 130 "$brown")
[ "$n" -eq $((scale * scale)) ] || fail "frame pixel (250, 130) is not brown"
n=$(count 96 0 560 15 "$cyan")
[ "$n" -gt 0 ] || fail "no cyan help line on text row 1 (x 96-560, y 0-15)"
n=$(count 184 144 191 159 "$white")
[ "$n" -gt 0 ] || fail "no white arrow in text row 10, column 24 (x 184-191, y 144-159)"

press Up
waitFor "the arrow on row 18 after Up" 10 184 272 191 287 "$white"
n=$(count 184 144 191 159 "$white")
[ "$n" -eq 0 ] || fail "the arrow is still on row 10 after Up"

# "Выход" opens the exit confirmation with its brown frame at y 120.
press Return
waitFor "the exit confirmation" 10 300 120 300 120 "$brown"

# "Да!" ends the program. The key may race the window's end; only the
# program's exit status counts.
xdotool key --clearmodifiers Return 2>/dev/null || true
deadline=$((SECONDS + 5))
while kill -0 "$pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end within 5 s after 'Да!'"
    sleep 0.1
done
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status, expected 0"
echo "PASS: menu drawn, arrow moved to 'Выход', exit confirmed with status 0 (scale $scale)"
