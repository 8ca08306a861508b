#!/usr/bin/env python3
# Writes the seed corpus of the font fuzz target into corpus/font/: small PSF1
# and PSF2 files, well-formed and not, with made-up glyphs.
# Run from anywhere: python3 fuzz/make_font_seeds.py
import os
import struct

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "font")


def glyphs(count):
    return bytes((ch * 5 + y * 3 + 1) & 0xFF for ch in range(count) for y in range(16))


def unicode_table(count):
    # One code point a glyph (UTF-8), each entry closed by 0xFF.
    return b"".join(chr(0x20 + ch).encode("utf-8") + b"\xff" for ch in range(count))


def psf1(mode, height, count, tail=b""):
    return bytes([0x36, 0x04, mode, height]) + glyphs(count) + tail


def psf2(count, written, header_size=32, flags=0, glyph_bytes=16, height=16, width=8, tail=b""):
    header = b"\x72\xb5\x4a\x86" + struct.pack("<7I", 0, header_size, flags, count, glyph_bytes, height, width)
    return header + b"\xee" * max(0, header_size - 32) + glyphs(written) + tail


seeds = {
    "psf1_256": psf1(0, 16, 256),
    "psf1_512_unicode": psf1(3, 16, 512, unicode_table(512)),
    "psf1_8x14": psf1(0, 14, 256),
    "psf1_last_glyph_cut": psf1(0, 16, 256)[:-3],
    "psf1_magic_only": bytes([0x36, 0x04]),
    "psf2_256": psf2(256, 256),
    "psf2_header_300_unicode": psf2(256, 256, header_size=300, flags=1, tail=unicode_table(256)),
    "psf2_128_unicode": psf2(128, 128, flags=1, tail=unicode_table(128) * 8),
    "psf2_255": psf2(255, 255),
    "psf2_header_only": psf2(256, 0),
    "psf2_32_byte_glyphs": psf2(256, 512, glyph_bytes=32),
}

os.makedirs(here, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(here, name), "wb") as f:
        f.write(data)
