// Reading the table of the letters code page 866 lacks (ExtraGlyphs.txt): each
// glyph headed by its Unicode code point, then 16 rows of '#' and '.'. Like the
// font's reader it is constexpr, so the build reads the table at compile time
// (font_data.cpp) and the catalogue converter and the tests at run time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "display/Font.h"

namespace mishen {

// What is wrong with a glyph table; none for one the font can take.
enum class ExtraGlyphProblem : std::uint8_t {
    none,
    badHeading,      // not "U+XXXX NAME" where a glyph starts
    badRow,          // a row that is not 8 of '#' and '.'
    glyphCut,        // fewer than 16 rows before the next heading or the end
    codePointTwice,  // two glyphs for one character
    tooManyGlyphs,   // more than a text can reach (maxExtraGlyphs)
};

struct ExtraGlyph {
    char32_t codePoint = 0;
    std::uint8_t rows[16]{};
};

struct ExtraGlyphTable {
    ExtraGlyphProblem problem = ExtraGlyphProblem::none;
    int line = 0;  // 1-based line of the problem
    std::size_t count = 0;
    std::array<ExtraGlyph, maxExtraGlyphs> glyphs{};
};

namespace extraGlyphs {

constexpr int hexDigit(std::uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace extraGlyphs

constexpr ExtraGlyphTable readExtraGlyphs(std::span<const std::uint8_t> text) {
    ExtraGlyphTable table;
    int lineNumber = 0;
    int rowsRead = 16;  // of the glyph being read; 16 when none is open
    const auto refused = [&table, &lineNumber](ExtraGlyphProblem problem) {
        table.problem = problem;
        table.line = lineNumber;
        return table;
    };
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at;
        while (end < text.size() && text[end] != '\n') ++end;
        const std::size_t next = end + 1;
        if (end > at && text[end - 1] == '\r') --end;
        ++lineNumber;
        const std::span<const std::uint8_t> line = text.subspan(at, end - at);
        at = next;
        if (line.empty() || line[0] == ';') continue;
        if (rowsRead < 16) {
            if (line.size() >= 2 && line[0] == 'U' && line[1] == '+')
                return refused(ExtraGlyphProblem::glyphCut);
            if (line.size() != 8) return refused(ExtraGlyphProblem::badRow);
            std::uint8_t bits = 0;
            for (std::size_t x = 0; x < 8; ++x) {
                if (line[x] != '#' && line[x] != '.') return refused(ExtraGlyphProblem::badRow);
                if (line[x] == '#') bits = std::uint8_t(bits | (0x80 >> x));
            }
            table.glyphs[table.count - 1].rows[rowsRead++] = bits;
            continue;
        }
        // A heading: "U+", four to six hex digits, a space and a name.
        if (line.size() < 8 || line[0] != 'U' || line[1] != '+')
            return refused(ExtraGlyphProblem::badHeading);
        char32_t codePoint = 0;
        std::size_t digits = 0;
        while (2 + digits < line.size() && extraGlyphs::hexDigit(line[2 + digits]) >= 0) {
            codePoint = codePoint * 16 + char32_t(extraGlyphs::hexDigit(line[2 + digits]));
            ++digits;
        }
        if (digits < 4 || digits > 6 || codePoint > 0x10FFFF || 2 + digits + 1 >= line.size() ||
            line[2 + digits] != ' ')
            return refused(ExtraGlyphProblem::badHeading);
        for (std::size_t k = 0; k < table.count; ++k)
            if (table.glyphs[k].codePoint == codePoint) return refused(ExtraGlyphProblem::codePointTwice);
        if (table.count == maxExtraGlyphs) return refused(ExtraGlyphProblem::tooManyGlyphs);
        table.glyphs[table.count++].codePoint = codePoint;
        rowsRead = 0;
    }
    if (rowsRead < 16) {
        ++lineNumber;
        return refused(ExtraGlyphProblem::glyphCut);
    }
    return table;
}

// The place of the character's glyph in the table, or -1 when it has none.
constexpr int extraGlyphIndex(const ExtraGlyphTable& table, char32_t codePoint) {
    for (std::size_t k = 0; k < table.count; ++k)
        if (table.glyphs[k].codePoint == codePoint) return int(k);
    return -1;
}

}  // namespace mishen
