// Text output: opaque cells, the line break and its scroll, wrapping, integers
// and the numeric pictures.
#include <string>

#include "support/PixelChecks.h"
#include "system/ProgramStop.h"

namespace mishen::test {
namespace {

// Text rows are 16 pixels high, so row 1 is y 0-15, row 29 is y 448-463 and row 30 starts at y
// 464. The scroll copies rows 2-29 up one row, which puts each marker 16 pixels higher.
TEST(TextScroll, LineBreakOnRow30ScrollsPictureAndKeepsRow30) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setPixel(3, 5, 2);      // text row 1: lost
    d.setPixel(3, 20, 4);     // text row 2: moves to row 1
    d.setPixel(200, 455, 6);  // text row 29: moves to row 28
    d.setPixel(100, 470, 9);  // text row 30: stays
    d.setTextPosition(30, 1);
    d.printText("AB", true);

    // 20 - 16 = 4. The marker that stood at y 5 is overwritten by the empty part of row 2, and y
    // 20 takes the empty row 3.
    EXPECT_TRUE(pixelIs(d, 3, 4, 4));
    EXPECT_TRUE(pixelIs(d, 3, 5, 0));
    EXPECT_TRUE(pixelIs(d, 3, 20, 0));
    EXPECT_TRUE(pixelIs(d, 200, 439, 6));
    // Row 29 has nothing to take from below, since row 30 does not move, so it must come out blank
    // over the full width.
    EXPECT_TRUE(areaIs(d, 0, 448, 639, 463, 0));
    EXPECT_TRUE(textAt(d, 30, 1, "AB", 15));
    // The two letters cover only x 0-15 of row 30, so this marker shows that the rest of the row
    // is kept as well.
    EXPECT_TRUE(pixelIs(d, 100, 470, 9));
    EXPECT_EQ(d.textRow(), 29);
    EXPECT_EQ(d.textColumn(), 1);
}

// The row being printed on belongs to the scrolled part here, so the text moves up with it and the
// cursor stays on row 29, now blank.
TEST(TextScroll, LineBreakOnRow29MovesTheTextUpToRow28) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setTextPosition(29, 5);
    d.printText("XY", true);
    EXPECT_TRUE(textAt(d, 28, 5, "XY", 15));
    EXPECT_TRUE(areaIs(d, 0, 448, 639, 463, 0));
    EXPECT_EQ(d.textRow(), 29);
    EXPECT_EQ(d.textColumn(), 1);
}

// Row 29 is still free below, so the break only moves the cursor down. The marker in row 2 would
// be at y 4 had the picture scrolled.
TEST(TextScroll, LineBreakOnRow28LeavesThePictureInPlace) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setPixel(3, 20, 4);
    d.setTextPosition(28, 1);
    d.printText("AB", true);
    EXPECT_TRUE(pixelIs(d, 3, 20, 4));
    EXPECT_TRUE(textAt(d, 28, 1, "AB", 15));
    EXPECT_EQ(d.textRow(), 29);
    EXPECT_EQ(d.textColumn(), 1);
}

// A cell is 8 pixels wide: column 3 is x 16-23 and column 4 is x 24-31. The band of colour 4
// behind them makes any pixel the print leaves alone visible.
TEST(TextCells, ABlankErasesTheWholeCellAndAGlyphPaintsItsBackgroundZero) {
    DisplayRig rig;
    Display& d = rig.display;
    d.fillBox(0, 0, 639, 31, 4);
    d.setTextColor(14);
    d.setTextPosition(1, 3);
    d.printText(" A", false);
    EXPECT_TRUE(areaIs(d, 16, 0, 23, 15, 0));
    EXPECT_TRUE(cellShows(d, 1, 4, 'A', 14));
    EXPECT_TRUE(pixelIs(d, 15, 0, 4));  // the cells beside are untouched
    EXPECT_TRUE(pixelIs(d, 32, 15, 4));
    EXPECT_TRUE(areaIs(d, 0, 16, 639, 31, 4));
}

// Bytes such as 7 and 13 are drawn like letters and do not act as control codes, so four bytes
// take four cells and the cursor goes from column 1 to 5.
TEST(TextCells, EveryByteIsAGlyphTheArrowIncluded) {
    DisplayRig rig;
    Display& d = rig.display;
    const std::string text = std::string("\x1a\x07\x0d\xe0", 4);
    d.setTextPosition(3, 1);
    d.printText(text, false);
    EXPECT_TRUE(textAt(d, 3, 1, text, 15));
    EXPECT_EQ(d.textColumn(), 5);
}

// The cells lie at x 8-23, y 16-31, wholly outside the viewport, and still have to appear.
TEST(TextCells, TextIsNotClippedByTheViewport) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setViewport(300, 300, 400, 400);
    d.setTextPosition(2, 2);
    d.printText("Hi", false);
    EXPECT_TRUE(textAt(d, 2, 2, "Hi", 15));
}

// The text colour and cursor are kept apart from the drawing colour and pen that setPixel sets. A
// figure drawn after a print therefore goes on from the last drawn point.
TEST(TextCells, PrintingMovesNeitherThePenNorTheDrawingColour) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setPixel(10, 20, 12);
    d.setTextColor(3);
    d.setTextPosition(5, 5);
    d.printText("abc", true);
    d.printInteger(7, false);
    d.printSpaces(2);
    EXPECT_EQ(d.drawingColour(), 12);
    EXPECT_EQ(d.pen().x, 10);
    EXPECT_EQ(d.pen().y, 20);
}

