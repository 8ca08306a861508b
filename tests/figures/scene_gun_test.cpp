// The gun figure: carriage outline and fills, wheel, barrel direction, and
// redrawing after the barrel is erased.
#include <gtest/gtest.h>

#include <cmath>

#include "figures/Scene.h"
#include "support/PixelChecks.h"

namespace mishen::test {
namespace {

// The demonstration's gun: scale 3, pivot (50, 420).
void drawDemoGun(Display& d, float angle) { drawGun(d, 3, 50, 420, angle); }

struct GunOnGround : ::testing::Test {
    DisplayRig rig;
    Display& d = rig.display;
    void SetUp() override { d.fillBox(0, 0, 639, 479, 2); }
};

bool isBarrel(const Display& d, int x, int y) { return d.pixel(x, y) == 1 || d.pixel(x, y) == 7; }

TEST_F(GunOnGround, CarriageOutlineRunsThroughItsCornersInBrown) {
    drawDemoGun(d, 30);
    // (47,420) down to (47,431), diagonally to (40,438), along the trail to
    // (14,438), down to (14,441), back to (42,441), up to (49,434) and right
    // towards the wheel, which covers the rest of that side.
    EXPECT_TRUE(areaIs(d, 47, 421, 47, 431, 6));
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(pixelIs(d, 47 - i, 431 + i, 6)) << i;
    EXPECT_TRUE(areaIs(d, 14, 438, 40, 438, 6));
    EXPECT_TRUE(areaIs(d, 14, 438, 14, 441, 6));
    EXPECT_TRUE(areaIs(d, 14, 441, 42, 441, 6));
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(pixelIs(d, 42 + i, 441 - i, 6)) << i;
    EXPECT_TRUE(areaIs(d, 49, 434, 51, 434, 6));
}

TEST_F(GunOnGround, CarriageBodyAndTrailAreFilledWithoutLeaking) {
    drawDemoGun(d, 30);
    EXPECT_TRUE(areaIs(d, 15, 439, 40, 440, 1));  // the trail
    EXPECT_TRUE(areaIs(d, 48, 423, 52, 428, 1));  // the body left of the wheel
    // Ground all round stays plain: below and left of the trail, and above the barrel.
    EXPECT_TRUE(areaIs(d, 0, 442, 50, 479, 2));
    EXPECT_TRUE(areaIs(d, 0, 430, 13, 479, 2));
    EXPECT_TRUE(areaIs(d, 0, 0, 639, 390, 2));
    EXPECT_TRUE(areaIs(d, 90, 391, 639, 479, 2));
}

TEST_F(GunOnGround, WheelHasGreyRimsBlackTyreAndGreyHub) {
    drawDemoGun(d, 30);
    // Centre (64.4, 432): rims of radius 12 and 9, tyre between, hub of radius 3.
    for (auto [x, y] : {std::pair{52, 432}, {76, 432}, {64, 444}}) EXPECT_TRUE(pixelIs(d, x, y, 8));
    // The whole tyre, between the rims, is black.
    for (int y = 420; y <= 444; ++y)
        for (int x = 52; x <= 77; ++x) {
            const float dx = float(x) - 64.4f, dy = float(y) - 432.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r >= 9.7f && r <= 11.3f) {
                EXPECT_TRUE(pixelIs(d, x, y, 1));
            }
        }
    for (auto [x, y] : {std::pair{61, 432}, {67, 432}, {64, 429}, {64, 435}})
        EXPECT_TRUE(pixelIs(d, x, y, 8));
    EXPECT_TRUE(areaIs(d, 77, 410, 639, 479, 2));  // right of the wheel, below the barrel
}

TEST_F(GunOnGround, LeavesThePenBesideTheWheelCentreTurnedFullCircle) {
    drawDemoGun(d, 30);
    const FigurePen& pen = d.pen();
    EXPECT_EQ(pen.colour, 1);
    EXPECT_EQ(pen.scale, 3);
    EXPECT_EQ(pen.turn, 360);
    // The seven spoke passes drift the pen one pixel to the right of (64, 432).
    EXPECT_EQ(pen.x, 65);
    EXPECT_EQ(pen.y, 432);
}

TEST_F(GunOnGround, BarrelAtNinetyPointsStraightUpEndingBelowTheHorizon) {
    drawDemoGun(d, 90);
    // Muzzle end 37 pixels above the pivot.
    EXPECT_TRUE(areaIs(d, 0, 0, 639, 382, 2));
    EXPECT_TRUE(pixelIs(d, 50, 383, 1));
    for (int y = 384; y <= 415; ++y) EXPECT_TRUE(isBarrel(d, 50, y)) << y;
    for (int x = 46; x <= 53; ++x) EXPECT_TRUE(isBarrel(d, x, 400)) << x;
    EXPECT_TRUE(pixelIs(d, 43, 400, 2));
    EXPECT_TRUE(pixelIs(d, 56, 400, 2));
}

TEST_F(GunOnGround, BarrelAtMinusSevenPointsSlightlyBelowHorizontal) {
    drawDemoGun(d, -7);
    // 35 pixels out the axis has sunk about 4 pixels below the pivot's row.
    EXPECT_TRUE(isBarrel(d, 85, 424));
    EXPECT_TRUE(isBarrel(d, 85, 427));
    EXPECT_TRUE(pixelIs(d, 85, 418, 2));
    EXPECT_TRUE(pixelIs(d, 85, 431, 2));
    EXPECT_TRUE(areaIs(d, 89, 0, 639, 479, 2));
    EXPECT_TRUE(areaIs(d, 0, 0, 639, 410, 2));
}

TEST(GunFigure, DrawingTwiceAtTheSameAngleChangesNothing) {
    for (float angle : {-7.0f, 30.0f, 55.0f, 90.0f}) {
        DisplayRig once, twice;
        for (Display* d : {&once.display, &twice.display}) {
            d->fillBox(0, 0, 639, 479, 2);
            drawDemoGun(*d, angle);
        }
        drawDemoGun(twice.display, angle);
        EXPECT_TRUE(sameRaster(once.display, twice.display)) << "angle " << angle;
    }
}

TEST(GunFigure, EraseBarrelThenRedrawLeavesNoHighlightOfTheOldBarrel) {
    struct Case {
        float oldAngle, newAngle;
    };
    for (Case c : {Case{30, 60}, Case{60, 30}, Case{-7, 90}, Case{90, -7}}) {
        SCOPED_TRACE(testing::Message() << c.oldAngle << " -> " << c.newAngle);
        DisplayRig moved, fresh;
        moved.display.fillBox(0, 0, 639, 479, 2);
        fresh.display.fillBox(0, 0, 639, 479, 2);
        drawDemoGun(moved.display, c.oldAngle);
        eraseBarrel(moved.display, 3, 50, 420, c.oldAngle);
        EXPECT_EQ(countColour(moved.display, 0, 0, 639, 479, 7), 0);

        drawDemoGun(moved.display, c.newAngle);
        drawDemoGun(fresh.display, c.newAngle);
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if (moved.display.pixel(x, y) == 7 && fresh.display.pixel(x, y) != 7)
                    ADD_FAILURE() << "old highlight left at (" << x << ", " << y << ")";
    }
}

TEST_F(GunOnGround, EraseBarrelClearsTheMuzzleEndToGround) {
    drawDemoGun(d, 30);
    ASSERT_GT(countColour(d, 76, 396, 88, 407, 1) + countColour(d, 76, 396, 88, 407, 7), 0);
    eraseBarrel(d, 3, 50, 420, 30);
    EXPECT_TRUE(areaIs(d, 60, 380, 639, 416, 2));
}

}  // namespace
}  // namespace mishen::test
