// Pixels, lines and boxes: real-to-pixel rounding, the line's pixels, its style
// mask and drawing direction, and clipping to the viewport.
#include <cmath>
#include <limits>
#include <vector>

#include "support/PixelChecks.h"
#include "system/ProgramStop.h"

namespace mishen::test {
namespace {

TEST(Rounding, ExactHalvesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int pixel;
    };
    // 0.49999997f is the largest float below one half. Adding 0.5 to it in single precision gives
    // 1.0, so rounding by floor(x + 0.5) would return 1 instead of 0.
    for (const Case& c :
         {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{100.5f, 100}, Case{101.5f, 102}, Case{-0.5f, 0},
          Case{-1.5f, -2}, Case{0.49999997f, 0}, Case{2.51f, 3}, Case{-2.7f, -3}, Case{639.0f, 639}})
        EXPECT_EQ(roundHalfEven(c.value), c.pixel) << "value " << c.value;
}

TEST(Rounding, NonFiniteAndHugeValuesStayInRange) {
    // Converting a NaN or an out-of-range float to int is undefined in C++, so these values need
    // handling before the cast. NaN must give 0; for the others only the sign and a size well off
    // the screen are required, not an exact limit.
    EXPECT_EQ(roundHalfEven(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_GT(roundHalfEven(1e30f), 100000);
    EXPECT_LT(roundHalfEven(-std::numeric_limits<float>::infinity()), -100000);
}

TEST(Pixels, RealCoordinatesAreRoundedHalfToEven) {
    DisplayRig rig;
    // One coordinate goes down to 100 and the other up to 102, both to the even neighbour; the
    // count of 1 shows that no second pixel is touched.
    rig.display.setPixel(100.5f, 101.5f, 12);
    EXPECT_TRUE(pixelIs(rig.display, 100, 102, 12));
    EXPECT_EQ(countColour(rig.display, 0, 0, 639, 479, 12), 1);
}

TEST(Pixels, JustOffTheRasterDrawsNothingAndRaisesNothing) {
    DisplayRig rig;
    const Display before = rig.display;
    // 640 and 480 are the first column and row past the raster. A pixel there is dropped silently,
    // whereas an image put reaching that far stops the program.
    EXPECT_NO_THROW(rig.display.setPixel(640, 100, 15));
    EXPECT_NO_THROW(rig.display.setPixel(100, 480, 15));
    EXPECT_NO_THROW(rig.display.setPixel(-1, -1, 15));
    EXPECT_TRUE(sameRaster(rig.display, before));
}

// The set runs [first, last] (inclusive, either order) along one line.
struct SetRun {
    int first, last;
};

// Pixels along a row (horizontal) or a column: exactly the runs are set.
::testing::AssertionResult runsAlong(const Display& d, bool horizontal, int fixed, int from, int to,
                                     const std::vector<SetRun>& runs, int colour) {
    const int lo = std::min(from, to), hi = std::max(from, to);
    // Checks both ways: a pixel inside a run must have the colour, and one outside must not,
    // though it may hold another colour. Callers pass a range wider than the line so that pixels
    // past its ends are caught too.
    for (int p = lo; p <= hi; ++p) {
        bool want = false;
        for (const SetRun& r : runs) want |= p >= std::min(r.first, r.last) && p <= std::max(r.first, r.last);
        const int x = horizontal ? p : fixed, y = horizontal ? fixed : p;
        if ((d.pixel(x, y) == colour) != want)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is " << int(d.pixel(x, y))
                   << (want ? ", expected it set" : ", expected it left");
    }
    return ::testing::AssertionSuccess();
}

TEST(LineMask, FF00SetsEightSkipsEight) {
    DisplayRig rig;
    // The mask is read from its top bit, one bit per pixel, and repeats after 16: bits 15-8 set
    // pixels 0-7, bits 7-0 skip 8-15, then 16-23 are set again.
    rig.display.drawLine(0, 0, 31, 0, 15, 0xFF00);
    EXPECT_TRUE(runsAlong(rig.display, true, 0, 0, 40, {{0, 7}, {16, 23}}, 15));
}

TEST(LineMask, DashedLinesStartFromTheSmallerXOrTheFirstPointGiven) {
    DisplayRig rig;
    Display& d = rig.display;
    d.drawLine(450, 325, 450, 140, 3, 0xFF00);  // upwards: from the first point
    std::vector<SetRun> up;
    // Runs of eight every 16 rows, counted from y = 325: 325-318, 309-302 and so on. The last one,
    // 149-142, ends before the line does, so rows 141 and 140 fall in a gap.
    for (int y = 325; y >= 140; y -= 16) up.push_back({y, std::max(y - 7, 140)});
    EXPECT_EQ(up[1].first, 309);
    EXPECT_TRUE(runsAlong(d, false, 450, 130, 335, up, 3));

    // Rows 243-250 are the gap; the second run would last until 258 but the line ends at 255.
    d.drawLine(420, 235, 420, 255, 3, 0xFF00);  // downwards
    EXPECT_TRUE(runsAlong(d, false, 420, 230, 260, {{235, 242}, {251, 255}}, 3));

    // The last run is 406-413, leaving 414-420 unset. Counting from the first point given would
    // set 420-413 instead.
    d.drawLine(420, 345, 150, 345, 3, 0xFF00);  // given right to left, drawn from x = 150
    std::vector<SetRun> across;
    for (int x = 150; x <= 406; x += 16) across.push_back({x, x + 7});
    EXPECT_EQ(across.back().last, 413);
    EXPECT_TRUE(runsAlong(d, true, 345, 140, 430, across, 3));
}

TEST(LineMask, MaskRestartsWithEachLineAndKeepsCountingThroughClippedPixels) {
    DisplayRig rig;
    Display& d = rig.display;
    d.drawLine(0, 10, 9, 10, 5, 0xF0F0);
    // Pixels 8-9 end the first line and 10-13 start the second, hence the single run 8-13. A mask
    // carried over would leave 12 and 13 unset.
    d.drawLine(10, 10, 19, 10, 5, 0xF0F0);
    EXPECT_TRUE(runsAlong(d, true, 10, 0, 25, {{0, 3}, {8, 13}, {18, 19}}, 5));

    d.setViewport(4, 0, 639, 479);
    // Pixels 0-3 are clipped but still use up four mask bits, so only 4-7 remain of the first run.
    // Starting the mask at the viewport edge would set 4-11.
    d.drawLine(0, 0, 31, 0, 15, 0xFF00);
    EXPECT_TRUE(runsAlong(d, true, 0, 4, 40, {{4, 7}, {16, 23}}, 15));
    EXPECT_TRUE(areaIs(d, 0, 0, 3, 0, 0));
}

TEST(Lines, BothEndsIncludedOnePixelPerStepOfTheLongerAxis) {
    DisplayRig rig;
    Display& d = rig.display;
    // The longer axis is x with 10 steps, so 11 pixels with both ends, one in each column.
    d.drawLine(10, 10, 20, 13, 9);
    EXPECT_TRUE(pixelIs(d, 10, 10, 9));
    EXPECT_TRUE(pixelIs(d, 20, 13, 9));
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 9), 11);
    for (int x = 10; x <= 20; ++x) EXPECT_EQ(countColour(d, x, 0, x, 479, 9), 1) << "column " << x;

    d.drawLine(100, 100, 97, 120, 4);  // steep, leaning left
    EXPECT_TRUE(pixelIs(d, 100, 100, 4));
    EXPECT_TRUE(pixelIs(d, 97, 120, 4));
    for (int y = 100; y <= 120; ++y) EXPECT_EQ(countColour(d, 0, y, 639, y, 4), 1) << "row " << y;

    // Both ends coincide, so there is no longer axis to step along, yet the one point is still
    // drawn.
    d.drawLine(300, 300, 300, 300, 6);
    EXPECT_TRUE(pixelIs(d, 300, 300, 6));
}

TEST(Lines, ClippedLineIsTheUnclippedLineInsideTheViewport) {
    struct Case {
        float x1, y1, x2, y2;
        std::uint16_t mask;
    };
    // The lines enter from different sides, some with ends far off the screen, and one runs along
    // the viewport's top row, y = 90. The dashed ones also check that clipping keeps the mask in
    // step.
    const Case cases[] = {
        {0, 0, 639, 479, 0xFFFF},      {-1000, -700, 2000, 1300, 0xFFFF}, {50, 470, 600, -30, 0xFF00},
        {130, -400, 170, 900, 0xF0F0}, {-30, 150, 700, 151, 0xFFFF},      {150, 50, 150, 400, 0xFF00},
        {100, 90, 230, 90, 0xFFFF},    {250, 300, 90, 85, 0xCCCC},
    };
    for (const Case& c : cases) {
        Display whole;
        whole.setGraphicsMode();
        whole.drawLine(c.x1, c.y1, c.x2, c.y2, 7, c.mask);
        Display clipped;
        clipped.setGraphicsMode();
        clipped.setViewport(100, 90, 220, 300);
        clipped.drawLine(c.x1, c.y1, c.x2, c.y2, 7, c.mask);
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) {
                // Clipping may only hide pixels. Moving an end to the viewport edge and drawing a
                // new line from there could round differently and shift pixels inside.
                const int want = clipped.viewport().contains(x, y) ? whole.pixel(x, y) : 0;
                // ASSERT ends the test at the first difference; otherwise one bad line could
                // report thousands of pixels.
                ASSERT_EQ(clipped.pixel(x, y), want)
                    << "pixel (" << x << ", " << y << ") of the line (" << c.x1 << ", " << c.y1 << ")-("
                    << c.x2 << ", " << c.y2 << ")";
            }
    }
}

