// The short statement screen's diagram and the plotted motions.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "ScreenChecks.h"
#include "display/Colours.h"
#include "display/Cp866.h"
#include "figures/Angles.h"
#include "screens/Screens.h"

namespace mishen::test {
namespace {

class ShortStatement : public ::testing::Test {
protected:
    void SetUp() override { runToEnter(rig, showShortStatement); }
    int at(int x, int y) const { return rig.display.pixel(x, y); }
    ScreenRig rig;
};

TEST_F(ShortStatement, SymbolsSurviveTheGivenValues) {
    // V0 in columns 1-3 of row 4, alpha in columns 1-2 of row 7.
    EXPECT_TRUE(symbolInArea(rig.display, v0Pixels, 2, 50, 0, 48, 23, 63));
    EXPECT_TRUE(symbolInArea(rig.display, alphaPixels, 15, 100, 0, 96, 15, 111));
    EXPECT_TRUE(textAt(rig.display, 1, 1, cp866("ДАНО:"), white));
    EXPECT_TRUE(textAt(rig.display, 2, 1, cp866("h=2880 м"), white));
    EXPECT_TRUE(textAt(rig.display, 3, 1, cp866("L=4230 м"), white));
    EXPECT_TRUE(textAt(rig.display, 4, 4, cp866("=180 м/с"), white));
    EXPECT_TRUE(textAt(rig.display, 7, 3, cp866(" -?"), white));
}

TEST_F(ShortStatement, SeparatorIsWhiteAndSolid) {
    EXPECT_TRUE(areaIs(rig.display, 100, 1, 100, 130, white));
    EXPECT_TRUE(areaIs(rig.display, 1, 80, 99, 80, white));
    EXPECT_TRUE(pixelIs(rig.display, 0, 80, 0));
    EXPECT_TRUE(pixelIs(rig.display, 100, 131, 0));
}

TEST_F(ShortStatement, LabelsAndPromptWithoutScrolling) {
    EXPECT_TRUE(textAt(rig.display, 5, 17, "Y", white));
    EXPECT_TRUE(textAt(rig.display, 20, 64, "X", white));
    EXPECT_TRUE(textAt(rig.display, 23, 35, "L", white));
    EXPECT_TRUE(textAt(rig.display, 15, 59, "h", white));
    EXPECT_TRUE(textAt(rig.display, 27, 23, cp866("Для выхода в меню нажмите Enter."), white));
    EXPECT_EQ(rig.display.textRow(), 28);
    EXPECT_TRUE(areaIs(rig.display, 0, 432, 639, 479, 0));
}

TEST_F(ShortStatement, AxesAndArrowheadsAreCyan) {
    EXPECT_TRUE(areaIs(rig.display, 150, 75, 150, 314, cyan));
    EXPECT_TRUE(areaIs(rig.display, 156, 325, 419, 325, cyan));
    EXPECT_TRUE(areaIs(rig.display, 421, 325, 500, 325, cyan));
    for (auto [x, y] : {std::pair{480, 335},
                        {480, 315},
                        {160, 95},
                        {140, 95},
                        {490, 330},
                        {490, 320},
                        {155, 85},
                        {145, 85}})
        EXPECT_TRUE(pixelIs(rig.display, x, y, cyan)) << x << ", " << y;
    EXPECT_TRUE(pixelIs(rig.display, 501, 325, 0));
    EXPECT_TRUE(pixelIs(rig.display, 150, 74, 0));
}

TEST_F(ShortStatement, GunDiscIsFilledOverTheYAxis) {
    // The Y axis inside the disc is magenta.
    EXPECT_TRUE(areaIs(rig.display, 150, 315, 150, 319, magenta));
    EXPECT_TRUE(areaIs(rig.display, 150, 321, 150, 324, magenta));
    // The disc touches the X axis: its lowest row is y = 325, there it is magenta
    // beside x = 150, whose pixel the extension line under the gun, drawn after
    // the disc, makes cyan again.
    EXPECT_GT(countColour(rig.display, 145, 325, 149, 325, magenta), 0);
    EXPECT_GT(countColour(rig.display, 151, 325, 155, 325, magenta), 0);
    EXPECT_TRUE(pixelIs(rig.display, 150, 325, cyan));
    EXPECT_EQ(countColour(rig.display, 140, 326, 160, 340, magenta), 0);
    EXPECT_EQ(countColour(rig.display, 140, 300, 160, 314, magenta), 0);
    // The shell's curve starts on the disc; nothing but magenta and green inside it.
    EXPECT_EQ(at(150, 320), green);
    for (int y = 316; y <= 324; ++y)
        for (int x = 146; x <= 154; ++x)
            if ((x - 150) * (x - 150) + (y - 320) * (y - 320) <= 16) {
                EXPECT_TRUE(at(x, y) == magenta || at(x, y) == green) << x << ", " << y << " is " << at(x, y);
            }
}

TEST_F(ShortStatement, AirshipDiscIsFilledOverTheLevelLine) {
    EXPECT_TRUE(areaIs(rig.display, 421, 140, 427, 140, red));
    EXPECT_TRUE(areaIs(rig.display, 428, 140, 470, 140, cyan));
    EXPECT_TRUE(pixelIs(rig.display, 471, 140, 0));
    // The green column covers the disc's lower half at x = 420, not its upper half.
    EXPECT_TRUE(areaIs(rig.display, 420, 134, 420, 139, red));
    EXPECT_TRUE(areaIs(rig.display, 420, 140, 420, 146, green));
    for (int y = 134; y <= 146; ++y)
        for (int x = 414; x <= 426; ++x)
            if ((x - 420) * (x - 420) + (y - 140) * (y - 140) <= 36) {
                const int want = (x == 420 && y >= 140) ? green : red;
                EXPECT_EQ(at(x, y), want) << x << ", " << y;
            }
}

// Every pixel of the column x (y from y1 to y2) is cyan where the dash pattern
// FF00, started at y = start and running in the direction step, sets it.
::testing::AssertionResult dashedColumn(const Display& d, int x, int start, int step, int y1, int y2) {
    for (int y = y1; y <= y2; ++y) {
        const int position = (y - start) * step;
        const int want = position % 16 < 8 ? cyan : 0;
        if (d.pixel(x, y) != want)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is " << int(d.pixel(x, y)) << ", expected " << want;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(ShortStatement, HeightLineIsDashedUpwardFromTheXAxis) {
    // Runs y 325-318, 309-302, ... 149-142.
    EXPECT_TRUE(dashedColumn(rig.display, 450, 325, -1, 141, 324));
    EXPECT_TRUE(areaIs(rig.display, 450, 318, 450, 325, cyan));
    EXPECT_TRUE(areaIs(rig.display, 450, 142, 450, 149, cyan));
    EXPECT_TRUE(areaIs(rig.display, 450, 310, 450, 317, 0));
}

TEST_F(ShortStatement, DropLineHasSolidAndDashedPieces) {
    EXPECT_TRUE(areaIs(rig.display, 420, 229, 420, 234, 0));
    // Pieces 3 and 4 dashed: 235-242, 251-255; 275-282, 291-295.
    EXPECT_TRUE(areaIs(rig.display, 420, 235, 420, 242, cyan));
    EXPECT_TRUE(areaIs(rig.display, 420, 243, 420, 250, 0));
    EXPECT_TRUE(areaIs(rig.display, 420, 251, 420, 255, cyan));
    EXPECT_TRUE(areaIs(rig.display, 420, 256, 420, 274, 0));
    EXPECT_TRUE(areaIs(rig.display, 420, 275, 420, 282, cyan));
    EXPECT_TRUE(areaIs(rig.display, 420, 283, 420, 290, 0));
    EXPECT_TRUE(areaIs(rig.display, 420, 291, 420, 295, cyan));
    // Piece 5 solid, down past the X axis.
    EXPECT_TRUE(areaIs(rig.display, 420, 296, 420, 314, 0));
    EXPECT_TRUE(areaIs(rig.display, 420, 315, 420, 365, cyan));
    EXPECT_TRUE(pixelIs(rig.display, 420, 366, 0));
}

TEST_F(ShortStatement, DistanceLineIsDashedFromTheGun) {
    // Extension line under the gun, solid; distance line runs 150-157, 166-173, ... 406-413.
    EXPECT_TRUE(areaIs(rig.display, 150, 326, 150, 365, cyan));
    EXPECT_TRUE(pixelIs(rig.display, 150, 366, 0));
    for (int x = 151; x <= 419; ++x) {
        const int want = (x - 150) % 16 < 8 ? cyan : 0;
        ASSERT_EQ(at(x, 345), want) << "x " << x;
    }
    EXPECT_TRUE(areaIs(rig.display, 406, 345, 413, 345, cyan));
}

TEST_F(ShortStatement, CurvesAreDrawnOverTheDiagram) {
    // The bomb's column covers the airship disc and the first two drop-line pieces.
    EXPECT_TRUE(areaIs(rig.display, 420, 140, 420, 228, green));
    EXPECT_EQ(at(419, 227), green);
    EXPECT_EQ(countColour(rig.display, 421, 0, 639, 479, green), 0);
}

TEST_F(ShortStatement, RightOfTheDiagramAndBelowItNothingIsDrawn) {
    EXPECT_TRUE(areaIs(rig.display, 512, 0, 639, 479, 0));
    EXPECT_TRUE(areaIs(rig.display, 0, 368, 639, 415, 0));
    EXPECT_TRUE(areaIs(rig.display, 101, 0, 639, 63, 0));
}

// --- plotTrajectories on a blank display ---------------------------------

TEST(PlotTrajectories, RadianFactorIsOneUlpAboveNearestPiOver180) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(trajectoryRadiansPerDegree), 0x3C8EFA36u);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(float(M_PI / 180)) + 1, 0x3C8EFA36u);
}

