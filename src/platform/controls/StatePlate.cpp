// The state plate: a white-framed blue plate with white letters. The letters
// are the program's font; the four signs the clock's texts need beyond code
// page 866 are drawn here as 8 x 16 glyphs of the same weight.
#include "platform/controls/StatePlate.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Font.h"

namespace mishen {
namespace {

constexpr int glyphWidth = 8;
constexpr int glyphHeight = 16;
constexpr int padding = 4;  // font pixels between the frame and the letters

using Glyph = std::array<std::uint8_t, glyphHeight>;

// A glyph from its picture: one string of 8 a row, '#' for ink.
Glyph glyphFrom(const std::array<const char*, glyphHeight>& art) {
    Glyph glyph{};
    for (int y = 0; y < glyphHeight; ++y)
        for (int x = 0; x < glyphWidth; ++x)
            if (art[std::size_t(y)][x] == '#') glyph[std::size_t(y)] |= std::uint8_t(0x80 >> x);
    return glyph;
}

// ×, ½, ¼ and ⅛: the cross the size of a small letter, the fractions with
// small digits either side of a slant.
Glyph glyphOf(char32_t c) {
    switch (c) {
        case U'×':
            return glyphFrom({"........", "........", "........", "........", "........", "........",
                              "##...##.", ".##.##..", "..###...", ".##.##..", "##...##.", "........",
                              "........", "........", "........", "........"});
        case U'½':
            return glyphFrom({"........", "........", ".#......", "##....#.", ".#...#..", ".#...#..",
                              "###.#...", "....#...", "...#....", "..#.###.", ".#.....#", ".#...###",
                              "#....#..", "#....###", "........", "........"});
        case U'¼':
            return glyphFrom({"........", "........", ".#......", "##....#.", ".#...#..", ".#...#..",
                              "###.#...", "....#...", "...#....", "..#.#.#.", ".#..#.#.", ".#..###.",
                              "#.....#.", "#.....#.", "........", "........"});
        case U'⅛':
            return glyphFrom({"........", "........", ".#......", "##....#.", ".#...#..", ".#...#..",
                              "###.#...", "....#...", "...#....", "..#.###.", ".#..#.#.", ".#..###.",
                              "#...#.#.", "#...###.", "........", "........"});
        default: break;
    }
    Glyph glyph{};
    const int byte = cp866Byte(c);
    if (byte >= 0) std::copy_n(fontGlyphs[std::size_t(byte)], glyphHeight, glyph.begin());
    // The letters the code page lacks follow its glyphs in the font.
    for (std::size_t k = 0; k < extraGlyphCodePoints.size(); ++k)
        if (extraGlyphCodePoints[k] == c)
            std::copy_n(fontGlyphs[codePageGlyphCount + k], glyphHeight, glyph.begin());
    return glyph;
}

// The code points of UTF-8 text (the program's own, so well formed).
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = readUtf8(text.substr(i), c);
        if (length == 0) break;
        out.push_back(c);
        i += length;
    }
    return out;
}

}  // namespace

int plateScale(int pictureHeight) { return std::max(1, pictureHeight / 480); }

PlateImage drawStatePlate(const std::string& text, int scale) {
    if (text.empty()) return {};
    return drawTextPlate({text}, scale);
}

PlateImage drawTextPlate(const std::vector<std::string>& lines, int scale) {
    PlateImage plate;
    std::vector<std::vector<char32_t>> text;
    std::size_t columns = 0;
    for (const std::string& line : lines) {
        text.push_back(codePoints(line));
        columns = std::max(columns, text.back().size());
    }
    if (text.empty()) return plate;
    scale = std::max(1, scale);
    plate.width = (int(columns) * glyphWidth + 2 * padding) * scale;
    plate.height = (int(text.size()) * glyphHeight + 2 * padding) * scale;
    plate.pixels.assign(std::size_t(plate.width) * std::size_t(plate.height), std::uint8_t(blue));
    const auto set = [&](int x, int y, int colour) {
        plate.pixels[std::size_t(y) * std::size_t(plate.width) + std::size_t(x)] = std::uint8_t(colour);
    };
    // The frame, one font pixel wide.
    for (int y = 0; y < plate.height; ++y)
        for (int x = 0; x < plate.width; ++x)
            if (x < scale || y < scale || x >= plate.width - scale || y >= plate.height - scale)
                set(x, y, white);
    for (std::size_t row = 0; row < text.size(); ++row)
        for (std::size_t i = 0; i < text[row].size(); ++i) {
            const Glyph glyph = glyphOf(text[row][i]);
            const int left = (padding + int(i) * glyphWidth) * scale;
            const int top = (padding + int(row) * glyphHeight) * scale;
            for (int gy = 0; gy < glyphHeight; ++gy)
                for (int gx = 0; gx < glyphWidth; ++gx) {
                    if (!(glyph[std::size_t(gy)] & (0x80 >> gx))) continue;
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            set(left + gx * scale + dx, top + gy * scale + dy, white);
                }
        }
    return plate;
}

}  // namespace mishen
