#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzz targets into fuzz/corpus/<target>/.

The seeds follow the input layouts described at the top of each target's
source; this file spells each one out so that a seed can be read and changed.
Seeds found by the fuzzer itself are not kept in the tree. Run from anywhere:
    python3 fuzz/make_seeds.py
"""
import os
import struct

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def i16(*values):
    return b"".join(struct.pack("<h", v) for v in values)


def i32(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def f32(*values):
    return b"".join(struct.pack("<f", v) for v in values)


def write(target, name, data):
    folder = os.path.join(CORPUS, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def cp866(text):
    return text.encode("cp866")


# --- figure: setup byte, its arguments, then strings split by '|' and 0xFF steps


def single(handle):  # a value reference to the registered single with that handle
    return b"=\x04" + struct.pack("<H", handle)


def integer(handle):  # ... to the registered 16-bit integer
    return b"=\x02" + struct.pack("<H", handle)


def figures(*strings):
    return b"|".join(s if isinstance(s, bytes) else s.encode() for s in strings)


def figure_seeds():
    mountain = figures(
        "BM260,240 S4",
        "C8 TA40 ND100 TA-35 ND90 TA5 ND65 TA-15 ND60 TA20 ND55",
        "TA40 D40 L15 H8 BR5 P15,8 BR10 P15,8",
        "BM260,240",
        "C8 TA-35 D45 R17 E12 BL5 P15,8 BL15 P15,8",
        "BM260,240",
        "C8 TA40 D95 L5 H10 G5 H10 L10 H20 L5 H8 U5 L2 U15 L5",
        "BM260,240",
        "TA-35 D85 R11 BU20 P6,8",
    )
    write("figure", "seq_mountain", b"\x00" + mountain)

    # The gun: pivot (50, 420), turned 120 degrees, scale 3 (handles 25, 26, 8, 27).
    pivot = b"BM" + single(25) + b"," + single(26)
    gun = figures(
        pivot,
        b"TA" + single(8) + b"S" + single(27),
        "BM-9,-20 C1 M+4,+70 R10 M+4,-70 M-6,-4 L6 M-6,+4 BR9 P1,1",
        "C7 R7 M-4,+68 L1 M+2,-68 R3 BG2 P7,7",
        pivot,
        "A0 BL4 C6 D15 M-10,+10 L35 D5 R38 M+10,-10 R25 BH10 P1,6 BL35 BD17 P1,6",
    )
    write("figure", "seq_gun", b"\x00" + gun)

    # A readout box: viewport (5, 0)-(190, 30) filled with 0, border 5.
    write("figure", "seq_viewport_box",
          b"\x1c" + i16(5, 0, 190, 30) + b"\x00\x05"
          + figures("C14 R50 D20 P14,14", "BM-10,-10 C2 U40 R300 P3,2", "NU25 A1 C12 R30"))

    # A window, then a viewport; between the strings a pixel in world
    # coordinates moves the pen, a line, and a second viewport with a border.
    write("figure", "seq_window_steps",
          b"\x0d" + i16(0, 0, 639, 479) + i16(100, 90, 420, 330) + b"\x03"
          + b"NU25 A1 C12 R30|" + b"\xff\x00" + i16(300, 200) + b"\x0b"
          + b"TA45 S8 U10 P4,12|" + b"\xff\x01" + i16(0, 479, 639, 0)
          + b"\xff\x43" + i16(200, 150, 300, 250) + b"\x09"
          + b"BM250,200 C5 R80 D80 L80 U80 BF10 P5,5")

    # A window from raw floats, the viewport set first; the window of no width
    # in the step stops.
    write("figure", "seq_float_window",
          b"\x47" + i16(-20, -20, 700, 500) + f32(-1.5, 2.0, 1e6, -3.0)
          + b"S2 R5 D5 L5 U5|" + b"\xff\x82" + f32(1.0, 1.0, 1.0, 5.0)
          + b"\xff\x00" + i16(-1, 7) + b"\x02" + b"TA-90 U100 P2,2")

    # Text mode: every figure stops.
    write("figure", "text_mode", b"\x20" + figures("R10", "BM10,10 P1,1"))

    # References to integers and forged handles, turns, scales, fills.
    write("figure", "seq_references",
          b"\x00" + figures(b"BM" + integer(35) + b"," + integer(37),
                            b"S" + integer(34) + b"TA" + integer(37) + b"U" + integer(33),
                            b"R" + single(30) + b"D" + integer(31),
                            "TA-360 C15 E20 F20 G20 H20 BM320,240 P9,15",
                            b"M" + single(21) + b",5"))

    # Pen and scale carried: the second string starts where the first ended,
    # at the scale it set; the third resets the pen through a step.
    write("figure", "seq_carried_state",
          b"\x00" + b"S8 TA30 C3 R10|U10 L10 D10 BR2 P3,3|" + b"\xff\x04" + b"R1 NU5 BND5 TA0 S1 M+3,-4")


# --- display-ops: operations; code byte = style << 5 | operation. In styles
# 6 and 7 integers and colours are 32-bit.

OP = dict(graphics=0, clear=1, reset=2, textpos=3, textcolour=4, text=5, integer=6, formatted=7,
          spaces=8, pixel=9, line=10, box=11, fillbox=12, circle=13, arc=14, floodfill=15,
          capture=16, put=17, forged=18, palette=19, resetpalette=20, window=21, viewport=22,
          resetviewport=23, plotline=24, fillregion=25, resetpen=26)


def op(name, style=0):
    return bytes([style << 5 | OP[name]])


def colour(c):  # colours in styles 0-5 are signed bytes
    return struct.pack("<b", c)


def text(line_break, data):
    return op("text", 1 if line_break else 0) + bytes([len(data)]) + data


def display_seeds():
    g = op("graphics")
    write("display_ops", "title_text",
          g + op("textcolour") + colour(14) + op("textpos") + i16(5, 30)
          + text(True, cp866("Пушка и бомба")) + op("textpos") + i16(30, 1)
          + text(False, b"Esc \x1a Enter \x00\x07\x08\x0a\x0d\x1b\xff"))

    write("display_ops", "readouts",
          g + op("viewport") + i16(5, 0, 190, 30) + colour(0) + colour(5) + b"\x03"
          + op("textpos") + i16(1, 2) + op("formatted", 1) + b"\x00" + i16(123)
          + op("formatted", 3) + b"\x01" + i16(-19755) + op("formatted", 6) + b"\x00" + f32(-0.05)
          + op("resetviewport"))

    write("display_ops", "backdrop",
          g + op("fillbox") + i16(-10, -10, 650, 300) + colour(11)
          + op("fillbox") + i16(-10, 300, 650, 490) + colour(2)
          + op("line") + i16(200, 480, 400, 300) + colour(1) + b"\xff\xff"
          + op("line") + i16(300, 480, 420, 300) + colour(1) + b"\xff\xff"
          + op("line") + i16(400, 300, 420, 300) + colour(1) + b"\xff\xff"
          + op("line") + i16(200, 480, 300, 480) + colour(1) + b"\xff\xff"
          + op("floodfill") + i16(300, 460) + colour(8) + colour(1)
          + op("line") + i16(248, 480, 410, 300) + colour(7) + b"\x00\xff")

    write("display_ops", "circles",
          g + op("circle") + i16(320, 240, 100) + colour(6) + i16(1)
          + op("circle", 3) + i16(320 * 16, 240 * 16, 50 * 16) + colour(-1) + i16(8)
          + op("circle", 3) + i16(100 * 16, 100 * 16, 40 * 16) + colour(12) + i16(32)
          + op("arc", 7) + bytes([8, 8, 46]) + i32(4) + bytes([0, 44, 7])
          + op("arc") + i16(600, 400, 300) + colour(9) + i16(-1, 3, 1)
          + op("floodfill") + i16(320, 240) + colour(3) + colour(6))

    write("display_ops", "images",
          g + op("fillbox") + i16(35, 120, 123, 170) + colour(5) + op("box") + i16(40, 125, 60, 140) + colour(15)
          + op("capture") + i16(35, 120, 123, 170) + b"\x00"
          + op("put", 1) + i16(200, 150) + b"\x00" + op("put", 1) + i16(200, 150) + b"\x00"
          + op("put") + i16(551, 430) + b"\x00"
          + op("forged") + i16(300, 200) + i16(3, 2) + b"\x05" + b"\x01\x0f"
          + op("forged", 1) + i16(400, 300) + i16(11, 16) + b"\x03" + b"\x07")

    write("display_ops", "palette",
          g + op("palette", 6) + i32(0) + struct.pack("<q", 4128768)
          + op("palette") + colour(15) + i32(0x3F3F3F) + op("palette") + colour(3) + i32(64)
          + op("resetpalette") + op("palette") + colour(16) + i32(0))

    write("display_ops", "window",
          g + op("window") + i16(0, 0, 639, 479) + op("pixel") + i16(10, 10) + colour(3)
          + op("window", 6) + f32(-1.5, 2.0, 1e6, -3.0) + op("line", 6) + f32(0, 0, 5e5, 1) + i32(12) + b"\xff\xff"
          + op("circle", 6) + f32(1000, 0.5, 20000) + i32(10) + f32(0.25)
          + op("window") + i16(0, 0, 0, 10) + op("floodfill") + i16(5, 5) + colour(2) + colour(-1))

    write("display_ops", "text_scroll",
          g + op("textpos") + i16(29, 75) + text(True, b"0123456789") + text(True, b"abcdefghij" * 9)
          + op("spaces") + i16(200) + op("integer", 1) + i32(-2147483648) + op("integer") + i32(2147483647)
          + op("spaces") + i16(-1) + op("textpos") + i16(31, 1))

    write("display_ops", "pixel_lines",
          g + op("viewport") + i16(100, 90, 220, 300) + colour(0) + colour(0) + b"\x00"
          + op("plotline") + i16(10, 10, 600, 400) + colour(12) + b"\xf0\xf0"
          + op("plotline") + i16(150, 50, 150, 400) + colour(13) + b"\x00\xff"
          + op("fillregion") + i16(200, 95) + colour(4) + colour(12)
          + op("plotline", 6) + i32(-(1 << 24), 100, 1 << 24, 102) + i32(6) + b"\xff\xff"
          + op("clear") + op("resetpen"))

    write("display_ops", "edge_values",
          g + op("pixel", 7) + bytes([36, 37]) + i32(5) + op("line", 7) + bytes([34, 0, 35, 30]) + i32(7) + b"\xff\x00"
          + op("box", 7) + bytes([21, 22, 23, 24]) + i32(8) + op("circle", 7) + bytes([9, 14, 26]) + i32(2) + bytes([38])
          + op("capture", 7) + bytes([0, 0, 10, 13]) + b"\x01" + op("put", 7) + bytes([8, 15]) + b"\x01"
          + op("viewport", 6) + i32(-100, -100, 1000, 1000, 3, 2) + b"\x03"
          + op("reset") + op("pixel") + i16(1, 1) + colour(1))


# --- cp866: UTF-8 text as the sources write it, and text that is not UTF-8


def cp866_seeds():
    texts = {
        "menu": "Передвижение по меню - стрелки вверх/вниз, выбор - Enter.",
        "question": "Вы действительно хотите выйти?",
        "help": "ВЫХОД - 'Esc', НАВЕДЕНИЕ - 'Up'/'Dn'",
        "signs": "Ёё ° ∙ · √ № ¤ \u00a0→ Vo=180 м/с",
        "ascii": "L = 1234 m +12.3\t\r\n\x00\x7f",
        "outside": "Ω € 😀 ї",
    }
    for name, text in texts.items():
        write("cp866", name, text.encode("utf-8"))
    write("cp866", "not_utf8", b"\xc1\x81 \xe0\x90\x90 \xd0 \xed\xa0\x80 \xf4\x90\x80\x80 \xff\xfe \x80")
    write("cp866", "cut_short", "Да!".encode("utf-8")[:-2])


# --- sdl_keys: 0 press (scan code, key code, modifiers), 1 text, 2 take one, 3 take all

RETURN, ESCAPE, BACKSPACE, TAB, F1, UP, DOWN, LEFT, KP_8, KP_ENTER, A = 40, 41, 42, 43, 58, 82, 81, 80, 96, 88, 4
SHIFT, CTRL, NUM, CAPS = 0x0001, 0x0040, 0x1000, 0x2000


def sdl_press(scancode, keycode, mods=0):
    return b"\x00" + struct.pack("<Hih", scancode, keycode, mods)


def sdl_text(data):
    return b"\x01" + bytes([len(data)]) + data


def sdl_keys_seeds():
    write("sdl_keys", "menu_keys",
          sdl_press(DOWN, 0x40000051) + sdl_press(UP, 0x40000052) + sdl_press(RETURN, 13) + b"\x02"
          + sdl_press(ESCAPE, 27) + b"\x03")
    write("sdl_keys", "letters_and_text",
          sdl_press(A, ord("a")) + sdl_text(b"a") + sdl_press(A, ord("a"), SHIFT) + sdl_press(A, ord("a"), CAPS | SHIFT)
          + sdl_press(A, ord("a"), CTRL) + sdl_press(0, 0) + sdl_text("Дa ё→".encode()) + sdl_text(b"\xd0") + b"\x03")
    write("sdl_keys", "keypad_and_functions",
          sdl_press(KP_8, 0x40000060) + sdl_press(KP_8, 0x40000060, NUM) + sdl_press(KP_ENTER, 0x40000058)
          + sdl_press(F1, 0x4000003A) + sdl_press(F1 + 11, 0x40000045) + sdl_press(BACKSPACE, 8)
          + sdl_press(TAB, 9) + sdl_press(LEFT, 0x40000050) + b"\x02\x02\x02")
    write("sdl_keys", "full_queue", sdl_press(A, ord("z")) * 300 + b"\x03")


# --- web_keys: 0 any number, 1 extended key, 2 16-bit code point, 3 take one, 4 take all


def web_keys_seeds():
    def number(n):
        return b"\x00" + struct.pack("<i", n)

    def extended(scan):
        return b"\x01" + bytes([scan])

    def point(c):
        return b"\x02" + struct.pack("<H", c)

    write("web_keys", "menu_keys", extended(80) + extended(72) + point(13) + b"\x03" + point(27) + b"\x04")
    write("web_keys", "characters",
          point(ord("a")) + point(0x414) + point(0x451) + point(0x2192) + point(0x20AC) + number(0x1F600)
          + number(0) + number(0x110000) + number(-1) + point(0xD800) + b"\x04")
    write("web_keys", "full_queue", point(ord("q")) * 300 + b"\x04")


# --- command_line: the arguments, each ended by a 0 byte


def command_line_seeds():
    def line(*arguments):
        return b"\x00".join(a if isinstance(a, bytes) else a.encode() for a in arguments)

    write("command_line", "every_option",
          line("--fullscreen", "--scale=integer", "--scale=fill", "--help", "--version", "--settings"))
    write("command_line", "languages", line("--lang", "kk", "--lang=de", "--lang="))
    write("command_line", "unknown_after_known", line("--help", "extra", "--bogus"))
    write("command_line", "near_misses", line("--scale", "--scale=", "--help=yes", "-h", "", "--Help"))
    write("command_line", "terminal_bytes",
          line(b"\x1b[31mred", b"\x1b]0;title\x07", b"\xc2\x9b2J", b"\x9b", b"back\\slash", "Мишень €"))
    write("command_line", "broken_utf8", line(b"\xd0", b"\xe2\x82", b"\xc0\xaf", b"\xed\xa0\x80", b"\xf4\x90\x80\x80"))
    # The problem's options and the renderer's, each in both spellings; every
    # line is read by the program and the renderer alike.
    write("command_line", "problem_both_spellings",
          line("--variant", "7", "--problem=h=2000,L=3000,v0=250,g=9.8", "--variant=12", "--problem",
               "h=100,L=9990,v0=990"))
    write("command_line", "answer_sheet", line("--answers", "1-30", "--csv", "--answers=999"))
    write("command_line", "scale_as_next_argument", line("--scale", "integer", "--scale", "fill", "--fullscreen"))
    write("command_line", "render_a_screen", line("demo", "d.png", "--at", "24.5", "--variant", "7"))
    write("command_line", "render_with_csv", line("menu", "m.png", "--csv", "--at=3599.9", "--help"))
    write("command_line", "refused_values",
          line("--variant=0", "--problem", "h=50,L=3000,v0=250", "--answers", "30-1", "--at=3600", "--scale", "x"))
    write("command_line", "not_together", line("--variant", "3", "--problem", "h=2000,L=3000,v0=250", "--answers=1-3"))
    write("command_line", "value_missing_at_the_end", line("--csv", "--answers"))
    write("command_line", "answers_twice", line("--answers", "1-2", "--csv", "--answers=3-4", "--settings"))
    write("command_line", "learners_file_and_ids", line("--learners", "7b.txt", "--learner=ivanova", "--csv"))
    write("command_line", "learners_with_answers", line("--learner", "a", "--answers", "1-3", "--learners="))


# --- pictures_folder: answers byte, XDG_PICTURES_DIR, HOME and an added folder
# each ended by 0, then the text of user-dirs.dirs


def pictures_folder_seeds():
    def sources(answers, environment, home, added, text):
        return bytes([answers]) + b"\x00".join(x.encode() for x in (environment, home, added)) + b"\x00" + text.encode()

    written = ("# This file is written by xdg-user-dirs-update\n"
               "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
               "XDG_PICTURES_DIR=\"$HOME/Изображения\"\n")
    write("pictures_folder", "written_by_the_desktop", sources(1, "", "/home/pupil", "/srv/class", written))
    write("pictures_folder", "named_folder_missing", sources(2, "", "/home/pupil/", "", written))
    write("pictures_folder", "environment_first", sources(3, "/tmp/shots", "/home/pupil", "", written))
    write("pictures_folder", "relative_environment", sources(0, "shots", "/", "/a\"b\\c", written))
    write("pictures_folder", "escapes_and_spaces",
          sources(1, "", "/home/p", "", '  \tXDG_PICTURES_DIR="/with \\"quote\\" and \\\\"\nXDG_PICTURES_DIR="$HOMEX"\n'))
    write("pictures_folder", "unterminated", sources(1, "", "/home/p", "/x", 'XDG_PICTURES_DIR="$HOME/half'))
    write("pictures_folder", "no_home", sources(3, "", "", "", written))


# --- page_address: the query


def page_address_seeds():
    for name, query in {
        "scale_integer": "?scale=integer",
        "scale_last_counts": "?scale=integer&lang=ru&scale=fill&scale=sideways",
        "percent_and_plus": "?%73cale=%69nteger&t=two+words%20here&p=100%&q=%4&r=%zz",
        "empty_fields": "?&&=&a&b=&=c&x=a=b",
    }.items():
        write("page_address", name, query.encode())


# --- kept_answers: h, L, V0, g (16-bit each, taken into range), then the kept text


def kept_answers_seeds():
    variant_100 = problem(2400, 1880, 170, 98)
    for name, text in {
        "marked": "mishen=1&problem=2400,1880,170,98&alpha=52,5&t1=23,13&t2=17,93&meets=1&last=824&marked=1",
        "unmarked_no_verdict": "mishen=1&problem=2400,1880,170,98&alpha=&t1=1&t2=&meets=&last=9999999&marked=0",
        "another_problem": "mishen=1&problem=2880,4230,180,98&alpha=34,2&meets=0&marked=1",
        "encoded_and_repeated": "mishen=1&problem=2400%2C1880,170,98&alpha=1%2C5&alpha=2&t1=+3&meets=1&meets=x",
    }.items():
        write("kept_answers", name, variant_100 + text.encode())


# --- screen_keys: 0 resize (w, h, mode), 1 press, 2 move (pointer, x, y), 3 lift,
# 4 cancel, 5 time (ms), 6 show the keys, 7 press the middle of a key


def screen_keys_seeds():
    def resize(w, h, integer=False):
        return b"\x00" + struct.pack("<HHB", w, h, 1 if integer else 0)

    def press(pointer, x, y):
        return b"\x01" + struct.pack("<Bhh", pointer, x, y)

    def move(pointer, x, y):
        return b"\x02" + struct.pack("<Bhh", pointer, x, y)

    def lift(pointer):
        return b"\x03" + bytes([pointer])

    def later(ms):
        return b"\x05" + struct.pack("<H", ms)

    def key(i):
        return b"\x07" + bytes([i])

    show, cancel, mouse = b"\x06", b"\x04", 255
    write("screen_keys", "held_up_repeats",
          resize(1366, 768) + show + key(0) + later(400) + later(67) + later(2000) + later(1) + lift(mouse))
    write("screen_keys", "slide_across_keys",
          resize(1280, 960) + show + press(mouse, 1250, 400) + move(mouse, 1250, 500) + move(mouse, 1250, 600)
          + move(mouse, 10, 10) + later(500) + lift(mouse))
    write("screen_keys", "two_fingers",
          resize(1024, 600, True) + show + press(3, 980, 200) + press(7, 980, 300) + move(3, 980, 400) + lift(3)
          + later(450) + move(7, 980, 100) + lift(7) + key(3) + cancel)
    write("screen_keys", "resize_while_held",
          resize(640, 480) + show + key(1) + resize(1920, 1080) + later(500) + resize(700, 480, True)
          + move(mouse, 660, 240) + resize(0, 0) + later(100) + resize(65535, 1) + resize(20, 65535) + lift(mouse))
    write("screen_keys", "before_the_keys_show", press(mouse, 600, 200) + key(2) + show + key(2) + later(1000))


# --- demonstration: h, L, V0, g (16-bit each, taken into range), then events:
# 0-23 a key of the target's table, 24-31 time (next byte: lesson seconds), 32- a character

KEY = {"up": 0, "down": 1, "shift_up": 2, "shift_down": 3, "left": 4, "right": 5, "shift_left": 6,
       "shift_right": 7, "enter": 8, "f3": 10, "backspace": 11, "escape": 12}


def problem(h, distance, v0, g_tenths):
    # Raw numbers that the target takes to exactly these values.
    return struct.pack("<4H", h - 100, distance - 100, v0 - 10, g_tenths - 10)


def wait(seconds):
    return bytes([24, seconds])


def demonstration_seeds():
    aim_and_fire = b"34.2" + bytes([KEY["enter"], KEY["enter"]]) + wait(40)
    write("demonstration", "lesson_world_then_problem",
          problem(2880, 4230, 180, 98) + wait(120) + bytes([KEY["enter"], KEY["up"]]) + wait(30) +
          bytes([KEY["f3"]]) + aim_and_fire)
    write("demonstration", "hits_at_250", problem(2880, 4230, 250, 98) + aim_and_fire)
    write("demonstration", "off_the_right_edge", problem(2880, 4230, 250, 98) + bytes([KEY["enter"]]) + wait(40))
    write("demonstration", "straight_up_slow_gravity",
          problem(2880, 4230, 180, 16) + b"90" + bytes([KEY["enter"], KEY["enter"]]) + wait(200) + wait(200))
    write("demonstration", "speed_and_typing",
          problem(9990, 100, 990, 250) + bytes([KEY["right"]] * 3 + [KEY["shift_left"], KEY["backspace"]]) +
          b"7,5" + bytes([KEY["backspace"], KEY["backspace"], KEY["escape"]]) + b"12.34" +
          bytes([KEY["enter"], KEY["enter"]]) + wait(60))


# --- problem_values: a selector byte (bits 0-1 the data screen's field, 2
# --name=value, 3 every byte of the address's values percent-encoded, 4 no g),
# then the texts of h, L, v0 and g, each ended by a 0 byte


def problem_values_seeds():
    def values(selector, *texts):
        return bytes([selector]) + b"\x00".join(t if isinstance(t, bytes) else t.encode() for t in texts)

    write("problem_values", "lesson_values", values(0, "2880", "4230", "180", "9.8"))
    write("problem_values", "edges_of_the_ranges", values(4 | 1, "100", "9990", "10", "25.0"))
    write("problem_values", "gravity_with_a_comma", values(3, "1,6", "3000", "250", "1,6"))
    write("problem_values", "gravity_left_out", values(16 | 8 | 2, "2000", "3000", "250"))
    write("problem_values", "just_outside", values(0, "99", "9991", "9", "25.1"))
    write("problem_values", "variant_and_range", values(4, "7", "1-30", "999", "0"))
    write("problem_values", "answer_range", values(0, "1-999", "30-1", "1000", "-5"))
    write("problem_values", "whole_problem_in_one", values(8, "h=2000,L=3000,v0=250,g=9.8", "", "", ""))
    write("problem_values", "address_in_one", values(0, "?h=2000&L=3000&v0=250&g=9.8&h=50", "", "", ""))
    write("problem_values", "address_variant", values(0, "?variant=12&h=100", "", "", ""))
    write("problem_values", "not_numbers",
          values(3, b"+9.8", b"1e3", b" 250", b"9.8.1", ))
    write("problem_values", "long_and_odd",
          values(1, b"0000002880", b"\x1b[2J\r\n", "250 м", b"\xd0\x9f9,"))
    write("problem_values", "backspace_typed", values(0, b"2\b\b99\b0", "4230", "180", b"9.8\b7"))
    write("problem_values", "leading_zeros", values(4 | 3, "0002880", "04230", "0180", "09,8"))
    # The typing rule's refusals on g: a separator first, a second one, a second decimal.
    write("problem_values", "typing_refused", values(3, ".9,.8,5", "2-1", "1-1", "25.0"))
    write("problem_values", "decimal_comma_cut", values(16, "2000,5", "3000", "250,g=9", "9,8"))


# --- data_screen: h, L, V0, g (16-bit each, taken into range), then keys:
# 0-7 Up, Down, Enter, Esc, Backspace, Left, Shift+Up, F2; 8-17 digits; 18 '.',
# 19 ','; 20- the byte itself

SCREEN = {"up": 0, "down": 1, "enter": 2, "escape": 3, "backspace": 4, "left": 5, "shift_up": 6, "f2": 7}


def screen_digits(text):
    return bytes(8 + int(c) if c.isdigit() else {".": 18, ",": 19}[c] for c in text)


def screen_keys(*names):
    return bytes(SCREEN[n] for n in names)


def data_screen_seeds():
    # The teacher's own problem, as the screen's tests type it.
    write("data_screen", "typed_problem",
          problem(2880, 4230, 180, 98) + screen_digits("2000") + screen_keys("down") + screen_digits("3000")
          + screen_keys("down") + screen_digits("250") + screen_keys("down") + screen_digits("1,6")
          + screen_keys("enter"))
    # Refused on leaving the field and on Enter, then mended.
    write("data_screen", "refused_then_mended",
          problem(2880, 4230, 180, 98) + screen_digits("50") + screen_keys("down") + screen_digits("0")
          + screen_keys("down", "down", "down") + screen_digits("26") + screen_keys("enter", "backspace", "enter"))
    # «По умолчанию» from a variant's problem, then Esc in the next session.
    write("data_screen", "defaults_then_escape",
          problem(1230, 3450, 275, 98) + screen_keys("up", "enter", "down", "backspace", "backspace")
          + screen_digits("7") + screen_keys("enter", "f2", "escape"))
    # The edges of the ranges, points where none belong, other keys.
    write("data_screen", "edges_and_strays",
          problem(100, 9990, 990, 250) + screen_digits("99999.") + screen_keys("left", "shift_up")
          + b"a \x7f" + screen_keys("down") + screen_digits("9990") + screen_keys("down")
          + screen_digits("10") + screen_keys("down") + screen_digits("25.0.,") + screen_keys("backspace", "backspace")
          + screen_keys("enter"))
    # What no value could hold, refused as typed: a fifth digit, a separator in
    # a whole number, a second decimal, a second separator, a separator first.
    write("data_screen", "typing_refused",
          problem(2880, 4230, 180, 98) + screen_digits("12345,") + screen_keys("down", "down", "down")
          + screen_digits("1.62.") + screen_keys("backspace", "backspace", "backspace", "up", "down")
          + screen_digits(".9,8") + screen_keys("enter"))
    write("data_screen", "emptied_field",
          problem(2880, 4230, 180, 10) + screen_keys("down", "down", "down", "backspace", "backspace", "backspace",
                                                     "backspace", "up", "enter", "escape"))


# --- problem_world: h, L, V0, g (16-bit each, taken into range), then events:
# 0-15 a key of the first table, 16-19 faster, slower, pause, step, 20 and 21
# time (next byte: twentieths, whole lesson seconds), 22-31 a key of the
# second table, 32- a character

WORLD = {"up": 0, "down": 1, "shift_up": 2, "shift_down": 3, "left": 4, "right": 5, "shift_left": 6,
         "shift_right": 7, "enter": 8, "backspace": 10, "escape": 11, ".": 12, ",": 13, "3": 14, "4": 15,
         "faster": 16, "slower": 17, "pause": 18, "step": 19,
         "0": 22, "1": 23, "2": 24, "5": 25, "6": 26, "7": 27, "8": 28, "9": 29}


def world(*names):
    return bytes(WORLD[n] for n in names)


def world_typed(text):
    return world(*text)


def fine_wait(twentieths):
    return bytes([20, twentieths])


def long_wait(seconds):
    return bytes([21, seconds])


def problem_world_seeds():
    # The solution's angle hits at V0 = 250 m/s; at 180 m/s the shell lands first.
    write("problem_world", "typed_angle_hits",
          problem(2880, 4230, 250, 98) + world_typed("34.2") + world("enter", "enter") + long_wait(30))
    write("problem_world", "lands_short",
          problem(2880, 4230, 180, 98) + world("up", "up", "up", "up", "shift_up", "enter") + long_wait(30)
          + world("down", "enter"))
    # A second Enter while the first shot flies is no shot.
    write("problem_world", "enter_while_flying",
          problem(2880, 4230, 250, 98) + world_typed("34,2") + world("enter", "enter")
          + fine_wait(10) + world("enter") + long_wait(20) + world("enter"))
    # The classroom's controls over a flight: paused keys dropped, steps, speeds.
    write("problem_world", "classroom_controls",
          problem(2880, 4230, 180, 98) + world("enter") + fine_wait(5) + world("pause", "enter", "step", "step")
          + world("pause", "slower", "slower", "slower") + long_wait(30) + world("enter", "faster", "faster")
          + long_wait(200))
    # The longest fall the ranges allow, straight up and at the horizon.
    write("problem_world", "longest_flights",
          problem(9990, 9990, 990, 10) + world_typed("90") + world("enter", "enter") + long_wait(255)
          + world_typed("0") + world("enter", "enter"))
    write("problem_world", "speed_steps",
          problem(100, 100, 10, 250) + world("left", "shift_left", "right", "right", "shift_right")
          + world_typed("45") + world("backspace", "escape", "shift_down", "enter") + fine_wait(1) + fine_wait(20))


if __name__ == "__main__":
    figure_seeds()
    display_seeds()
    cp866_seeds()
    sdl_keys_seeds()
    web_keys_seeds()
    command_line_seeds()
    pictures_folder_seeds()
    page_address_seeds()
    kept_answers_seeds()
    screen_keys_seeds()
    demonstration_seeds()
    problem_values_seeds()
    data_screen_seeds()
    problem_world_seeds()
