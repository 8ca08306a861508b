# Shared by the end-to-end scripts of the real window: an Xvfb server of the
# script's own (optionally with openbox managing windows), the program
# started on it, its window found, screenshots and their pixels.
#
# A script sets `screen` (e.g. 1024x768, or with its depth, 1024x768x24) and,
# for a window manager, `manager=openbox`, then sources this file with the
# program's path as $1: the script runs again inside xvfb-run with a time limit,
# and on return from the source it is on the X display with `program` set.
# Optional before the source: `time_limit` (seconds, 90), `tools` (more
# commands the script needs), `display` (an X display number instead of a
# free one). After it: `fail_note`, a line that `fail` adds to its report.

program=${1:?the program to test}
[ -x "$program" ] || { echo "FAIL: $program is not an executable" >&2; exit 1; }

if [ -z "${MISHEN_E2E_DISPLAY_READY:-}" ]; then
    for tool in xvfb-run xdotool import convert compare ${manager:-} ${tools:-}; do
        command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
    done
    export MISHEN_E2E_DISPLAY_READY=1
    server=(-a)
    [ -n "${display:-}" ] && server=(-n "$display")
    case $screen in
        *x*x*) ;;
        *) screen=${screen}x24 ;;
    esac
    exec timeout -k 5 "${time_limit:-90}" xvfb-run "${server[@]}" -s "-screen 0 $screen -nolisten tcp" "$0" "$@"
fi

work=$(mktemp -d)
pid=
manager_pid=
log="$work/mishen.log"
fail_note=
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
    [ -z "$fail_note" ] || echo "$fail_note" >&2
    exit 1
}

# Starts the window manager, the command given (with its options), and waits
# for it to own the screen.
start_manager() {
    "$@" >/dev/null 2>&1 &
    manager_pid=$!
    # The manager owns the screen once it has set its supporting-window property.
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}
if [ -n "${manager:-}" ]; then start_manager "$manager"; fi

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
# Waits up to 10 s for the window to fill the whole W x H screen.
wait_fullscreen() {
    local deadline=$((SECONDS + 10))
    while screenshot; [ "$(window_size)" != "$1 $2" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the window is $(window_size), not the whole $1 x $2 screen"
        sleep 0.2
    done
}
# The window's place on the screen and its size, as "X Y W H" (xwininfo).
window_place() {
    xwininfo -id "$wid" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
# Waits up to 5 s for window_place to be "X Y W H"; the words say after what.
wait_place() {
    local expected=$1 what=$2 deadline=$((SECONDS + 5))
    until [ "$(window_place)" = "$expected" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what: the window is at $(window_place), expected $expected"
        sleep 0.1
    done
}
# How many pixels of the rectangle x, y, w, h of the last screenshot have the colour (#RRGGBB).
count() { convert "$shot" -crop "$3x$4+$1+$2" +repage txt:- | grep -ci "$5" || true; }

# The 640 x 480 picture in the last screenshot, for logical coordinates: it
# fills the largest 4:3 area of the window, centred, at pictureW x pictureH
# from offsetX, offsetY; scale is its whole factor.
scale=0
offsetX=0
offsetY=0
pictureW=640
pictureH=480
picture_screenshot() {
    screenshot
    local size width height
    size=$(window_size) || fail "could not read the screenshot"
    read -r width height <<<"$size"
    if [ $((width * 3)) -ge $((height * 4)) ]; then
        pictureH=$height pictureW=$((height * 4 / 3))
    else
        pictureW=$width pictureH=$((width * 3 / 4))
    fi
    scale=$((pictureW / 640 < pictureH / 480 ? pictureW / 640 : pictureH / 480))
    [ "$scale" -ge 1 ] || fail "window is ${width}x${height}, smaller than 640x480"
    offsetX=$(((width - pictureW) / 2))
    offsetY=$(((height - pictureH) / 2))
}
# How many window pixels of the logical rectangle x1..x2, y1..y2 of the last
# picture_screenshot have the colour (#RRGGBB).
picture_count() {
    local x1=$1 y1=$2 x2=$3 y2=$4 colour=$5
    local x=$((offsetX + x1 * pictureW / 640)) y=$((offsetY + y1 * pictureH / 480))
    local w=$((offsetX + (x2 + 1) * pictureW / 640 - x)) h=$((offsetY + (y2 + 1) * pictureH / 480 - y))
    convert "$shot" -crop "${w}x${h}+${x}+${y}" +repage txt:- | grep -ci "$colour" || true
}

# Waits until what the counter (after the screenshot taker) finds of the colour
# in its rectangle is more than nothing; fails after the given seconds.
wait_shown() {
    local what=$1 seconds=$2 take=$3 counter=$4
    shift 4
    local deadline=$((SECONDS + seconds))
    while :; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for $what"
        "$take"
        [ "$("$counter" "$@")" -gt 0 ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "$what did not appear within $seconds s"
        sleep 0.2
    done
}
# Waits until the rectangle x, y, w, h shows the colour; fails after the given seconds.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    wait_shown "$what" "$seconds" screenshot count "$@"
}
# The same for the logical rectangle x1..x2, y1..y2 of the picture.
picture_wait_for() {
    local what=$1 seconds=$2
    shift 2
    wait_shown "$what" "$seconds" picture_screenshot picture_count "$@"
}

# How many pixels of two pictures differ (or compare's complaint).
pixels_differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# Waits for the program to end (within the seconds, 5 unless given; the
# optional words say after what); its exit status in `status`.
wait_end() {
    local deadline=$((SECONDS + ${1:-5}))
    while kill -0 "$pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end within ${1:-5} s${2:+ $2}"
        sleep 0.1
    done
    status=0
    wait "$pid" || status=$?
    pid=
}

# Enter on «Да!» of the exit confirmation (named as given) ends the program
# within the seconds with status 0. The key may race the window's end; only
# the exit status counts.
confirm_exit() {
    local seconds=$1 yes=$2
    xdotool key --clearmodifiers Return 2>/dev/null || true
    wait_end "$seconds" "after $yes"
    [ "$status" -eq 0 ] || fail "the program ended with status $status, expected 0"
}

brown='#AA5500'
white='#FFFFFF'
key_face='#0000AA'
