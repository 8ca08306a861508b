// The 8x16 font, embedded at build time: the 256 glyphs of code page 866, then
// the letters it lacks (ExtraGlyphs.txt); one byte per glyph row, most
// significant bit leftmost.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace mishen {

inline constexpr std::size_t codePageGlyphCount = 256;
// The glyphs of ExtraGlyphs.txt; the build stops when the table holds another number.
inline constexpr std::size_t extraGlyphCount = 20;
inline constexpr std::size_t fontGlyphCount = codePageGlyphCount + extraGlyphCount;

// A text reaches glyph 256 + k in two bytes: extraGlyphLead, then
// extraGlyphBase + k. Every other byte is its code page 866 glyph, so a text in
// the code page's letters keeps its bytes, one a cell. The lead is the code
// page's house sign, which no text shows; the second byte is never a control
// byte or ASCII.
inline constexpr std::uint8_t extraGlyphLead = 0x7F;
inline constexpr std::uint8_t extraGlyphBase = 0x80;
inline constexpr std::size_t maxExtraGlyphs = 0x100 - extraGlyphBase;
static_assert(extraGlyphCount <= maxExtraGlyphs);

// The bytes of the cell at `at`: two for a letter beyond the code page, when
// the text has both its bytes, else one.
inline std::size_t cellBytes(std::string_view text, std::size_t at) {
    return std::uint8_t(text[at]) == extraGlyphLead && at + 1 < text.size() ? 2 : 1;
}
// The cells a text in the font's codes takes: one a byte, but one for the two
// bytes of a letter beyond the code page.
std::size_t cellCount(std::string_view text);
// The text cut or padded with blanks to that many cells.
std::string paddedToCells(std::string_view text, std::size_t cells);
// UTF-8 text (the lesson's own, made at run time from its texts) in the font's
// codes; a character the font has no glyph for becomes a blank.
std::string fontText(std::string_view utf8);

// rows[code][y] is row y of the glyph for code (a code page 866 byte, or 256
// and above for the letters it lacks); fontGlyphs[code] is that glyph's 16 rows.
// A struct rather than a bare array so that the build can initialise the table
// from the font it reads at compile time.
struct FontGlyphs {
    std::uint8_t rows[fontGlyphCount][16];

    constexpr const std::uint8_t* operator[](std::size_t code) const { return rows[code]; }
};

extern const FontGlyphs fontGlyphs;
// The character each glyph beyond the code page draws, in the font's order.
extern const std::array<char32_t, extraGlyphCount> extraGlyphCodePoints;

}  // namespace mishen