TEST(PlotTrajectories, SinglePrecisionCounterMakes10001Passes) {
    // A fact of float arithmetic the plot relies on: adding 0.1f drifts low,
    // so the pass at c = 999.9029 still runs and the next sum is 1000.0029.
    int passes = 0;
    float last = 0;
    for (float c = 0; c <= 1000.0f; c += 0.1f) ++passes, last = c;
    EXPECT_EQ(passes, 10001);
    EXPECT_NEAR(last, 999.9029f, 0.0005f);
}

TEST(PlotTrajectories, LastPassIsTheOneAtTheDriftedCounter) {
    // Magnified so far that each pass of the falling bomb lands ~200 pixels
    // below the one before it: only the last passes stay on the raster. With the
    // counter kept in single precision the last pass has t = 9.999029 s and
    // puts the bomb near y = 250; an exact count would stop at t = 9.999 s
    // (y 244) or go on to t = 10 s (y 440).
    ScreenRig rig;
    rig.display.clearScreen();
    const float k = 2000, originX = 300, originY = 240, bombStartY = 490.4f;
    plotTrajectories(rig.display, k, originX, originY, 90, 0.05f, bombStartY, 1000);

    float c = 0;
    for (float next = 0; next <= 1000.0f; next += 0.1f) c = next;
    const double t = double(c) / 100;
    const double expectedY = originY - k * (bombStartY - 9.81 * t * t / 2);

    const int column = 400;  // k * 0.05 m right of the origin
    int found = 0, foundY = -1;
    for (int y = 150; y < screenHeight; ++y)
        if (rig.display.pixel(column, y) == green) ++found, foundY = y;
    EXPECT_EQ(found, 1);
    EXPECT_NEAR(foundY, expectedY, 1.0);
    EXPECT_GT(foundY, 247);
}

