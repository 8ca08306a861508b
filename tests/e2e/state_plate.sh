#!/usr/bin/env bash
# End-to-end test of the state plate in full screen (openbox, a 1600 x 960
# screen: the picture at twice its size between margins of 160 pixels):
# Space in the demonstration shows «ПАУЗА» in the left margin, a snapshot
# taken then equals the picture the screen shows, plate or no plate, and a
# second Space takes the plate away. MISHEN_E2E_SHOTS=DIR keeps the screenshots.
#
# usage: state_plate.sh PATH-TO-MISHEN
set -euo pipefail
screen=1600x960
manager=openbox
time_limit=90
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"

keep() { [ -z "${MISHEN_E2E_SHOTS:-}" ] || cp "$shot" "$MISHEN_E2E_SHOTS/$1.png"; }
title() { xdotool getwindowname "$wid"; }
waitTitle() {
    local expected=$1 deadline=$((SECONDS + $2))
    until [ "$(title)" = "$expected" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "window title is '$(title)', expected '$expected'"
        sleep 0.1
    done
}

mkdir -p "$work/home" "$work/pictures"
start env HOME="$work/home" XDG_PICTURES_DIR="$work/pictures" "$program" --fullscreen
wait_fullscreen 1600 960
xdotool windowfocus "$wid" 2>/dev/null || true
press Return
picture_wait_for "the menu's brown frame" 20 250 130 250 130 "$brown"
press Up Up Return
picture_wait_for "the demonstration's readouts" 10 20 5 20 5 "#0000FF"
sleep 1
margin() { count 0 0 160 960 "$1"; }
[ "$(margin "$key_face")" -eq 0 ] || fail "the left margin shows a plate before the pause"

press space
waitTitle "Мишень — Пауза" 8
wait_for "the pause plate in the left margin" 5 0 0 160 960 "$key_face"
sleep 0.5
screenshot
keep fullscreen-paused
[ "$(margin "$white")" -gt 100 ] || fail "the plate in the left margin has no white letters"
# «ПАУЗА» at twice the font's size: (5 x 8 + 8) x 2 by (16 + 8) x 2 pixels.
convert "$shot" -crop 160x960+0+0 +repage -fill black -opaque "$key_face" -fill black -opaque "$white" \
    "$work/rest.png"
[ "$(convert "$work/rest.png" -format '%[fx:maxima.intensity]' info:)" = "0" ] ||
    fail "the left margin shows something besides the plate"
plateSize=$(convert "$shot" -crop 160x960+0+0 +repage -fill white -opaque "$key_face" -trim -format '%wx%h' info:)
[ "$plateSize" = "96x48" ] || fail "the pause plate is $plateSize, expected 96x48"

press F12
deadline=$((SECONDS + 10))
until compgen -G "$work/pictures/mishen-*.png" >/dev/null && [[ "$(title)" == *"Снимок "* ]]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "F12 while paused wrote no picture within 10 s"
    sleep 0.1
done
picture=$(compgen -G "$work/pictures/mishen-*.png" | head -n 1)
screenshot
convert "$shot" -crop 1280x960+160+0 +repage -sample 640x480 "$work/shown.png"
differing=$(pixels_differing "$picture" "$work/shown.png")
[ "$differing" = "0" ] || fail "the snapshot taken while paused differs from the shown picture in $differing pixels"
echo "pause plate: $plateSize in the left margin; the snapshot equals the picture shown"

press space
deadline=$((SECONDS + 5))
while screenshot; [ "$(margin "$key_face")" -ne 0 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the pause plate stays after the second Space"
    sleep 0.1
done

press Escape
picture_wait_for "the menu after Esc" 10 250 130 250 130 "$brown"
press Up Return
picture_wait_for "the exit confirmation" 10 300 120 300 120 "$brown"
confirm_exit 5 "'Да!'"
echo "PASS: the state plate in full screen, outside the lesson's picture"
