// The 8x16 code page 866 font, embedded at build time: one byte per glyph row,
// most significant bit leftmost.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mishen {

// rows[ch][y] is row y of the glyph for byte ch; fontGlyphs[ch] is that glyph's
// 16 rows. A struct rather than a bare array so that the build can initialise
// the table from the font it reads at compile time.
struct FontGlyphs {
    std::uint8_t rows[256][16];

    constexpr const std::uint8_t* operator[](std::size_t ch) const { return rows[ch]; }
};

extern const FontGlyphs fontGlyphs;

}  // namespace mishen