TEST(PlotTrajectories, BombColumnAndShellCurveOfTheDiagram) {
    ScreenRig rig;
    rig.display.clearScreen();
    plotTrajectories(rig.display, 9.0f / 50.0f, 150, 320, 34, 1500, 1000, 1000);
    const Display& d = rig.display;

    // The bomb falls from the airship's centre (420, 140) to y = 228.
    EXPECT_TRUE(areaIs(d, 420, 140, 420, 228, green));
    EXPECT_TRUE(pixelIs(d, 420, 139, 0));
    EXPECT_TRUE(pixelIs(d, 420, 229, 0));

    // The shell rises from the gun and ends just left of the column's end.
    EXPECT_TRUE(pixelIs(d, 150, 320, green));
    EXPECT_TRUE(pixelIs(d, 419, 227, green));
    const int shellPixels = countColour(d, 0, 0, 419, 479, green);
    EXPECT_GE(shellPixels, 350);
    EXPECT_LE(shellPixels, 375);
    // Only green is drawn, and nothing outside the curves' box.
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, green), shellPixels + 89);
    EXPECT_EQ(countColour(d, 0, 0, 639, 479, 0), screenWidth * screenHeight - shellPixels - 89);
    EXPECT_EQ(countColour(d, 150, 140, 420, 320, green), shellPixels + 89);

    // The shell's path climbs and flattens: never lower further right.
    int previousTop = 320;
    for (int x = 150; x <= 419; ++x) {
        int top = -1;
        for (int y = 140; y <= 320; ++y)
            if (d.pixel(x, y) == green) {
                top = y;
                break;
            }
        ASSERT_NE(top, -1) << "no shell pixel in column " << x;
        EXPECT_LE(top, previousTop) << "column " << x;
        previousTop = top;
    }
}

}  // namespace
}  // namespace mishen::test
