// Turned figures: the turn commands, the rotation of a move with its
// 1/256-pixel fractions and carry, and what stays the same from run to run.
#include <gtest/gtest.h>

#include <string>

#include "figures/Figure.h"
#include "support/PixelChecks.h"

namespace mishen {
namespace {

using test::countColour;
using test::sameRaster;

// The pen keeps its position as whole pixels plus fractions fx and fy in 1/256 pixel, and 128,
// half a pixel, is their resting value. Turn commands set the angle with its sine and cosine,
// relative moves are rotated and add to the fractions, and absolute moves set them back to 128.
struct FigureTurn : ::testing::Test {
    Display display;
    FigureTurn() { display.setGraphicsMode(); }
};

// Gives each figure a display of its own, so that two ways of drawing can be compared by raster
// and by final pen.
Display drawnDisplay(const std::string& figure) {
    Display display;
    display.setGraphicsMode();
    drawFigure(display, figure);
    return display;
}

TEST_F(FigureTurn, WorkedExampleCarriesTheFraction) {
    FigureVariable angle(120.0f);
    drawFigure(display, "BM64,432 S3 TA=" + makeValueRef(angle));
    EXPECT_EQ(display.pen().cosT, -0.5f);
    EXPECT_FLOAT_EQ(display.pen().sinT, 0.8660254f);
    // At scale 3 the length 8 becomes 6 pixels. Turned by 120 degrees, up becomes 5.196 left and 3
    // down. From 64.5 that leaves 59.304, so x is 59 and fx is 0.304 * 256, rounded to 78; from
    // 432.5 it leaves 435.5, so y is 435 and fy stays 128.
    drawFigure(display, "U8");
    const FigurePen& pen = display.pen();
    EXPECT_EQ(pen.x, 59);
    EXPECT_EQ(pen.y, 435);
    EXPECT_EQ(pen.fx, 78);
    EXPECT_EQ(pen.fy, 128);
}

TEST_F(FigureTurn, RightAngleCosineIsSlightlyAboveZero) {
    // The single-precision factor is a little below pi/180.
    drawFigure(display, "TA90");
    // The shortfall of about 1.35e-10 per degree grows to about 1.2e-8 over 90 degrees. Rounding
    // the angle itself to single precision would overshoot the right angle and make the cosine
    // negative, about -4.4e-8.
    EXPECT_GT(display.pen().cosT, 1.0e-8f);
    EXPECT_LT(display.pen().cosT, 1.4e-8f);
    EXPECT_EQ(display.pen().sinT, 1.0f);
}

TEST_F(FigureTurn, QuarterTurnsMoveByWholePixels) {
    struct Case {
        const char* turn;
        int x, y;  // after U10 from (320, 240)
    };
    // A number above 3 is accepted after A: 257 leaves 1 when divided by 4, and A257 ends where A1
    // does.
    const Case cases[] = {{"TA0", 320, 230},   {"TA90", 310, 240},  {"TA180", 320, 250}, {"TA270", 330, 240},
                          {"TA360", 320, 230}, {"TA-90", 330, 240}, {"A0", 320, 230},    {"A1", 310, 240},
                          {"A2", 320, 250},    {"A3", 330, 240},    {"A257", 310, 240}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        display.clearScreen();
        drawFigure(display, std::string(c.turn) + "U10");
        EXPECT_EQ(display.pen().x, c.x);
        EXPECT_EQ(display.pen().y, c.y);
        // The cosine of 90 degrees is not quite zero, but over ten pixels it adds far less than
        // 1/256 pixel, so the fractions must not move.
        EXPECT_EQ(display.pen().fx, 128);
        EXPECT_EQ(display.pen().fy, 128);
        EXPECT_TRUE(display.pen().rotating);
    }
}

TEST_F(FigureTurn, LongQuarterTurnedStringComesBackExactly) {
    // At scale 16 each side is 1200 pixels, so the pen runs far off the screen and must keep
    // counting there. Each turn draws one closed square.
    drawFigure(display, "S16 TA270 U300 R300 D300 L300 TA90 U300 R300 D300 L300");
    EXPECT_EQ(display.pen().x, 320);
    EXPECT_EQ(display.pen().y, 240);
    EXPECT_EQ(display.pen().fx, 128);
    EXPECT_EQ(display.pen().fy, 128);
}

TEST_F(FigureTurn, NegativeTurnIsTakenPlus360) {
    const char* figure = " S3 NU25 NR25 R10 E7 NF9";
    Display negative = drawnDisplay(std::string("TA-35") + figure);
    Display positive = drawnDisplay(std::string("TA325") + figure);
    EXPECT_EQ(negative.pen().turn, 325);
    EXPECT_EQ(negative.pen().cosT, positive.pen().cosT);
    EXPECT_EQ(negative.pen().sinT, positive.pen().sinT);
    EXPECT_TRUE(sameRaster(negative, positive));
    EXPECT_EQ(negative.pen().x, positive.pen().x);
    EXPECT_EQ(negative.pen().fx, positive.pen().fx);
}

TEST_F(FigureTurn, FullTurnAndNoTurnDrawAlike) {
    const char* figure = " S3 NU25 NR25 NL25 ND25 E30 F17 G5 H11 M+40,-20";
    Display full = drawnDisplay(std::string("TA360") + figure);
    Display none = drawnDisplay(std::string("TA0") + figure);
    // This string has no turn command, while TA0 and TA360 both switch rotation on, so the rotated
    // arithmetic has to reproduce the plain drawing.
    Display unturned = drawnDisplay(figure);
    EXPECT_TRUE(sameRaster(full, none));
    EXPECT_TRUE(sameRaster(full, unturned));
    EXPECT_EQ(full.pen().x, unturned.pen().x);
    EXPECT_EQ(full.pen().y, unturned.pen().y);
}

TEST_F(FigureTurn, QuarterTurnCommandUndoesAnEarlierAngle) {
    Display turned = drawnDisplay("TA45 A0 NU25 R10 U10 NE9");
    Display plain = drawnDisplay("NU25 R10 U10 NE9");
    EXPECT_TRUE(sameRaster(turned, plain));
    // The strokes with N return the pen to their start, so just R10 and U10 count.
    EXPECT_EQ(turned.pen().x, 330);
    EXPECT_EQ(turned.pen().y, 230);
}

TEST_F(FigureTurn, RelativeMoveIsTurnedAbsoluteMoveIsNot) {
    // Turned a quarter, 6 left becomes 6 down and 4 down becomes 4 right, giving (324, 246).
    drawFigure(display, "TA90 BM-6,+4");
    EXPECT_EQ(display.pen().x, 324);
    EXPECT_EQ(display.pen().y, 246);
    // The sign on y does not make the move relative; x has none, so both numbers are screen
    // coordinates.
    drawFigure(display, "S8 TA33 BM17,-25");
    EXPECT_EQ(display.pen().x, 17);
    EXPECT_EQ(display.pen().y, -25);
}

TEST_F(FigureTurn, AbsoluteMoveResetsTheFractions) {
    drawFigure(display, "TA33 BR7 BU5");
    // If the turned moves had left both fractions at 128, the checks after the absolute move would
    // prove nothing.
    ASSERT_FALSE(display.pen().fx == 128 && display.pen().fy == 128);
    drawFigure(display, "BM100,100");
    EXPECT_EQ(display.pen().fx, 128);
    EXPECT_EQ(display.pen().fy, 128);
}

TEST_F(FigureTurn, SameStateDrawsTheSamePixelsWhateverCameBefore) {
    const char* figure = "C12 NR25 NL25 U7 E5 F3 G9 NH4 L2 D11";
    // The second display has moved and turned the pen before; placing and
    // turning it again must leave no trace of that.
    Display first = drawnDisplay(std::string("BM200,200 S5 TA33 ") + figure);
    Display second = drawnDisplay(std::string("TA17 BU3 BR5 S9 BM200,200 S5 TA33 ") + figure);
    EXPECT_TRUE(sameRaster(first, second));
    // Two empty screens would also compare equal, so this makes sure that the figure was really
    // drawn.
    EXPECT_GT(countColour(first, 0, 0, 639, 479, 12), 100);
    EXPECT_EQ(first.pen().x, second.pen().x);
    EXPECT_EQ(first.pen().y, second.pen().y);
    EXPECT_EQ(first.pen().fx, second.pen().fx);
    EXPECT_EQ(first.pen().fy, second.pen().fy);
}

TEST_F(FigureTurn, ResetTurnsRotationOff) {
    drawFigure(display, "TA45 S7");
    display.clearScreen();
    EXPECT_FALSE(display.pen().rotating);
    EXPECT_EQ(display.pen().scale, 0);
    drawFigure(display, "U10");
    // Scale 0 after the reset still moves ten pixels for U10, the same as S4.
    EXPECT_EQ(display.pen().x, 320);
    EXPECT_EQ(display.pen().y, 230);
}

}  // namespace
}  // namespace mishen
