#!/usr/bin/env bash
# End-to-end test of a teacher's own problem in the real window: started with
# --variant 7 the title names the variant; F2 in the menu opens the data
# screen, where h=2000, L=3000 and V0=250 are typed and accepted with Enter;
# the title then says «своя задача», and the solution screen equals in every
# pixel the renderer's picture of that problem's solution.
#
# usage: problem_data.sh PATH-TO-MISHEN PATH-TO-MISHEN_RENDER
set -euo pipefail
screen=1400x1050
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"
render=${2:?usage: problem_data.sh PATH-TO-MISHEN PATH-TO-MISHEN_RENDER}

"$render" solution "$work/solution.png" --problem h=2000,L=3000,v0=250 ||
    fail "$render could not draw the problem's solution"
convert "$work/solution.png" -sample 200% "$work/solution2.png"

expect_title() {
    local want=$1 deadline=$((SECONDS + 5)) title
    while :; do
        title=$(xdotool getwindowname "$wid")
        [ "$title" = "$want" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "window title is '$title', expected '$want'"
        sleep 0.2
    done
}

start "$program" --variant 7
expect_title "Мишень — вариант 7"
press Return
picture_wait_for "the menu's brown frame" 20 250 130 250 130 "$brown"

# The data screen's frame: its inner rectangle's top left corner at (64, 116).
press F2
picture_wait_for "the data screen" 10 64 116 64 116 "$brown"
press 2 0 0 0 Down 3 0 0 0 Down 2 5 0 Return
picture_wait_for "the menu after the data screen" 10 250 130 250 130 "$brown"
expect_title "Мишень — своя задача"

# "Мат. решение" is the third entry.
press Down Down Return
deadline=$((SECONDS + 10))
while :; do
    screenshot
    differing=$(pixels_differing "$shot" "$work/solution2.png")
    [ "$differing" = 0 ] && break
    [ "$SECONDS" -lt "$deadline" ] || fail "the solution of the typed problem: $differing differing pixels"
    sleep 0.2
done
echo "PASS: variant 7 in the title, a problem typed on the data screen, its solution shown"
