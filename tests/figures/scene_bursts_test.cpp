// Muzzle flash, air burst, ground burst and craters.
#include <gtest/gtest.h>

#include <cmath>

#include "figures/Scene.h"
#include "support/PixelChecks.h"

namespace mishen::test {
namespace {

// A display on a plain background and the demonstration's gun: scale 3, pivot (50, 420).
struct DemoRig : DisplayRig {
    struct Gun {
        float gunScale = 3, gunX = 50, gunY = 420;
    } demo;
    explicit DemoRig(int background = 2) { display.fillBox(0, 0, 639, 479, background); }
};

// --- muzzle flash ---------------------------------------------------------------

TEST(MuzzleFlash, LiesInFrontOfTheMuzzleAndErasingLeavesPlainGround) {
    for (float angle : {-6.9f, 0.1f, 30.1f, 60.1f, 90.1f}) {
        SCOPED_TRACE(testing::Message() << "angle " << angle);
        DemoRig rig, plain;
        Display& d = rig.display;
        drawMuzzleFlash(d, rig.demo.gunScale, rig.demo.gunX, rig.demo.gunY, angle);

        // The central ray runs 39 to 57 pixels out along the barrel.
        const float r = std::round(angle) * 0.0174532942f;
        const int cx = int(std::lround(50 + 48 * std::cos(r)));
        const int cy = int(std::lround(420 - 48 * std::sin(r)));
        EXPECT_GT(countColour(d, cx - 1, cy - 1, cx + 1, cy + 1, 12), 0);
        // The outermost rays, 10 degrees to either side, run 15 to 33 pixels from
        // the fan's centre 24 pixels out along the barrel.
        for (float side : {-10.0f, 10.0f}) {
            const float rs = (std::round(angle) + side) * 0.0174532942f;
            const int sx = int(std::lround(50 + 24 * std::cos(r) + 24 * std::cos(rs)));
            const int sy = int(std::lround(420 - 24 * std::sin(r) - 24 * std::sin(rs)));
            EXPECT_GT(countColour(d, sx - 1, sy - 1, sx + 1, sy + 1, 12), 0) << "side " << side;
        }
        // Nothing nearer the pivot than the muzzle end.
        EXPECT_TRUE(areaLacks(d, 26, 396, 74, 444, 12));
        EXPECT_EQ(d.pen().colour, 12);

        eraseMuzzleFlash(d, rig.demo.gunScale, rig.demo.gunX, rig.demo.gunY, angle);
        EXPECT_EQ(countColour(d, 0, 0, 639, 479, 12), 0);
        EXPECT_TRUE(sameRaster(d, plain.display));
    }
}

TEST(MuzzleFlash, OutermostRaysEndThirtyThreePixelsFromTheFanCentreTenDegreesOff) {
    DemoRig rig;
    drawMuzzleFlash(rig.display, rig.demo.gunScale, rig.demo.gunX, rig.demo.gunY, 30.1f);
    // Fan centre (50, 420) + 24 px at 30 degrees; rays at 40 and 20 degrees end
    // 33 px from it, at (96.1, 386.8) and (101.8, 396.7).
    EXPECT_TRUE(pixelIs(rig.display, 96, 387, 12));
    EXPECT_TRUE(pixelIs(rig.display, 102, 397, 12));
}

TEST(MuzzleFlash, AngleIsRoundedToWholeDegreesHalvesToEven) {
    struct Case {
        float given, whole;
    };
    for (Case c : {Case{30.6f, 31}, Case{30.1f, 30}, Case{-6.9f, -7}, Case{45.5f, 46}}) {
        DemoRig given, whole;
        drawMuzzleFlash(given.display, given.demo.gunScale, given.demo.gunX, given.demo.gunY, c.given);
        drawMuzzleFlash(whole.display, whole.demo.gunScale, whole.demo.gunX, whole.demo.gunY, c.whole);
        EXPECT_TRUE(sameRaster(given.display, whole.display)) << c.given;
    }
}

// --- air burst -------------------------------------------------------------------

TEST(AirBurst, IsARedDiscOfRadiusFiftyAtScaleEight) {
    DemoRig rig(11);
    Display& d = rig.display;
    drawAirBurst(d, 320, 200, 8);
    EXPECT_TRUE(areaIs(d, 310, 190, 330, 210, 12));  // solid near the centre
    // The horizontal and the vertical diameter end 50 pixels out.
    EXPECT_TRUE(areaIs(d, 270, 200, 370, 200, 12));
    EXPECT_TRUE(areaIs(d, 320, 150, 320, 250, 12));
    // The diameters at 44 and 136 degrees end on their rounded points 50 out.
    for (auto [x, y] : {std::pair{356, 165}, {284, 235}, {284, 165}, {356, 235}})
        EXPECT_TRUE(pixelIs(d, x, y, 12)) << x << "," << y;
    // Nothing beyond the disc's square.
    EXPECT_TRUE(areaIs(d, 0, 0, 639, 149, 11));
    EXPECT_TRUE(areaIs(d, 0, 251, 639, 479, 11));
    EXPECT_TRUE(areaIs(d, 0, 150, 269, 250, 11));
    EXPECT_TRUE(areaIs(d, 371, 150, 639, 250, 11));
    // Nor in its corners.
    EXPECT_TRUE(areaIs(d, 270, 150, 280, 160, 11));
    EXPECT_TRUE(areaIs(d, 360, 240, 370, 250, 11));
}

TEST(AirBurst, NearTheScreenEdgeIsClipped) {
    DemoRig rig(11);
    drawAirBurst(rig.display, 5, 3, 8);
    drawAirBurst(rig.display, 636, 478, 8);
    EXPECT_TRUE(areaIs(rig.display, 0, 0, 12, 12, 12));
    EXPECT_TRUE(areaIs(rig.display, 0, 3, 55, 3, 12));
    EXPECT_TRUE(areaIs(rig.display, 5, 0, 5, 53, 12));
    EXPECT_TRUE(areaIs(rig.display, 628, 471, 639, 479, 12));
    EXPECT_TRUE(areaIs(rig.display, 586, 478, 639, 478, 12));
}

// --- craters -----------------------------------------------------------------------

// One box of the stepped crater: pixel columns left..right, rows top..bottom.
struct CraterBox {
    int left, right, top, bottom;
};

// Crater of size 16 at x = 320: half-widths 79.50, 78.00, 75.42, 71.66, 66.52,
// 59.63, 50.28, 36.65 and half-heights 3.56 j around y = 450, rounded.
constexpr CraterBox bombCrater[] = {{240, 400, 446, 454}, {242, 398, 443, 457}, {245, 395, 439, 461},
                                    {248, 392, 436, 464}, {253, 387, 432, 468}, {260, 380, 429, 471},
                                    {270, 370, 425, 475}, {283, 357, 422, 478}};

TEST(Crater, OfABombIsEightSteppedBoxesAroundTheGroundLine) {
    DemoRig rig;
    Display& d = rig.display;
    drawCrater(d, 320, 16);
    for (const CraterBox& b : bombCrater) {
        SCOPED_TRACE(testing::Message() << "box reaching row " << b.top);
        // The box's corners are dark; the pixels just beyond each corner, which
        // no wider or taller box covers, are still ground.
        EXPECT_TRUE(pixelIs(d, b.left, b.top, 1));
        EXPECT_TRUE(pixelIs(d, b.right, b.bottom, 1));
        EXPECT_TRUE(pixelIs(d, b.left - 1, b.top, 2));
        EXPECT_TRUE(pixelIs(d, b.left, b.top - 1, 2));
        EXPECT_TRUE(pixelIs(d, b.right + 1, b.bottom, 2));
        EXPECT_TRUE(pixelIs(d, b.right, b.bottom + 1, 2));
    }
    EXPECT_TRUE(areaIs(d, 283, 422, 357, 478, 1));
    EXPECT_TRUE(areaIs(d, 240, 446, 400, 454, 1));
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 1), countColour(d, 240, 422, 400, 478, 1));
}

