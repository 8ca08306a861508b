// The formula symbols: their strokes, where they leave the pen, and their colour.
#include <gtest/gtest.h>

#include "ScreenChecks.h"
#include "figures/Figure.h"
#include "screens/Screens.h"

namespace mishen::test {
namespace {

// Each row drives the placement test and the colour test, so a new symbol is covered by adding one
// entry to symbolCases. Offsets count from the anchor, and no top is stored because the symbols
// reach no higher than the anchor's row.
struct SymbolCase {
    const char* name;
    std::string_view figure;
    const Offsets* pixels;
    int left, right, bottom;  // extent relative to the anchor
    // Where the pen rests after the last stroke, relative to the anchor. V0 ends at (+16, +6), so
    // from (200, 100) the pen must stop at (216, 106).
    int penDx, penDy;
};

const SymbolCase symbolCases[] = {
    {"V0", v0Symbol, &v0Pixels, 0, 21, 9, 16, 6},
    {"alpha", alphaSymbol, &alphaPixels, -12, 0, 8, 0, 8},
};

TEST(PlaceSymbol, DrawsTheStrokesFromTheAnchorAndLeavesThePenAtTheirEnd) {
    for (const auto& s : symbolCases) {
        ScreenRig rig;
        rig.display.clearScreen();
        const int px = 200, py = 100;
        placeSymbol(rig.display, s.figure, px, py, 15);
        // The area is the symbol's extent widened by 3 pixels: alpha at (200, 100) gets x 185-203,
        // y 97-111.
        EXPECT_TRUE(symbolInArea(rig.display, *s.pixels, px, py, px + s.left - 3, py - 3, px + s.right + 3,
                                 py + s.bottom + 3))
            << s.name;
        // Counting the background over the whole raster catches stray pixels beyond that area. The
        // sum holds only while the offset list names no pixel twice.
        EXPECT_EQ(countColour(rig.display, 0, 0, 639, 479, 0),
                  screenWidth * screenHeight - int(s.pixels->size()))
            << s.name;
        EXPECT_EQ(rig.display.pen().x, px + s.penDx) << s.name;
        EXPECT_EQ(rig.display.pen().y, py + s.penDy) << s.name;
    }
}

TEST(PlaceSymbol, SymbolsAreWhiteWhateverColourIsCurrent) {
    for (const auto& s : symbolCases) {
        ScreenRig rig;
        rig.display.clearScreen();
        rig.display.setTextColor(3);
        rig.display.setPixel(5, 5, 12);  // makes 12 the current drawing colour
        placeSymbol(rig.display, s.figure, 300, 200, Colour::foreground());
        EXPECT_TRUE(symbolInArea(rig.display, *s.pixels, 300, 200, 280, 190, 330, 215)) << s.name;
        placeSymbol(rig.display, s.figure, 300, 300, 9);
        EXPECT_TRUE(symbolInArea(rig.display, *s.pixels, 300, 300, 280, 290, 330, 315)) << s.name;
    }
}

TEST(PlaceSymbol, V0RunAgainWithoutAnchorStartsWhereTheFirstEnded) {
    ScreenRig rig;
    rig.display.clearScreen();
    placeSymbol(rig.display, v0Symbol, 100, 100, 15);
    drawFigure(rig.display, v0Symbol);
    // The second copy is the first shifted by the pen's end offset. The loop reads v0Pixels, not
    // both, since appending to the vector being walked would invalidate its iterators.
    Offsets both = v0Pixels;
    for (auto [dx, dy] : v0Pixels) both.emplace_back(dx + 16, dy + 6);
    EXPECT_TRUE(symbolInArea(rig.display, both, 100, 100, 90, 90, 150, 125));
    // Two runs add the offset twice: 100 + 2·16 = 132 and 100 + 2·6 = 112.
    EXPECT_EQ(rig.display.pen().x, 132);
    EXPECT_EQ(rig.display.pen().y, 112);
}

}  // namespace
}  // namespace mishen::test