TEST(TextCells, TextPastColumn80WrapsToTheNextRow) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setTextPosition(1, 80);
    d.printText("AB", false);
    EXPECT_TRUE(cellShows(d, 1, 80, 'A', 15));
    EXPECT_TRUE(cellShows(d, 2, 1, 'B', 15));

    // A text that ends exactly in column 80 takes one line break, not two.
    d.setTextPosition(5, 79);
    // Filling column 80 must not already count as a new row for the break that follows: the cursor
    // ends on row 6, not 7.
    d.printText("CD", true);
    EXPECT_EQ(d.textRow(), 6);
    EXPECT_EQ(d.textColumn(), 1);
}

// Rows run 1-30, columns 1-80 and colours 0-15. Values just outside each limit stop, while the
// last cell and colour 0 are accepted.
TEST(TextCells, PositionAndColourOutOfRangeStop) {
    DisplayRig rig;
    Display& d = rig.display;
    EXPECT_THROW(d.setTextPosition(0, 1), ProgramStop);
    EXPECT_THROW(d.setTextPosition(31, 1), ProgramStop);
    EXPECT_THROW(d.setTextPosition(1, 0), ProgramStop);
    EXPECT_THROW(d.setTextPosition(1, 81), ProgramStop);
    EXPECT_THROW(d.setTextColor(16), ProgramStop);
    EXPECT_THROW(d.setTextColor(-1), ProgramStop);
    d.setTextPosition(30, 80);
    d.setTextColor(0);
    EXPECT_EQ(d.foregroundColour(), 0);
}

// A value of zero or more has a blank where the minus would stand, and one blank follows every
// number: 420 takes five cells, moving the cursor from column 10 to 15. The last two cases are the
// ends of the 16-bit range.
TEST(TextNumbers, IntegersHaveASignPlaceAndATrailingBlank) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c : {Case{420, " 420 "}, Case{0, " 0 "}, Case{-5, "-5 "}, Case{32767, " 32767 "},
                          Case{-32768, "-32768 "}}) {
        DisplayRig rig;
        rig.display.setTextPosition(4, 10);
        rig.display.printInteger(c.value, false);
        const std::string text = c.text;
        EXPECT_TRUE(textAt(rig.display, 4, 10, text, 15)) << "value " << c.value;
        EXPECT_EQ(rig.display.textColumn(), 10 + int(text.size())) << "value " << c.value;
    }
}

// The sign stands directly before the first digit, with padding to its left. Ties go to the even
// digit: 0.25 gives 0.2 and 0.75 gives 0.8, 2.5 gives 2 and 3.5 gives 4. A value that rounds to
// zero loses its minus, as -0.04 shows. A number too long for its places widens the text instead
// of being cut: 12345 takes five cells under "####".
TEST(TextNumbers, PicturesWriteTheRoundedValue) {
    struct Case {
        const char* picture;
        float value;
        const char* text;
    };
    const Case cases[] = {
        {"+##.#", 30.0f, "+30.0"},
        {"+##.#", 5.5f, " +5.5"},
        {"+##.#", -7.5f, " -7.5"},
        {"+##.#", 0.5f, " +0.5"},
        {"+##.#", -0.5f, " -0.5"},
        {"+##.#", 0.0f, " +0.0"},
        {"+##.#", 99.9f, "+99.9"},
        {"+##.#", -99.9f, "-99.9"},
        {"+##.#", 33.04f, "+33.0"},
        {"+##.#", 0.25f, " +0.2"},
        {"+##.#", 0.75f, " +0.8"},
        {"+##.#", -0.04f, " +0.0"},
        {"L = #### m", 4230, "L = 4230 m"},
        {"L = #### m", 423, "L =  423 m"},
        {"L = #### m", 36, "L =   36 m"},
        {"L = #### m", 0, "L =    0 m"},
        {"L = #### m", -36, "L =  -36 m"},
        {"L = #### m", 2.5f, "L =    2 m"},
        {"L = #### m", 3.5f, "L =    4 m"},
        // The number alone, for a unit written around it.
        {"####", 4230, "4230"},
        {"####", 36, "  36"},
        {"####", -36, " -36"},
        {"####", 2.5f, "   2"},
        {"####", 12345, "12345"},
    };
    for (const Case& c : cases) {
        DisplayRig rig;
        rig.display.setTextPosition(7, 1);
        rig.display.printFormatted(c.picture, c.value, false);
        const std::string text = c.text;
        EXPECT_TRUE(textAt(rig.display, 7, 1, text, 15)) << c.picture << " with " << c.value;
        // The cursor follows the text written, not the length of the picture: 12345 under "####"
        // leaves it in column 6.
        EXPECT_EQ(rig.display.textColumn(), 1 + int(text.size())) << c.picture << " with " << c.value;
    }
}

// The value would fit this picture, but the picture itself is not accepted, so the call stops
// instead of formatting it some other way.
TEST(TextNumbers, AnotherPictureStops) {
    DisplayRig rig;
    EXPECT_THROW(rig.display.printFormatted("###.##", 1.0f, false), ProgramStop);
}

}  // namespace
}  // namespace mishen::test
