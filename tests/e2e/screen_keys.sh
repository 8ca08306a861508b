#!/usr/bin/env bash
# End-to-end test of the on-screen keys in the real window (its own Xvfb,
# 1024 x 768): none before a click; a click on the title screen's picture
# shows them beside it, the window widened by their strip so the picture
# stays exact at 1x; «Язык» there and in the menu shows the next language
# (the window's title names it, the keys take its labels) round to Russian,
# whose labels come back exactly; «Пауза» pauses (the title says so and the key stays lit) and again resumes;
# «Клавиши» shows the key help, which the next click only closes;
# clicking them moves the menu's arrow, opens «Краткое условие» (equal to the
# renderer's picture of it, when the renderer is given), returns to the menu,
# types a problem's height on the data screen with its own digit keys (the
# title then names the teacher's problem), and ends the program through
# «Выход», «Да!» with status 0.
#
# usage: screen_keys.sh PATH-TO-MISHEN [PATH-TO-MISHEN_RENDER]
set -euo pipefail
screen=1024x768
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/window_lib.sh"
render=${2:-}

# The keys as a 780 x 480 window lays them out: a column at x 652-767, each
# 25 pixels high, 31 apart from y 10; «Пауза» the eighth, «Клавиши» the
# fourteenth, «Язык» the last.
keyX=700
upY=22 downY=53 enterY=84 problemY=177 pauseY=239 helpY=425 languageY=456

# The arrow's text row (10, 12 ... 18) in the menu, or 0.
arrow_row() {
    local row
    for row in 10 12 14 16 18; do
        [ "$(count 184 $(((row - 1) * 16)) 8 16 "$white")" -gt 0 ] && { echo "$row"; return; }
    done
    echo 0
}

