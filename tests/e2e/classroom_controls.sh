#!/usr/bin/env bash
# End-to-end test of the classroom controls in a real X window (its own Xvfb,
# with openbox as the window manager): F12 in the menu saves a PNG equal to
# the menu's headless picture; in the demonstration Space holds the L readout
# still and a second Space lets it run on; two "-" give 15 passes a second,
# measured off the L readout; F11 and Alt+Enter fill the screen and restore
# the window. Timing is measured with generous bounds, never to the frame.
#
# usage: classroom_controls.sh PATH-TO-MISHEN PATH-TO-MISHEN_RENDER FONT-FILE
# MISHEN_E2E_DISPLAY=N runs the X server on display :N instead of a free one.
set -euo pipefail

render=${2:?usage: classroom_controls.sh PATH-TO-MISHEN PATH-TO-MISHEN_RENDER FONT-FILE}
font=${3:?usage: classroom_controls.sh PATH-TO-MISHEN PATH-TO-MISHEN_RENDER FONT-FILE}
[ -x "$render" ] || { echo "FAIL: $render is not an executable" >&2; exit 1; }
[ -r "$font" ] || { echo "FAIL: cannot read the font $font" >&2; exit 1; }

screen=1024x768
time_limit=150
tools="identify openbox python3"
display=${MISHEN_E2E_DISPLAY:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"

# openbox with no key bindings of its own, so that every key reaches the program.
mkdir -p "$work/home" "$work/pictures"
cat >"$work/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <keyboard></keyboard>
  <mouse></mouse>
</openbox_config>
EOF
start_manager env HOME="$work/home" openbox --config-file "$work/rc.xml"

start env HOME="$work/home" XDG_PICTURES_DIR="$work/pictures" "$program"
xdotool windowactivate --sync "$wid" 2>/dev/null || true

title() { xdotool getwindowname "$wid"; }

# Waits until the window title is the text; fails after the given seconds.
waitTitle() {
    local expected=$1 seconds=$2 deadline=$((SECONDS + $2))
    until [ "$(title)" = "$expected" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "window title is '$(title)' after $seconds s, expected '$expected'"
        sleep 0.1
    done
}

# The number the readout "L = #### m" shows (text row 2, its four digits in
# columns 18-21), read glyph by glyph against the program's font.
readL() {
    local x=$((offsetX + 136 * scale)) y=$((offsetY + 16 * scale))
    convert "$shot" -crop "$((32 * scale))x$((16 * scale))+${x}+${y}" +repage -sample '32x16!' \
        "$work/digits.ppm" || fail "could not cut the L readout out of the screenshot"
    python3 - "$font" "$work/digits.ppm" <<'EOF' || fail "the L readout is unreadable"
import gzip, sys
data = open(sys.argv[1], "rb").read()
if data[:2] == b"\x1f\x8b":
    data = gzip.decompress(data)
if data[:2] == b"\x36\x04":                      # PSF1
    offset, size = 4, data[3]
elif data[:4] == b"\x72\xb5\x4a\x86":            # PSF2
    offset, size = int.from_bytes(data[8:12], "little"), int.from_bytes(data[20:24], "little")
else:
    sys.exit("unknown font format")
glyphs = {c: data[offset + size * ord(c): offset + size * (ord(c) + 1)] for c in " 0123456789-"}
ppm = open(sys.argv[2], "rb").read()
fields, pos = [], 0
while len(fields) < 4:                           # P6 width height maxval
    while ppm[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not ppm[end:end + 1].isspace():
        end += 1
    fields.append(ppm[pos:end])
    pos = end
pixels = ppm[pos + 1:]
width = int(fields[1])
background = pixels[0:3]                         # the box behind the text
text = ""
for cell in range(4):
    rows = bytearray()
    for y in range(16):
        bits = 0
        for x in range(8):
            i = (y * width + cell * 8 + x) * 3
            if pixels[i:i + 3] != background:
                bits |= 0x80 >> x
        rows.append(bits)
    match = [c for c, g in glyphs.items() if g == bytes(rows)]
    if not match:
        sys.exit("cell %d matches no glyph" % cell)
    text += match[0]
print(int(text))
EOF
}

now() { date +%s.%N; }

# The processor time the program has used so far, in clock ticks (user + system).
cpuTicks() {
    local stat
    stat=$(cat "/proc/$pid/stat") || fail "cannot read the program's processor time"
    stat=${stat##*) }  # the fields after the command name
    read -r -a fields <<<"$stat"
    echo $((fields[11] + fields[12]))
}

# One reading of L into readingL, and the moment it was taken (the middle of
# the screenshot) into readingT.
readingL=
readingT=
reading() {
    local before after
    before=$(now)
    picture_screenshot
    after=$(now)
    readingL=$(readL) || fail "the L readout is unreadable"
    [ -n "$readingL" ] || fail "the L readout is unreadable"
    readingT=$(python3 -c "print(($before + $after) / 2)")
}

# --- the menu: a snapshot equal to the headless picture --------------------------
waitTitle "Мишень" 5
press Return
picture_wait_for "the menu's brown frame" 20 250 130 250 130 "#AA5500"
press F12
deadline=$((SECONDS + 10))
until compgen -G "$work/pictures/mishen-*.png" >/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "F12 wrote no picture into $work/pictures within 10 s"
    sleep 0.1
done
picture=$(compgen -G "$work/pictures/mishen-*.png" | head -n 1)
name=$(basename "$picture")
[[ "$name" =~ ^mishen-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "the snapshot is named '$name'"
# The file is complete once the title names it.
deadline=$((SECONDS + 5))
until [[ "$(title)" == "Мишень — Снимок $name" ]]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the window title '$(title)' does not name the snapshot $name"
    sleep 0.1
done
grep -qF "snapshot saved to $picture" "$log" || fail "standard error does not say where the snapshot went"
"$render" menu "$work/menu.png" || fail "mishen_render could not draw the menu"
[ "$(identify -format '%wx%h' "$picture")" = "640x480" ] || fail "the snapshot is not 640x480"
differing=$(pixels_differing "$picture" "$work/menu.png")
[ "$differing" = "0" ] || fail "the snapshot differs from the menu's picture in $differing pixels"
echo "snapshot: $name equals the menu's picture"

# --- the demonstration: pause -----------------------------------------------------
press Up
press Up
press Return
picture_wait_for "the demonstration's readouts" 10 20 5 20 5 "#0000FF"
sleep 1
reading
first=$readingL
press space
waitTitle "Мишень — Пауза" 8
reading
held=$readingL
cpuBefore=$(cpuTicks)
sleep 3
cpuAfter=$(cpuTicks)
reading
still=$readingL
[ "$still" -eq "$held" ] || fail "paused, L went on from $held to $still in 3 s"
# Paused, the program sleeps: a generous bound of 5 % of a core.
idleTicks=$((cpuAfter - cpuBefore))
[ "$idleTicks" -le $((3 * $(getconf CLK_TCK) / 20)) ] ||
    fail "paused, the program used $idleTicks clock ticks of processor time in 3 s"
[ "$held" -gt "$first" ] || fail "before the pause L did not move ($first, then $held)"
press space
waitTitle "Мишень" 5
sleep 1
reading
moved=$readingL
[ "$moved" -gt "$still" ] || fail "after the second Space L stayed at $still"
echo "pause: L held at $held for 3 s ($idleTicks clock ticks of processor time), then ran on to $moved"

# --- slow motion: a quarter of 60 passes a second ---------------------------------
press minus
press minus
waitTitle "Мишень — Замедление ×¼" 5
sleep 0.5
reading
l1=$readingL t1=$readingT
sleep 6
reading
l2=$readingL t2=$readingT
# L grows by 4.5 m a pass while the airship travels.
rate=$(python3 -c "print(round(($l2 - $l1) / 4.5 / ($t2 - $t1), 2))")
python3 -c "import sys; sys.exit(0 if 12 <= $rate <= 18 else 1)" ||
    fail "at a quarter speed the demonstration ran $rate passes a second (L $l1 -> $l2), expected 15 +-20%"
press plus
press equal
waitTitle "Мишень" 5
echo "slow motion: $rate passes a second at a quarter speed (L $l1 -> $l2 in $(python3 -c "print(round($t2 - $t1, 2))") s)"

# --- full screen and back -----------------------------------------------------------
geometry() { xdotool getwindowgeometry --shell "$wid" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' '; }
windowed=$(geometry)
waitGeometry() {
    local expected=$1 what=$2 deadline=$((SECONDS + 5))
    until [ "$(geometry)" = "$expected" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what: the window is $(geometry), expected $expected"
        sleep 0.1
    done
}
full="WIDTH=1024 HEIGHT=768 "
for keys in F11 alt+Return; do
    press "$keys"
    waitGeometry "$full" "after $keys"
    picture_screenshot
    [ "$(picture_count 20 5 20 5 "#0000FF")" -gt 0 ] || fail "full screen after $keys does not show the picture"
    press "$keys"
    waitGeometry "$windowed" "after $keys again"
done
echo "full screen: F11 and Alt+Enter fill 1024x768 and restore $windowed"

# --- leave the demonstration and the program ----------------------------------------
press Escape
picture_wait_for "the menu after Esc" 10 250 130 250 130 "#AA5500"
press Up
press Return
picture_wait_for "the exit confirmation" 10 300 120 300 120 "#AA5500"
confirm_exit 5 "'Да!'"
echo "PASS: snapshot, pause, slow motion and full screen in a real window"
