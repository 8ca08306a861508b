// How figure strings are read: case, blanks and tabs, signs, the digit rules
// and the semicolon, each checked by where the pen ends and what was drawn.
#include <gtest/gtest.h>

#include <string>

#include "figures/Figure.h"
#include "support/PixelChecks.h"

namespace mishen {
namespace {

using test::areaIs;
using test::countColour;
using test::sameRaster;

// Each test passes a string to drawFigure and reads the outcome back from pen() and from the
// pixels. The tests count on the state that graphics mode gives: an empty screen, the pen at (320,
// 240), colour 15 and one pixel per unit of length.
struct FigureReading : ::testing::Test {
    Display display;
    FigureReading() { display.setGraphicsMode(); }
};

struct EndCase {
    const char* figure;
    int x, y;  // pen after the string, started at (320, 240)
};

TEST_F(FigureReading, NumbersAndDirectionsPlaceThePen) {
    // A letter without a number moves one pixel, but a semicolon right after it makes the length
    // zero: R ends at 321, R; at 320. Minus signs cancel in pairs and a plus changes nothing, so
    // R--5 goes right and R-+5 left. A sign before the first number of M makes the move relative:
    // M -6,+4 ends at (314, 244).
    const EndCase cases[] = {
        {"U3", 320, 237},        {"D3", 320, 243},       {"L4", 316, 240},           {"R4", 324, 240},
        {"E3", 323, 237},        {"F3", 323, 243},       {"G3", 317, 243},           {"H3", 317, 237},
        {"R", 321, 240},         {"R U", 321, 239},      {"D1 5", 320, 255},         {"D\t1\t5", 320, 255},
        {" \tR 1 2 ", 332, 240}, {"R--5", 325, 240},     {"R-+5", 315, 240},         {"R- 5", 315, 240},
        {"U-3", 320, 243},       {"R12;U3", 332, 237},   {"R;", 320, 240},           {"R;L", 319, 240},
        {"R1234U", 1554, 239},   {"R12345", 12665, 240}, {"R12345 \t ", 12665, 240}, {"M330,250", 330, 250},
        {"M 7 , 9", 7, 9},       {"m+6,-4", 326, 236},   {"M -6,+4", 314, 244},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.figure);
        // The cases share one display, so the pen must be put back at (320, 240); R12345, for one,
        // leaves it at x 12665.
        display.clearScreen();
        drawFigure(display, c.figure);
        EXPECT_EQ(display.pen().x, c.x);
        EXPECT_EQ(display.pen().y, c.y);
    }
}

TEST_F(FigureReading, LowerCaseDrawsLikeUpperCase) {
    Display upper;
    upper.setGraphicsMode();
    drawFigure(display, "c15g8l2h2u2e2r2f6r2");
    drawFigure(upper, "C15G8L2H2U2E2R2F6R2");
    // The strokes pass (312, 248), (310, 248), (308, 246), (308, 244), (310, 242), (312, 242) and
    // (318, 248) before ending at (320, 248).
    EXPECT_TRUE(sameRaster(display, upper));
    // The alpha symbol: from its upper right end P down to P + (0, 8).
    EXPECT_EQ(display.pen().x, 320);
    EXPECT_EQ(display.pen().y, 248);
    EXPECT_TRUE(areaIs(display, 320, 240, 320, 240, 15));
    EXPECT_TRUE(areaIs(display, 312, 248, 312, 248, 15));  // end of the first stroke
}

TEST_F(FigureReading, BlanksInsideANumberJoinItsDigits) {
    drawFigure(display, "D1 5");
    EXPECT_TRUE(areaIs(display, 320, 240, 320, 255, 15));
    // Both end points are drawn, so rows 240 to 255 make 16 pixels; the total rules out strays
    // elsewhere.
    EXPECT_EQ(countColour(display, 0, 0, 639, 479, 15), 16);
}

TEST_F(FigureReading, EmptyOrBlankStringChangesNothing) {
    for (const char* figure : {"", "   ", "\t \t"}) {
        SCOPED_TRACE(testing::PrintToString(figure));
        drawFigure(display, figure);
        EXPECT_EQ(countColour(display, 0, 0, 639, 479, 0), screenWidth * screenHeight);
        EXPECT_EQ(display.pen().x, 320);
        EXPECT_EQ(display.pen().y, 240);
    }
}

TEST_F(FigureReading, MoveOfLengthZeroPlotsOnePixel) {
    drawFigure(display, "R0");
    EXPECT_TRUE(areaIs(display, 320, 240, 320, 240, 15));
    EXPECT_EQ(countColour(display, 0, 0, 639, 479, 15), 1);
}

TEST_F(FigureReading, LetterWhereTurnNumberStartsReadsAsZero) {
    drawFigure(display, "TAR5");
    // Rotation is switched on even though the angle is 0, and the R is still read as a command of
    // its own.
    EXPECT_TRUE(display.pen().rotating);
    EXPECT_EQ(display.pen().turn, 0);
    EXPECT_EQ(display.pen().x, 325);
}

}  // namespace
}  // namespace mishen
