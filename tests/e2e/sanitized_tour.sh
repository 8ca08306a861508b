#!/usr/bin/env bash
# End-to-end tour of the real window built with AddressSanitizer and
# UndefinedBehaviorSanitizer: the title screen, every screen of the menu and
# the demonstration, with Cyrillic keys (a Russian layout beside the US one,
# and Cyrillic text typed), Latin letters and keypad keys among the presses,
# then the exit. Fails on any report of either sanitizer, or when the tour
# does not end with status 0.
#
# usage: sanitized_tour.sh PATH-TO-SANITIZED-MISHEN
set -euo pipefail
screen=1024x768
time_limit=240
tools=setxkbmap
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"

setxkbmap -layout us,ru || fail "setxkbmap could not set the us,ru layouts"

# LeakSanitizer would report what SDL, Xlib and the graphics libraries keep
# allocated until the process ends; those are theirs, not the program's
# faults. Every other report ends the program with its message in the log.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A UTF-8 locale, as on the users' desktops, whatever the caller's.
export LC_ALL=C.UTF-8

fail_note="(the tour stopped there; see the sanitizer's report above, if any)"

alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended $1"; }
# Cyrillic letters (both cases), Latin letters, the keypad with NumLock on
# and off: none of them moves the lesson on from a menu or a problem screen
# (no space: that would pause the lesson).
mixed_keys() {
    press Cyrillic_a Cyrillic_ef Cyrillic_YA Cyrillic_io Cyrillic_IO shift+Cyrillic_be
    xdotool type --delay 20 'МишеньЁж' || fail "xdotool could not type Cyrillic text"
    press a z shift+q KP_5 Num_Lock KP_7 KP_5 KP_Divide KP_Multiply Num_Lock
    alive "$1"
}
menu_frame() { picture_wait_for "the menu $1" 60 250 130 250 130 "$brown"; }
# Waits until the menu's frame is gone: the chosen screen is up.
menu_left() {
    local deadline=$((SECONDS + 30))
    while alive "opening $1"; picture_screenshot; [ "$(picture_count 250 130 250 130 "$brown")" -gt 0 ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$1 did not open within 30 s"
        sleep 0.3
    done
}

# On the title screen every key but Enter restarts a quiet wait of its own:
# a few keys only, while its stars are drawn, and Enter again if need be.
start "$program"
press Cyrillic_a shift+Cyrillic_be a KP_8 Return
deadline=$((SECONDS + 60))
while alive "on the title screen"; picture_screenshot; [ "$(picture_count 250 130 250 130 "$brown")" -eq 0 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the menu did not appear within 60 s of the title screen"
    sleep 1
    press Return
done

# Each problem screen in turn: opened with Enter on its row, left with Enter.
downs=("" "Down" "Down Down")
names=("full statement" "short statement" "solution")
for i in 0 1 2; do
    # shellcheck disable=SC2086 # the words are the keys
    [ -z "${downs[$i]}" ] || press ${downs[$i]}
    press Return
    menu_left "the ${names[$i]}"
    mixed_keys "on the ${names[$i]}"
    press Return
    menu_frame "after the ${names[$i]}"
done

# The demonstration: aimed, fired, with the mixed keys while it runs; Esc
# ends it, and after its end Esc returns to the menu.
press Down Down Down Return
menu_left "the demonstration"
sleep 1
mixed_keys "in the demonstration"
press Up Up KP_Up Down Return
sleep 2
alive "in the demonstration"
deadline=$((SECONDS + 60))
while :; do
    press Escape
    picture_screenshot
    [ "$(picture_count 250 130 250 130 "$brown")" -gt 0 ] && break
    alive "leaving the demonstration"
    [ "$SECONDS" -lt "$deadline" ] || fail "Esc did not return to the menu from the demonstration within 60 s"
    sleep 0.5
done

# «Выход», then «Да!».
press Up Return
picture_wait_for "the exit confirmation" 30 300 120 300 120 "$brown"
confirm_exit 20 "'Да!'"
! grep -qE 'Sanitizer|runtime error' "$log" || fail "a sanitizer report"
echo "PASS: every screen and the demonstration under ASan and UBSan, Cyrillic, Latin and keypad keys: no report"