wait_arrow() {
    local want=$1 deadline=$((SECONDS + 10))
    while :; do
        screenshot
        [ "$(arrow_row)" -eq "$want" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "the arrow is on row $(arrow_row), expected row $want"
        sleep 0.2
    done
}

title() { xdotool getwindowname "$wid"; }
waitTitle() {
    local expected=$1 deadline=$((SECONDS + 5))
    until [ "$(title)" = "$expected" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "window title is '$(title)', expected '$expected'"
        sleep 0.1
    done
}
# The keys' strip of the last screenshot, into the file.
strip_of() { convert "$shot" -crop 140x480+640+0 +repage "$1"; }
# Waits until the strip differs from the file's (or, with "same", equals it).
wait_strip() {
    local file=$1 want=$2 what=$3 deadline=$((SECONDS + 5)) differing
    while :; do
        screenshot
        strip_of "$work/strip-now.png"
        differing=$(pixels_differing "$work/strip-now.png" "$file")
        if [ "$want" = same ]; then [ "$differing" = 0 ] && return 0; else [ "$differing" != 0 ] && return 0; fi
        [ "$SECONDS" -lt "$deadline" ] || fail "$what (the strip differs from it in $differing pixels)"
        sleep 0.1
    done
}

# The title screen, which stays while keys come (each restarts its wait).
start "$program"
screenshot
[ "$(window_size)" = "640 480" ] || fail "the window is $(window_size) before any click, expected 640 480"
click 300 200
deadline=$((SECONDS + 10))
while screenshot; [ "$(window_size)" != "780 480" ] || [ "$(count 652 10 116 25 "$key_face")" -eq 0 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "no keys after a click: window $(window_size)"
    sleep 0.2
done
strip_of "$work/strip-ru.png"
[ -z "${MISHEN_E2E_SHOTS:-}" ] || cp "$shot" "$MISHEN_E2E_SHOTS/window-keys-title.png"
click $keyX $languageY
waitTitle "Target (en)"
wait_strip "$work/strip-ru.png" other "the keys kept their Russian labels in English"
[ -z "${MISHEN_E2E_SHOTS:-}" ] || cp "$shot" "$MISHEN_E2E_SHOTS/window-keys-title-en.png"

# The menu in English; «Язык» round the other languages back to Russian, with
# the arrow on its first entry each time.
press Return
wait_for "the menu's brown frame" 20 250 130 1 1 "$brown"
for expected in "Мішень (uk)" "Мішэнь (be)" "Нысана (kk)" "Мишень"; do
    click $keyX $languageY
    waitTitle "$expected"
done
wait_strip "$work/strip-ru.png" same "the Russian labels did not come back"
[ "$(count 250 130 1 1 "$brown")" -eq 1 ] || fail "the menu's frame moved or blurred beside the keys"
[ "$(arrow_row)" -eq 10 ] || fail "the arrow is on row $(arrow_row) after «Язык», expected row 10"

# «Пауза»: the title says so and the key stays lit (its face bright cyan) until clicked again.
click $keyX $pauseY
waitTitle "Мишень — Пауза"
wait_for "«Пауза» lit while paused" 5 652 227 116 25 '#55FFFF'
[ -z "${MISHEN_E2E_SHOTS:-}" ] || cp "$shot" "$MISHEN_E2E_SHOTS/window-keys-paused.png"
click $keyX $pauseY
waitTitle "Мишень"
deadline=$((SECONDS + 5))
while screenshot; [ "$(count 652 227 116 25 '#55FFFF')" -ne 0 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "«Пауза» stays lit after the lesson resumed"
    sleep 0.1
done

# «Клавиши»: the help over the middle of the picture; a click closes it and nothing else.
click $keyX $helpY
wait_for "the key help over the picture" 5 300 200 40 40 "$key_face"
[ -z "${MISHEN_E2E_SHOTS:-}" ] || cp "$shot" "$MISHEN_E2E_SHOTS/window-keys-help.png"
click $keyX $downY
deadline=$((SECONDS + 5))
while screenshot; [ "$(count 300 200 40 40 "$key_face")" -ne 0 ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the key help stays after a click"
    sleep 0.1
done
sleep 0.3
screenshot
[ "$(arrow_row)" -eq 10 ] || fail "the click that closed the help moved the arrow (row $(arrow_row))"

click $keyX $downY
wait_arrow 12

click $keyX $enterY
wait_for "«Краткое условие» (its red target)" 10 400 120 40 40 '#AA0000'
if [ -n "$render" ]; then
    "$render" short "$work/short.png" || fail "$render could not draw the short statement"
    deadline=$((SECONDS + 10))
    while :; do
        screenshot
        convert "$shot" -crop 640x480+0+0 +repage "$work/picture.png"
        differing=$(pixels_differing "$work/picture.png" "$work/short.png")
        [ "$differing" = 0 ] && break
        [ "$SECONDS" -lt "$deadline" ] || fail "«Краткое условие» differs from the renderer's in $differing pixels"
        sleep 0.2
    done
fi

click $keyX $enterY
wait_for "the menu again" 10 250 130 1 1 "$brown"

# «Задача» opens the data screen, whose keys come in pairs: «Вверх» «Вниз»,
# «Ввод» «Esc», 1 2, 3 4, 5 6, 7 8, 9 0, «,» and Backspace, each 48 high and
# 60 apart from y 6, at x 652 and 716. h typed by clicks: 2 0 0 5, Backspace, 0.
click $keyX $problemY
wait_for "the data screen" 10 64 116 1 1 "$brown"
digit_at() {  # the centre of digit $1's key
    local index=$(( $1 == 0 ? 13 : $1 + 3 ))
    echo $(( index % 2 ? 742 : 678 )) $(( 30 + (index / 2) * 60 ))
}
for digit in 2 0 0 5; do
    click $(digit_at $digit)
    sleep 0.15
done
click 742 450
sleep 0.15
click $(digit_at 0)
sleep 0.3
screenshot
[ -z "${MISHEN_E2E_SHOTS:-}" ] || cp "$shot" "$MISHEN_E2E_SHOTS/window-keys-data.png"
click 678 90
waitTitle "Мишень — своя задача"
wait_for "the menu after the data screen" 10 250 130 1 1 "$brown"
if [ -n "$render" ]; then
    # «Мат. решение» (row 14) of h = 2000 m with the lesson's L and V0.
    sleep 0.3
    screenshot
    downs=$(( ((14 - $(arrow_row)) / 2 + 5) % 5 ))
    for _ in $(seq "$downs"); do
        click $keyX $downY
        sleep 0.15
    done
    wait_arrow 14
    click $keyX $enterY
    "$render" solution "$work/typed.png" --problem h=2000,L=4230,v0=180 ||
        fail "$render could not draw the typed problem's solution"
    deadline=$((SECONDS + 10))
    while :; do
        screenshot
        convert "$shot" -crop 640x480+0+0 +repage "$work/picture.png"
        differing=$(pixels_differing "$work/picture.png" "$work/typed.png")
        [ "$differing" = 0 ] && break
        [ "$SECONDS" -lt "$deadline" ] || fail "the typed problem's solution differs in $differing pixels"
        sleep 0.2
    done
    click $keyX $enterY
    wait_for "the menu after the solution" 10 250 130 1 1 "$brown"
fi
sleep 0.3
screenshot
row=$(arrow_row)
[ "$row" -ne 0 ] || fail "no arrow in the menu after «Краткое условие»"
# Up from the arrow's row to «Выход» on row 18, wrapping round at the top.
ups=$(( ((row - 18) / 2 + 5) % 5 ))
for _ in $(seq "$ups"); do
    click $keyX $upY
    sleep 0.15
done
wait_arrow 18

click $keyX $enterY
wait_for "the exit confirmation" 10 300 120 1 1 "$brown"
# «Да!» ends the program; the click may race the window's end.
xdotool mousemove --window "$wid" $keyX $enterY click 1 2>/dev/null || true
wait_end 5
[ "$status" -eq 0 ] || fail "the program ended with status $status, expected 0"
echo "PASS: keys shown on the first click, «Язык» round every language, the arrow moved, «Краткое условие» opened and left, a height typed on the data screen, the exit confirmed, all by clicks"
