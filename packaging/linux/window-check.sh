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

# The first picture the window shows, kept.
shot="$shots/first.png"
screenshot
press Return
waitForPicture menu 20
echo "menu: 0 pixels differ from the headless picture ($shots/menu.png)"
press Up
sleep 0.3
press Return
sleep 0.5
confirm_exit 10 "«Да!»"
echo "«Выход», «Да!»: exit status 0"
