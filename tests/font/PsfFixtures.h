// Small PSF font files built in memory for the font tests, the real font's
// bytes, and a glyph table check that reports the first row that differs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "display/Font.h"
#include "display/PsfFont.h"

namespace mishen {

// Problems by name in test output.
inline void PrintTo(PsfProblem problem, std::ostream* out) {
    static const char* const names[] = {
        "none",         "notPsf",          "headerCut",          "headerTooSmall",
        "glyphNot8x16", "glyphNot16Bytes", "fewerThan256Glyphs", "glyphsCut"};
    const auto at = std::size_t(problem);
    *out << (at < std::size(names) ? names[at] : "unknown problem");
}

namespace test {

using Bytes = std::vector<std::uint8_t>;

// Row y of test glyph ch: every glyph of the first 256 differs from its
// neighbours, and glyph 256 + ch from glyph ch.
inline std::uint8_t testRow(std::size_t ch, std::size_t y) {
    return std::uint8_t((ch + 3 * y + 1) ^ (ch >= 256 ? 0xFF : 0x00));
}

inline void appendGlyphs(Bytes& file, std::size_t count) {
    for (std::size_t ch = 0; ch < count; ++ch)
        for (std::size_t y = 0; y < 16; ++y) file.push_back(testRow(ch, y));
}

inline void append32(Bytes& file, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file.push_back(std::uint8_t(v >> (8 * i)));
}

// A PSF1 file: the header (mode, glyph height) and `glyphs` test glyphs.
inline Bytes psf1(std::uint8_t mode, std::uint8_t height, std::size_t glyphs) {
    Bytes file{0x36, 0x04, mode, height};
    appendGlyphs(file, glyphs);
    return file;
}

struct Psf2Header {
    std::uint32_t headerSize = 32;
    std::uint32_t flags = 0;  // bit 0: a Unicode table follows the glyphs
    std::uint32_t glyphCount = 256;
    std::uint32_t glyphBytes = 16;
    std::uint32_t height = 16;
    std::uint32_t width = 8;
};

// A Unicode table for `glyphs` glyphs, `entryBytes` bytes each with its 0xFF end.
inline Bytes unicodeTable(std::size_t glyphs, std::size_t entryBytes) {
    Bytes table;
    for (std::size_t ch = 0; ch < glyphs; ++ch) {
        table.insert(table.end(), entryBytes - 1, std::uint8_t('a' + ch % 26));
        table.push_back(0xFF);
    }
    return table;
}

// A PSF2 file: the header, 0xEE filling it up to its header size (when that is
// a size a test can hold), `glyphs` test glyphs, then `tail`.
inline Bytes psf2(const Psf2Header& h, std::size_t glyphs, const Bytes& tail = {}) {
    Bytes file{0x72, 0xB5, 0x4A, 0x86};
    for (std::uint32_t field : {0u, h.headerSize, h.flags, h.glyphCount, h.glyphBytes, h.height, h.width})
        append32(file, field);
    if (h.headerSize > file.size() && h.headerSize <= 65536) file.resize(h.headerSize, 0xEE);
    appendGlyphs(file, glyphs);
    file.insert(file.end(), tail.begin(), tail.end());
    return file;
}

// The file without its last `n` bytes.
inline Bytes cut(Bytes file, std::size_t n) {
    file.erase(file.end() - std::ptrdiff_t(n), file.end());
    return file;
}

// The build's font file, unpacked when it is gzipped.
inline Bytes realFontFile() {
    const std::string path = MISHEN_FONT_FILE;
    const bool gzipped = path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0;
    const std::string command = (gzipped ? "gzip -dc '" : "cat '") + path + "'";
    Bytes file;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        int c;
        while ((c = std::fgetc(pipe)) != EOF) file.push_back(std::uint8_t(c));
        pclose(pipe);
    }
    return file;
}

// `glyphs` holds, glyph by glyph, the 256 x 16 rows of `expected`.
inline ::testing::AssertionResult glyphsAre(const FontGlyphs& glyphs, const Bytes& expected) {
    if (expected.size() != 256 * 16)
        return ::testing::AssertionFailure() << "expected table has " << expected.size() << " bytes";
    for (std::size_t ch = 0; ch < 256; ++ch)
        for (std::size_t y = 0; y < 16; ++y)
            if (glyphs[ch][y] != expected[ch * 16 + y])
                return ::testing::AssertionFailure()
                       << "glyph " << ch << " row " << y << " is " << int(glyphs[ch][y]) << ", expected "
                       << int(expected[ch * 16 + y]);
    return ::testing::AssertionSuccess();
}

// The first 256 test glyphs, as psf1() and psf2() write them.
inline Bytes testGlyphTable() {
    Bytes table;
    appendGlyphs(table, 256);
    return table;
}

}  // namespace test
}  // namespace mishen
