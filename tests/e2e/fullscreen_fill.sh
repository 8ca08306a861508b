#!/usr/bin/env bash
# End-to-end test of the picture filling the screen: --fullscreen on a
# 1366 x 768 screen under a window manager (openbox) or on a bare X server
# (as a kiosk's `xinit /usr/bin/mishen` runs it), as the second argument says. The
# window covers the screen, the demonstration's picture is at least 95 % of
# the screen's height (the screen's middle column lit from top to bottom) and
# no wider than 4:3. F11 and Alt+Enter give the window back its size and its
# picture, and fill the screen again; on the bare server, where the program
# places the window itself, also its place: the one it opened at, then the
# one it was moved to. After a click the keys come in the margin beside the
# picture and it keeps its height.
#
# usage: fullscreen_fill.sh PATH-TO-MISHEN [openbox|none]
# MISHEN_E2E_DISPLAY=N runs the X server on display :N instead of a free one.
set -euo pipefail
case ${2:-openbox} in
    openbox) manager=openbox ;;
    none) manager= ;;
    *) echo "usage: $0 PATH-TO-MISHEN [openbox|none]" >&2; exit 2 ;;
esac
screen=1366x768
tools="xwininfo identify"
display=${MISHEN_E2E_DISPLAY:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"

under="under ${manager:-no window manager}"
full="0 0 1366 768"
# The window's size and place (on the bare server) as it opens: the picture
# at its whole size 1, centred.
windowed="363 144 640 480"

# How many pixels of the rectangle x, y, w, h are not black.
lit() { convert "$shot" -crop "$3x$4+$1+$2" +repage txt:- | tail -n +2 | grep -vci '#000000' || true; }
# Waits for the window to be at the place, or of its size where a window
# manager chooses the place.
wait_window() {
    if [ -n "$manager" ]; then
        local size=${1#* * }
        local deadline=$((SECONDS + 5))
        until [ "$(window_place | cut -d' ' -f3-)" = "$size" ]; do
            [ "$SECONDS" -lt "$deadline" ] || fail "$2 $under: the window is $(window_place), expected $size"
            sleep 0.1
        done
    else
        wait_place "$1" "$2 $under"
    fi
}
# The picture fills the window's height (its middle column lit over 95 % of
# it) at 4:3 of it, the window being W x H.
fills() {
    local w=$1 h=$2 what=$3 height width
    screenshot
    [ "$(window_size)" = "$w $h" ] || fail "$what $under: the screenshot is $(window_size), not $w x $h"
    height=$(lit $((w / 2)) 0 1 "$h")
    [ "$height" -ge $((h * 95 / 100)) ] || fail "$what $under: the picture is $height pixels high, under 95 % of $h"
    width=$(lit 0 $((h / 2)) "$w" 1)
    [ "$width" -ge $((h * 4 / 3 * 95 / 100)) ] && [ "$width" -le $((h * 4 / 3)) ] ||
        fail "$what $under: the picture is $width pixels wide, expected 4:3 of its height ($((h * 4 / 3)))"
}

start "$program" --fullscreen
wait_fullscreen 1366 768
wait_window "$full" "opened full screen"
xdotool windowfocus "$wid" 2>/dev/null || true
press Return
sleep 1.5
# The demonstration: the fourth entry of the menu.
press Down Down Down Return
sleep 2.5
screenshot
height=$(lit 683 0 1 768)
[ "$height" -ge 730 ] || fail "the demonstration's picture is $height pixels high, under 95 % of 768"
width=$(lit 0 384 1366 1)
[ "$width" -ge 973 ] && [ "$width" -le 1024 ] ||
    fail "the demonstration's picture is $width pixels wide, expected 4:3 of its height (1024)"

# Back to the window and to full screen, twice; on the bare server the
# window is moved in between, and comes back there.
press F11
wait_window "$windowed" "after F11"
fills 640 480 "after F11"
press F11
wait_window "$full" "after F11 again"
fills 1366 768 "after F11 again"
press alt+Return
wait_window "$windowed" "after Alt+Enter"
if [ -z "$manager" ]; then
    xdotool windowmove "$wid" 100 50 || fail "xdotool could not move the window"
    windowed="100 50 640 480"
    wait_place "$windowed" "moved $under"
fi
press alt+Return
wait_window "$full" "after Alt+Enter again"
fills 1366 768 "after Alt+Enter again"
press alt+Return
wait_window "$windowed" "after a third Alt+Enter"
fills 640 480 "after a third Alt+Enter"
press alt+Return
wait_window "$full" "after a fourth Alt+Enter"
if [ -n "$manager" ]; then
    echo "full screen and back $under: the window ${windowed#* * } again, $(window_place) in full screen"
else
    echo "full screen and back $under: the window at $windowed again, $(window_place) in full screen"
fi

# The keys go into the margin (171 pixels on each side): nothing moves.
click 683 384
wait_for "the on-screen keys in the right margin" 10 1195 0 171 768 "$key_face"
screenshot
height=$(lit 683 0 1 768)
[ "$height" -ge 730 ] || fail "with the keys shown the picture is $height pixels high"
echo "PASS: full screen on 1366x768 $under: the picture ${width}x${height}, the keys beside it"
