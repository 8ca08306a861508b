#!/usr/bin/env bash
# End-to-end test of the picture's pixels: the menu in the real window equals
# the renderer's picture of it in every pixel at whole factors 1 and 2 (the
# window opens at 2x on a 1400 x 1050 screen, then is made 640 x 480),
# through both ways of presenting: the window's surface, chosen on Xvfb, and
# the renderer (SDL_RENDER_DRIVER=opengl).
#
# usage: window_picture.sh PATH-TO-MISHEN PATH-TO-MISHEN_RENDER
set -euo pipefail
screen=1400x1050
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"
render=${2:?usage: window_picture.sh PATH-TO-MISHEN PATH-TO-MISHEN_RENDER}

"$render" menu "$work/menu.png" || fail "$render could not draw the menu"
convert "$work/menu.png" -sample 200% "$work/menu2.png"

# Waits until the window, of the given size, shows the expected picture exactly.
expect_picture() {
    local what=$1 size=$2 expected=$3 deadline=$((SECONDS + 10)) differing
    while :; do
        screenshot
        if [ "$(window_size)" = "$size" ]; then
            differing=$(pixels_differing "$shot" "$expected")
            [ "$differing" = 0 ] && return 0
        else
            differing="a window of $(window_size)"
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "$what: $differing differing pixels"
        sleep 0.2
    done
}

for driver in "" opengl; do
    way=${driver:+renderer}
    way=${way:-surface}
    start env ${driver:+SDL_RENDER_DRIVER=$driver} "$program"
    press Return
    expect_picture "the menu at 2x through the $way" "1280 960" "$work/menu2.png"
    xdotool windowsize "$wid" 640 480 || fail "xdotool could not resize the window"
    expect_picture "the menu at 1x through the $way" "640 480" "$work/menu.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
done
echo "PASS: the menu equals the renderer's in every pixel at 1x and 2x, through the surface and the renderer"
