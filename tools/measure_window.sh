#!/usr/bin/env bash
# Measures the desktop window on a virtual X server (Xvfb, software GL): time
# to the first frame (median of 10 starts), peak resident memory and threads
# in the menu, files written under the home folder, GL libraries loaded, and
# the processor time the demonstration takes, each with the renderer chosen
# by default and with SDL_RENDER_DRIVER=software. A measurement, not a test:
# it prints figures and passes no judgement. Then the demonstration's
# processor time full screen on a 1366 x 768 screen (the next display
# number, with openbox managing windows: full screen needs a window manager),
# where the picture is stretched.
#
# usage: tools/measure_window.sh PATH-TO-MISHEN [DISPLAY-NUMBER (default 45)]
set -euo pipefail

program=$(realpath "${1:?usage: measure_window.sh PATH-TO-MISHEN [DISPLAY-NUMBER]}")
number=${2:-45}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in Xvfb xdotool cc strace openbox; do
    command -v "$tool" >/dev/null || { echo "measure_window: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
server=
wide=
manager=
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
    if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
    if [ -n "$manager" ]; then kill "$manager" 2>/dev/null || true; fi
    if [ -n "$wide" ]; then kill "$wide" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/first_frame" "$here/measure/first_frame.c" -lX11

Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=":$number"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The account's own home folder: some libraries write there whatever HOME says.
account_home=$(getent passwd "$(id -u)" | cut -d: -f6)

# Starts the program with a fresh home folder (with "trace" first: its file
# operations traced, which slows it); waits for its window.
start() {
    local traced=
    if [ "$1" = trace ]; then traced=1; shift; fi
    home="$work/home"
    rm -rf "$home"
    mkdir -p "$home"
    if [ -n "$traced" ]; then
        env -u XDG_CACHE_HOME HOME="$home" "$@" strace -f -qq -o "$work/trace" \
            -e trace=openat,mkdir,mkdirat,rename,renameat2,unlink "$program" >"$work/log" 2>&1 &
        tracer=$!
        pid=
        for _ in $(seq 100); do
            pid=$(pgrep -P "$tracer" | head -n 1) && [ -n "$pid" ] && break
            sleep 0.05
        done
    else
        env -u XDG_CACHE_HOME HOME="$home" "$@" "$program" $options >"$work/log" 2>&1 &
        pid=$!
        tracer=$pid
    fi
    wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    xdotool windowfocus "$wid" 2>/dev/null || true
}

stop() {
    kill "$pid" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
    pid=
}

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
options=

# The demonstration's share of a core over 10 s, from the menu on.
demonstration() {
    xdotool key --clearmodifiers Down Down Down Return
    sleep 2
    local before after
    before=$(ticks)
    sleep 10
    after=$(ticks)
    awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", t / hz / 10 * 100 }'
}

measure() {
    local label=$1
    shift
    echo "== $label"
    local times=()
    for _ in $(seq 10); do times+=("$(env -u XDG_CACHE_HOME HOME="$work/home" "$@" "$work/first_frame" "$program")"); done
    printf '  first frame: median %s ms (of %s)\n' "$(printf '%s\n' "${times[@]}" | median)" "${times[*]}"

    start "$@"
    xdotool key --clearmodifiers Return
    sleep 1.5
    echo "  in the menu: $(grep -E 'VmHWM|VmRSS' "/proc/$pid/status" | tr -s ' \t' ' ' | paste -sd ',')"
    local names
    names=$(for t in /proc/"$pid"/task/*; do cat "$t/comm"; done | sort | uniq -c | awk '{ printf "%s%s x%s", sep, $2, $1; sep = ", " }')
    echo "  threads: $(ls "/proc/$pid/task" | wc -l) ($names)"
    local gl
    gl=$(grep -oE '[^/]*(libGLX_mesa|swrast_dri|libLLVM|libGL\.so)[^ ]*' "/proc/$pid/maps" | sort -u | paste -sd ' ' || true)
    echo "  GL libraries mapped: ${gl:-none}"

    # The demonstration: the fourth menu entry.
    echo "  demonstration: $(demonstration) % of a core over 10 s"
    stop

    start trace "$@"
    xdotool key --clearmodifiers Return
    sleep 1.5
    xdotool key --clearmodifiers Down Down Down Return
    sleep 2
    stop
    # Files created or opened for writing, and folders made, under either home folder.
    local written
    written=$(grep -E "(O_WRONLY|O_RDWR|O_CREAT|mkdir|rename|unlink)" "$work/trace" |
        grep -oE "\"($home|$account_home)/[^\"]*\"" | sort -u | head -n 5 | paste -sd ' ' || true)
    echo "  written under the home folder: ${written:-nothing}"
}

measure "renderer chosen by default" env
measure "SDL_RENDER_DRIVER=software" env SDL_RENDER_DRIVER=software

Xvfb ":$((number + 1))" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
wide=$!
export DISPLAY=":$((number + 1))"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
manager=$!
sleep 1
options=--fullscreen
for driver in "" software; do
    start env ${driver:+SDL_RENDER_DRIVER=$driver}
    xdotool key --clearmodifiers Return
    sleep 1.5
    echo "== full screen on 1366x768${driver:+, SDL_RENDER_DRIVER=$driver}: window $(xdotool getwindowgeometry "$wid" | awk '/Geometry/ { print $2 }')"
    echo "  demonstration: $(demonstration) % of a core over 10 s"
    stop
done
