#!/usr/bin/env bash
# End-to-end test of a window taken away from the program by someone else:
# destroyed by another client (xdotool windowclose, which is XDestroyWindow),
# or its connection killed (xkill, as a window manager's "kill" does). Either
# way the program ends promptly with status 0 and prints nothing, like a
# closed window. Run under a window manager (openbox) or none, as the first
# argument says; each case is repeated, as a race once left the program
# waiting forever for the destroyed window under a window manager.
#
# usage: window_taken_away.sh PATH-TO-MISHEN openbox|none [REPEATS]
set -euo pipefail
case ${2:-} in
    openbox) manager=openbox ;;
    none) manager= ;;
    *) echo "usage: $0 PATH-TO-MISHEN openbox|none [REPEATS]" >&2; exit 2 ;;
esac
repeats=${3:-10}
screen=1024x768
time_limit=150
tools=xkill
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"

under="under ${manager:-no window manager}"

# Starts the program (the command given) and sets pid and wid as start does,
# looking for the window more often: the repeats are to be quick.
start_quickly() {
    "$@" >"$log" 2>&1 &
    pid=$!
    wid=
    local deadline=$((SECONDS + 15))
    while [ -z "$wid" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no visible window of the program appeared within 15 s"
        sleep 0.05
        wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
    done
    xdotool windowfocus "$wid" 2>/dev/null || true
}

# Takes the window away (how: destroy or kill) once the program shows the
# given screen (title, menu or demonstration); the command follows. On the
# title screen it waits `settle` seconds after the window appeared.
settle=0.2
take_away() {
    local how=$1 where=$2
    shift 2
    start_quickly "$@"
    case $where in
        title) sleep "$settle" ;;
        menu | demonstration)
            press Return
            wait_for "the menu" 20 250 130 1 1 "$brown"
            if [ "$where" = demonstration ]; then
                press Down Down Down Return
                sleep 1.5
            fi
            ;;
    esac
    case $how in
        destroy) xdotool windowclose "$wid" || fail "xdotool could not destroy the window" ;;
        kill) xkill -id "$wid" >/dev/null || fail "xkill could not kill the window's client" ;;
    esac
    wait_end 5 "after its window was taken away ($how, in the $where, $*, $under)"
    [ "$status" -eq 0 ] || fail "window taken away ($how, in the $where, $*, $under): status $status, expected 0"
    [ ! -s "$log" ] || fail "window taken away ($how, in the $where, $*, $under): the program printed something"
}

# Through both ways of presenting: the window's surface (chosen on Xvfb) and
# the renderer; the repeats alternate between them.
take_away destroy menu "$program"
take_away destroy demonstration env SDL_RENDER_DRIVER=opengl "$program"
for round in $(seq "$repeats"); do
    if [ $((round % 2)) -eq 0 ]; then
        take_away destroy title "$program"
    else
        take_away destroy title env SDL_RENDER_DRIVER=opengl "$program"
    fi
done
# Full screen, once it has settled: SDL's answers to the window's last moves
# then meet a window that is gone.
settle=0.6
for _ in 1 2 3; do take_away destroy title "$program" --fullscreen; done
settle=0.2
for _ in 1 2 3; do take_away kill title "$program"; done
echo "PASS: window destroyed ($((repeats + 5)) times, 3 of them full screen) and its connection killed (3 times), $under: status 0, nothing printed"
