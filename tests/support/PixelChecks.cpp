// Text checks against the embedded font.
#include "support/PixelChecks.h"

#include "display/Font.h"

namespace mishen::test {

::testing::AssertionResult cellShows(const Display& d, int row, int column, unsigned char ch, int colour) {
    // Rows and columns count from 1 and a cell is 8 by 16 pixels, so row 6, column 27 starts at x
    // 208, y 80.
    const int x0 = 8 * (column - 1), y0 = 16 * (row - 1);
    for (int gy = 0; gy < 16; ++gy)
        for (int gx = 0; gx < 8; ++gx) {
            // Bit 7 of a glyph row is its leftmost pixel: gx 0 shifts by 7, gx 7 by 0.
            const bool on = (fontGlyphs[ch][gy] >> (7 - gx)) & 1;
            // Pixels off the glyph must be 0, so a stray dot in the cell fails too.
            const int want = on ? colour : 0;
            if (d.pixel(x0 + gx, y0 + gy) != want)
                return ::testing::AssertionFailure()
                       << "cell (" << row << ", " << column << ") for byte " << int(ch) << ": pixel ("
                       << x0 + gx << ", " << y0 + gy << ") is " << int(d.pixel(x0 + gx, y0 + gy))
                       << ", expected " << want;
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult textAt(const Display& d, int row, int column, const std::string& text,
                                  int colour) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each byte fills one cell, so the text must already be CP866. The cast keeps bytes from
        // 128 up from becoming negative glyph indexes where char is signed.
        auto r = cellShows(d, row, column + int(i), static_cast<unsigned char>(text[i]), colour);
        if (!r) return r << " (character " << i << " of the text)";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace mishen::test