// Pixel-level lines take the coordinates that mapped world coordinates reach
// (within 2^24 either way); the ends of that range still draw exactly, and a
// coordinate beyond it stops with the raster intact.
TEST(Lines, PixelLineEndsAsFarAsMappedCoordinatesGoAndNoFurther) {
    DisplayRig rig;
    Display& d = rig.display;
    const int far = 1 << 24;
    // From (-2^24, 100) to (2^24, 102) the line steps down at x = -2^23 and
    // x = 2^23: on the screen it is row 101 from edge to edge.
    d.plotLine(-far, 100, far, 102, 6, 0xFFFF);
    EXPECT_TRUE(areaIs(d, 0, 101, 639, 101, 6));
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 6), 640);

    const Display before = d;
    // The values one past the limit on each side, and the extremes of int, where a check that
    // first negates or subtracts would overflow.
    const int limits[] = {std::numeric_limits<int>::min(), -far - 1, far + 1,
                          std::numeric_limits<int>::max()};
    for (const int bad : limits) {
        EXPECT_THROW(d.plotLine(bad, 0, 10, 10, 3, 0xF0F0), ProgramStop) << bad;
        EXPECT_THROW(d.plotLine(0, 0, 10, bad, 3, 0xFFFF), ProgramStop) << bad;
    }
    EXPECT_TRUE(sameRaster(d, before));
}

