// The 8x16 code page 866 font, embedded at build time: one byte per glyph row,
// most significant bit leftmost.
#pragma once

#include <cstdint>

namespace mishen {

extern const std::uint8_t fontGlyphs[256][16];

}  // namespace mishen
