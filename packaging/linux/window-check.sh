#!/usr/bin/env bash
# The packaged Linux program in a real window on its own Xvfb (800x600, where
# the window opens at scale 1): its title screen (its stars twinkle, so its
# line «Нажмите <ENTER> для продолжения» in the headless picture's cyan
# pixels), Enter opens the menu, again equal to its headless
# picture, and «Выход», «Да!» end it with status 0. The screenshots are left
# in SHOTS-FOLDER (first.png, menu.png).
#
# usage: window-check.sh PROGRAM MISHEN_RENDER SHOTS-FOLDER
# PROGRAM is any command that starts the program in the same process (a
# wrapper that ends in exec: chroot into a bare root, another user), so that
# its window is found by its process id. The X server, cleanup and failure
# reports come from the end-to-end tests' tests/e2e/window_lib.sh.
set -euo pipefail

usage="usage: window-check.sh PROGRAM MISHEN_RENDER SHOTS-FOLDER"
command=$(realpath "${1:?$usage}")
render=$(realpath "${2:?$usage}")
shots=$(realpath -m "${3:?$usage}")

screen=800x600
time_limit=90
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
. "$here/../../tests/e2e/window_lib.sh" "$@"

rm -rf "$shots"
mkdir -p "$shots"
fail_note="(screenshots in $shots)"
"$render" title "$shots/title-headless.png" || fail "mishen_render title failed"
"$render" menu "$shots/menu-headless.png" || fail "mishen_render menu failed"

start "$command"
eval "$(xdotool getwindowgeometry --shell "$wid")"  # X, Y, WIDTH, HEIGHT
[ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] || fail "the window is ${WIDTH}x${HEIGHT}, expected 640x480"

# Waits until the window's picture equals the headless one.
waitForPicture() {
    local what=$1 seconds=$2 deadline=$((SECONDS + $2)) differing
    shot="$shots/$what.png"
    while :; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for the $what"
        screenshot
        differing=$(pixels_differing "$shots/$what-headless.png" "$shot")
        [ "$differing" = "0" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "the $what differs from its headless picture in $differing pixels"
        sleep 0.3
    done
}

# The first picture the window shows, kept: the title screen. Its stars
# twinkle at random, so its white text (x 180-459, y 75-364) is compared:
# nine in ten of the headless picture's white pixels there are white in
# the window too (a star may cover some, or be white itself).
shot="$shots/first.png"
screenshot
whiteOf() { convert "$1" -crop 280x290+180+75 +repage txt:- | awk '$3 == "#FFFFFF" { print $1 }'; }
whiteOf "$shots/title-headless.png" >"$work/title-white"
whiteOf "$shot" >"$work/first-white"
text=$(wc -l <"$work/title-white")
same=$(grep -cxFf "$work/first-white" "$work/title-white" || true)
[ "$text" -gt 3000 ] || fail "the headless title has no white text at x 180-459, y 75-364"
[ $((same * 10)) -ge $((text * 9)) ] ||
    fail "the first picture is not the title screen: $same of its text's $text white pixels ($shot)"
echo "title screen: $same of the $text white pixels of its text as in the headless picture ($shot)"
press Return
waitForPicture menu 20
echo "menu: 0 pixels differ from the headless picture ($shots/menu.png)"
press Up
sleep 0.3
press Return
sleep 0.5
confirm_exit 10 "«Да!»"
echo "«Выход», «Да!»: exit status 0"
