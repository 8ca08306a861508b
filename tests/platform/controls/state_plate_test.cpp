// The state plate: its size from the text and the scale, a frame and the
// letters in the program's font (the added letters too), and the signs the code page lacks.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Font.h"
#include "platform/controls/StatePlate.h"

namespace mishen {
namespace {

int pixel(const PlateImage& plate, int x, int y) {
    return plate.pixels[std::size_t(y) * std::size_t(plate.width) + std::size_t(x)];
}

TEST(StatePlate, SizeIsTheLettersAndFourFontPixelsAroundThemAtTheScale) {
    const struct {
        const char* text;
        int scale, width, height;
    } cases[] = {
        {"ПАУЗА", 1, 48, 24},      // 5 letters of 8, 4 either side; 16 high and 4 above and below
        {"ПАУЗА", 2, 96, 48},      //
        {"×¼", 1, 24, 24},         // the signs are one glyph each
        {"ПАУЗА ×8", 3, 216, 72},  //
    };
    for (const auto& c : cases) {
        const PlateImage plate = drawStatePlate(c.text, c.scale);
        EXPECT_EQ(plate.width, c.width) << c.text << " at " << c.scale;
        EXPECT_EQ(plate.height, c.height) << c.text << " at " << c.scale;
        EXPECT_EQ(plate.pixels.size(), std::size_t(c.width) * std::size_t(c.height));
    }
    EXPECT_TRUE(drawStatePlate("", 2).empty());
}

TEST(StatePlate, WhiteFrameBlueFaceAndTheFontsLetters) {
    const PlateImage plate = drawStatePlate("ПА", 2);
    EXPECT_EQ(pixel(plate, 0, 0), white);
    EXPECT_EQ(pixel(plate, 1, 20), white);
    EXPECT_EQ(pixel(plate, plate.width - 1, plate.height - 2), white);
    EXPECT_EQ(pixel(plate, 2, 2), blue);
    // Each font pixel of «А» (the second letter, from font pixel 12) is a 2x2 block.
    const std::uint8_t* glyph = fontGlyphs[std::size_t(static_cast<unsigned char>(cp866("А")[0]))];
    for (int gy = 0; gy < 16; ++gy)
        for (int gx = 0; gx < 8; ++gx) {
            const int expected = (glyph[gy] & (0x80 >> gx)) ? white : blue;
            for (int d = 0; d < 4; ++d)
                ASSERT_EQ(pixel(plate, (12 + gx) * 2 + d % 2, (4 + gy) * 2 + d / 2), expected)
                    << "font pixel " << gx << ", " << gy;
        }
}

// A letter beyond the code page (the Kazakh plate's «КІДІРІС», the help's
// lines) is the font's added glyph, one cell wide.
TEST(StatePlate, LettersBeyondTheCodePageAreTheFontsAddedGlyphs) {
    const PlateImage plate = drawStatePlate("ҚІ", 1);
    EXPECT_EQ(plate.width, 2 * 8 + 8);
    for (std::size_t letter = 0; letter < 2; ++letter) {
        const char32_t c = letter == 0 ? U'Қ' : U'І';
        std::size_t k = 0;
        while (k < extraGlyphCodePoints.size() && extraGlyphCodePoints[k] != c) ++k;
        ASSERT_LT(k, extraGlyphCodePoints.size());
        const std::uint8_t* glyph = fontGlyphs[codePageGlyphCount + k];
        for (int gy = 0; gy < 16; ++gy)
            for (int gx = 0; gx < 8; ++gx)
                ASSERT_EQ(pixel(plate, 4 + int(letter) * 8 + gx, 4 + gy),
                          (glyph[gy] & (0x80 >> gx)) ? white : blue)
                    << "letter " << letter << ", font pixel " << gx << ", " << gy;
    }
}

TEST(StatePlate, TheCrossIsDrawnWhereTheCodePageHasNone) {
    // The cross's middle row (font row 8) has ink in columns 2 to 4 only.
    const PlateImage plate = drawStatePlate("×", 1);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(pixel(plate, 4 + x, 4 + 8), x >= 2 && x <= 4 ? white : blue) << "column " << x;
}

TEST(StatePlate, ScaleFollowsThePicturesWholeFactorNeverBelowOne) {
    EXPECT_EQ(plateScale(300), 1);
    EXPECT_EQ(plateScale(480), 1);
    EXPECT_EQ(plateScale(768), 1);
    EXPECT_EQ(plateScale(960), 2);
    EXPECT_EQ(plateScale(1080), 2);
    EXPECT_EQ(plateScale(1440), 3);
}

}  // namespace
}  // namespace mishen
