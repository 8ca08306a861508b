#!/usr/bin/env bash
# End-to-end test of the picture filling the screen: --fullscreen on a
# 1366 x 768 screen under a window manager (openbox), the demonstration's
# picture at least 95 % of the screen's height (the screen's middle column
# lit from top to bottom) and no wider than 4:3; after a click the keys come
# in the margin beside it and the picture keeps its height.
#
# usage: fullscreen_fill.sh PATH-TO-MISHEN
set -euo pipefail
screen=1366x768
manager=openbox
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"

# How many pixels of the rectangle x, y, w, h are not black.
lit() { convert "$shot" -crop "$3x$4+$1+$2" +repage txt:- | tail -n +2 | grep -vci '#000000' || true; }

start "$program" --fullscreen
wait_fullscreen 1366 768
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

# The keys go into the margin (171 pixels on each side): nothing moves.
click 683 384
wait_for "the on-screen keys in the right margin" 10 1195 0 171 768 "$key_face"
screenshot
height=$(lit 683 0 1 768)
[ "$height" -ge 730 ] || fail "with the keys shown the picture is $height pixels high"
echo "PASS: full screen on 1366x768: the picture ${width}x${height}, the keys beside it"
