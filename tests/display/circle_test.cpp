// Circles, ellipses and arcs: extents, arc end pixels, closed outlines, clipping.
#include "support/PixelChecks.h"
#include "system/ProgramStop.h"

namespace mishen::test {
namespace {

// Angles are in radians and grow counter-clockwise from the circle's right point: 0 is right, a
// quarter turn the top, a half turn the left.
constexpr float quarterTurn = 1.5707964f;
constexpr float halfTurn = 3.1415929f;

// Starts inside out, so the first matching pixel sets all four sides. If no pixel matches, left
// stays greater than right and top greater than bottom. The bounds are inclusive.
struct Extent {
    int left = screenWidth, right = -1, top = screenHeight, bottom = -1;
};

// Scans the whole screen and tells the outline by colour alone, so nothing else on the display may
// be drawn in that colour.
Extent extentOf(const Display& d, int colour) {
    Extent e;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (d.pixel(x, y) == colour) {
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
    return e;
}

TEST(Ellipse, AspectBelowOneShrinksTheVerticalAxis) {
    DisplayRig rig;
    rig.display.drawCircle(320, 240, 39, 8, 0.4f);
    const Extent e = extentOf(rig.display, 8);
    EXPECT_EQ(e.left, 320 - 39);
    EXPECT_EQ(e.right, 320 + 39);
    // The shrunk half-axis is 39 * 0.4 = 15.6, which rounds to 16 rows.
    EXPECT_EQ(e.top, 240 - 16);
    EXPECT_EQ(e.bottom, 240 + 16);
    // The extent does not say where on each side the outline touches; these two pin the ends of
    // the axes, 320 - 39 = 281 and 240 - 16 = 224.
    EXPECT_TRUE(pixelIs(rig.display, 281, 240, 8));
    EXPECT_TRUE(pixelIs(rig.display, 320, 224, 8));
}

TEST(Ellipse, AspectAboveOneShrinksTheHorizontalAxis) {
    DisplayRig rig;
    rig.display.drawCircle(320, 240, 39, 8, 2.5f);
    const Extent e = extentOf(rig.display, 8);
    // Above one the aspect divides the other axis: 39 / 2.5 = 15.6, again 16, while the vertical
    // half-axis keeps the full radius.
    EXPECT_EQ(e.left, 320 - 16);
    EXPECT_EQ(e.right, 320 + 16);
    EXPECT_EQ(e.top, 240 - 39);
    EXPECT_EQ(e.bottom, 240 + 39);
}

TEST(Circle, RadiusFiveTouchesTheRowFiveBelowItsCentre) {
    DisplayRig rig;
    rig.display.drawCircle(150, 320, 5, 5);
    const Extent e = extentOf(rig.display, 5);
    EXPECT_TRUE(pixelIs(rig.display, 150, 325, 5));
    EXPECT_EQ(e.bottom, 325);
    EXPECT_EQ(e.top, 315);
    EXPECT_EQ(e.left, 145);
    EXPECT_EQ(e.right, 155);
}

TEST(Circle, RadiusZeroPlotsTheCentre) {
    DisplayRig rig;
    // The fractional centre rounds to column 200, and the count over the full screen shows that no
    // second pixel is set.
    rig.display.drawCircle(200.4f, 100, 0, 6);
    EXPECT_TRUE(pixelIs(rig.display, 200, 100, 6));
    EXPECT_EQ(countColour(rig.display, 0, 0, 639, 479, 6), 1);
}

TEST(Circle, NegativeRadiusStops) {
    DisplayRig rig;
    EXPECT_THROW(rig.display.drawCircle(100, 100, -1, 6), ProgramStop);
}

TEST(Arc, QuarterFromZeroRunsFromTheRightPointUpToTheTop) {
    DisplayRig rig;
    Display& d = rig.display;
    d.drawCircle(50, 435, 18, 6, ArcAngles{0.0f, quarterTurn});
    EXPECT_TRUE(pixelIs(d, 68, 435, 6));
    EXPECT_TRUE(pixelIs(d, 50, 417, 6));
    // Both empty areas begin one pixel past an end of the arc, so an overrun by a single pixel at
    // either end fails.
    EXPECT_TRUE(areaLacks(d, 0, 0, 49, 479, 6));
    EXPECT_TRUE(areaLacks(d, 0, 436, 639, 479, 6));
    EXPECT_GE(countColour(d, 50, 417, 68, 435, 6), 20);  // the whole quarter, not just its ends
}

TEST(Arc, QuarterFromTheTopRunsToTheLeftPoint) {
    DisplayRig rig;
    Display& d = rig.display;
    d.drawCircle(50, 420, 3, 6, ArcAngles{quarterTurn, halfTurn});
    EXPECT_TRUE(pixelIs(d, 50, 417, 6));
    EXPECT_TRUE(pixelIs(d, 47, 420, 6));
    EXPECT_TRUE(areaLacks(d, 51, 0, 639, 479, 6));
    EXPECT_TRUE(areaLacks(d, 0, 421, 639, 479, 6));
    // Halfway, at 135 degrees, the offset is 3 * 0.707 = 2.1 both ways: column 47.9 and row 417.9,
    // so (48, 418).
    EXPECT_TRUE(pixelIs(d, 48, 418, 6));  // the corner between the ends
}

TEST(Arc, SixtyToNinetyDegreesStartsWhereTheRayMeetsTheCircle) {
    DisplayRig rig;
    Display& d = rig.display;
    d.drawCircle(300, 300, 20, 1, ArcAngles{1.0471977f, quarterTurn});
    EXPECT_TRUE(pixelIs(d, 310, 283, 1));  // 20 (cos 60, -sin 60) = (10, -17.3)
    EXPECT_TRUE(pixelIs(d, 300, 280, 1));
    // Leaves column 311 free as slack beside the start pixel at 310.
    EXPECT_TRUE(areaLacks(d, 312, 0, 639, 479, 1));
    EXPECT_TRUE(areaLacks(d, 0, 0, 299, 479, 1));
}

TEST(Arc, RunsCounterClockwiseThroughZeroWhenTheEndIsSmaller) {
    DisplayRig rig;
    Display& d = rig.display;
    // From 270 degrees to 90: the end is the smaller angle, so the arc passes through 0 and covers
    // the right half, bottom to top.
    d.drawCircle(300, 300, 20, 1, ArcAngles{4.712389f, quarterTurn});
    EXPECT_TRUE(pixelIs(d, 320, 300, 1));
    EXPECT_TRUE(pixelIs(d, 300, 280, 1));
    EXPECT_TRUE(pixelIs(d, 300, 320, 1));
    EXPECT_TRUE(areaLacks(d, 0, 0, 299, 479, 1));
}

// A fill from the centre with the outline's colour stays inside the outline.
TEST(Ellipse, OutlineIsClosedSoAFillInsideDoesNotLeak) {
    // The largest radius, 239, still fits the screen from row 1 to row 479, so no outline here is
    // cut open by the edge.
    const float radii[] = {2, 3, 4.5f, 6, 7.8f, 9, 10, 12, 17.25f, 25, 39, 50, 77.7f, 120, 200, 239};
    const float aspects[] = {1, 0.4f, 0.2f, 0.75f, 1.6f, 2.5f};
    for (float aspect : aspects)
        for (float r : radii) {
            // A fresh display for each pair, since an earlier figure in colour 8 would spoil the
            // extents.
            Display d;
            d.setGraphicsMode();
            d.drawCircle(320, 240, r, 8, aspect);
            const Extent e = extentOf(d, 8);
            // The fill stops at its own colour, so a gap in the outline would let it out and widen
            // the extent.
            d.floodFill(320, 240, 8);
            const Extent after = extentOf(d, 8);
            EXPECT_TRUE(after.left == e.left && after.right == e.right && after.top == e.top &&
                        after.bottom == e.bottom)
                << "radius " << r << ", aspect " << aspect << " leaked";
        }
}

TEST(Circle, ClippedCircleIsTheWholeCircleInsideTheViewport) {
    Display whole;
    whole.setGraphicsMode();
    whole.drawCircle(320, 240, 50, 4, 0.4f);
    Display clipped;
    clipped.setGraphicsMode();
    // The viewport cuts the figure (columns 270-370, rows 220-260) on the left and at the top.
    // Coordinates stay those of the screen, so the same centre is passed again.
    clipped.setViewport(300, 230, 639, 479);
    clipped.drawCircle(320, 240, 50, 4, 0.4f);
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            ASSERT_EQ(clipped.pixel(x, y), clipped.viewport().contains(x, y) ? whole.pixel(x, y) : 0)
                << "pixel (" << x << ", " << y << ")";
}

TEST(Circle, ReachingPastTheScreenIsClippedWithoutError) {
    DisplayRig rig;
    EXPECT_NO_THROW(rig.display.drawCircle(5, 470, 30, 3));
    // An outline this large passes nowhere near the screen; the call only has to cope with the
    // huge radius and return.
    EXPECT_NO_THROW(rig.display.drawCircle(-5000, 100, 1e9f, 3));
    // The first circle's right point, 5 + 30 = 35, lies on the screen and must be drawn although
    // its left and bottom parts are cut off.
    EXPECT_TRUE(pixelIs(rig.display, 35, 470, 3));
}

}  // namespace
}  // namespace mishen::test
