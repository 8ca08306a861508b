#!/usr/bin/env bash
# End-to-end test of the exit statuses and messages docs/using.md promises, in
# the cases that once told a lie: --help and --version whose output cannot be
# written (1, one line on standard error), also into a pipe nobody reads; an
# unknown argument wherever it stands (2, before anything is done, shown with
# its control characters escaped); a video driver that does not exist and a
# display that cannot be reached (1, naming them, with no line of a library's
# before the program's own); the X server lost under the window (1, every line
# naming the program); and a snapshot while standard error is a broken pipe
# (the lesson goes on). A window taken away (0) is window_taken_away.sh's.
#
# usage: exit_statuses.sh PATH-TO-MISHEN
set -euo pipefail
screen=1024x768
time_limit=150
tools="python3 Xvfb"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"

# Runs the program with the arguments; status in `status`, standard error in $work/err.
run() {
    status=0
    "$@" 2>"$work/err" || status=$?
}

expect() {
    local what=$1 want=$2
    [ "$status" -eq "$want" ] || fail "$what: status $status, expected $want ($(head -c 300 "$work/err"))"
}

run "$program" --help >"$work/out"
expect "--help" 0
grep -q '^usage: mishen' "$work/out" || fail "--help printed no usage line"

run "$program" --help >&-
expect "--help with standard output closed" 1
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "--help with standard output closed: not one line on standard error"
run "$program" --help >/dev/full
expect "--help into a full device" 1
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "--help into a full device: not one line on standard error"
run "$program" --version >/dev/full
expect "--version into a full device" 1

# Runs what follows its first word (a file descriptor) with that descriptor
# the writing end of a pipe whose reading end is already closed (and SIGPIPE
# as a shell leaves it, not as Python does).
into_closed_pipe=(python3 -c 'import os, signal, sys
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
r, w = os.pipe()
os.close(r)
os.dup2(w, int(sys.argv[1]))
os.execvp(sys.argv[2], sys.argv[2:])')
# Every line of standard error names the program.
all_lines_named() {
    local what=$1
    [ -s "$work/err" ] || fail "$what: nothing on standard error"
    ! grep -v '^mishen: ' "$work/err" >/dev/null || fail "$what: a line without the program's name: $(cat "$work/err")"
}

run "${into_closed_pipe[@]}" 1 "$program" --version
expect "--version into a closed pipe" 1
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "--version into a closed pipe: not one line on standard error"
all_lines_named "--version into a closed pipe"

for arguments in "--help extra" "extra --help" "--version --bogus" "--fullscreen extra" "--scale=sideways"; do
    # shellcheck disable=SC2086 # the words are the arguments
    run "$program" $arguments >/dev/null
    expect "mishen $arguments" 2
    grep -q 'unknown argument' "$work/err" || fail "mishen $arguments: no word of the unknown argument"
done

run "$program" $'--\e[31mred\x9b2J\x07' >/dev/null
expect "an unknown argument with control characters" 2
! grep -q $'[\e\a\x9b]' "$work/err" || fail "the unknown argument reached the terminal raw: $(cat -v "$work/err")"
grep -qF "'--\x1b[31mred\x9b2J\x07'" "$work/err" || fail "the unknown argument not shown escaped: $(cat -v "$work/err")"

run env SDL_VIDEODRIVER=bogus "$program"
expect "SDL_VIDEODRIVER=bogus" 1
grep -q "'bogus'" "$work/err" || fail "SDL_VIDEODRIVER=bogus: the message does not name the driver: $(cat "$work/err")"
! grep -q 'display' "$work/err" || fail "SDL_VIDEODRIVER=bogus: blamed on a display: $(cat "$work/err")"

# A display number no server listens on.
free_display() {
    local n=$1
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}
number=$(free_display 70)
run env DISPLAY=":$number" "$program"
expect "DISPLAY=:$number with no server there" 1
grep -q "':$number'" "$work/err" || fail "DISPLAY=:$number: the message does not name the display: $(cat "$work/err")"
# Without XDG_RUNTIME_DIR, Wayland's library complains while SDL looks for a display.
run env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY DISPLAY=":$number" "$program"
expect "DISPLAY=:$number without XDG_RUNTIME_DIR" 1
head -n 1 "$work/err" | grep -q "^mishen: cannot reach.*':$number'" ||
    fail "DISPLAY=:$number without XDG_RUNTIME_DIR: the program's line is not the first: $(cat "$work/err")"
all_lines_named "DISPLAY=:$number without XDG_RUNTIME_DIR"

# A display's name is the environment's text: it reaches the terminal escaped
# and on the program's one line.
run env -u WAYLAND_DISPLAY DISPLAY=$':'"$number"$'\e]0;PWNED\a\nmishen: fake line' "$program"
expect "DISPLAY with control characters" 1
! grep -q $'[\e\a]' "$work/err" || fail "the display's name reached the terminal raw: $(cat -v "$work/err")"
grep -qF "':$number\x1b]0;PWNED\x07\x0amishen: fake line'" "$work/err" ||
    fail "the display's name not shown escaped: $(cat -v "$work/err")"
! grep -q '^mishen: fake line' "$work/err" || fail "the display's name forged a line: $(cat -v "$work/err")"

# The X server killed under the window: status 1, and Xlib's word comes as the program's.
lost_number=$(free_display $((RANDOM % 400 + 500)))
Xvfb ":$lost_number" -nolisten tcp -screen 0 800x600x24 >/dev/null 2>&1 &
lost_server=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$lost_number" ] && break; sleep 0.1; done
env DISPLAY=":$lost_number" "$program" 2>"$work/err" &
lost_pid=$!
timeout 15 env DISPLAY=":$lost_number" xdotool search --sync --onlyvisible --pid "$lost_pid" >/dev/null 2>&1 ||
    fail "no window on the X server of its own within 15 s"
kill "$lost_server"
status=0
timeout 10 tail --pid="$lost_pid" -f /dev/null || fail "the program did not end within 10 s of losing its X server"
wait "$lost_pid" || status=$?
wait "$lost_server" 2>/dev/null || true
expect "the X server lost" 1
all_lines_named "the X server lost"
grep -q "':$lost_number'" "$work/err" || fail "the X server lost: the message does not name the display: $(cat "$work/err")"

# F12 while standard error is a pipe nobody reads: the snapshot is saved, its
# line cannot be written, and the lesson goes on until its window is closed.
mkdir -p "$work/pictures"
start "${into_closed_pipe[@]}" 2 env XDG_PICTURES_DIR="$work/pictures" "$program"
press Return
wait_for "the menu" 20 250 130 1 1 "$brown"
press F12
deadline=$((SECONDS + 10))
until compgen -G "$work/pictures/mishen-*.png" >/dev/null; do
    kill -0 "$pid" 2>/dev/null || fail "F12 with standard error a closed pipe ended the program"
    [ "$SECONDS" -lt "$deadline" ] || fail "F12 with standard error a closed pipe saved no picture within 10 s"
    sleep 0.1
done
sleep 1
kill -0 "$pid" 2>/dev/null || { wait_end 1; fail "F12 with standard error a closed pipe ended the program (status $status)"; }
xdotool windowclose "$wid" || fail "xdotool could not destroy the window"
wait_end 5
expect "closed after F12 with standard error a closed pipe" 0

echo "PASS: unwritable output 1, unknown arguments 2 and escaped, driver and display named first, X server lost 1, F12 into a closed pipe survived"
