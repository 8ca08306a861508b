#!/usr/bin/env bash
# End-to-end test of the real program in a real X window (its own Xvfb):
# leave the title screen, check the menu's pixels in a screenshot, move the
# arrow up to "Выход", confirm with Enter, Enter, and expect exit status 0.
#
# usage: menu_exit.sh PATH-TO-MISHEN
set -euo pipefail

# MISHEN_E2E_SCREEN (WxH or WxHxD) sizes the X server's screen instead of 1024x768.
screen=${MISHEN_E2E_SCREEN:-1024x768x24}
time_limit=60
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"

# The program's window (by its process: the plain WM_NAME that a name search
# reads holds the title in the locale's encoding), then its UTF-8 title.
start "$program"
title=$(xdotool getwindowname "$wid")
[ "$title" = "Мишень" ] || fail "window title is '$title', expected 'Мишень'"

cyan='#00AAAA'

# The title screen opens the menu on Enter.
press Return
picture_wait_for "the menu's brown frame" 20 250 130 250 130 "$brown"

n=$(picture_count 250 130 250 130 "$brown")
[ "$n" -eq $((scale * scale)) ] || fail "frame pixel (250, 130) is not brown"
n=$(picture_count 96 0 560 15 "$cyan")
[ "$n" -gt 0 ] || fail "no cyan help line on text row 1 (x 96-560, y 0-15)"
n=$(picture_count 184 144 191 159 "$white")
[ "$n" -gt 0 ] || fail "no white arrow in text row 10, column 24 (x 184-191, y 144-159)"

press Up
picture_wait_for "the arrow on row 18 after Up" 10 184 272 191 287 "$white"
n=$(picture_count 184 144 191 159 "$white")
[ "$n" -eq 0 ] || fail "the arrow is still on row 10 after Up"

# "Выход" opens the exit confirmation with its brown frame at y 120.
press Return
picture_wait_for "the exit confirmation" 10 300 120 300 120 "$brown"

# "Да!" ends the program.
confirm_exit 5 "'Да!'"
echo "PASS: menu drawn, arrow moved to 'Выход', exit confirmed with status 0 (scale $scale)"
