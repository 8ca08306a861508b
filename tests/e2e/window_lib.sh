# Shared by the end-to-end scripts of the real window: an Xvfb server of the
# script's own (optionally with openbox managing windows), the program
# started on it, its window found, screenshots and their pixels.
#
# A script sets `screen` (e.g. 1024x768) and, for a window manager,
# `manager=openbox`, then sources this file with the program's path as $1:
# the script runs again inside xvfb-run with a time limit, and on return from
# the source it is on the X display with `program` set.

program=${1:?the program to test}
[ -x "$program" ] || { echo "FAIL: $program is not an executable" >&2; exit 1; }

if [ -z "${MISHEN_E2E_DISPLAY_READY:-}" ]; then
    for tool in xvfb-run xdotool import convert compare ${manager:-}; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
    done
    export MISHEN_E2E_DISPLAY_READY=1
    exec timeout -k 5 "${time_limit:-90}" xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" "$0" "$@"
fi

work=$(mktemp -d)
pid=
manager_pid=
log="$work/mishen.log"
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
    if [ -n "$manager_pid" ]; then kill "$manager_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$log" ]; then
        echo "--- the program's output ---" >&2
        cat "$log" >&2
    fi
    exit 1
}

if [ -n "${manager:-}" ]; then
    "$manager" >/dev/null 2>&1 &
    manager_pid=$!
    # The manager owns the screen once it has set its supporting-window property.
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
fi

# Starts the program with the given options (and environment through env);
# sets pid and wid.
start() {
    "$@" >"$log" 2>&1 &
    pid=$!
    wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
    [ -n "$wid" ] || fail "no visible window of the program appeared within 15 s"
    xdotool windowfocus "$wid" 2>/dev/null || true
}

# Keys through XTEST to the focused window (never events sent to the window:
# one addressed to a window that is already gone would be an X error of its own).
press() { xdotool key --clearmodifiers "$@" || fail "xdotool could not press $*"; }

# A click (or press, or release) of the first mouse button at window pixel (x, y).
click() { xdotool mousemove --window "$wid" "$1" "$2" click 1 || fail "xdotool could not click at $1, $2"; }

shot="$work/shot.png"
screenshot() { timeout 10 import -window "$wid" "$shot" 2>/dev/null || fail "could not take a screenshot of window $wid"; }
# The window's size as "W H".
window_size() { identify -format '%w %h' "$shot"; }
# How many pixels of the rectangle x, y, w, h of the last screenshot have the colour (#RRGGBB).
count() { convert "$shot" -crop "$3x$4+$1+$2" +repage txt:- | grep -ci "$5" || true; }

# Waits until the rectangle x, y, w, h shows the colour; fails after the given seconds.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    while :; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
        screenshot
        [ "$(count "$@")" -gt 0 ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "$what did not appear within $seconds s"
        sleep 0.2
    done
}

# Waits for the program to end; its exit status in `status`.
wait_end() {
    local deadline=$((SECONDS + ${1:-5}))
    while kill -0 "$pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end within ${1:-5} s"
        sleep 0.1
    done
    status=0
    wait "$pid" || status=$?
    pid=
}

brown='#AA5500'
white='#FFFFFF'
key_face='#0000AA'
