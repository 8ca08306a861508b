// The rows presenting sends: those that differ from the picture last shown,
// with the columns that hold their changes, close ones joined into one band,
// every row after a palette change or a lost picture.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "display/Display.h"
#include "platform/present/ChangedRows.h"

namespace mishen {

// Found by the test framework next to RowBand, for readable failures.
void PrintTo(const RowBand& band, std::ostream* out) {
    *out << "rows [" << band.first << ", " << band.last << "] columns [" << band.firstColumn << ", "
         << band.lastColumn << "]";
}

namespace {

using Bands = std::vector<RowBand>;
// One band spanning the whole height. The column bounds are left out of the braces, so they take
// whatever RowBand gives them by default.
const Bands allRows{{0, screenHeight - 1}};

// A graphics-mode display whose picture the tracker has taken as shown.
struct Shown {
    Display display;
    ChangedRows changed;
    // Draws a plain picture in colour 3 and presents it once, so a test starts from a known
    // picture instead of a first one. Tests rely on that 3: drawing another colour is a change,
    // drawing 3 again is none.
    Shown() {
        display.setGraphicsMode();
        display.fillBox(0, 0, 639, 479, 3);
        // The bands are dropped on purpose; the call is made for the copy it takes. Without it a
        // test's own update would be the first and report every row, whatever had been drawn.
        changed.update(display);
    }
};

TEST(ChangedRows, FirstPictureIsEveryRowAndAnUnchangedOneIsNone) {
    Display display;
    display.setGraphicsMode();
    ChangedRows changed;
    EXPECT_EQ(changed.update(display), allRows);
    // Nothing is drawn between the two calls, so an empty result shows that the first one also
    // recorded the picture it reported.
    EXPECT_EQ(changed.update(display), Bands{});
}

TEST(ChangedRows, ChangedPixelsGiveTheirRowsAndColumnsAndCloseRowsAreJoined) {
    struct Point {
        int x, y;
    };
    struct Case {
        const char* what;
        std::vector<Point> pixels;
        Bands expected;
    };
    // Read from the class so the cases follow its value. Rows 100 and 100 + gap + 1 have exactly
    // gap unchanged rows between them and join; one row more keeps them apart. In the chain, rows
    // 10, 12 and 14 become one band whose columns run from the smallest x, 1, to the largest, 3.
    const int gap = ChangedRows::joinGap;
    const Case cases[] = {
        {"the corners of the picture", {{0, 0}, {639, 479}}, {{0, 0, 0, 0}, {479, 479, 639, 639}}},
        {"the last pixel of a row", {{639, 200}}, {{200, 200, 639, 639}}},
        {"two pixels of one row, and the columns between", {{17, 33}, {402, 33}}, {{33, 33, 17, 402}}},
        {"rows with the joining gap between",
         {{5, 100}, {600, 100 + gap + 1}},
         {{100, 100 + gap + 1, 5, 600}}},
        {"rows one further apart",
         {{5, 100}, {600, 100 + gap + 2}},
         {{100, 100, 5, 5}, {100 + gap + 2, 100 + gap + 2, 600, 600}}},
        {"a chain of close rows", {{3, 10}, {1, 12}, {2, 14}, {4, 300}}, {{10, 14, 1, 3}, {300, 300, 4, 4}}},
    };
    for (const Case& c : cases) {
        // A new display and tracker for each case, so pixels left by one case cannot show up in
        // the bands of the next.
        Shown shown;
        for (const Point& p : c.pixels) shown.display.setPixel(float(p.x), float(p.y), 12);
        EXPECT_EQ(shown.changed.update(shown.display), c.expected) << c.what;
        // The first update must also have taken the changed pixels into its copy, or the same
        // bands would come back here.
        EXPECT_EQ(shown.changed.update(shown.display), Bands{}) << c.what << ", shown again";
    }
}

TEST(ChangedRows, APixelDrawnAndRestoredBeforePresentingIsNoChange) {
    Shown shown;
    shown.display.setPixel(320, 240, 14);
    // 3 is the colour Shown filled with, so the raster equals the copy again. Noting which rows
    // were written to, instead of comparing contents, would fail here.
    shown.display.setPixel(320, 240, 3);
    EXPECT_EQ(shown.changed.update(shown.display), Bands{});
}

TEST(ChangedRows, PaletteChangeIsEveryRowEvenWithTheSameRaster) {
    Shown shown;
    // Entry 3 is the colour the whole picture is filled with, yet no raster byte changes, so
    // comparing rows alone would find nothing.
    shown.display.setPaletteEntry(3, 63L << 16);
    EXPECT_EQ(shown.changed.update(shown.display), allRows);
    EXPECT_EQ(shown.changed.update(shown.display), Bands{});
    // Going back to the default palette is a change too, because the comparison is with the
    // palette last shown.
    shown.display.resetPalette();
    EXPECT_EQ(shown.changed.update(shown.display), allRows);
}

TEST(ChangedRows, ForgottenPictureIsEveryRowThenChangesAgainstTheNewCopy) {
    Shown shown;
    shown.display.setPixel(10, 50, 1);
    shown.changed.forget();
    EXPECT_EQ(shown.changed.update(shown.display), allRows);
    // Only row 60 may be reported: the pixel on row 50 was taken into the copy by the full update
    // just before.
    shown.display.setPixel(10, 60, 1);
    EXPECT_EQ(shown.changed.update(shown.display), (Bands{{60, 60, 10, 10}}));
}

}  // namespace
}  // namespace mishen
