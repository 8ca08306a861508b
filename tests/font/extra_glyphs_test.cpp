// The letters code page 866 lacks: the build's font holds them as the table in
// the repository draws them, in the font's own metrics, a text reaches them
// by their two bytes, and the table's reader refuses a bad table at its line.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/Display.h"
#include "display/ExtraGlyphs.h"
#include "display/Font.h"

namespace mishen {
namespace {

struct StoredGlyph {
    char32_t codePoint = 0;
    std::vector<std::string> rows;
};

// The table as a reader by eye takes it: a heading, then sixteen rows of '#' and '.'.
std::vector<StoredGlyph> storedGlyphs() {
    std::ifstream in(std::string(MISHEN_SOURCE_DIR) + "/src/display/ExtraGlyphs.txt");
    std::vector<StoredGlyph> glyphs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == ';') continue;
        if (line.rfind("U+", 0) == 0) {
            glyphs.push_back({char32_t(std::stoul(line.substr(2), nullptr, 16)), {}});
        } else if (!glyphs.empty()) {
            glyphs.back().rows.push_back(line);
        }
    }
    return glyphs;
}

bool pixelSet(const std::string& row, int x) { return row[std::size_t(x)] == '#'; }

TEST(ExtraGlyphs, TheFontHoldsEachLetterAsTheTableDrawsIt) {
    const std::vector<StoredGlyph> stored = storedGlyphs();
    ASSERT_EQ(stored.size(), extraGlyphCount);
    for (std::size_t k = 0; k < stored.size(); ++k) {
        EXPECT_EQ(extraGlyphCodePoints[k], stored[k].codePoint) << k;
        ASSERT_EQ(stored[k].rows.size(), 16u) << k;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ((fontGlyphs[codePageGlyphCount + k][y] >> (7 - x)) & 1,
                          int(pixelSet(stored[k].rows[std::size_t(y)], x)))
                    << "U+" << std::hex << unsigned(stored[k].codePoint) << std::dec << " row " << y << " x "
                    << x;
    }
}

// Where each letter's ink starts and ends, as the font draws its own: capitals
// on rows 2-11, small letters from row 5 (with a tall stem from row 2), marks
// above on the rows before, descenders on 12-14; never the last row, never
// the rightmost column but for a descender's tail.
TEST(ExtraGlyphs, EachLetterKeepsTheFontsRows) {
    struct Case {
        char32_t codePoint;
        int top, bottom;
    };
    const Case cases[] = {
        {U'Ґ', 1, 11}, {U'ґ', 3, 11}, {U'І', 2, 11}, {U'і', 2, 11}, {U'Ә', 2, 11},
        {U'ә', 5, 11}, {U'Ғ', 2, 11}, {U'ғ', 5, 11}, {U'Қ', 2, 13}, {U'қ', 5, 13},
        {U'Ң', 2, 13}, {U'ң', 5, 13}, {U'Ө', 2, 11}, {U'ө', 5, 11}, {U'Ұ', 2, 11},
        {U'ұ', 5, 14}, {U'Ү', 2, 11}, {U'ү', 5, 14}, {U'Һ', 2, 11}, {U'һ', 2, 11},
    };
    ASSERT_EQ(std::size(cases), extraGlyphCount) << "every letter of the table has its case";
    for (const Case& c : cases) {
        int k = -1;
        for (std::size_t i = 0; i < extraGlyphCount; ++i)
            if (extraGlyphCodePoints[i] == c.codePoint) k = int(i);
        ASSERT_GE(k, 0) << "U+" << std::hex << unsigned(c.codePoint);
        const std::uint8_t* rows = fontGlyphs[codePageGlyphCount + std::size_t(k)];
        int top = -1, bottom = -1;
        for (int y = 0; y < 16; ++y)
            if (rows[y] != 0) {
                if (top < 0) top = y;
                bottom = y;
            }
        EXPECT_EQ(top, c.top) << "U+" << std::hex << unsigned(c.codePoint);
        EXPECT_EQ(bottom, c.bottom) << "U+" << std::hex << unsigned(c.codePoint);
        for (int y = 0; y <= 10; ++y)
            EXPECT_EQ(rows[y] & 1, 0)
                << "U+" << std::hex << unsigned(c.codePoint) << " row " << std::dec << y;
    }
}

