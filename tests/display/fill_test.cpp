// The span flood fill: where it stops, what it paints over, and its working space.
#include <cstring>

#include "support/PixelChecks.h"
#include "system/ProgramStop.h"

namespace mishen::test {
namespace {

// A box (10,10)-(30,20) in colour 8 on colour 0.
struct BoxFixture : ::testing::Test {
    DisplayRig rig;
    Display& d = rig.display;
    void SetUp() override { d.drawBox(10, 10, 30, 20, 8); }
};

TEST_F(BoxFixture, FillStopsAtTheBorderColourWhichItDoesNotPaint) {
    d.floodFill(20, 15, 7, 8);
    EXPECT_TRUE(areaIs(d, 11, 11, 29, 19, 7));
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 8), 21 * 2 + 9 * 2);
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 7), 19 * 9);
    EXPECT_EQ(d.drawingColour(), 7);
}

TEST_F(BoxFixture, SeedOnTheBorderColourPaintsNothing) {
    const Display before = d;
    d.floodFill(10, 15, 7, 8);
    EXPECT_TRUE(sameRaster(d, before));
    EXPECT_EQ(d.drawingColour(), 7);
}

TEST_F(BoxFixture, OtherColoursInsideArePaintedOver) {
    d.drawLine(20, 11, 20, 19, 3);  // splits nothing: only colour 8 stops the fill
    d.setPixel(12, 12, 5);
    d.floodFill(15, 15, 7, 8);
    EXPECT_TRUE(areaIs(d, 11, 11, 29, 19, 7));
}

TEST_F(BoxFixture, FillInAnAreaAlreadyOfTheFillColourSpreadsNoFurtherThanTheSeedRow) {
    d.fillBox(11, 11, 29, 19, 7);
    d.fillBox(11, 18, 29, 18, 0);
    d.floodFill(20, 13, 7, 8);
    EXPECT_TRUE(areaIs(d, 11, 18, 29, 18, 0));

    // A span that does change leads on, but only while painting changes something.
    d.fillBox(11, 12, 29, 12, 0);
    d.floodFill(20, 13, 7, 8);
    EXPECT_TRUE(areaIs(d, 11, 12, 29, 12, 0));
    d.floodFill(20, 12, 7, 8);
    EXPECT_TRUE(areaIs(d, 11, 12, 29, 12, 7));
    EXPECT_TRUE(areaIs(d, 11, 18, 29, 18, 0));
}

TEST_F(BoxFixture, FillWithTheBorderColourFillsTheInside) {
    d.floodFill(20, 15, 8);
    EXPECT_TRUE(areaIs(d, 10, 10, 30, 20, 8));
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 8), 21 * 11);
}

TEST(FloodFill, ViewportEdgesStopTheFillAndAreIncluded) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setViewport(100, 110, 200, 220);
    d.floodFill(150, 150, 6);
    EXPECT_TRUE(areaIs(d, 100, 110, 200, 220, 6));
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 6), 101 * 111);
}

TEST(FloodFill, SeedOutsideTheViewportPaintsNothing) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setViewport(100, 110, 200, 220);
    const Display before = d;
    d.floodFill(50, 150, 6);
    d.floodFill(700, -3, 6);
    EXPECT_TRUE(sameRaster(d, before));
}

TEST(FloodFill, FollowsWindingPassagesDownAndBackUp) {
    DisplayRig rig;
    Display& d = rig.display;
    // A comb: teeth hanging from a bar, open at the bottom, joined by a bottom corridor.
    d.drawBox(0, 0, 200, 100, 8);
    for (int x = 20; x < 200; x += 20) d.drawLine(static_cast<float>(x), 0, static_cast<float>(x), 90, 8);
    d.floodFill(10, 50, 2, 8);
    EXPECT_TRUE(areaLacks(d, 1, 1, 199, 99, 0));
    EXPECT_TRUE(areaIs(d, 201, 0, 639, 479, 0));
}

TEST(FloodFill, WholeScreenIsFilled) {
    DisplayRig rig;
    rig.display.floodFill(0, 479, 3);
    EXPECT_TRUE(areaIs(rig.display, 0, 0, 639, 479, 3));
}

TEST(FloodFill, RunningOutOfWorkingSpaceStopsAndALaterFillWorks) {
    DisplayRig rig;
    Display& d = rig.display;
    // Every second row is a row of one-pixel gaps between border pixels: each of
    // them leaves hundreds of searches pending on the way up the screen.
    for (int y = 1; y < screenHeight; y += 2)
        for (int x = 1; x < screenWidth; x += 2) d.setPixel(static_cast<float>(x), static_cast<float>(y), 8);
    try {
        d.floodFill(0, 478, 7, 8);
        FAIL() << "the fill did not run out of working space";
    } catch (const ProgramStop& stop) {
        EXPECT_STREQ(stop.what(), outOfMemory);
    }
    d.clearScreen();
    d.drawBox(10, 10, 20, 20, 8);
    d.floodFill(15, 15, 7, 8);
    EXPECT_TRUE(areaIs(d, 11, 11, 19, 19, 7));
}

}  // namespace
}  // namespace mishen::test