TEST(Crater, OfAShellIsHalfAsLarge) {
    DemoRig rig;
    Display& d = rig.display;
    drawCrater(d, 320, 8);
    // Widest box 320 +- 39.75, 450 +- 1.78; tallest 320 +- 18.32, 450 +- 14.22.
    EXPECT_TRUE(areaIs(d, 280, 448, 360, 452, 1));
    EXPECT_TRUE(areaIs(d, 302, 436, 338, 464, 1));
    for (auto [x, y] :
         {std::pair{279, 450}, {361, 450}, {280, 447}, {320, 435}, {320, 465}, {301, 436}, {339, 464}})
        EXPECT_TRUE(pixelIs(d, x, y, 2)) << x << "," << y;
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 1), countColour(d, 280, 436, 360, 464, 1));
}

TEST(Crater, AtTheScreenEdgesIsClipped) {
    DemoRig rig;
    Display& d = rig.display;
    drawCrater(d, 0, 16);
    drawCrater(d, 639, 16);
    drawCrater(d, -30, 8);
    EXPECT_TRUE(areaIs(d, 0, 446, 80, 454, 1));
    EXPECT_TRUE(pixelIs(d, 81, 450, 2));
    EXPECT_TRUE(areaIs(d, 559, 446, 639, 454, 1));
    EXPECT_TRUE(pixelIs(d, 558, 450, 2));
}

// --- ground burst -------------------------------------------------------------------

TEST(GroundBurst, DrawsRaysUpToAHundredPixelsOverTheCraterOfABomb) {
    DemoRig rig;
    Display& d = rig.display;
    drawGroundBurst(d, 320, 16);
    EXPECT_TRUE(areaIs(d, 320, 350, 320, 450, 12));  // the vertical ray
    EXPECT_TRUE(areaLacks(d, 0, 0, 639, 349, 12));
    EXPECT_TRUE(areaLacks(d, 0, 451, 639, 479, 12));
    // The outermost rays, 80 degrees off vertical, end 98.5 pixels to either side.
    EXPECT_TRUE(pixelIs(d, 418, 433, 12));
    EXPECT_TRUE(pixelIs(d, 222, 433, 12));
    EXPECT_TRUE(areaLacks(d, 420, 0, 639, 479, 12));
    EXPECT_TRUE(areaLacks(d, 0, 0, 220, 479, 12));
    // The crater's lower half stays dark.
    EXPECT_TRUE(areaIs(d, 245, 451, 395, 461, 1));
    EXPECT_TRUE(areaIs(d, 283, 451, 357, 478, 1));
    EXPECT_EQ(d.pen().colour, 12);
}

TEST(GroundBurst, OfAShellHasRaysOfFiftyPixels) {
    DemoRig rig;
    Display& d = rig.display;
    drawGroundBurst(d, 320, 8);
    EXPECT_TRUE(areaIs(d, 320, 400, 320, 450, 12));
    EXPECT_TRUE(areaLacks(d, 0, 0, 639, 399, 12));
    EXPECT_TRUE(areaLacks(d, 371, 0, 639, 479, 12));
    EXPECT_TRUE(areaLacks(d, 0, 0, 269, 479, 12));
}

}  // namespace
}  // namespace mishen::test
