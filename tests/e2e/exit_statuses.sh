#!/usr/bin/env bash
# End-to-end test of the exit statuses the README promises, in the cases that
# once told a lie: --help and --version whose output cannot be written (1, one
# line on standard error), an unknown argument wherever it stands (2, before
# anything is done) and a display that cannot be reached (1, naming it). A
# window taken away (0) is window_taken_away.sh's.
#
# usage: exit_statuses.sh PATH-TO-MISHEN
set -euo pipefail
screen=1024x768
time_limit=120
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

for arguments in "--help extra" "extra --help" "--version --bogus" "--fullscreen extra" "--scale=sideways"; do
    # shellcheck disable=SC2086 # the words are the arguments
    run "$program" $arguments >/dev/null
    expect "mishen $arguments" 2
    grep -q 'unknown argument' "$work/err" || fail "mishen $arguments: no word of the unknown argument"
done

# A display number no server listens on.
number=70
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
run env DISPLAY=":$number" "$program"
expect "DISPLAY=:$number with no server there" 1
grep -q "':$number'" "$work/err" || fail "DISPLAY=:$number: the message does not name the display: $(cat "$work/err")"

echo "PASS: unwritable output 1, unknown arguments 2, unreachable display named"