TEST(Boxes, OutlineHasFourSidesAndAFilledBoxIncludesItsEdges) {
    DisplayRig rig;
    Display& d = rig.display;
    d.drawBox(20, 15, 10, 10, 8);
    EXPECT_TRUE(areaIs(d, 10, 10, 20, 10, 8));
    EXPECT_TRUE(areaIs(d, 10, 15, 20, 15, 8));
    EXPECT_TRUE(areaIs(d, 10, 10, 10, 15, 8));
    EXPECT_TRUE(areaIs(d, 20, 10, 20, 15, 8));
    EXPECT_TRUE(areaIs(d, 11, 11, 19, 14, 0));
    // The top and bottom rows have 11 pixels each; the sides add only rows 11-14, as the corners
    // are already counted: 30 in all.
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 8), 11 * 2 + 4 * 2);

    d.fillBox(30, 40, 35, 42, 2);
    EXPECT_TRUE(areaIs(d, 30, 40, 35, 42, 2));
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 2), 6 * 3);
}

TEST(Boxes, FilledBoxClipsToTheViewport) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setViewport(50, 60, 70, 80);
    d.fillBox(0, 0, 639, 479, 3);
    EXPECT_TRUE(areaIs(d, 50, 60, 70, 80, 3));
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 3), 21 * 21);
}

TEST(Colours, AboveFifteenActsAsFifteenAndOtherNegativesStop) {
    DisplayRig rig;
    Display& d = rig.display;
    // 20 is drawn as 15 and also remembered as 15, so later operations see only the limited value.
    d.setPixel(5, 5, 20);
    EXPECT_TRUE(pixelIs(d, 5, 5, 15));
    EXPECT_EQ(d.drawingColour(), 15);
    EXPECT_THROW(d.drawLine(0, 0, 5, 5, -2), ProgramStop);
}

}  // namespace
}  // namespace mishen::test
