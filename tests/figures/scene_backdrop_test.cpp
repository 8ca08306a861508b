// The demonstration's backdrop: sky, ground, road, town, mountains and the
// key-help lines.
#include <gtest/gtest.h>

#include "display/Cp866.h"
#include "figures/Scene.h"
#include "support/PixelChecks.h"

namespace mishen::test {
namespace {

struct Backdrop : ::testing::Test {
    DisplayRig rig;
    Display& d = rig.display;
    void SetUp() override { drawBackdrop(d); }
};

TEST_F(Backdrop, SkyAboveTheHorizonGroundBelowIt) {
    for (auto [x, y] : {std::pair{20, 100}, {450, 299}, {600, 40}, {639, 260}, {20, 250}})
        EXPECT_TRUE(pixelIs(d, x, y, 11)) << x << "," << y;
    for (auto [x, y] : {std::pair{450, 301}, {100, 400}, {630, 470}, {0, 479}, {150, 360}})
        EXPECT_TRUE(pixelIs(d, x, y, 2)) << x << "," << y;
}

TEST_F(Backdrop, RoadRunsToTheHorizonWithADoubleCentreLine) {
    EXPECT_TRUE(pixelIs(d, 300, 460, 8));
    EXPECT_TRUE(pixelIs(d, 405, 300, 1));  // far edge on the horizon
    EXPECT_TRUE(pixelIs(d, 300, 390, 1));  // left edge, halfway up
    EXPECT_TRUE(pixelIs(d, 299, 390, 2));
    // 90 rows above the bottom the two centre lines stand at x 329 and 331.
    EXPECT_TRUE(pixelIs(d, 329, 390, 7));
    EXPECT_TRUE(pixelIs(d, 330, 390, 8));
    EXPECT_TRUE(pixelIs(d, 331, 390, 7));
    EXPECT_TRUE(pixelIs(d, 410, 300, 7));
}

TEST_F(Backdrop, EightHousesStandWithWallsAndRoofsInTheirColours) {
    // Lower-left corner, colour, and the roof's fill point (x + 2k, y - 6.5k)
    // with k = (y - 270) / 30.
    struct House {
        int x, y, colour, roofX, roofY;
    };
    for (House h : {House{530, 380, 6, 537, 356}, House{570, 390, 15, 578, 364}, House{480, 400, 6, 489, 372},
                    House{500, 410, 14, 509, 380}, House{460, 450, 6, 472, 411}, House{530, 450, 6, 542, 411},
                    House{480, 460, 14, 493, 419}, House{570, 460, 14, 583, 419}}) {
        SCOPED_TRACE(testing::Message() << "house at " << h.x << "," << h.y);
        EXPECT_TRUE(pixelIs(d, h.x, h.y - 1, 8));
        EXPECT_TRUE(pixelIs(d, h.x + 1, h.y - 1, h.colour));
        EXPECT_TRUE(pixelIs(d, h.roofX, h.roofY, h.colour));
    }
    // The nearest house's lower storey: two dark windows of k = 6.33 by 6.33.
    EXPECT_TRUE(areaIs(d, 575, 449, 579, 454, 8));
    EXPECT_TRUE(areaIs(d, 586, 449, 590, 454, 8));
    EXPECT_TRUE(pixelIs(d, 582, 452, 14));
}

TEST_F(Backdrop, BigMountainReachesBelowTheHorizonWithSnowAndABrownBody) {
    // Peak (100, 180), scale 8.
    EXPECT_TRUE(pixelIs(d, 100, 180, 8));
    for (auto [x, y] : {std::pair{108, 219}, {83, 216}}) EXPECT_TRUE(pixelIs(d, x, y, 15)) << x << "," << y;
    for (auto [x, y] : {std::pair{100, 300}, {100, 320}, {100, 340}, {40, 315}, {180, 325}})
        EXPECT_TRUE(pixelIs(d, x, y, 6)) << x << "," << y;
    // The right flank ends 200 pixels down it at (229, 333).
    EXPECT_TRUE(pixelIs(d, 229, 333, 8));
    EXPECT_TRUE(pixelIs(d, 100, 362, 2));
    EXPECT_TRUE(areaIs(d, 0, 360, 190, 360, 2));
}

TEST_F(Backdrop, SmallMountainsBodyIsClosedAndTheRightOneRunsOffTheScreen) {
    // (260, 240), scale 4: body above its foot line, ground below it.
    EXPECT_TRUE(pixelIs(d, 260, 310, 6));
    EXPECT_TRUE(pixelIs(d, 260, 330, 2));
    EXPECT_TRUE(pixelIs(d, 249, 263, 15));
    // (600, 220), scale 6, cut off by the right edge.
    EXPECT_TRUE(pixelIs(d, 639, 300, 6));
    EXPECT_TRUE(pixelIs(d, 587, 247, 15));
    EXPECT_TRUE(pixelIs(d, 600, 320, 6));
}

TEST_F(Backdrop, KeyHelpLinesAreOnTop) {
    EXPECT_TRUE(textAt(d, 1, 30, cp866("ВЫХОД - 'Esc', НАВЕДЕНИЕ - 'Up'/'Dn'"), 15));
    EXPECT_TRUE(textAt(d, 2, 40, cp866("ВЫСТРЕЛ - 'Enter'"), 15));
    EXPECT_TRUE(pixelIs(d, 228, 8, 11));  // left of the first line
    EXPECT_EQ(d.textRow(), 3);
    EXPECT_EQ(d.textColumn(), 1);
}

TEST_F(Backdrop, LeavesThePenAsTheLastMountainSetIt) {
    EXPECT_EQ(d.pen().colour, 6);
    EXPECT_EQ(d.pen().scale, 6);
    EXPECT_EQ(d.pen().turn, 325);
}

TEST(HouseFigure, GrowsWithItsDistanceDownTheScreen) {
    // k = 2 at y = 330: wall (100,330)-(108,318), roof apex (104,316), windows
    // two pixels apart; the colour 14.4 is taken as 14.
    DisplayRig rig;
    Display& d = rig.display;
    d.fillBox(0, 0, 639, 479, 2);
    drawHouse(d, 100, 330, 14.4f);
    EXPECT_TRUE(areaIs(d, 100, 318, 100, 330, 8));
    EXPECT_TRUE(areaIs(d, 108, 318, 108, 330, 8));
    EXPECT_TRUE(areaIs(d, 100, 330, 108, 330, 8));
    EXPECT_TRUE(pixelIs(d, 104, 316, 8));
    EXPECT_TRUE(pixelIs(d, 104, 317, 14));  // roof
    EXPECT_TRUE(pixelIs(d, 104, 327, 14));  // wall between the lower windows
    EXPECT_TRUE(areaIs(d, 101, 326, 103, 328, 8));
    EXPECT_TRUE(areaIs(d, 105, 326, 107, 328, 8));
    EXPECT_TRUE(areaIs(d, 0, 0, 639, 315, 2));
    EXPECT_TRUE(areaIs(d, 109, 316, 639, 479, 2));
    EXPECT_TRUE(areaIs(d, 0, 316, 99, 479, 2));
    EXPECT_TRUE(areaIs(d, 100, 331, 108, 479, 2));
}

}  // namespace
}  // namespace mishen::test
