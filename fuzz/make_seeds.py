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


if __name__ == "__main__":
    figure_seeds()
