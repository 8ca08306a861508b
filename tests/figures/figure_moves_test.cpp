// Moves, scaling, the B and N prefixes, colours and fills of the figure
// language, and the pen and colour it shares with the other drawing operations.
#include <gtest/gtest.h>

#include <string>

#include "figures/Figure.h"
#include "support/PixelChecks.h"
#include "system/ProgramStop.h"

namespace mishen {
namespace {

using test::areaIs;
using test::areaLacks;
using test::countColour;
using test::pixelIs;

// Each test gets a fresh Display, so the pen starts at the centre (320, 240) in colour 15 with
// scale 4, one pixel per unit. Graphics mode has to be set first, because a figure drawn in text
// mode stops the program.
struct FigureMoves : ::testing::Test {
    Display display;
    FigureMoves() { display.setGraphicsMode(); }
    int count(int colour) const { return countColour(display, 0, 0, 639, 479, colour); }
};

// The distance moved is length times scale divided by 4, with the fraction dropped: 3 * 25 = 75
// gives 18, and 3 * -9 = -27 gives -6, not -7. In the last case -14536 / 4 = -3634, which also
// shows that the pen may leave the screen.
TEST_F(FigureMoves, ScaledLengthsTruncateTowardZero) {
    struct Case {
        int scale, length, moved;
    };
    const Case cases[] = {
        {3, 1, 0},   {3, 2, 1},   {3, 4, 3}, {3, 25, 18},       {3, -9, -6}, {3, -20, -15},
        {4, 25, 25}, {8, 25, 50}, {2, 5, 2}, {255, 200, -3634},  // the product is a 16-bit word: 51000 wraps
                                                                 // to -14536
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", R" << c.length);
        // Puts the pen back at the centre, which the expected positions count from.
        display.clearScreen();
        drawFigure(display, "S" + std::to_string(c.scale) + "BR" + std::to_string(c.length));
        EXPECT_EQ(display.pen().x, 320 + c.moved);
        EXPECT_EQ(display.pen().y, 240);
    }
}

// The second string names no scale, so it also shows that S8 lasts from one string to the next:
// +3,-2 becomes 6 right and 4 up, from (100, 50) to (106, 46).
TEST_F(FigureMoves, AbsoluteMoveIsNeverScaled) {
    drawFigure(display, "S8 BM100,50");
    EXPECT_EQ(display.pen().x, 100);
    EXPECT_EQ(display.pen().y, 50);
    drawFigure(display, "BM+3,-2");  // relative: scaled
    EXPECT_EQ(display.pen().x, 106);
    EXPECT_EQ(display.pen().y, 46);
}

// At scale 3 the lengths shrink unevenly: BU4 moves 3, L1 nothing, U8 and D8 6, R2 1, BU6 4 and
// BD10 7. Vertically -3 - 6 + 6 - 4 + 7 = 0, so only the one pixel of R2 remains. TA turns that
// pixel anticlockwise, so at 90 degrees it points up.
TEST_F(FigureMoves, SpokeAtScaleThreeEndsOnePixelAlongItsXAxis) {
    struct Case {
        const char* turn;
        int x, y;
    };
    const Case cases[] = {{"", 321, 240}, {"TA90", 320, 239}, {"TA180", 319, 240}, {"TA270", 320, 241}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        display.clearScreen();
        drawFigure(display, std::string("S3 C8 ") + c.turn + " BU4 L1 U8 R2 D8 L1 BU6 P1,8 BD10");
        EXPECT_EQ(display.pen().x, c.x);
        EXPECT_EQ(display.pen().y, c.y);
        // Two lines of 7 pixels; the fill starts on the loop's own colour-8 line.
        EXPECT_EQ(count(8), 14);
        // A fill that starts on its border colour paints nothing, yet it still leaves its fill
        // colour as the current one.
        EXPECT_EQ(count(1), 0);
        EXPECT_EQ(display.pen().colour, 1);
    }
    display.clearScreen();
    drawFigure(display, "S3 C8 BU4 L1 U8 R2 D8 L1 BU6 P1,8 BD10");
    EXPECT_TRUE(areaIs(display, 320, 231, 321, 237, 8));
}

// S takes its number from the variable through the reference after the equals sign. Each ray is 25
// * 8 / 4 = 50 pixels long and returns to the centre, which both share: 50 + 1 + 50 = 101.
TEST_F(FigureMoves, NoMoveRaysAtScaleEightDrawA101PixelLine) {
    FigureVariable scale(8.0f);
    drawFigure(display, "S=" + makeValueRef(scale) + "NR25 NL25");
    EXPECT_TRUE(areaIs(display, 270, 240, 370, 240, 15));
    EXPECT_EQ(count(15), 101);
    EXPECT_EQ(display.pen().x, 320);
    EXPECT_EQ(display.pen().y, 240);
}

// B moves without drawing, N draws and returns, and together they do neither. A prefix is used up
// by one move: in BR5R5 only the second R5 draws, six pixels with both ends counted. The case with
// C4 has to stay last, since clearScreen keeps the colour and later cases would no longer draw in
// 15.
TEST_F(FigureMoves, PrefixesSkipDrawingOrMoving) {
    struct Case {
        const char* figure;
        int drawn;  // pixels in colour 15
        int x;
    };
    const Case cases[] = {{"BR5", 0, 325},   {"NR5", 6, 320},   {"BNR5", 0, 320},   {"NBR5", 0, 320},
                          {"BR5R5", 6, 330}, {"NR5R5", 6, 325}, {"B C4 R5", 0, 325}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        display.clearScreen();
        drawFigure(display, c.figure);
        EXPECT_EQ(count(15), c.drawn);
        EXPECT_EQ(display.pen().x, c.x);
    }
}

// Were BN still pending, the second R5 would neither draw nor move, and the line would end at 325.
TEST_F(FigureMoves, TrailingPrefixDoesNotReachTheNextString) {
    drawFigure(display, "R5 BN");
    drawFigure(display, "R5");
    EXPECT_TRUE(areaIs(display, 320, 240, 330, 240, 15));
    EXPECT_EQ(display.pen().x, 330);
}

// The pending prefixes must be dropped on the way out through the exception too, not only at a
// normal end of the string.
TEST_F(FigureMoves, PrefixBeforeAFaultDoesNotReachTheNextString) {
    EXPECT_THROW(drawFigure(display, "BN X"), ProgramStop);
    drawFigure(display, "R5");
    EXPECT_TRUE(areaIs(display, 320, 240, 325, 240, 15));
    EXPECT_EQ(display.pen().x, 325);
}

// The line is an exact diagonal with one pixel per column, so 320 to 330 with both ends makes 11.
TEST_F(FigureMoves, AbsoluteMoveDrawsALineToThePoint) {
    drawFigure(display, "M330,250");
    EXPECT_TRUE(pixelIs(display, 320, 240, 15));
    EXPECT_TRUE(pixelIs(display, 325, 245, 15));
    EXPECT_TRUE(pixelIs(display, 330, 250, 15));
    EXPECT_EQ(count(15), 11);
}

// The low byte is taken first and then limited to 15: 256 becomes 0, 271 becomes 15, and -1
// becomes 255 and then 15. A semicolon in place of the number counts as 0.
TEST_F(FigureMoves, ColourNumberIsCutTo8BitsThenTo15) {
    struct Case {
        const char* figure;
        int colour;
    };
    const Case cases[] = {{"C7", 7},    {"C20", 15}, {"C255", 15}, {"C256", 0},
                          {"C271", 15}, {"C-1", 15}, {"C;", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure);
        drawFigure(display, c.figure);
        EXPECT_EQ(display.pen().colour, c.colour);
        EXPECT_EQ(display.drawingColour(), c.colour);
    }
    display.clearScreen();
    // C3 comes first so that a C20 that was ignored would show up as a line in colour 3.
    drawFigure(display, "C3 C20 R5");
    EXPECT_TRUE(areaIs(display, 320, 240, 325, 240, 15));
}

// BF5 goes diagonally from the corner to (105, 105), inside the square. C9 sets a colour that P
// then replaces with 1, as the string after it shows by drawing without a C of its own.
TEST_F(FigureMoves, FillLeavesTheCurrentColourAtItsFillColour) {
    drawFigure(display, "C1 BM100,100 R10 D10 L10 U10 BF5 C9 P1,1");
    EXPECT_TRUE(areaIs(display, 100, 100, 110, 110, 1));     // outline and inside
    EXPECT_TRUE(areaLacks(display, 0, 0, 639, 99, 1));       // nothing above
    EXPECT_TRUE(areaLacks(display, 111, 100, 639, 110, 1));  // nor to the right
    EXPECT_EQ(display.pen().x, 105);                         // the fill does not move the pen
    EXPECT_EQ(display.pen().y, 105);
    drawFigure(display, "BM200,200 R5");
    EXPECT_TRUE(areaIs(display, 200, 200, 205, 200, 1));
}

// The border keeps its own colour and only the 9 by 9 pixels inside it are painted.
TEST_F(FigureMoves, FillUpToAnotherBorderColour) {
    drawFigure(display, "C4 BM100,100 R10 D10 L10 U10 BF5 P2,4");
    EXPECT_TRUE(areaIs(display, 101, 101, 109, 109, 2));
    EXPECT_TRUE(areaIs(display, 100, 100, 110, 100, 4));
    EXPECT_TRUE(areaLacks(display, 111, 0, 639, 479, 2));
    EXPECT_EQ(display.drawingColour(), 2);
}

// The pen stands just beyond each edge in turn: x -5, x 640, y 480 and y -1. Nothing is painted,
// but the fill colour still becomes the current colour.
TEST_F(FigureMoves, FillWithThePenOffScreenDoesNothing) {
    for (const char* figure : {"BM0,10 BL5 P1,1", "BM640,10 P1,1", "BM10,480 P1,1", "BM10,0 BU1 P1,1"}) {
        SCOPED_TRACE(figure);
        EXPECT_NO_THROW(drawFigure(display, figure));
        EXPECT_EQ(count(0), screenWidth * screenHeight);
        EXPECT_EQ(display.pen().colour, 1);
    }
}

// No border is drawn, so the second fill is held by the viewport alone, whose edge pixels are
// included: 100 to 200 is 101 pixels each way.
TEST_F(FigureMoves, FillOutsideTheViewportDoesNothing) {
    display.setViewport(100, 100, 200, 200);
    drawFigure(display, "BM50,50 P1,1");
    EXPECT_EQ(count(1), 0);
    drawFigure(display, "BM150,150 P1,1");
    EXPECT_TRUE(areaIs(display, 100, 100, 200, 200, 1));
    EXPECT_EQ(count(1), 101 * 101);
}

// setPixel leaves both the pen and the colour for the figure to go on from. The text colour 5, set
// before it, must not show.
TEST_F(FigureMoves, StringWithoutColourDrawsInTheColourOfTheLastPixel) {
    display.setTextColor(5);
    display.setPixel(100, 50, 12);
    drawFigure(display, "R5");
    EXPECT_TRUE(areaIs(display, 100, 50, 105, 50, 12));
    EXPECT_EQ(display.pen().x, 105);
    EXPECT_EQ(display.pen().y, 50);
}

TEST_F(FigureMoves, TextColourDoesNotColourFigures) {
    drawFigure(display, "C9");
    display.setTextColor(3);
    drawFigure(display, "R5");
    EXPECT_TRUE(areaIs(display, 320, 240, 325, 240, 9));
}

TEST_F(FigureMoves, ClearScreenPutsTheResetPenAtTheCentre) {
    drawFigure(display, "BM10,10 S8 TA45 C4");
    display.clearScreen();
    drawFigure(display, "R5");
    EXPECT_TRUE(areaIs(display, 320, 240, 325, 240, 4));  // colour survives the clear
    EXPECT_EQ(count(4), 6);                               // unscaled, unturned
    EXPECT_EQ(display.pen().x, 325);
    EXPECT_EQ(display.pen().y, 240);
}

// Commands are carried out as they are read, so the first R5 stays on the screen. The one after
// the fault is not reached, or the line would have 11 pixels.
TEST_F(FigureMoves, AnErrorStopsAfterTheCommandsBeforeIt) {
    EXPECT_THROW(drawFigure(display, "R5 X R5"), ProgramStop);
    EXPECT_TRUE(areaIs(display, 320, 240, 325, 240, 15));
    EXPECT_EQ(count(15), 6);
}

}  // namespace
}  // namespace mishen