// The rows of the text cell (row, column) as the raster shows them in colour
// 15: bit 7 leftmost.
std::vector<std::uint8_t> cellRows(const Display& d, int row, int column) {
    std::vector<std::uint8_t> rows(16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            if (d.pixel(8 * (column - 1) + x, 16 * (row - 1) + y) == 15)
                rows[std::size_t(y)] = std::uint8_t(rows[std::size_t(y)] | (0x80 >> x));
    return rows;
}

std::vector<std::uint8_t> glyph(std::size_t code) { return {fontGlyphs[code], fontGlyphs[code] + 16}; }

TEST(ExtraGlyphs, ATextReachesALetterByItsTwoBytesInOneCell) {
    const std::vector<StoredGlyph> stored = storedGlyphs();
    ASSERT_EQ(stored.size(), extraGlyphCount);
    Display d;
    d.setGraphicsMode();
    d.setTextPosition(3, 10);
    // "Қ" between two code page letters, the last of the table after them.
    const char text[] = {'\x8A', char(extraGlyphLead), char(extraGlyphBase + 8),
                         '\x80', char(extraGlyphLead), char(extraGlyphBase + extraGlyphCount - 1)};
    d.printText(std::string(text, sizeof text), false);

    EXPECT_EQ(d.textColumn(), 14) << "four cells";
    EXPECT_EQ(cellRows(d, 3, 10), glyph(0x8A));
    std::vector<std::uint8_t> ka(16, 0), last(16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            if (pixelSet(stored[8].rows[std::size_t(y)], x)) ka[std::size_t(y)] |= std::uint8_t(0x80 >> x);
            if (pixelSet(stored.back().rows[std::size_t(y)], x))
                last[std::size_t(y)] |= std::uint8_t(0x80 >> x);
        }
    ASSERT_EQ(stored[8].codePoint, U'Қ');
    EXPECT_EQ(cellRows(d, 3, 11), ka);
    EXPECT_EQ(cellRows(d, 3, 12), glyph(0x80));
    EXPECT_EQ(cellRows(d, 3, 13), last);
    // The grid beside the raster keeps one byte a cell.
    EXPECT_EQ(d.printedText(3).substr(9, 4),
              std::string({'\x8A', char(extraGlyphLead), '\x80', char(extraGlyphLead)}));
}

TEST(ExtraGlyphs, ALeadWithoutALetterAfterItIsTheCodePagesOwnSign) {
    Display d;
    d.setGraphicsMode();
    d.setTextPosition(1, 1);
    // A second byte beyond the table, then a lead that ends the text.
    const char text[] = {char(extraGlyphLead), char(extraGlyphBase + extraGlyphCount), 'A',
                         char(extraGlyphLead)};
    d.printText(std::string(text, sizeof text), false);
    EXPECT_EQ(d.textColumn(), 5);
    EXPECT_EQ(cellRows(d, 1, 1), glyph(extraGlyphLead));
    EXPECT_EQ(cellRows(d, 1, 2), glyph(extraGlyphBase + extraGlyphCount));
    EXPECT_EQ(cellRows(d, 1, 3), glyph('A'));
    EXPECT_EQ(cellRows(d, 1, 4), glyph(extraGlyphLead));
}

std::string rows(int count, const std::string& row = "........") {
    std::string out;
    for (int i = 0; i < count; ++i) out += row + "\n";
    return out;
}

TEST(ExtraGlyphs, TheReaderRefusesABadTableAtItsLine) {
    struct Case {
        const char* what;
        std::string text;
        ExtraGlyphProblem problem;
        int line;
    };
    const Case cases[] = {
        {"rows before any heading", rows(1), ExtraGlyphProblem::badHeading, 1},
        {"a heading without a name", "U+0490\n" + rows(16), ExtraGlyphProblem::badHeading, 1},
        {"three hex digits", "U+490 X\n" + rows(16), ExtraGlyphProblem::badHeading, 1},
        {"beyond Unicode", "U+110000 X\n" + rows(16), ExtraGlyphProblem::badHeading, 1},
        {"a row of 7", "; note\nU+0490 X\n" + rows(3) + ".......\n" + rows(12), ExtraGlyphProblem::badRow, 6},
        {"a row with another sign", "U+0490 X\n" + rows(15) + "...o....\n", ExtraGlyphProblem::badRow, 17},
        {"15 rows, then a heading", "U+0490 X\n" + rows(15) + "U+0491 Y\n" + rows(16),
         ExtraGlyphProblem::glyphCut, 17},
        {"15 rows at the end", "U+0490 X\n" + rows(15), ExtraGlyphProblem::glyphCut, 17},
        {"one letter twice", "U+0490 X\n" + rows(16) + "\nU+0490 Y\n" + rows(16),
         ExtraGlyphProblem::codePointTwice, 19},
    };
    for (const Case& c : cases) {
        const ExtraGlyphTable table =
            readExtraGlyphs(std::span(reinterpret_cast<const std::uint8_t*>(c.text.data()), c.text.size()));
        EXPECT_EQ(table.problem, c.problem) << c.what;
        EXPECT_EQ(table.line, c.line) << c.what;
    }
}

TEST(ExtraGlyphs, TheReaderTakesCommentsBlankLinesAndWindowsLineEnds) {
    const std::string text =
        "; a comment\r\n\r\nU+04D8 SCHWA\r\n" + rows(1, "#......#") + rows(15) + "\n; end\n";
    const ExtraGlyphTable table =
        readExtraGlyphs(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    EXPECT_EQ(table.problem, ExtraGlyphProblem::none);
    ASSERT_EQ(table.count, 1u);
    EXPECT_EQ(table.glyphs[0].codePoint, U'Ә');
    EXPECT_EQ(table.glyphs[0].rows[0], 0x81);
    EXPECT_EQ(table.glyphs[0].rows[1], 0);
}

}  // namespace
}  // namespace mishen
