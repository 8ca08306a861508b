// The display state: mode, clearing, the pen and the current drawing colour
// after each operation, palette, window and viewport.
#include <functional>
#include <ostream>
#include <string>

#include "support/PixelChecks.h"
#include "system/ProgramStop.h"

namespace mishen {

// Failures name every field of the records.
void PrintTo(const FigurePen& p, std::ostream* out) {
    *out << "{x " << p.x << ", y " << p.y << ", fx " << int(p.fx) << ", fy " << int(p.fy) << ", scale "
         << int(p.scale) << ", turn " << p.turn << ", cosT " << p.cosT << ", sinT " << p.sinT << ", rotating "
         << p.rotating << ", noDraw " << p.noDraw << ", noMove " << p.noMove << ", colour " << p.colour
         << "}";
}
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stay in the
// namespace of the types they print; inside mishen::test they would not be found.
void PrintTo(const ClipRect& r, std::ostream* out) {
    *out << "(" << r.x1 << ", " << r.y1 << ")-(" << r.x2 << ", " << r.y2 << ")";
}

}  // namespace mishen

namespace mishen::test {
namespace {

// Puts the display into a state far from the initial one, every pen field
// included, so that a field a reset forgets shows.
void disturb(Display& d) {
    // The order matters: the fill comes before the viewport, which would clip it, and the pen
    // record is written last because setting a viewport moves the pen and setting a pixel changes
    // both its point and its colour.
    d.fillBox(0, 0, 639, 479, 4);
    d.setPaletteEntry(0, 4128768);
    d.setTextColor(3);
    d.setTextPosition(7, 8);
    d.printText("x", false);  // leaves the cursor at row 7, column 9
    d.setWindow(0, 0, 639, 479);
    d.setViewport(10, 20, 300, 200);
    d.setPixel(40, 50, 11);
    // Each field differs from what a reset leaves. A field added to the record needs a value here
    // too, or a reset that forgets it goes unnoticed.
    d.pen() = FigurePen{.x = 40,
                        .y = 50,
                        .fx = 7,
                        .fy = 9,
                        .scale = 3,
                        .turn = 90,
                        .cosT = 0.0f,
                        .sinT = 1.0f,
                        .rotating = true,
                        .noDraw = true,
                        .noMove = true,
                        .colour = 11};
}

// After the first graphics mode and after a reset the display is as a new one
// (but for the mode): the whole pen record, the raster, the text and every
// setting.
TEST(DisplayState, FirstGraphicsModeAndResetLeaveTheStateOfANewDisplay) {
    struct Case {
        const char* operation;
        std::function<void(Display&)> run;
        bool graphics;
    };
    const Case cases[] = {
        {"first graphics mode",
         [](Display& d) {
             // The state is disturbed before graphics mode was ever on, so the switch itself has
             // to clear everything.
             disturb(d);
             d.setGraphicsMode();
         },
         true},
        {"reset",
         [](Display& d) {
             d.setGraphicsMode();
             disturb(d);
             // Replaces the window set by disturb, which maps world coordinates to equal pixel
             // numbers and so would not show if it survived the reset.
             d.setWindow(0, 0, 1, 1);
             d.fillRegion(100, 100, 2, 2);  // the fill's working space stays allocated
             d.reset();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        Display d;
        // Never touched, so the expected values come from construction itself and follow along if
        // a default changes.
        const Display fresh;
        const auto revision = d.revision();
        c.run(d);
        // The raster ends up equal to a new one, yet the revision must differ from the starting
        // one: going back to the initial state still counts as a change.
        EXPECT_NE(d.revision(), revision);
        EXPECT_EQ(d.graphicsActive(), c.graphics);
        EXPECT_TRUE(sameRaster(d, fresh));
        EXPECT_EQ(d.palette(), defaultPalette());
        EXPECT_EQ(d.pen(), fresh.pen());
        EXPECT_EQ(d.viewport(), fresh.viewport());
        EXPECT_EQ(d.foregroundColour(), fresh.foregroundColour());
        EXPECT_EQ(d.textRow(), fresh.textRow());
        EXPECT_EQ(d.textColumn(), fresh.textColumn());
        for (int row = 1; row <= textRows; ++row)
            EXPECT_EQ(d.printedText(row), fresh.printedText(row)) << row;
        // No window: world coordinates are pixels again.
        d.setGraphicsMode();
        // (5, 7) lies outside the viewport set by disturb, so a viewport left over would clip it.
        // With the reset case's 0 to 1 window left over, it would land far off the screen.
        d.setPixel(5, 7, 9);
        EXPECT_TRUE(pixelIs(d, 5, 7, 9));
        EXPECT_EQ(countColour(d, 0, 0, 639, 479, 9), 1);
    }
}

TEST(GraphicsMode, WhenActiveChangesNothingAtAll) {
    DisplayRig rig;
    Display& d = rig.display;
    disturb(d);
    const Display before = d;
    // Read after disturb, so the comparison at the end concerns the second setGraphicsMode alone:
    // a call that changes nothing must not count as a change.
    const auto revision = d.revision();
    d.setGraphicsMode();
    EXPECT_TRUE(sameRaster(d, before));
    EXPECT_EQ(d.palette(), before.palette());
    EXPECT_EQ(d.foregroundColour(), 3);
    EXPECT_EQ(d.drawingColour(), 11);
    EXPECT_EQ(d.textRow(), 7);
    EXPECT_EQ(d.textColumn(), 9);
    EXPECT_EQ(d.pen().x, 40);
    EXPECT_EQ(d.pen().scale, 3);
    EXPECT_TRUE(d.pen().rotating);
    EXPECT_EQ(d.viewport().x1, 10);
    EXPECT_EQ(d.revision(), revision);
}

TEST(ClearScreen, ClearsTheViewportHomesTheCursorAndResetsTheFigurePen) {
    DisplayRig rig;
    Display& d = rig.display;
    disturb(d);
    d.clearScreen();
    EXPECT_TRUE(areaIs(d, 10, 20, 300, 200, 0));
    // Just outside the viewport, left and right: the 4 painted over the whole screen must survive
    // the clearing.
    EXPECT_TRUE(pixelIs(d, 9, 20, 4));
    EXPECT_TRUE(pixelIs(d, 301, 200, 4));
    EXPECT_EQ(d.textRow(), 1);
    EXPECT_EQ(d.textColumn(), 1);
    // The pen goes to the middle of the viewport: (10 + 300) / 2 = 155 and (20 + 200) / 2 = 110.
    EXPECT_EQ(d.pen().x, 155);
    EXPECT_EQ(d.pen().y, 110);
    EXPECT_EQ(d.pen().scale, 0);
    EXPECT_FALSE(d.pen().rotating);
    EXPECT_EQ(d.pen().cosT, 1.0f);
    EXPECT_EQ(d.pen().fx, 128);
    // Clearing resets the pen's position, scale and turn but keeps both colours and the palette.
    EXPECT_EQ(d.drawingColour(), 11);
    EXPECT_EQ(d.foregroundColour(), 3);
    EXPECT_EQ(d.palette()[0], (Rgb6{0, 0, 63}));

    d.resetViewport();
    d.clearScreen();
    EXPECT_TRUE(areaIs(d, 0, 0, 639, 479, 0));
    // The middle of the whole screen is 319.5 and 239.5, which round to 320 and 240.
    EXPECT_EQ(d.pen().x, 320);
    EXPECT_EQ(d.pen().y, 240);
}

TEST(PenAndColour, EachOperationLeavesItsPointAndColour) {
    struct Case {
        const char* operation;
        std::function<void(Display&)> run;
        int x, y, colour;
    };
    const Image image{2, 2, {1, 2, 3, 4}};
    // A box or line leaves the pen at the second point given, a circle or arc at its centre. Where
    // no colour is passed, the line takes the foreground colour 9; the filled box's 20 is stored
    // as 15; capture, put and text keep the 5 set beforehand.
    const Case cases[] = {
        {"pixel", [](Display& d) { d.setPixel(10, 20, 12); }, 10, 20, 12},
        {"pixel off screen", [](Display& d) { d.setPixel(640, 480, 2); }, 640, 480, 2},
        {"line", [](Display& d) { d.drawLine(30, 40, 1, 2, 3); }, 1, 2, 3},
        {"line, foreground", [](Display& d) { d.drawLine(1, 2, 30, 40); }, 30, 40, 9},
        {"box", [](Display& d) { d.drawBox(5, 6, 50, 60, 4); }, 50, 60, 4},
        {"filled box", [](Display& d) { d.fillBox(50, 60, 5, 6, 20); }, 5, 6, 15},
        {"circle", [](Display& d) { d.drawCircle(100, 110, 10, 6); }, 100, 110, 6},
        {"arc",
         [](Display& d) {
             d.drawCircle(100, 110, 10, 6, ArcAngles{0, 1});
         },
         100, 110, 6},
        {"flood fill", [](Display& d) { d.floodFill(300, 310, 7, 8); }, 300, 310, 7},
        {"flood fill, one colour", [](Display& d) { d.floodFill(300, 310, 2); }, 300, 310, 2},
        {"capture", [](Display& d) { d.captureImage(20, 30, 10, 10); }, 10, 10, 5},
        {"put", [&image](Display& d) { d.putImage(40, 50, image, PutMode::exclusiveOr); }, 40, 50, 5},
        {"text", [](Display& d) { d.printText("x", true); }, 77, 88, 5},
    };
    for (const Case& c : cases) {
        DisplayRig rig;
        Display& d = rig.display;
        // Foreground 9 and drawing colour 5 differ, so the expected colour shows which one an
        // operation took.
        d.setTextColor(9);
        d.setPixel(77, 88, 5);
        // Set after the pixel, because setPixel itself puts both back to 128 and would hide an
        // operation that forgets to.
        d.pen().fx = 3;
        d.pen().fy = 4;
        c.run(d);
        EXPECT_EQ(d.pen().x, c.x) << c.operation;
        EXPECT_EQ(d.pen().y, c.y) << c.operation;
        EXPECT_EQ(d.drawingColour(), c.colour) << c.operation;
        // 77 marks the text case, the one operation here that leaves the pen where it was; the
        // others must also set fx and fy to 128.
        if (c.x != 77) {
            EXPECT_TRUE(d.pen().fx == 128 && d.pen().fy == 128) << c.operation;
        }
    }
}

TEST(PenAndColour, PixelLevelOperationsLeavePenAndColour) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setPixel(77, 88, 5);
    d.plotLine(0, 0, 30, 10, 9);
    // The line's colour 9 is the border here, so the fill goes around it: (30, 10) stays 9 while
    // the far corner (0, 479) is reached and becomes 3.
    d.fillRegion(200, 200, 3, 9);
    EXPECT_TRUE(pixelIs(d, 30, 10, 9));
    EXPECT_TRUE(pixelIs(d, 0, 479, 3));
    EXPECT_EQ(d.pen().x, 77);
    EXPECT_EQ(d.pen().y, 88);
    EXPECT_EQ(d.drawingColour(), 5);
}

TEST(Revision, ChangesWithEveryOperationThatChangesPixelsOrPalette) {
    const Image image{1, 1, {3}};
    // Some of these leave a new display looking the same, such as clearing an empty screen or
    // resetting an unchanged palette. The revision must change even then, so it cannot be derived
    // by comparing pixels. A new operation that writes pixels or palette belongs in this list.
    const std::function<void(Display&)> operations[] = {
        [](Display& d) { d.setPixel(1, 1, 3); },
        [](Display& d) { d.drawLine(1, 1, 50, 9, 3); },
        [](Display& d) { d.plotLine(1, 1, 50, 9, 3); },
        [](Display& d) { d.drawBox(1, 1, 50, 9, 3); },
        [](Display& d) { d.fillBox(1, 1, 50, 9, 3); },
        [](Display& d) { d.drawCircle(100, 100, 9, 3); },
        [](Display& d) { d.floodFill(100, 100, 3); },
        [](Display& d) { d.fillRegion(100, 100, 3, 3); },
        [&image](Display& d) { d.putImage(5, 5, image, PutMode::replace); },
        [](Display& d) { d.printText("a", false); },
        [](Display& d) { d.printSpaces(1); },
        [](Display& d) { d.clearScreen(); },
        [](Display& d) { d.setPaletteEntry(1, 0); },
        [](Display& d) { d.resetPalette(); },
        [](Display& d) { d.setViewport(10, 10, 20, 20, 4, 5); },
    };
    int index = 0;
    for (const auto& operation : operations) {
        // A new display for each operation, so that one operation's change cannot stand in for
        // another's.
        DisplayRig rig;
        const auto before = rig.display.revision();
        operation(rig.display);
        // The index counts from 0 in the order of the list above.
        EXPECT_NE(rig.display.revision(), before) << "operation " << index;
        ++index;
    }
}

TEST(Palette, EntryTakesRedPlus256GreenPlus65536BlueUntilReset) {
    DisplayRig rig;
    Display& d = rig.display;
    // 4128768 = 63 * 65536: blue at its maximum, no red or green.
    d.setPaletteEntry(0, 4128768);
    EXPECT_EQ(d.palette()[0], (Rgb6{0, 0, 63}));
    d.setPaletteEntry(5, 1 + 256 * 2 + 65536 * 3);
    EXPECT_EQ(d.palette()[5], (Rgb6{1, 2, 3}));
    d.setPaletteEntry(1, 0);
    EXPECT_EQ(d.palette()[1], (Rgb6{0, 0, 0}));
    // Changing entry 1 must leave its neighbour alone.
    EXPECT_EQ(d.palette()[2], defaultPalette()[2]);
    d.resetPalette();
    EXPECT_EQ(d.palette(), defaultPalette());
    EXPECT_EQ(defaultPalette()[6], (Rgb6{42, 21, 0}));
    EXPECT_EQ(defaultPalette()[9], (Rgb6{21, 21, 63}));
}

TEST(Palette, BadAttributeOrComponentStops) {
    DisplayRig rig;
    Display& d = rig.display;
    EXPECT_THROW(d.setPaletteEntry(16, 0), ProgramStop);
    EXPECT_THROW(d.setPaletteEntry(-1, 0), ProgramStop);
    // A component goes up to 63, and 64 is tried in red, green and blue in turn. A limit on the
    // total alone would miss the first two, since full white is 63 + 63 * 256 + 63 * 65536 =
    // 4144959.
    EXPECT_THROW(d.setPaletteEntry(0, 64), ProgramStop);
    EXPECT_THROW(d.setPaletteEntry(0, 64L * 256), ProgramStop);
    EXPECT_THROW(d.setPaletteEntry(0, 64L * 65536), ProgramStop);
    EXPECT_THROW(d.setPaletteEntry(0, -1), ProgramStop);
    // A refused call must not have changed an entry before stopping.
    EXPECT_EQ(d.palette(), defaultPalette());
}

TEST(Window, MapsTheWorldRectangleOntoTheScreen) {
    DisplayRig rig;
    Display& d = rig.display;
    d.setWindow(0, 0, 639, 479);
    // This window maps each coordinate to the same pixel number, so the halves reach the rounding
    // unchanged: 100.5 gives 100 and 101.5 gives 102.
    d.setPixel(100.5f, 101.5f, 4);
    EXPECT_TRUE(pixelIs(d, 100, 102, 4));

    // 63.9 units span 639 pixels, ten to the unit, so 10 lands on pixel 100.
    d.setWindow(0, 0, 63.9f, 47.9f);
    d.setPixel(10, 10, 5);
    EXPECT_TRUE(pixelIs(d, 100, 100, 5));
    // The first corner goes to the top left of the screen and the second to the bottom right,
    // whichever is larger; that is how y can be made to grow upward.
    d.setWindow(-1, 1, 1, -1);  // y growing upward
    d.setPixel(1, -1, 6);
    EXPECT_TRUE(pixelIs(d, 639, 479, 6));
    // A window without width or height has no scale: mapping would divide by zero.
    EXPECT_THROW(d.setWindow(0, 0, 0, 479), ProgramStop);
    EXPECT_THROW(d.setWindow(0, 5, 639, 5), ProgramStop);
}

TEST(Viewport, FillAndBorderOutsideTheRectangleClippedToTheScreen) {
    DisplayRig rig;
    Display& d = rig.display;
    d.fillBox(0, 0, 639, 479, 9);
    // Makes 12 the drawing colour for the check below. Row 400 is just past the rows compared with
    // 9, so the pixel does not disturb them.
    d.setPixel(600, 400, 12);
    // Fill 0 inside, border 5 one pixel outside: columns 4 and 191 and row 31. The top side would
    // be row -1, off the screen, and is left out.
    d.setViewport(5, 0, 190, 30, 0, 5);
    EXPECT_TRUE(areaIs(d, 5, 0, 190, 30, 0));
    EXPECT_TRUE(areaIs(d, 4, 0, 4, 31, 5));
    EXPECT_TRUE(areaIs(d, 191, 0, 191, 31, 5));
    EXPECT_TRUE(areaIs(d, 4, 31, 191, 31, 5));
    EXPECT_TRUE(areaIs(d, 0, 0, 3, 31, 9));
    EXPECT_TRUE(areaIs(d, 192, 0, 639, 31, 9));
    EXPECT_TRUE(areaIs(d, 0, 32, 639, 399, 9));
    EXPECT_EQ(d.viewport().x1, 5);
    EXPECT_EQ(d.viewport().y2, 30);
    // (5 + 190) / 2 = 97.5 rounds to 98. The pen moves, but neither the fill nor the border colour
    // becomes the drawing colour.
    EXPECT_EQ(d.pen().x, 98);
    EXPECT_EQ(d.pen().y, 15);
    EXPECT_EQ(d.drawingColour(), 12);

    d.fillBox(0, 0, 639, 479, 2);  // clipped to the new viewport
    EXPECT_TRUE(areaIs(d, 5, 0, 190, 30, 2));
    EXPECT_TRUE(pixelIs(d, 4, 10, 5));
}

TEST(Viewport, WithoutColoursOnlyClipsAndCornersAreNormalised) {
    DisplayRig rig;
    Display& d = rig.display;
    // The corners are first put in order, giving x 600-700 and y -20 to 500, then cut to the
    // screen: 600-639 and 0-479.
    d.setViewport(700, 500, 600, -20);
    EXPECT_TRUE(areaIs(d, 0, 0, 639, 479, 0));
    EXPECT_EQ(d.viewport().x1, 600);
    EXPECT_EQ(d.viewport().x2, 639);
    EXPECT_EQ(d.viewport().y1, 0);
    EXPECT_EQ(d.viewport().y2, 479);
    // Nothing of these two rectangles is on the screen, one lying to the right and one above. That
    // stops, whereas a partly visible rectangle is only cut.
    EXPECT_THROW(d.setViewport(640, 0, 700, 100), ProgramStop);
    EXPECT_THROW(d.setViewport(0, -50, 100, -1), ProgramStop);

    // Shows that resetting the viewport resets the pen's scale as well as moving the pen to the
    // middle.
    d.pen().scale = 5;
    d.resetViewport();
    EXPECT_EQ(d.viewport().x1, 0);
    EXPECT_EQ(d.pen().x, 320);
    EXPECT_EQ(d.pen().y, 240);
    EXPECT_EQ(d.pen().scale, 0);
}

}  // namespace
}  // namespace mishen::test
